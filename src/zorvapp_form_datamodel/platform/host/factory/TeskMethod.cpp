/*
 * Assembles a method signature from plain type names, turning each into a `COSType` in the order
 * given and copying the argument names, so their text need not outlive the call.
 */
#include "zorvapp_form_datamodel/platform/host/factory/TeskMethod.h"

namespace tesk::factory {

COSMethodSignature createSignature(std::string_view argumentNames, std::string_view resultType,
                                   std::initializer_list<std::string_view> argumentTypes,
                                   std::size_t optionalArgumentCount) {
    return {std::string(argumentNames), COSType(resultType),
            std::vector<COSType>(argumentTypes.begin(), argumentTypes.end()), optionalArgumentCount};
}

}  // namespace tesk::factory
