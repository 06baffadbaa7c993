#pragma once

#include <algorithm>

#include "support/ModelFixture.h"
#include "zorvapp_form_datamodel/collections/UnorderedElementSet.h"

namespace test {

using kz::zero::CollisionResolution;
using kz::zero::ElementSequence;
using kz::zero::ReferenceCollection;
using kz::zero::UnorderedElementSet;
using testing::IsEmpty;

using Elements = std::vector<ModelElement>;
using Reports = std::vector<std::string>;
using PairMap = kz::zero::ElementMap<std::u16string, KeyValuePair>;

inline meta::Property const& property(Slot slot) { return metaObject<meta::Property>(slot); }

/// What a collection holds, without resolving anything.
inline Elements stored(ReferenceCollection const* collection) { return collection->getAllValuesAndProxies(); }

/// What a collection holds, as stored, in the order that an undo puts back: that of a list, and of the members of a
/// map. The rest, the members of a set and the proxies that wait beside the members of a set or map, are sorted.
inline Elements restorable(ReferenceCollection const* collection) {
    Elements all = stored(collection);
    auto* const generic = collection->getGenericInterface();
    if (generic->isSequenceInterface()) return all;
    std::size_t const ordered = generic->isMapInterface() ? collection->getAllValues().size() : 0;
    std::sort(all.begin() + static_cast<std::ptrdiff_t>(ordered), all.end(),
              [](ModelElement const& a, ModelElement const& b) { return std::less()(a.get(), b.get()); });
    return all;
}

/// The collection that the factory of the members' class makes for `owner`.
template <class C>
std::unique_ptr<C> attach(ModelElement const& owner, Slot slot) {
    auto made = C::value_type::metaClass()->getCollectionFactory()(owner, property(slot));
    std::ignore = dynamic_cast<C&>(*made);
    return std::unique_ptr<C>(static_cast<C*>(made.release()));
}

/// An owner of `size` new members, each put in by `add`, made in one transaction.
template <class Owner, class Member>
Owner filled(Model const& model, std::size_t size, auto add) {
    Owner const owner = Owner::create(model);
    auto transaction = model->beginTransaction();
    for (std::size_t n = 0; n < size; ++n) add(owner, Member::create(model));
    transaction.commit();
    return owner;
}

inline Panel panelOf(Model const& model, std::size_t size) {
    return filled<Panel, Button>(model, size,
                                 [](Panel const& panel, Button const& child) { panel->getChildren()->add(child); });
}

inline ComboBox comboOf(Model const& model, std::size_t size) {
    return filled<ComboBox, Item>(model, size,
                                  [](ComboBox const& combo, Item const& item) { combo->getItems()->add(item); });
}

/// A panel with the children a, b, c and the metadata `pair`; a combo box with the items x, y; and a few spare parts.
class CollectionFixture : public ModelFixture {
protected:
    CollectionFixture() {
        for (Button const& child : {a, b, c}) children->add(child);
        for (Item const& item : {x, y}) items->add(item);
        metadata->insert(pair);
        recorder.take();
    }

    template <class X>
    X destroyed() {
        X element = make<X>();
        element->destroy();
        return element;
    }

    Model otherModel = Model::create();

    Panel panel = make<Panel>();
    Button a = make<Button>(), b = make<Button>(), c = make<Button>();
    ElementSequence<Widget>* children = panel->getChildren();
    kz::zero::GenericSequenceInterface* generic = children->getGenericInterface();

    KeyValuePair pair = makePair(u"key");
    PairMap* metadata = panel->getMetadata();

    ComboBox combo = make<ComboBox>();
    Item x = make<Item>(), y = make<Item>();
    ElementSequence<Item>* items = combo->getItems();

    Panel otherPanel = make<Panel>();
    Button loose = make<Button>();
    Item looseItem = make<Item>();
    KeyValuePair loosePair = makePair(u"loose");
};

}  // namespace test
