#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "zorvapp_form_datamodel/platform/framework/meta/DatatypeSerializer.h"
#include "zorvapp_form_datamodel/platform/framework/meta/PropertySerializer.h"

namespace kz::zero::meta {

/// The serializers of the process, by type. It is made on first use and never destroyed.
///
/// Registering again replaces a serializer; whoever looked the old one up may go on using it. A lookup gives null where
/// there is none, or the type is no longer valid.
class PropertySerializerRegistry {
public:
    static PropertySerializerRegistry& getInstance();

    /// A type may have several text forms, each under a key of its own.
    void registerPropertySerializer(Type const& type, std::unique_ptr<PropertySerializer> serializer, std::string key);
    std::shared_ptr<PropertySerializer const> getPropertySerializer(Type const& type,
                                                                    std::string const& key = {}) const;

    void registerDatatypeSerializer(Type const& type, std::unique_ptr<DatatypeSerializer> serializer);
    std::shared_ptr<DatatypeSerializer const> getDatatypeSerializer(Type const& type) const;

private:
    struct Serializers {
        std::map<std::string, std::shared_ptr<PropertySerializer const>> textForms;
        std::shared_ptr<DatatypeSerializer const> datatype;
    };

    Serializers const* find(Type const& type) const;

    mutable std::mutex m_mutex;
    std::unordered_map<Type, Serializers> m_serializers;
};

}  // namespace kz::zero::meta
