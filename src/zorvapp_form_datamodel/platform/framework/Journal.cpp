#include "zorvapp_form_datamodel/platform/framework/Journal.h"

#include "zorvapp_form_datamodel/platform/framework/ElementExtras.h"

namespace kz::zero {
namespace {

/// Runs foreign code so that its failure does not cost the others their turn.
template <class Call>
void attempt(std::exception_ptr& firstFailure, Call call) {
    try {
        call();
    } catch (...) {
        if (!firstFailure) firstFailure = std::current_exception();
    }
}

}  // namespace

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

[[gnu::flatten]] void Journal::commit() {
    settle();

    std::exception_ptr firstFailure;
    report(firstFailure);
    if (m_hasStructure) {
        for (auto const& event : m_events) attempt(firstFailure, [&] { event->invoke(); });
        for (Destroyed const& destroyed : m_destroyed) destroyed.element->dropListeners();
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

/// Fixes what is to be reported, before any observer can change the model again.
void Journal::settle() noexcept {
    for (auto const& snapshot : inUse()) {
        ModelElement::Impl& element = *snapshot->getElement();
        element.endRecording();
        if (element.isValid())
            snapshot->revertUnchanged(element);
        else
            snapshot->clearChanges();
    }
    if (!m_hasStructure) return;
    for (auto& [element, reported] : m_created) {
        element->m_new = false;
        reported = element && element->m_announced;
    }
}

void Journal::report(std::exception_ptr& firstFailure) {
    ObserverList::Round const round(m_model.m_observers);
    if (round.empty()) return;
    auto const tell = [&](auto message, auto const&... arguments) {
        round.forEach(
            [&](ModelObserver& observer) { attempt(firstFailure, [&] { (observer.*message)(arguments...); }); });
    };

    if (m_hasStructure) {
        for (Created const& created : m_created)
            if (created.reported) tell(&ModelObserver::onCreated, created.element);
        for (Destroyed const& destroyed : m_destroyed)
            if (destroyed.existedBefore && destroyed.element->m_announced)
                tell(&ModelObserver::onDestroyed, destroyed.element);
    }
    for (auto const& snapshot : inUse()) {
        snapshot->forEachChangedProperty([&](meta::Property const& property) {
            tell(&ModelObserver::onChanged, snapshot->getElement(), property, *snapshot);
        });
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
