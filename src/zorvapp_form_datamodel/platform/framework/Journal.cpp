// What a journal collects, and the undo that takes a transaction back. Its commit lies with the transaction's, on
// the road of one change.

#include "zorvapp_form_datamodel/platform/framework/Journal.h"

#include "zorvapp_form_datamodel/platform/framework/ElementExtras.h"

namespace kz::zero {

void Journal::noteCreated(ModelElement const& element) {
    m_hasStructure = true;
    m_created.push_back({element});
    noteChange();
}

void Journal::noteDestroyed(ModelElement::Impl& element) {
    m_hasStructure = true;
    m_destroyed.push_back({ModelElement(&element), element.m_container, element.m_containmentFeature, !element.m_new});
    noteChange();
}

void Journal::queue(std::unique_ptr<AbstractDeferredInvocation> invocation) {
    m_hasStructure = true;
    m_events.push_back(std::move(invocation));
    noteChange();
}

void Journal::addSnapshot() { m_snapshots.push_back(std::make_unique<Storage>()); }

void Journal::addLevels() {
    m_endedEarly.resize(2 * std::size_t(m_levels));
    m_levels *= 2;
}

void Journal::prepareEvents() {
    try {
        for (auto const& event : m_events) event->prepare();
    } catch (...) {
        undo();
        throw;
    }
}

void Journal::undo() noexcept {
    // The new elements leave the index first: one of them may have taken the UUID of an element that now returns.
    for (Created const& created : m_created)
        if (created.element) m_model.m_elements.erase(created.element->getUuid());

    for (Destroyed& destroyed : m_destroyed) {
        if (!destroyed.existedBefore) continue;
        destroyed.element->revive(m_model, std::move(destroyed.container), destroyed.containmentFeature);
        m_model.m_elements.insert(destroyed.element);
    }

    for (auto const& snapshot : inUse()) {
        snapshot->getElement()->copyStateFromStorage(snapshot.get());
        snapshot->getElement()->endRecording();
    }

    // They are not destroyed, only cut loose: they may have adopted older elements, which have gone home by now.
    for (Created const& created : m_created) {
        if (!created.element) continue;
        created.element->dropLinks();
        created.element->expire();
    }
    for (Created const& created : m_created) created.element->dropListeners();
}

}  // namespace kz::zero
