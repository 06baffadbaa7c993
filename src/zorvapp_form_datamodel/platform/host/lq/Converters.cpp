/*
 * Makes scripting objects for models, collections and events, and turns a scripting object back
 * into a model. Each toArray ends in lq::bind, which gives the empty array of the class for null
 * and takes a counted reference only when the binding is new. Collections first pass through
 * classOf, so that a script gets the subclass that fits the object.
 */
#include "zorvapp_form_datamodel/platform/host/lq/Converters.h"

#include "zorvapp_form_datamodel/platform/framework/AbstractPrimitiveCollection.h"
#include "zorvapp_form_datamodel/platform/framework/Model.h"
#include "zorvapp_form_datamodel/platform/framework/ReferenceCollection.h"
#include "zorvapp_form_datamodel/platform/host/lq/KZ0WrapperInfo.h"

namespace tesk::factory {

using namespace kz::zero;
namespace classes = lq::classes;

namespace {

// Null, or a collection without a generic interface, falls back to set, so that even an empty
// array has a class.
std::string_view classOf(ReferenceCollection const* collection) {
    GenericCollectionInterface const* const face = collection ? collection->getGenericInterface() : nullptr;
    if (!face) return classes::set;
    if (face->isSequenceInterface()) return classes::sequence;
    if (face->isMapInterface()) return classes::map;
    return face->isMultimapInterface() ? classes::multimap : classes::set;
}

std::string_view classOf(AbstractPrimitiveCollection const* collection) {
    bool const isSequence = collection && collection->getKind() == AbstractPrimitiveCollection::Kind::Sequence;
    return isSequence ? classes::primitiveSequence : classes::primitiveSet;
}

/// The property is read-only; the collection is not.
template <class Collection>
ryArray bindCollection(Collection const* collection) {
    // The explicit template argument converts the pointer to its AbstractOwnedCollection base, the
    // address that keeperOf and release work with.
    return lq::bind<AbstractOwnedCollection>(const_cast<Collection*>(collection),
                                             makeInternedName(classOf(collection)));
}

}  // namespace

ryArray Converter<Model>::toArray(Model const& model) {
    return lq::bind<Model::Impl>(model.get(), internedTypeName<Model>());
}

// The bound pointer comes back untyped, so the cast must name the type under which toArray bound
// it.
Model Converter<Model>::fromArray(ryArray const& array) {
    return Model(static_cast<Model::Impl*>(omGetBoundObject(array, internedTypeName<Model>())));
}

ryArray Converter<ReferenceCollection const*>::toArray(ReferenceCollection const* collection) {
    return bindCollection(collection);
}

ryArray Converter<AbstractPrimitiveCollection const*>::toArray(AbstractPrimitiveCollection const* collection) {
    return bindCollection(collection);
}

ryArray Converter<meta::AbstractEvent*>::toArray(meta::AbstractEvent* event) {
    return lq::bind<meta::AbstractEvent>(event, internedTypeName<meta::AbstractEvent*>());
}

}  // namespace tesk::factory
