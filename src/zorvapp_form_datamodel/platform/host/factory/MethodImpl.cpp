/*
 * Wraps a function, with its name, signature and attributes, in a `MethodImpl` that the class
 * definition then owns.
 */
#include "zorvapp_form_datamodel/platform/host/factory/MethodImpl.h"

namespace tesk::factory {

void addMethod(COSClassDefinition& definition, std::string name, COSMethodSignature signature,
               impl::MethodImpl::Invoker invoker, MethodAttributes attributes) {
    definition.addMethod(
        std::make_unique<impl::MethodImpl>(std::move(name), std::move(signature), attributes, std::move(invoker)));
}

}  // namespace tesk::factory
