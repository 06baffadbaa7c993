/*
 * Links observers into their model's list and takes them out again, even while rounds are walking
 * it. A null `m_list` marks an observer as disconnected, so a second `disconnect` does nothing.
 */
#include "zorvapp_form_datamodel/platform/framework/ModelObserver.h"

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/framework/Model.h"

namespace kz::zero {

ModelObserver::ModelObserver(Model const& model) : m_list(model ? &model->m_observers : nullptr) {
    if (!m_list) reportException<kz0::messages::InvalidValue>();
    m_list->add(*this);
}

void ModelObserver::disconnect() noexcept {
    if (m_list) std::exchange(m_list, nullptr)->remove(*this);
}

ObserverList::~ObserverList() {
    // The observers may outlive the model, and must not reach for the list afterwards.
    for (ModelObserver* observer = m_first; observer; observer = observer->m_next) observer->m_list = nullptr;
}

void ObserverList::add(ModelObserver& observer) noexcept {
    observer.m_previous = m_last;
    observer.m_next = nullptr;
    (m_last ? m_last->m_next : m_first) = &observer;
    m_last = &observer;
}

void ObserverList::remove(ModelObserver& observer) noexcept {
    // Runs before the unlinking, as `pass` reads the observer's neighbours.
    for (Round* round = m_innermost; round; round = round->m_outer) round->pass(observer);
    (observer.m_previous ? observer.m_previous->m_next : m_first) = observer.m_next;
    (observer.m_next ? observer.m_next->m_previous : m_last) = observer.m_previous;
}

void ObserverList::Round::pass(ModelObserver const& observer) noexcept {
    // If a round covers A and B, and C connected later, B's leaving gives null here rather than C,
    // and A becomes the last.
    ModelObserver* const next = &observer == m_last ? nullptr : observer.m_next;
    if (m_next == &observer) m_next = next;
    if (m_first == &observer) m_first = next;
    if (m_last == &observer) m_last = observer.m_previous;
}

}  // namespace kz::zero
