#pragma once

#include <map>

#include "zorvapp_form_datamodel/collections/ElementMap.h"
#include "zorvapp_form_datamodel/collections/ElementSequence.h"
#include "zorvapp_form_datamodel/collections/SubsettedElementSet.h"
#include "zorvapp_form_datamodel/events/Constrainable.h"
#include "zorvapp_form_datamodel/model/pattern/BuilderImpl.h"
#include "zorvapp_form_datamodel/model/pattern/BuilderWrapper.h"
#include "zorvapp_form_datamodel/model/pattern/CollectionProperty.h"
#include "zorvapp_form_datamodel/platform/foundation/Exception.h"

namespace zorvgui::internal::form::model {

using CollectionPlace = kz::zero::AbstractOwnedCollection::Place;

/// What lists and maps of contained elements have in common. Their getters refuse a proxy owner, even for a read.
template <class Kind, Slot S, class C>
struct ContainedElements : CollectionProperty<Kind, S, C, PropertyAccess::Intake::Children> {
    using Member = typename C::value_type;

    template <class Attachment>
    using Descriptor = kz::zero::query::ConstrainableRelationWithAttachment<Member, Attachment>;

    C* get(Element const& owner) {
        owner.refuseProxy();
        return &this->obtain(owner);
    }

    static void draft(BuilderImpl& builder, ChildBuilder<Member> child) {
        builder.appendChild(ContainedElements::index, std::move(child).release());
    }
};

/// Contained elements of class `Y`, in order.
template <Slot S, class Y>
struct ElementList : ContainedElements<ElementList<S, Y>, S, kz::zero::ElementSequence<Y>> {
    static auto create(CollectionPlace const& place) {
        return std::make_unique<kz::zero::ElementSequence<Y>>(place, ElementList::row.shape.unique);
    }
};

/// Contained elements of class `Y`, each filed under its `getKey()`.
template <Slot S, class Y>
struct KeyedMap : ContainedElements<KeyedMap<S, Y>, S, kz::zero::ElementMap<std::u16string, Y>> {
    /// A proxy has no key to be found by, so this getter resolves them first.
    auto* get(Element const& owner) {
        auto* const map = KeyedMap::ContainedElements::get(owner);
        if (owner.isValid() && owner.getModel()->getResolutionHoldCount() <= 0) map->resolveAll();
        return map;
    }

    static auto create(CollectionPlace const& place) {
        return std::make_unique<kz::zero::ElementMap<std::u16string, Y>>(place, &Y::Impl::getKey);
    }

    /// Two builders of one key, or one of a key that `map` (null while it is not made) holds, are
    /// "UniquenessConstraint". A builder given twice makes one element, and one of its own kind tells no key.
    static void checkNewChildren(kz::zero::ElementMap<std::u16string, Y> const* map,
                                 std::span<ModelElement::Builder const* const> children) {
        std::map<std::u16string, ModelElement::Builder const*> keys;
        for (ModelElement::Builder const* const child : children) {
            auto const* const member = dynamic_cast<typename Y::Builder const*>(child);
            if (!member) continue;
            auto const [entry, isNew] = keys.try_emplace(member->getKey(), child);
            if ((!isNew && entry->second != child) || (map && !(*map)[entry->first].isEmpty()))
                kz::zero::reportException<kz0::messages::UniquenessConstraint>();
        }
    }
};

/// A derived view of those members of the `ElementList` `Superset` that are of class `Y`. It has no index: each of its
/// changes is a change of the list.
template <Slot S, class Y, class Superset>
struct ElementSubset : CollectionProperty<ElementSubset<S, Y, Superset>, S,
                                          kz::zero::SubsettedElementSet<Y, typename Superset::Collection>,
                                          PropertyAccess::Intake::Nothing> {
    bool has(Element const& owner) { return !this->obtain(owner).empty(); }

    static auto create(CollectionPlace const& place) {
        using List = typename Superset::Collection;
        auto* const list =
            place.owner->getPropertyValue(Superset::property(), AccessTag::IN_MEMORY_ONLY).viewedCollection();
        return std::make_unique<kz::zero::SubsettedElementSet<Y, List>>(place, static_cast<List&>(*list));
    }
};

}  // namespace zorvgui::internal::form::model
