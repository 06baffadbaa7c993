#include "zorvapp_form_datamodel/platform/host/lq/BuilderFromStruct.h"

#include <algorithm>

#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"
#include "zorvapp_form_datamodel/platform/framework/meta/MetaRegistry.h"
#include "zorvapp_form_datamodel/platform/host/lq/BoundElements.h"
#include "zorvapp_form_datamodel/platform/host/lq/Registrar.h"

namespace kz::zero::lq::detail {
namespace {

using Builder = ModelElement::Builder;

constexpr std::string_view classField = "Class";

meta::Class classToBuild(ryArray::Struct const& fields, meta::Class const& declared) {
    auto const field = std::ranges::find(fields, classField, &ryArray::Field::name);
    if (field == fields.end()) return declared;

    std::u16string const* const name = ryGetText(field->value);
    if (!name) tesk::refuseValue();
    bool const isDotted = name->find(u'.') != std::u16string::npos;
    auto const named = meta::Class::cast(meta::MetaRegistry::getInstance().getType(
        isDotted ? *name : declared->getOwningPackage()->getQualifiedName() + u'.' + *name));
    if (!named || !named->getBuilderFactory()) tesk::refuseValue();
    return named;
}

bool isMany(meta::Property const& property) { return property->getFlags() > ValueFlags::Single; }

void setElements(Builder& builder, meta::Property const& property, meta::Class const& type, ryArray const& array) {
    if (ryIsEmpty(array)) return;
    std::vector<ryArray> const parts = rySplit(array);
    if (parts.size() > 1 && !isMany(property)) tesk::refuseValue();

    for (ryArray const& part : parts) {
        if (numberOfElements(part) != 1 && !ryGetText(part)) tesk::refuseValue();
        if (ryGetClassID(part) == ryClassID::Struct) {
            auto child = createBuilderFromStruct(part, builder.getModel(), type);
            builder.setOrAdd(property, child);
        } else {
            builder.setOrAdd(property, Value::of(fromScriptingArray(part, type)));
        }
    }
}

void setProperty(Builder& builder, meta::Property const& property, ryArray const& array) {
    if (auto const type = meta::Class::cast(property->getType())) return setElements(builder, property, type, array);

    ValueMarshaler const& marshaler = EmptyParentPackage::Registrar::getTypeMarshaler(property->getType());
    if (!isMany(property)) return builder.setOrAdd(property, marshaler.fromRyArray(array));
    for (Value const& value : marshaler.toValueVector(array)) builder.setOrAdd(property, value);
}

}  // namespace

std::unique_ptr<Builder> createBuilderFromStruct(ryArray const& array, Model const& model, meta::Class const& type) {
    auto const* const structs = array.as<ryArray::Structs>();
    if (!structs || structs->empty()) tesk::refuseValue();
    ryArray::Struct const& fields = structs->front();

    meta::Class const built = classToBuild(fields, type);
    auto builder = built->instantiateBuilder(model);
    if (!builder) return nullptr;

    for (auto const& [name, value] : fields) {
        if (name == classField) continue;
        meta::Property const property = built->findProperty(fl::i18n::utf8_to_ustring(name));
        if (!property) tesk::refuseProperty(name, built->getDottedName());
        setProperty(*builder, property, value);
    }
    return builder;
}

std::optional<boost::uuids::uuid> extractUuid(ryArray const& array) {
    std::u16string const* const text = ryGetText(array);
    return text ? parseUuid(fl::i18n::ustring_to_utf8(*text)) : std::nullopt;
}

}  // namespace kz::zero::lq::detail
