#include "zorvapp_form_datamodel/platform/framework/ModelObserver.h"

#include <algorithm>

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
    for (ModelObserver* const observer : m_observers)
        if (observer) observer->m_list = nullptr;
}

void ObserverList::add(ModelObserver& observer) {
    if (m_rounds == 0) closeGapsIfMany();
    observer.m_place = m_observers.size();
    m_observers.push_back(&observer);
}

void ObserverList::remove(ModelObserver& observer) noexcept {
    m_observers[observer.m_place] = nullptr;
    ++m_gaps;
    if (m_rounds == 0) closeGapsIfMany();
}

void ObserverList::closeGapsIfMany() noexcept {
    if (m_gaps == 0 || 2 * m_gaps < m_observers.size()) return;
    std::size_t kept = 0;
    for (ModelObserver* const observer : m_observers) {
        if (!observer) continue;
        observer->m_place = kept;
        m_observers[kept++] = observer;
    }
    m_observers.resize(kept);
    m_gaps = 0;
}

std::pair<std::size_t, std::size_t> ObserverList::pastGap(std::size_t place, std::size_t count) noexcept {
    if (m_rounds != 1 || 2 * m_gaps < m_observers.size()) return {place + 1, count};
    // Those ahead of the walk and those behind it keep their order, and so do those that came during the round,
    // behind them all.
    auto const keptBefore = [this](std::size_t end) {
        return end - std::size_t(std::count(m_observers.begin(), m_observers.begin() + std::ptrdiff_t(end), nullptr));
    };
    std::pair const goOn{keptBefore(place), keptBefore(count)};
    closeGapsIfMany();
    return goOn;
}

}  // namespace kz::zero
