#include "zorvapp_form_datamodel/platform/framework/meta/Type.h"

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"

namespace kz::zero::meta {

bool Type::Impl::conformsTo(ElementPointer const& other) const noexcept {
    if (Type(this) == other) return true;
    for (Type const* above = &m_supertype; !above->isEmpty(); above = &(*above)->m_supertype)
        if (*above == other) return true;
    return false;
}

void Type::Impl::reportMismatch(Type const& expected) const {
    reportException(kz0::messages::CannotAddIncompatibleTypes(getQualifiedName(),
                                                              expected.isEmpty() ? u"" : expected->getQualifiedName()));
}

}  // namespace kz::zero::meta
