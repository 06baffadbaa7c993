/*
 * Holds the process-wide meta-model, the table of built-in classes, and the indexes of types by
 * dotted name and of root packages by URI. The first use constructs it and fills it in one
 * transaction: primitive types, then the framework's packages, then its classes. Elements enter
 * the model through adopt, but a type can be looked up only once it is registered. One mutex
 * guards the indexes and the list of adopted objects.
 */
#include "zorvapp_form_datamodel/platform/framework/meta/MetaRegistry.h"

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"

namespace kz::zero {

meta::Class const& ModelElement::metaClass() { return meta::builtinClass(meta::Builtin::ModelElement); }

meta::Class const& Model::metaClass() { return meta::builtinClass(meta::Builtin::Model); }

}  // namespace kz::zero

namespace kz::zero::meta {
namespace {

struct BuiltinRow {
    Builtin which;
    std::u16string_view name;
    Builtin superclass;
};

/// The classes of the meta-objects, each after its superclass.
constexpr BuiltinRow metaClasses[] = {
    {Builtin::NamedElement, u"NamedElement", Builtin::ModelElement},
    {Builtin::Package, u"Package", Builtin::NamedElement},
    {Builtin::Type, u"Type", Builtin::NamedElement},
    {Builtin::PrimitiveType, u"PrimitiveType", Builtin::Type},
    {Builtin::Enum, u"Enum", Builtin::Type},
    {Builtin::EnumLiteral, u"EnumLiteral", Builtin::NamedElement},
    {Builtin::StructuredType, u"StructuredType", Builtin::Type},
    {Builtin::Class, u"Class", Builtin::StructuredType},
    {Builtin::DataType, u"DataType", Builtin::StructuredType},
    {Builtin::TypedElement, u"TypedElement", Builtin::NamedElement},
    {Builtin::Property, u"Property", Builtin::TypedElement},
    {Builtin::Operation, u"Operation", Builtin::TypedElement},
    {Builtin::Argument, u"Argument", Builtin::TypedElement},
};

// A filed handle can still test false, as that of an uncommitted root package does; it then counts
// as absent.
template <class Object>
Object findValid(std::map<std::u16string, Object> const& objects, std::u16string const& name) {
    auto const entry = objects.find(name);
    return entry != objects.end() && entry->second ? entry->second : Object();
}

}  // namespace

// These handles are empty until createBuiltins assigns them, so the registry must have been used
// before they are read.
Type StandardTypes::booleanMeta;
Type StandardTypes::stringMeta;
Type StandardTypes::realMeta;
Type StandardTypes::integerMeta;
Type StandardTypes::unlimitedNaturalMeta;

Class const& builtinClass(Builtin which) {
    return MetaRegistry::getInstance().m_builtins[static_cast<std::size_t>(which)];
}

MetaRegistry& MetaRegistry::getInstance() {
    // A local static is initialised once even when several threads arrive together. As it is never
    // destroyed, references into the registry stay usable while other statics are torn down at
    // exit.
    static NeverDestroyed<MetaRegistry> registry;
    return *registry;
}

MetaRegistry::MetaRegistry() : m_model(Model::create()), m_freezer(m_model) {
    m_model->pin();
    // The editor is given this object directly, because getInstance must not be entered again
    // while its static is being initialised.
    Editor const editor(*this);
    Transaction transaction = m_model->beginTransaction();
    createBuiltins();
    transaction.commit();
}

void MetaRegistry::createBuiltins() {
    // The fold handles one traits object after another, from left to right. For bool it creates a
    // primitive type named Boolean, stores it in StandardTypes::booleanMeta through standardType,
    // and registers it without factories.
    auto const addPrimitives = [this](auto... traits) {
        (registerType(traits.standardType = create<PrimitiveType>(fl::i18n::utf8_to_ustring(traits.name)), {}, {}),
         ...);
    };
    addPrimitives(ValueTraits<bool>(), ValueTraits<std::u16string>(), ValueTraits<double>(), ValueTraits<int>(),
                  ValueTraits<unsigned>());

    auto const zeroPackage = create<Package>(u"zero");
    zeroPackage->setParentPackage(create<Package>(u"kz"));
    auto const metaPackage = create<Package>(u"meta");
    metaPackage->setParentPackage(zeroPackage);

    // Reads the table directly rather than through builtinClass, which would call getInstance
    // during construction.
    auto const builtin = [this](Builtin which) -> Class& { return m_builtins[static_cast<std::size_t>(which)]; };
    auto const addClass = [&](Builtin which, std::u16string_view name, Package const& package) {
        // The package is set before registration, since the type is filed under its qualified name
        // as it stands then.
        Class const& added = builtin(which) = create<Class>(name);
        added->setOwningPackage(package);
        registerType(added, nullptr, nullptr);
        return added;
    };
    // ModelElement has to exist before the loop below, whose first row names it as superclass.
    // setSuperclass rejects an empty handle, so a row placed ahead of its superclass would fail.
    addClass(Builtin::ModelElement, u"ModelElement", zeroPackage)->setIsAbstract(true);
    addClass(Builtin::Model, u"Model", zeroPackage);
    for (BuiltinRow const& row : metaClasses)
        addClass(row.which, row.name, metaPackage)->setSuperclass(builtin(row.superclass));
}

NamedElement MetaRegistry::adopt(std::unique_ptr<NamedElement::Impl> object, std::u16string_view name) {
    std::scoped_lock const lock(m_mutex);
    object->setName(std::u16string(name));
    // The reference leads into m_everyObject, so the lock is held until the returned handle has
    // been made from it.
    ModelElement const& adopted = m_everyObject.emplace_back(m_model->adopt(std::move(object)));
    adopted->pin();
    adopted->notifyCreated();
    return NamedElement::uncheckedCast(adopted);
}

Type MetaRegistry::getType(std::u16string const& qualifiedName) const {
    std::scoped_lock const lock(m_mutex);
    return findValid(m_types, qualifiedName);
}

void MetaRegistry::registerType(Type const& type, CollectionFactory collectionFactory, BuilderFactory builderFactory) {
    if (!type) reportException<kz0::messages::InvalidValue>();
    std::scoped_lock const lock(m_mutex);
    file(type, fl::i18n::ustring_to_utf8(type->getQualifiedName()));
    // Registering a type again overwrites both factories, even with null. Without a builder
    // factory, instantiateBuilder returns null.
    type->m_collectionFactory = collectionFactory;
    type->m_builderFactory = builderFactory;
}

void MetaRegistry::registerTypeNames(Type const& type, std::string scopedName, std::string dottedName) {
    if (!type) reportException<kz0::messages::InvalidValue>();
    std::scoped_lock const lock(m_mutex);
    // Only the names change here; the factories stay. An entry made earlier under another dotted
    // name is not removed, so the type can be found under both.
    file(type, std::move(dottedName));
    type->m_scopedName = std::move(scopedName);
}

// Expects the caller to hold the mutex.
void MetaRegistry::file(Type const& type, std::string dottedName) {
    Type& filed = m_types[fl::i18n::utf8_to_ustring(dottedName)];
    // Filing a type again under its current name changes nothing.
    if (filed == type && type->m_dottedName == dottedName) return;
    // A displaced type loses its mark only if this is still its current name. If T was filed as
    // a.B and later as c.D, another type taking a.B leaves T registered.
    if (!filed.isEmpty() && filed->m_dottedName == dottedName) filed->m_registered = false;
    filed = type;
    type->m_dottedName = std::move(dottedName);
    type->m_registered = true;
}

Package MetaRegistry::getRootPackage(std::u16string const& uri) const {
    std::scoped_lock const lock(m_mutex);
    return findValid(m_rootPackages, uri);
}

void MetaRegistry::registerRootPackage(Package const& package) {
    if (!package) reportException<kz0::messages::InvalidValue>();
    std::scoped_lock const lock(m_mutex);
    // A package already filed under this URI is replaced.
    m_rootPackages[package->getUri()] = package;
}

void MetaRegistry::unregisterRootPackage(std::u16string const& uri) {
    std::scoped_lock const lock(m_mutex);
    // An unknown URI is ignored.
    m_rootPackages.erase(uri);
}

}  // namespace kz::zero::meta
