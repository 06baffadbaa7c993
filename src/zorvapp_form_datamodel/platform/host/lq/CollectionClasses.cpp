/*
 * Defines the scripting classes for collections and the methods scripts call on them. `Elements`
 * and `Primitives` give element and value collections the same small interface, so the templates
 * `defineSet` and `defineSequence` serve both. A call builds one of these from its first argument,
 * converts the other arguments through it, and delivers any result as an array or slot value.
 * Methods that alter a collection start from `changing`, which tests the owner first.
 */
#include "zorvapp_form_datamodel/platform/host/lq/CollectionClasses.h"

#include "zorvapp_form_datamodel/platform/framework/AbstractPrimitiveCollection.h"
#include "zorvapp_form_datamodel/platform/framework/ReferenceCollection.h"
#include "zorvapp_form_datamodel/platform/host/factory/ClassOf.h"
#include "zorvapp_form_datamodel/platform/host/factory/MethodImpl.h"
#include "zorvapp_form_datamodel/platform/host/factory/PropertyAdapters.h"
#include "zorvapp_form_datamodel/platform/host/lq/Converters.h"
#include "zorvapp_form_datamodel/platform/host/lq/KZ0WrapperInfo.h"
#include "zorvapp_form_datamodel/platform/host/lq/Registrar.h"

namespace kz::zero::lq {
namespace {

using namespace tesk;
using namespace tesk::factory;

using Registrar = EmptyParentPackage::Registrar;

/// The collection that a method is called on.
template <class Collection>
Collection& selfOf(COSCall const& call) {
    // Collections are bound by the address of their `AbstractOwnedCollection` base, so the pointer
    // is read as that type before the step down to `Collection`. The static downcast checks
    // nothing itself and relies on the class named in the look-up.
    void* const bound = omGetBoundObject(call.argument(0), internedTypeName<Collection const*>());
    return static_cast<Collection&>(impl::validateSelfPointer<AbstractOwnedCollection>(bound));
}

/// A call through the class can offer any collection to a method of a subclass.
template <class Face, class Collection>
Face& faceOf(Collection const& collection, std::string_view className) {
    // Null when the collection lacks the wanted interface, as when a plain set is passed to
    // `insert` of the sequence class; that raises CannotCastIncompatibleTypes.
    auto* const face = dynamic_cast<Face*>(collection.getGenericInterface());
    if (!face) refuseCast(className);
    return *face;
}

/// A collection of elements, in the terms that the methods below use.
struct Elements {
    static constexpr std::string_view setClass = classes::set;
    static constexpr std::string_view sequenceClass = classes::sequence;

    explicit Elements(COSCall const& call) : collection(selfOf<ReferenceCollection>(call)) {}

    auto& sequence() const { return faceOf<GenericSequenceInterface>(collection, sequenceClass); }
    std::size_t size() const { return collection.getGenericInterface()->genericSize(); }
    void clear() const { collection.getGenericInterface()->genericClear(); }

    ryArray toArray(ModelElement const& item) const {
        // The collection's own element type is needed for an empty item, which becomes the empty
        // array of that class.
        return toScriptingArray(item, meta::Class::cast(collection.getCollectionType()));
    }

    /// The collection itself refuses an element of the wrong class.
    ModelElement fromArray(ryArray const& array) const {
        // `fromScriptingArray` would turn an empty array into an empty element, so it is refused
        // here before the collection is asked to add or remove nothing.
        if (ryIsEmpty(array)) refuseValue();
        return fromScriptingArray(array, ModelElement::metaClass());
    }

    ReferenceCollection& collection;
};

/// The same for a collection of other values.
struct Primitives {
    static constexpr std::string_view setClass = classes::primitiveSet;
    static constexpr std::string_view sequenceClass = classes::primitiveSequence;

    explicit Primitives(COSCall const& call)
        : collection(selfOf<AbstractPrimitiveCollection>(call)),
          marshaler(Registrar::getTypeMarshaler(collection.getCollectionType())) {}

    auto& sequence() const { return faceOf<GenericPrimitiveSequenceInterface>(collection, sequenceClass); }
    std::size_t size() const { return collection.size(); }
    void clear() const { collection.clear(); }

    ryArray toArray(Value const& item) const { return marshaler.toRyArray(item); }
    Value fromArray(ryArray const& array) const { return marshaler.fromRyArray(array); }

