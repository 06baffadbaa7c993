#pragma once

#include <array>
#include <atomic>
#include <variant>

#include "zorvapp_form_datamodel/package/Slot.h"
#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"
#include "zorvapp_form_datamodel/platform/framework/meta/AbstractMetaPackage.h"
#include "zorvapp_form_datamodel/platform/framework/meta/PropertySerializerRegistry.h"

namespace zorvgui::internal::form::model {

namespace tables {
struct TypeReference;
struct Usage;
}  // namespace tables

namespace meta = kz::zero::meta;

/// The package object: it builds and registers the form meta-model, and holds a handle of each of its meta-objects.
class MetaPackageZorvapp_form_datamodel : meta::AbstractMetaPackage {
public:
    /// The first call builds the meta-model. If that fails it leaves nothing behind, and the next call starts again.
    static MetaPackageZorvapp_form_datamodel const& getInstance() {
        if (auto const* const built = s_built.load(std::memory_order_acquire)) [[likely]]
            return *built;
        return build();
    }

    /// The meta-object in a slot; `Kind` is its exact handle class, such as `meta::Property`.
    template <class Kind>
    Kind const& get(Slot slot) const {
        return std::get<Kind>(m_slots[static_cast<std::size_t>(slot)]);
    }

    /// The meta-object in a slot, whatever its kind.
    meta::NamedElement operator[](Slot slot) const;

private:
    friend kz::zero::NeverDestroyed<MetaPackageZorvapp_form_datamodel>;

    using AnyKind = std::variant<meta::Package, meta::Class, meta::DataType, meta::Property, meta::Operation,
                                 meta::Argument, meta::Enum, meta::EnumLiteral>;

    MetaPackageZorvapp_form_datamodel() { initialize(); }

    static MetaPackageZorvapp_form_datamodel const& build();
    void initialize();
    void instantiatePackages();
    void instantiate_zorvgui_internal_form_model();
    void weave_zorvgui_internal_form_model() const;
    void registerSupport(meta::MetaRegistry& registry, meta::PropertySerializerRegistry& serializers) const;

    template <class Kind>
    Kind const& put(Slot slot, Kind created) {
        return m_slots[static_cast<std::size_t>(slot)].emplace<Kind>(std::move(created));
    }

    meta::Type findType(tables::TypeReference const& reference) const;
    void describe(meta::TypedElement const& element, tables::Usage const& usage) const;

    std::array<AnyKind, slotCount> m_slots;
    /// Set once the package is whole, so that the common call costs one load. Defined in the library, not inline, so
    /// that a program reads the very flag that the library sets, whichever compiler built either.
    static std::atomic<MetaPackageZorvapp_form_datamodel const*> s_built;
};

/// Short for the meta-object in a slot of the package object.
template <class Kind>
inline Kind const& metaObject(Slot slot) {
    return MetaPackageZorvapp_form_datamodel::getInstance().get<Kind>(slot);
}

}  // namespace zorvgui::internal::form::model

using zorvgui::internal::form::model::MetaPackageZorvapp_form_datamodel;
