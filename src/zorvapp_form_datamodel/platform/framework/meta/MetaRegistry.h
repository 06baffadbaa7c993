#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>

#include "zorvapp_form_datamodel/platform/framework/Model.h"
#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Class.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Enum.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Package.h"

namespace kz::zero::meta {

/// The one place where the meta-objects of the process live and are found. It is made on first use and never destroyed.
class MetaRegistry {
public:
    /// Gives one thread the meta-model, thawed, for as long as it lives. Editors nest.
    class [[nodiscard]] Editor {
    public:
        explicit Editor(MetaRegistry& registry) : m_lock(registry.m_mutex), m_thawer(registry.m_freezer.thaw()) {}

    private:
        std::scoped_lock<std::recursive_mutex> m_lock;
        Model::Freezer::Thawer m_thawer;
    };

    static MetaRegistry& getInstance();

    /// The model of which the meta-objects are elements. Use it only under an `Editor`.
    Model const& getModel() const noexcept { return m_model; }

    /// A new meta-object, in the open transaction of the meta-model. The nil UUID asks for a fresh one.
    template <class X>
    X create(std::u16string_view name, boost::uuids::uuid const& uuid = {}) {
        return X::uncheckedCast(adopt(std::make_unique<typename X::Impl>(X::builtin, m_model, uuid), name));
    }

    /// The valid type registered under a qualified name, or an empty handle.
    Type getType(std::u16string const& qualifiedName) const;

    /// Files a type under its qualified name, in place of any other. Its package must be linked by now.
    void registerType(Type const& type, CollectionFactory collectionFactory, BuilderFactory builderFactory);
    void registerTypeNames(Type const& type, std::string scopedName, std::string dottedName);

    /// The valid root package with this URI, or an empty handle.
    Package getRootPackage(std::u16string const& uri) const;
    void registerRootPackage(Package const& package);
    void unregisterRootPackage(std::u16string const& uri);

private:
    friend NeverDestroyed<MetaRegistry>;
    friend Class const& builtinClass(Builtin which);

    MetaRegistry();

    NamedElement adopt(std::unique_ptr<NamedElement::Impl> object, std::u16string_view name);
    void createBuiltins();
    void file(Type const& type, std::string dottedName);

    mutable std::recursive_mutex m_mutex;
    Model m_model;
    Model::Freezer m_freezer;
    /// Handles of meta-objects are not counted, so even those of a build that failed are kept.
    std::vector<ModelElement> m_everyObject;
    std::array<Class, static_cast<std::size_t>(Builtin::Argument) + 1> m_builtins;
    std::map<std::u16string, Type> m_types;
    std::map<std::u16string, Package> m_rootPackages;
};

}  // namespace kz::zero::meta
