#pragma once

#include <memory>
#include <vector>

#include "zorvapp_form_datamodel/platform/framework/AbstractEvent.h"

namespace kz::zero::meta {

/// The listeners of one event of one element. Every listener takes its arguments as values, so one kind of list serves
/// all events. Their list is made when the first listener connects: most events never get one.
class EventMember : public AbstractEvent {
public:
    ~EventMember() override;

    boost::signals2::connection connect(std::unique_ptr<ReflectiveHandler> listener) final;

protected:
    EventMember(Operation const& operation, ModelElement::Impl* owner) noexcept;

    bool mayHaveListeners() const noexcept { return m_listeners != nullptr; }
    /// Calls the listeners in the order in which they connected. One that throws ends this delivery. It allocates
    /// nothing, so a delivery that memory runs short for has either failed before it began or reaches every listener.
    void deliver(ModelElement const& owner, std::vector<Value> const& arguments) const;

private:
    struct Listeners;

    void disconnectAll() noexcept final;

    std::unique_ptr<Listeners> m_listeners;
};

}  // namespace kz::zero::meta
