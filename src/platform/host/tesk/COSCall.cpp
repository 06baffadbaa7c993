/*
 * Reads one call argument by zero-based index, refusing any index past the last.
 */
#include "platform/host/tesk/COSCall.h"

#include "platform/host/ry/ryErrors.h"

namespace tesk {

COSValue COSCall::slot(std::size_t index) const {
    if (index >= arguments.size()) refuseValue();
    return arguments[index];
}

}  // namespace tesk
