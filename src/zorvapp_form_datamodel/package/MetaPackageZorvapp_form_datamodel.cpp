/*
 * Builds the runtime description of the form model from constant tables. `build` makes the one
 * instance and publishes its address. `initialize` works in two passes inside one registry
 * transaction: the first creates a bare object for each row and stores it under its slot, the
 * second links those objects, so a row may refer to one that comes later. Factories, serializers
 * and event invokers follow, then the root package, then the commit. Members name no owner: it is
 * the nearest owner row before their slot, so the order of slots carries meaning.
 */
#include "zorvapp_form_datamodel/package/MetaPackageZorvapp_form_datamodel.h"

#include <algorithm>

#include <boost/algorithm/string/replace.hpp>

#include "zorvapp_form_datamodel/package/Tables.h"
#include "zorvapp_form_datamodel/package/TypeSupport.h"
#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/utilities/MetaPackageZorvapp_utils_datamodel.h"

namespace zorvgui::internal::form::model {
namespace {

// Row indices go unchanged into `setPropertyIndex`, so the tables and the framework must mark "no
// index" with the same number.
static_assert(tables::noIndex == kz::zero::ModelElement::Impl::NO_INDEX);

template <class... Table>
constexpr bool haveRoom(Table const&... tables) {
    auto const fits = [](auto const& table) {
        return std::ranges::all_of(table, [](auto const& row) { return std::size_t(row.slot) < slotCount; });
    };
    return (fits(tables) && ...);
}

// A slot after the one that `slotCount` counts up to would be stored past the end of `m_slots`.
static_assert(haveRoom(tables::packages, tables::classes, tables::datatypes, tables::properties, tables::operations,
                       tables::arguments, tables::enumerations, tables::literals),
              "slotCount must count up to the last slot");

/// The class or datatype that a property or an operation belongs to.
Slot owningType(Slot member) {
    // The later of the two candidates is the owner. With a class at slot 4 and a datatype at slot
    // 9, a property at slot 11 belongs to the datatype and one at slot 6 to the class. The class
    // lookup is dereferenced untested, so a class must come before the first member.
    auto const* const datatype = rowUpTo(tables::datatypes, member);
    return std::max(rowUpTo(tables::classes, member)->slot, datatype ? datatype->slot : Slot::RootPackage);
}

}  // namespace

meta::NamedElement MetaPackageZorvapp_form_datamodel::operator[](Slot slot) const {
    // The visitor turns whichever kind of object the slot holds into the common handle; `at`
    // throws for a slot out of range.
    return std::visit([](meta::NamedElement object) { return object; }, m_slots.at(static_cast<std::size_t>(slot)));
}

// Constant initialization makes this null before any dynamic initializer runs, so even an early
// reader gets a defined value.
constinit std::atomic<MetaPackageZorvapp_form_datamodel const*> MetaPackageZorvapp_form_datamodel::s_built = nullptr;

MetaPackageZorvapp_form_datamodel const& MetaPackageZorvapp_form_datamodel::build() {
    // Concurrent first callers wait for one construction. If it throws, the store below is not
    // reached and a later call tries again. The release store lets a reader that acquires the
    // pointer see the finished package.
    static kz::zero::NeverDestroyed<MetaPackageZorvapp_form_datamodel> const package;
    s_built.store(&*package, std::memory_order_release);
    return *package;
}

void MetaPackageZorvapp_form_datamodel::initialize() {
    // Before the lock is taken: a thread that is building that package waits for the lock itself.
    MetaPackageZorvapp_utils_datamodel::getInstance();

    auto& registry = meta::MetaRegistry::getInstance();
    meta::MetaRegistry::Editor const editor(registry);
    removeRootPackage(tables::rootUuid);

    auto transaction = registry.getModel()->beginTransaction();
    instantiatePackages();
    instantiate_zorvgui_internal_form_model();
    weave_zorvgui_internal_form_model();
    registerSupport(registry, meta::PropertySerializerRegistry::getInstance());
    // Before the commit, which leaves nothing if it fails: registered after it, a failure would leave the types found
    // by name without their package. Until then, the editor keeps other threads out.
    registerRootPackage(get<meta::Package>(Slot::RootPackage));
    transaction.commit();
}

void MetaPackageZorvapp_form_datamodel::instantiatePackages() {
    meta::Package parent = put(Slot::RootPackage, createRootPackage(tables::rootUri, tables::rootUuid));
    parent->getImportedPackageURIsMutable().emplace_back(MetaPackageZorvapp_utils_datamodel::uri);
    // Each package becomes the parent of the next, so the rows form a chain and not a list of
    // siblings: rows a, b, c give root, a in root, b in a, c in b.
    for (auto const& row : tables::packages) parent = put(row.slot, createPackage(row.name, parent));
}

void MetaPackageZorvapp_form_datamodel::instantiate_zorvgui_internal_form_model() {
    for (auto const& row : tables::classes) put(row.slot, createClass(row.name, row.isAbstract, row.uuid));
    for (auto const& row : tables::datatypes) put(row.slot, createDataType(row.name, row.uuid));

    for (auto const& row : tables::properties) {
        auto const& property = put(row.slot, createProperty(row.name, row.shape.flags, row.shape.composite, row.uuid));
        property->setIsOrdered(row.shape.ordered);
        property->setIsUnique(row.shape.unique);
        property->setIsSparse(row.shape.sparse);
        property->setIsTransient(row.shape.transient);
        property->setIsDerived(row.shape.derived);
        // An empty literal means that no default is set, so the tables cannot express an empty
        // string as a default.
        if (!row.defaultLiteral.empty()) property->setDefaultValue(std::u16string(row.defaultLiteral));
        setPropertyIndex(property, row.index);
    }

    for (auto const& row : tables::operations) {
        auto const& operation = put(row.slot, createOperation(row.name, row.uuid));
        operation->setIsPublic(true);
        // An operation without a result type is an event.
        operation->setIsEvent(!row.result);
    }
    for (auto const& row : tables::arguments) put(row.slot, createArgument(row.name, row.uuid))->setIsInput(true);

    for (auto const& row : tables::enumerations) put(row.slot, createEnum(row.name, row.uuid));
    for (auto const& row : tables::literals) put(row.slot, createEnumLiteral(row.name, row.value, row.uuid));
}

void MetaPackageZorvapp_form_datamodel::weave_zorvgui_internal_form_model() const {
    // Covers classes, datatypes and enumerations in one sweep; objects that are not types cast to
    // null and are skipped.
    for (std::size_t slot = 0; slot < slotCount; ++slot)
        if (auto const type = meta::Type::cast((*this)[static_cast<Slot>(slot)]))
            type->setOwningPackage(get<meta::Package>(Slot::Package_model));

    for (auto const& row : tables::classes)
        get<meta::Class>(row.slot)->setSuperclass(meta::Class::cast(findType(row.superclass)));

    for (auto const& row : tables::properties) {
        auto const& property = get<meta::Property>(row.slot);
        // The owner can be a class or a datatype, hence the cast to their common kind. Operations
        // below ask for a `Class` outright, so the nearest type before an operation must be a
        // class.
        property->setOwningType(meta::StructuredType::cast(findType(owningType(row.slot))));
        property->setType(findType(row.type));
        property->setIsQualificationUnique(true);
    }
    for (auto const& [end, opposite] : tables::opposites)
        get<meta::Property>(end)->setOpposite(get<meta::Property>(opposite));
    for (auto const& [map, key] : tables::qualifiers)
        get<meta::Property>(map)->setQualifiedBy(get<meta::Property>(key));

    for (auto const& row : tables::operations) {
        auto const& operation = get<meta::Operation>(row.slot);
        operation->setOwningType(get<meta::Class>(owningType(row.slot)));
        if (row.result) describe(operation, *row.result);
    }
    for (auto const& row : tables::arguments) {
        auto const& argument = get<meta::Argument>(row.slot);
        // With operations at slots 20 and 25, an argument at slot 23 belongs to the one at 20.
        // Literals find their enumeration in the same way.
        argument->setOperation(get<meta::Operation>(rowUpTo(tables::operations, row.slot)->slot));
        describe(argument, row.usage);
    }

    for (auto const& row : tables::enumerations)
        get<meta::Enum>(row.slot)->setUnderlyingType(meta::StandardTypes::integerMeta);
    for (auto const& row : tables::literals)
        get<meta::EnumLiteral>(row.slot)->setParentEnum(get<meta::Enum>(rowUpTo(tables::enumerations, row.slot)->slot));
}

void MetaPackageZorvapp_form_datamodel::registerSupport(meta::MetaRegistry& registry,
                                                        meta::PropertySerializerRegistry& serializers) const {
    for (auto const& [event, createInvoker] : eventSupport()) setInvoker(get<meta::Operation>(event), createInvoker());

    for (auto const supports : {classSupport(), valueTypeSupport()}) {
        for (TypeSupport const& support : supports) {
            meta::Type const type = findType(support.type);
            registry.registerType(type, support.createCollection, support.createBuilder);
            std::string const& dottedName = type->getDottedName();
            // The type is registered under both spellings, for example `a::b::C` and `a.b.C`.
            registry.registerTypeNames(type, boost::replace_all_copy(dottedName, ".", "::"), dottedName);
            if (support.registerSerializers) support.registerSerializers(type, serializers);
        }
    }
}

meta::Type MetaPackageZorvapp_form_datamodel::findType(tables::TypeReference const& reference) const {
    // An empty name means a slot of this package; otherwise the registry is asked. The package
    // registers its own names only in `registerSupport`, after weaving. A slot that holds no type
    // and an unknown name both end in `InvalidValue`, so callers need no null test.
    meta::Type type = reference.name.empty()
                          ? meta::Type::cast((*this)[reference.slot])
                          : meta::MetaRegistry::getInstance().getType(std::u16string(reference.name));
    if (!type) kz::zero::reportException<kz0::messages::InvalidValue>();
    return type;
}

void MetaPackageZorvapp_form_datamodel::describe(meta::TypedElement const& element, tables::Usage const& usage) const {
    element->setType(findType(usage.type));
    // `one` gives the bounds 1 to 1; any other count gives 0 to unbounded, and `manyInOrder` is
    // the one that also sets the order flag.
    element->setLower(usage.count == tables::one ? 1 : 0);
    element->setUpper(usage.count == tables::one ? 1 : meta::TypedElement::Impl::unbounded);
    element->setIsOrdered(usage.count == tables::manyInOrder);
}

}  // namespace zorvgui::internal::form::model
