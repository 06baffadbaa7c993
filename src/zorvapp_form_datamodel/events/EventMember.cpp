#include "zorvapp_form_datamodel/events/EventMember.h"

#include <boost/signals2/signal.hpp>

#include "zorvapp_form_datamodel/platform/framework/ReflectiveHandler.h"

namespace kz::zero::meta {
namespace {

/// Presents a listener as a slot. Slots are copied, so the listener is shared; a connection that fails empties it.
struct Reflectivizer {
    void operator()(ModelElement const& owner, std::vector<Value> const& arguments) const {
        if (*handler) (*handler)->onEvent(owner, arguments);
    }

    std::shared_ptr<std::unique_ptr<ReflectiveHandler>> handler;
};

}  // namespace

/// Its mutex guards the list of listeners, so that a connection may be ended on any thread, even while the model's
/// thread delivers. The listeners run unlocked.
struct EventMember::Signal : boost::signals2::signal<void(ModelElement const&, std::vector<Value> const&)> {};

EventMember::EventMember(Operation const& operation, ModelElement::Impl* owner) noexcept
    : AbstractEvent(operation, owner) {}

EventMember::~EventMember() = default;

boost::signals2::connection EventMember::connect(std::unique_ptr<ReflectiveHandler> listener) {
    // Nobody would disconnect a listener of an element that has dropped its listeners already.
    if (!listener || getOwner()->isGoneForGood()) return {};
    if (!m_signal) {
        auto signal = std::make_unique<Signal>();
        noteListeners();
        m_signal = std::move(signal);
    }
    auto const handler = std::make_shared<std::unique_ptr<ReflectiveHandler>>(std::move(listener));
    try {
        return m_signal->connect(Reflectivizer{handler});
    } catch (...) {
        // The signal files a listener twice, and may fail after the first: the listener it keeps then does nothing.
        handler->reset();
        throw;
    }
}

void EventMember::deliver(ModelElement const& owner, std::vector<Value> const& arguments) const {
    if (m_signal) (*m_signal)(owner, arguments);
}

// The signal itself stays: a listener that destroys the owner gets here in the middle of a delivery.
void EventMember::disconnectAll() noexcept { m_signal->disconnect_all_slots(); }

}  // namespace kz::zero::meta
