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
    if (m_rounds == 0) std::erase(m_observers, nullptr);
    m_observers.push_back(&observer);
}

void ObserverList::remove(ModelObserver& observer) noexcept {
    *std::ranges::find(m_observers, &observer) = nullptr;
    if (m_rounds == 0) std::erase(m_observers, nullptr);
}

}  // namespace kz::zero
