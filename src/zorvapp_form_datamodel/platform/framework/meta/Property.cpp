#include "zorvapp_form_datamodel/platform/framework/meta/Property.h"

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"

namespace kz::zero::meta {

void Property::Impl::setFlags(ValueFlags flags) {
    edit(m_flags) = flags;
    setLower(flags == ValueFlags::Single ? 1 : 0);
    setUpper(flags <= ValueFlags::Single ? 1 : unbounded);
}

void Property::Impl::checkWritable() const {
    if (m_derived) reportException(kz0::messages::CannotSetReadOnlyProperty(getQualifiedName()));
}

}  // namespace kz::zero::meta
