#include "zorvapp_form_datamodel/platform/framework/meta/PropertySerializerRegistry.h"

#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"

namespace kz::zero::meta {

PropertySerializerRegistry& PropertySerializerRegistry::getInstance() {
    static NeverDestroyed<PropertySerializerRegistry> registry;
    return *registry;
}

void PropertySerializerRegistry::registerPropertySerializer(Type const& type,
                                                            std::unique_ptr<PropertySerializer> serializer,
                                                            std::string key) {
    std::scoped_lock const lock(m_mutex);
    m_serializers[type].textForms[std::move(key)] = std::move(serializer);
}

std::shared_ptr<PropertySerializer const> PropertySerializerRegistry::getPropertySerializer(
    Type const& type, std::string const& key) const {
    std::scoped_lock const lock(m_mutex);
    Serializers const* const serializers = find(type);
    return serializers && serializers->textForms.contains(key) ? serializers->textForms.at(key) : nullptr;
}

void PropertySerializerRegistry::registerDatatypeSerializer(Type const& type,
                                                            std::unique_ptr<DatatypeSerializer> serializer) {
    std::scoped_lock const lock(m_mutex);
    m_serializers[type].datatype = std::move(serializer);
}

std::shared_ptr<DatatypeSerializer const> PropertySerializerRegistry::getDatatypeSerializer(Type const& type) const {
    std::scoped_lock const lock(m_mutex);
    Serializers const* const serializers = find(type);
    return serializers ? serializers->datatype : nullptr;
}

auto PropertySerializerRegistry::find(Type const& type) const -> Serializers const* {
    auto const entry = m_serializers.find(type);
    return type && entry != m_serializers.end() ? &entry->second : nullptr;
}

}  // namespace kz::zero::meta
