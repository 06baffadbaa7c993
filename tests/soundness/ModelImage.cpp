/*
 * Takes a snapshot of a model's contents and checks that its containment links agree with each
 * other. Both jobs read properties through one helper that asks for proxies to be left unresolved,
 * and both tell collections, maps and single values apart by dynamic casts. The check goes up from
 * each element to its container and down from each owner to its members, then over the collections
 * in `attached`, and stops at the first breach. The result is a text, and an empty one means that
 * no breach was found.
 */
#include "ModelImage.h"

#include <algorithm>
#include <set>

#include "zorvapp_form_datamodel/platform/framework/AbstractPrimitiveCollection.h"
#include "zorvapp_form_datamodel/platform/framework/ReferenceCollection.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Class.h"

namespace test {

using namespace kz::zero;

namespace {

Value stored(ModelElement const& element, meta::Property const& property) {
    return element->getPropertyValue(property, ModelElement::Impl::ReflectionPrivateTag::NO_PROXY_RESOLVE);
}

ReferenceCollection* referencesIn(Value const& value) {
    return dynamic_cast<ReferenceCollection*>(value.viewedCollection());
}

// Null for a map's absence of either kind: a value that is no reference collection, and a
// collection that is a list or set.
GenericMapInterface* mapIn(Value const& value) {
    auto const* const references = referencesIn(value);
    return references ? dynamic_cast<GenericMapInterface*>(references->getGenericInterface()) : nullptr;
}

// An unset single reference gives no elements, so callers can loop over any reference without
// testing for one.
std::vector<ModelElement> elementsIn(Value const& value) {
    if (auto const* const references = referencesIn(value)) return references->getAllValuesAndProxies();
    ModelElement const single = value.getValue<ModelElement>();
    return single.isEmpty() ? std::vector<ModelElement>() : std::vector{single};
}

// Passes over a collection whose owner is gone or belongs to another model, since `attached` may
// outlive both.
bool isLive(ReferenceCollection const& collection, Model const& model) {
    return collection.getOwner() && collection.getOwner()->isValid() && collection.getOwner()->getModel() == model;
}

std::string findBreachAbove(ModelElement const& element, std::size_t modelSize, Attached const& attached) {
    // The bound ends the walk if containers form a ring: in a model of 3 elements, a fourth step
    // up can only mean that one was met again.
    std::size_t depth = 0;
    for (ModelElement above = element->container(); !above.isEmpty(); above = above->container())
        if (!above || ++depth > modelSize) return "an element lies in a destroyed container, or in itself";
    if (element->isTopLevel()) return {};

    // Exactly one collection lists the element: the container's own, or one that a factory made for it.
    ModelElement const container = element->container();
    meta::Property const& feature = element->containmentFeature();
    // Counts collections, not occurrences: a collection that repeats the element adds 1 here, and
    // the repetition is left to findBreachAmong. `attached` must not include the collection that
    // the property itself holds, or that one would count twice.
    std::size_t listings = 0;
    if (container->getMetaClass()->hasProperty(feature) && !feature->isDerived())
        listings += std::ranges::count(elementsIn(stored(container, feature)), element) > 0;
    for (ReferenceCollection* const collection : attached)
        if (collection->getOwner() == container.get() && collection->getCollectionProperty() == feature)
            listings += std::ranges::count(collection->getAllValuesAndProxies(), element) > 0;
    if (listings == 0) return "a container does not list its element";
    return listings == 1 ? "" : "two collections list one element";
}

// The downward half of the check: whatever the value lists must name `owner` and `property` as its
// place. The value is passed in so that an attached collection, which the property does not hold,
// goes through the same tests.
std::string findBreachAmong(ModelElement const& owner, meta::Property const& property, Value const& value) {
    // The proxies of a map or set wait beside its members.
    auto const* const references = referencesIn(value);
    bool const keepsProxiesAside =
        references && !dynamic_cast<GenericSequenceInterface*>(references->getGenericInterface());
    auto const members = keepsProxiesAside ? references->getAllValues() : elementsIn(value);
    for (ModelElement const& member : members) {
        if (!member || !member->isContainedBy(owner.get(), property)) return "a member names another container";
        if (property->isUnique() && std::ranges::count(members, member) > 1) return "a unique list repeats a member";
        if (property->getOpposite() && stored(member, property->getOpposite()).getValue<ModelElement>() != owner)
            return "the two ends of a containment disagree";
        // Looks the member up by its own key. Of two members with an equal key the map can return
        // only one, so the other is reported.
        if (mapIn(value) && mapIn(value)->genericGet(stored(member, property->getQualifiedBy())) != member)
            return "a member is not filed under its key";
    }
    return {};
}

std::string findBreachBelow(ModelElement const& owner, meta::Property const& property) {
    return findBreachAmong(owner, property, stored(owner, property));
}

}  // namespace

Contents contentsOf(Value const& value) {
    if (auto const* const values = dynamic_cast<AbstractPrimitiveCollection*>(value.viewedCollection()))
        return values->getAllValues();
    if (!referencesIn(value)) return {value};

    // Keys come first, then members. With 2 keys and 3 members, one of them a proxy, the sort
    // below starts at index 2: the first two members stay in line with their keys. A set has no
    // keys, so all of it is sorted.
    Contents contents = mapIn(value) ? mapIn(value)->genericKeys() : Contents();
    auto members = elementsIn(value);
    // The proxies of a map, which come after its members, and all that a set holds, come in an order that an undo need
    // not put back.
    if (!dynamic_cast<GenericSequenceInterface*>(referencesIn(value)->getGenericInterface()))
        std::ranges::sort(members.begin() + static_cast<std::ptrdiff_t>(contents.size()), members.end(), {},
                          &ModelElement::get);
    for (ModelElement const& member : members) contents.push_back(Value::of(member));
    return contents;
}

// Derived properties are left out, as they are computed from others.
ModelImage imageOf(Model const& model) {
    ModelImage image;
    for (ModelElement const& element : model->getElements()) {
        ElementImage& entry =
            image[element->getUuid()] = {element, element->container(), element->containmentFeature(), {}};
        for (meta::Property const& property : element->getMetaClass()->getAllProperties())
            if (!property->isDerived()) entry.properties[property->getIndex()] = contentsOf(stored(element, property));
    }
    return image;
}

std::string findBreach(Model const& model, Attached const& attached) {
    auto const elements = model->getElements();
    if (elements.size() != model->size()) return "the index miscounts";
    std::set<ModelElement::Impl const*> named;
    // Collects each element that another names as its container, to compare with isContainerOfAny
    // in both directions: a flag without a child is a breach, and so is a child without the flag.
    for (ModelElement const& element : elements) named.insert(element->basicContainer());
    for (ModelElement const& element : elements)
        if (element->isContainerOfAny() != named.contains(element.get()))
            return "an element is wrong about whether any element names it as its container";
    for (ModelElement const& element : elements) {
        if (!element || model->findElement(element->getUuid()) != element) return "the index is wrong";
        if (auto breach = findBreachAbove(element, elements.size(), attached); !breach.empty()) return breach;
        for (meta::Property const& property : element->getMetaClass()->getAllProperties()) {
            if (!property->isComposite() || property->isDerived()) continue;
            if (auto breach = findBreachBelow(element, property); !breach.empty()) return breach;
        }
    }
    for (ReferenceCollection* const collection : attached) {
        if (!isLive(*collection, model) || !collection->isComposite()) continue;
        ModelElement const owner(collection->getOwner());
        if (auto breach = findBreachAmong(owner, collection->getCollectionProperty(), collection->asValue());
            !breach.empty())
            return "made by a factory: " + breach;
    }
    return {};
}

}  // namespace test
