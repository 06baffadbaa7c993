/*
 * Copies and compares values and checks them on reading, for the templates in the header to build
 * on. A value's description is kept apart from its payload, so a read tests the described type and
 * multiplicity first and the payload's C++ type after that. A generic datatype is stored as it
 * came, and toNative converts it at each read.
 */
#include "zorvapp_form_datamodel/platform/framework/Value.h"

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"
#include "zorvapp_form_datamodel/platform/framework/ReflectiveDataType.h"
#include "zorvapp_form_datamodel/platform/framework/meta/MetaRegistry.h"

namespace kz::zero {

bool internal::isEnumType(meta::Type const& type) noexcept { return type && type->isEnum(); }

meta::Type internal::registeredType(std::string_view name) {
    return meta::MetaRegistry::getInstance().getType(fl::i18n::utf8_to_ustring(name));
}

ValueMeta::ValueMeta(meta::Property const& described) : property(described) {
    if (!described) reportException<kz0::messages::InvalidValue>();
    type = described->getType();
    kind = described->getFlags();
    if (auto const& qualifier = described->getQualifiedBy()) secondType = qualifier->getType();
}

// The flag is set once the payload is stored; it sends convertPayload through toNative instead of
// reading the payload as the native type.
Value::Value(ReflectiveDataType const& generic) : Value(generic.getDataType(), generic) { reflective = true; }

Value::Value(Value const& other) : ValueMeta(other), m_holding(other.m_holding), m_callbacks(other.m_callbacks) {
    switch (m_holding) {
        // Each value deletes its own heap payload, so a copy needs a clone. The default case
        // copies raw bits: a view's pointer, a number or null.
        case Holding::Heap: m_pointer = m_callbacks->cloner(other.m_pointer); break;
        case Holding::Element: std::construct_at(&m_element, other.m_element); break;
        default: std::memcpy(m_bits, other.m_bits, sizeof m_bits);
    }
}

bool Value::operator==(Value const& other) const {
    // An element's type tells whether it was valid when the value was made, which is no part of its identity.
    if (kind != other.kind || (type != other.type && m_holding != Holding::Element)) return false;
    // Where one side has no callbacks the addresses decide: two values without payload match as
    // null, and two views match when they share one collection.
    if (!m_callbacks || !other.m_callbacks) return data() == other.data();
    return m_callbacks->payloadType == other.m_callbacks->payloadType && m_callbacks->comparator(data(), other.data());
}

void Value::reportIncompatible() const {
    reportException(kz0::messages::CannotCastIncompatibleTypes(type.isEmpty() ? u"" : type->getQualifiedName()));
}

meta::Type const& Value::declaredType(meta::Property const& described) {
    if (!described) reportException<kz0::messages::InvalidValue>();
    return described->getType();
}

Value Value::absentValueOf(meta::Property const& described) {
    meta::Type const& declared = declaredType(described);
    if (described->getLower() != 0) reportException<kz0::messages::InvalidValue>();
    return absent(declared);
}

Value Value::ofElement(ModelElement element, meta::Type const& typeWhenFalse) {
    return element ? Value(element->getMetaClass(), element) : Value(typeWhenFalse, element);
}

bool Value::isOfRegisteredType(std::string_view name) const noexcept { return type && type->isRegisteredAs(name); }

bool Value::isElementOf(meta::Class const& expected) const noexcept {
    return kind <= ValueFlags::Single && type && type->conformsTo(expected);
}

ModelElement Value::getElement(meta::Class const& expected) const {
    if (!isElementOf(expected)) reportIncompatible();
    // An absent value passes the check above by its type alone and reads as the empty handle.
    if (!data()) return {};
    // The type of a value that holds an invalid element is only what its maker declared.
    auto const& element = payload<ModelElement>();
    if (!element.isEmpty() && !element.isInstanceOf(expected)) reportIncompatible();
    return element;
}

Value Value::toNative() const {
    auto native = payload<ReflectiveDataType>().toNonReflectiveDataTypeValue();
    // A result that is still reflective would send getValue back here without end, so it is
    // refused like a missing one.
    if (!native || native->reflective) reportIncompatible();
    return std::move(*native);
}

}  // namespace kz::zero
