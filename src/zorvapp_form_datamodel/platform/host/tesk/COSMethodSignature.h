#pragma once

#include <string>
#include <vector>

#include "zorvapp_form_datamodel/platform/host/tesk/COSType.h"

namespace tesk {

/// How a method is meant to be called. The host holds no call to it, and reads only which slots are raw.
struct COSMethodSignature {
    std::string argumentNames;  ///< separated by blanks; may be empty
    COSType outputType;
    std::vector<COSType> inputTypes;  ///< of an instance method, the object comes first
    std::size_t optionalArgumentCount = 0;
};

}  // namespace tesk
