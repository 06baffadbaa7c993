/*
 * Builds a constant table with one row for each value type of the form model. A row ties a `Slot`
 * to two function pointers, one that creates a collection for a property and one that registers
 * the type's serializers. The helpers `datatype` and `enumeration` pick the template instances,
 * and `valueTypeSupport` hands the table out.
 */
#include "zorvapp_form_datamodel/package/TypeSupport.h"
#include "zorvapp_form_datamodel/values/DatatypeSerializers.h"
#include "zorvapp_form_datamodel/values/EnumPropertySerializer.h"
#include "zorvapp_form_datamodel/values/PrimitiveSequence.h"
#include "zorvapp_form_datamodel/values/PrimitiveSet.h"

namespace zorvgui::internal::form::model {
namespace {

// The property alone decides the kind: ordered gives a sequence, otherwise a set. Both branches
// are compiled for each `T`, so a type needs the ordering that `std::set` uses even if its
// properties are all ordered.
template <class T>
std::unique_ptr<kz::zero::AbstractOwnedCollection> createCollection(kz::zero::ModelElement const& owner,
                                                                    meta::Property const& property) {
    auto const place = kz::zero::AbstractOwnedCollection::Place::attachedTo(owner, property);
    if (property->isOrdered()) return std::make_unique<kz::zero::PrimitiveSequence<T>>(place);
    return std::make_unique<kz::zero::PrimitiveSet<T>>(place);
}

template <class Serializer>
void registerDatatype(meta::Type const& type, meta::PropertySerializerRegistry& registry) {
    registry.registerDatatypeSerializer(type, std::make_unique<Serializer>());
}

template <class E>
void registerEnumeration(meta::Type const& type, meta::PropertySerializerRegistry& registry) {
    // One enumeration handle serves all three serializers below.
    auto const literals = meta::Enum::cast(type);
    // The same type is registered three times, and the last argument tells the text forms apart:
    // "ID" goes with the decimal number, "PublicID" with the public identifier.
    registry.registerPropertySerializer(type, std::make_unique<meta::EnumPropertySerializerAsName<E>>(literals), "");
    registry.registerPropertySerializer(type, std::make_unique<meta::EnumPropertySerializerAsValue<E>>(literals), "ID");
    registry.registerPropertySerializer(type, std::make_unique<meta::EnumPropertySerializerAsPublicId<E>>(literals),
                                        "PublicID");
}

template <class X, class Serializer>
constexpr TypeSupport datatype(Slot slot) {
    return {slot, &createCollection<X>, nullptr, &registerDatatype<Serializer>};
}

template <class E>
constexpr TypeSupport enumeration(Slot slot) {
    return {slot, &createCollection<E>, nullptr, &registerEnumeration<E>};
}

// Being `constexpr`, the table is ready before any dynamic initialization runs. A new value type
// needs a row here.
constexpr TypeSupport valueTypes[] = {
    datatype<Icon, IconDatatypeSerializer>(Slot::Icon),
    datatype<LinkParam, LinkParamDatatypeSerializer>(Slot::LinkParam),
    datatype<UiMessage, UiMessageDatatypeSerializer>(Slot::UiMessage),
    enumeration<AccessoryPosition>(Slot::AccessoryPosition),
    enumeration<Alignment>(Slot::Alignment),
    enumeration<Emphasis>(Slot::Emphasis),
    enumeration<FieldWidth>(Slot::FieldWidth),
    enumeration<HeadingLevel>(Slot::HeadingLevel),
    enumeration<LabelPosition>(Slot::LabelPosition),
    enumeration<MessageType>(Slot::MessageType),
    enumeration<Syntax>(Slot::Syntax),
    enumeration<TabPosition>(Slot::TabPosition),
};

}  // namespace

// The span views static storage, so callers may keep it without copying the rows.
std::span<TypeSupport const> valueTypeSupport() { return valueTypes; }

}  // namespace zorvgui::internal::form::model

// The empty lists of these types, and of the others whose lists the library makes.
template struct kz::zero::internal::UnownedSequences<kz::zero::internal::LibraryValueTypes>;
