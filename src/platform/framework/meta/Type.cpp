/*
 * Decides conformance by walking up the supertypes, and reports a mismatch by qualified names.
 */
#include "platform/framework/meta/Type.h"

#include "platform/foundation/Exception.h"

namespace kz::zero::meta {

bool Type::Impl::conformsTo(ElementPointer const& other) const noexcept {
    // Starts at this type, so a type conforms to itself; the walk ends at the first empty
    // supertype.
    for (Type type(this); !type.isEmpty(); type = type->m_supertype)
        if (type == other) return true;
    return false;
}

void Type::Impl::reportMismatch(Type const& expected) const {
    reportException(kz0::messages::CannotAddIncompatibleTypes(getQualifiedName(),
                                                              expected.isEmpty() ? u"" : expected->getQualifiedName()));
}

}  // namespace kz::zero::meta
