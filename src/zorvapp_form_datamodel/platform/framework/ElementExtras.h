#pragma once

#include <memory>
#include <vector>

#include "zorvapp_form_datamodel/platform/framework/ReferenceCollection.h"
#include "zorvapp_form_datamodel/platform/framework/SavedState.h"

namespace kz::zero {

/// What few elements have, kept apart so that the others stay small.
struct ModelElement::Impl::Extras {
    /// A collection that was made for the element from outside, and what it held before the open transaction.
    struct Attachment {
        AbstractOwnedCollection* collection;
        std::unique_ptr<SavedState> saved;
    };

    template <class Visit>
    void forEachReferenceCollection(Visit visit) const {
        for (Attachment const& attachment : attachments)
            if (auto* const references = dynamic_cast<ReferenceCollection*>(attachment.collection)) visit(*references);
    }

    boost::optional<ProxyId> proxyId;
    std::vector<Attachment> attachments;
    std::vector<meta::AbstractEvent*> eventsWithListeners;
};

inline void ModelElement::Impl::endRecording() noexcept {
    m_snapshot = nullptr;
    if (!m_extras) return;
    for (Extras::Attachment& attachment : m_extras->attachments) attachment.saved.reset();
}

}  // namespace kz::zero
