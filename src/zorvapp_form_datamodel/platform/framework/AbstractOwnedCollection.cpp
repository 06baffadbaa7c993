/*
 * Ties a collection to its owner, so that its contents are saved before they change and an undo
 * can bring them back. A member collection leaves the saving to the owner, by property index. An
 * attached one is listed in the owner's extras, and its saved state is kept in that entry.
 */
#include "zorvapp_form_datamodel/platform/framework/AbstractOwnedCollection.h"

#include <algorithm>

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/framework/ElementExtras.h"
#include "zorvapp_form_datamodel/platform/framework/Journal.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Property.h"

namespace kz::zero {

AbstractOwnedCollection::AbstractOwnedCollection(Place const& place)
    : m_owner(place.owner),
      m_property(place.property),
      m_opposite(place.opposite),
      m_attached(place.tag == ModelElement::CollectionPrivateTag::Attached) {
    require(m_attached || m_property);
    if (m_owner && m_attached) m_owner->extras().attachments.push_back({this, nullptr});
}

AbstractOwnedCollection::~AbstractOwnedCollection() {
    // The owner's destructor clears `m_owner` of attached collections, so a collection that
    // outlives its owner skips the list.
    if (m_owner && m_attached)
        std::erase_if(m_owner->m_extras->attachments, [this](auto const& entry) { return entry.collection == this; });
}

Value AbstractOwnedCollection::asValue() {
    return {m_property ? ValueMeta(m_property) : ValueMeta(getCollectionType(), ValueFlags::Sequence), *this};
}

void AbstractOwnedCollection::modifying() {
    if (!m_owner) return;
    m_owner->refuseProxy();
    if (!m_attached) return m_owner->notifyModifying(m_property->getIndex());

    // The owner's class knows nothing of an attached collection, so its changes are undone but not reported.
    require(m_owner->isValid());
    saveUnannounced();
    if (Journal* const journal = m_owner->journal()) journal->noteChange();
}

void AbstractOwnedCollection::saveUnannounced() {
    if (!m_owner) return;
    if (!m_attached) return m_owner->saveUnannounced(m_property->getIndex());
    if (!m_owner->snapshot()) return;

    using Attachment = ModelElement::Impl::Extras::Attachment;
    // The search finds an entry, because the constructor of an attached collection made one.
    auto& saved = std::ranges::find(m_owner->m_extras->attachments, this, &Attachment::collection)->saved;
    // Only the first change since recording began is saved: when the contents go from A to B to C,
    // an undo needs A.
    if (!saved) saved = save();
}

void AbstractOwnedCollection::reportInvalidValue() { reportException<kz0::messages::InvalidValue>(); }

AbstractOwnedCollection::SavedContents::~SavedContents() = default;

Value AbstractOwnedCollection::SavedContents::getOldValue() {
    // The returned value views the copy, so the saved state keeps it and hands out the same one
    // each time.
    if (!m_copy) m_copy = createCopy();
    return m_copy->asValue();
}

}  // namespace kz::zero
