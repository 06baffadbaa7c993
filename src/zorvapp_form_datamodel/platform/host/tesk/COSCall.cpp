/*
 * Checks the index first: with two arguments, slot(2) raises InvalidValue.
 */
#include "zorvapp_form_datamodel/platform/host/tesk/COSCall.h"

#include "zorvapp_form_datamodel/platform/host/ry/ryErrors.h"

namespace tesk {

COSValue COSCall::slot(std::size_t index) const {
    if (index >= arguments.size()) refuseValue();
    return arguments[index];
}

}  // namespace tesk