    // Has to stay declared before `marshaler`, whose initialiser asks the collection for its type;
    // members are initialised in order of declaration.
    AbstractPrimitiveCollection& collection;
    ValueMarshaler const& marshaler;
};

// The start of each method that alters a collection. A destroyed owner raises InvalidHandle here,
// before the other arguments are looked at; methods that only read construct `Items` directly. The
// result is a copy, but it holds references and so still means the same collection.
template <class Items>
Items changing(COSCall const& call) {
    Items self(call);
    requireValid(self.collection.getOwner());
    return self;
}

std::size_t positionOf(COSValue slot) {
    // Tested while still signed, since -1 would become a huge position as `std::size_t`. Positions
    // count from 0, and the upper bound is left to the caller.
    if (slot.as<std::int32_t>() < 0) refuseValue();
    return slot.as<std::int32_t>();
}

template <class Items>
void defineSet(COSClassDefinition& definition) {
    constexpr std::string_view self = Items::setClass;

    addMethod(definition, "size", createSignature("", types::int32Scalar, {self}),
              [](COSCall& call) { call.deliver(toSlot(static_cast<std::int32_t>(Items(call).size()))); });

    addMethod(definition, "at", createSignature("", types::any, {self, types::int32Scalar}), [](COSCall& call) {
        Items const items(call);
        std::size_t const position = positionOf(call.slot(1));
        // Lists all the values for a single one, so a loop over `at` costs quadratic time on a
        // set.
        auto const values = items.collection.getAllValues();
        // With 3 values, positions 0 to 2 pass and 3 is refused.
        if (position >= values.size()) refuseValue();
        call.deliver(COSValue::owning(items.toArray(values[position])));
    });

    addMethod(definition, "add", createSignature("", types::any, {self, types::any}), [](COSCall& call) {
        auto const items = changing<Items>(call);
        items.collection.genericAdd(items.fromArray(call.argument(1)));
    });

    addMethod(definition, "remove", createSignature("", types::any, {self, types::any}), [](COSCall& call) {
        auto const items = changing<Items>(call);
        // Converts as `add` does, so an element that has been destroyed cannot be named here: it
        // raises InvalidHandle.
        items.collection.genericRemove(items.fromArray(call.argument(1)));
    });

    addMethod(definition, "clear", createSignature("", types::any, {self}),
              [](COSCall& call) { changing<Items>(call).clear(); });
}

template <class Items>
void defineSequence(COSClassDefinition& definition) {
    constexpr std::string_view self = Items::sequenceClass;
    // `size`, `add`, `remove` and `clear` come from the set class; only `at` is replaced and
    // `insert` added.
    definition.setSuperclass(makeInternedName(Items::setClass));

    // In constant time, where a set has to list its members.
    addMethod(definition, "at", createSignature("", types::any, {self, types::int32Scalar}), [](COSCall& call) {
        Items const items(call);
        call.deliver(COSValue::owning(items.toArray(items.sequence().genericAt(positionOf(call.slot(1))))));
    });

    addMethod(definition, "insert", createSignature("", types::any, {self, types::any, types::int32Scalar}),
              [](COSCall& call) {
                  auto const items = changing<Items>(call);
                  // Slot 0 is the collection, slot 1 the item and slot 2 the position. A negative
                  // position is refused before the item is converted.
                  std::size_t const position = positionOf(call.slot(2));
                  items.sequence().genericInsert(items.fromArray(call.argument(1)), position);
              });
}

// Adds no method of its own, so keyed access is offered by the map class alone.
void defineMultimap(COSClassDefinition& definition) { definition.setSuperclass(makeInternedName(classes::set)); }

void defineMap(COSClassDefinition& definition) {
    definition.setSuperclass(makeInternedName(classes::set));

    addMethod(definition, "getByKey", createSignature("", types::any, {classes::map, types::any}), [](COSCall& call) {
        Elements const items(call);
        auto const& map = faceOf<GenericMapInterface>(items.collection, classes::map);
        // The signature accepts any key; the map's qualifier type decides how the array is read.
        Value const key = Registrar::getTypeMarshaler(map.getQualifierType()).fromRyArray(call.argument(1));
        call.deliver(COSValue::owning(items.toArray(map.genericGet(key))));
    });
}

}  // namespace

void addCollectionClasses(COSPackage& package) {
    // Each class here, of elements or of primitives, shares one wrapper over
    // `AbstractOwnedCollection`. `selfOf` counts on that base, so a class registered over another
    // type could not use these methods.
    auto const add = [&](std::string_view name, Members members) {
        package.addClass(std::make_unique<ClassOf<KZ0WrapperInfo<AbstractOwnedCollection>>>(name, std::move(members)));
    };
    add(classes::set, defineSet<Elements>);
    add(classes::sequence, defineSequence<Elements>);
    add(classes::map, defineMap);
    add(classes::multimap, defineMultimap);
    add(classes::primitiveSet, defineSet<Primitives>);
    add(classes::primitiveSequence, defineSequence<Primitives>);
}

}  // namespace kz::zero::lq
