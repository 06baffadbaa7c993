#include "zorvapp_form_datamodel/events/EventMember.h"

#include <boost/signals2/signal.hpp>

#include "zorvapp_form_datamodel/platform/framework/ReflectiveHandler.h"
#include "zorvapp_form_datamodel/platform/framework/SharedLog.h"

namespace kz::zero::meta {
namespace {

/// A listener, shared by the slot that keeps it and by the deliveries that call it. A connection that fails empties it.
using SharedListener = std::shared_ptr<std::unique_ptr<ReflectiveHandler>>;

/// The slot of a listener: it keeps the listener for as long as the connection stands, and is never called.
struct Keeper {
    void operator()() const noexcept {}

    SharedListener listener;
};

}  // namespace

/// The listeners of the member. The signal issues their connections and guards them with its mutex, so that a
/// connection may be ended on any thread, even while the model's thread delivers; and it releases a listener when its
/// connection ends. But the member calls the listeners itself, in the order of `entries`: at the end of its own call,
/// the signal tidies away the listeners that it met disconnected, with memory that it allocates where nothing may
/// throw. Calling them here allocates nothing.
struct EventMember::Listeners {
    struct Entry {
        std::weak_ptr<std::unique_ptr<ReflectiveHandler>> listener;  ///< expired once the signal has released it
        boost::signals2::connection connection;
    };

    /// Calls each listener that is connected and not blocked. Those that connect meanwhile are called from the next
    /// delivery on. True when it met a listener that has been released.
    bool callEach(ModelElement const& owner, std::vector<Value> const& arguments) {
        struct Going {
            int& deliveries;
            ~Going() { --deliveries; }
        } const going{++deliveries};
        bool metReleased = false;
        for (std::size_t index = 0, end = entries.size(); index < end; ++index) {
            Entry const& entry = entries[index];                    // good until a listener connects another
            SharedListener const listener = entry.listener.lock();  // it lives until its call returns
            metReleased |= !listener;
            if (listener && !entry.connection.blocked()) (**listener).onEvent(owner, arguments);
        }
        return metReleased;
    }

    /// Drops the entries of released listeners, unless a delivery is going: each keeps its place until they end.
    void tidy() noexcept {
        if (deliveries == 0) std::erase_if(entries, [](Entry const& entry) { return entry.listener.expired(); });
    }

    boost::signals2::signal<void()> signal;
    std::vector<Entry> entries;
    int deliveries = 0;  ///< going on, one within another included
};

EventMember::EventMember(Operation const& operation, ModelElement::Impl* owner) noexcept
    : AbstractEvent(operation, owner) {}

EventMember::~EventMember() = default;

boost::signals2::connection EventMember::connect(std::unique_ptr<ReflectiveHandler> listener) {
    // Nobody would disconnect a listener of an element that has dropped its listeners already.
    if (!listener || getOwner()->isGoneForGood()) return {};
    if (!m_listeners) {
        auto listeners = std::make_unique<Listeners>();
        noteListeners();
        m_listeners = std::move(listeners);
    }
    Listeners& listeners = *m_listeners;
    listeners.tidy();
    makeRoomFor(listeners.entries, 1);  // so that nothing fails once the signal has connected the listener
    auto const shared = std::make_shared<std::unique_ptr<ReflectiveHandler>>(std::move(listener));
    boost::signals2::connection connection;
    try {
        connection = listeners.signal.connect(Keeper{shared});
    } catch (...) {
        // The signal files a listener twice, and may fail after the first: the copy that it keeps then holds nothing.
        shared->reset();
        throw;
    }
    listeners.entries.push_back({shared, connection});
    return connection;
}

void EventMember::deliver(ModelElement const& owner, std::vector<Value> const& arguments) const {
    if (m_listeners && m_listeners->callEach(owner, arguments)) m_listeners->tidy();
}

// The listeners stay: a listener that destroys the owner gets here in the middle of a delivery.
void EventMember::disconnectAll() noexcept {
    m_listeners->signal.disconnect_all_slots();
    m_listeners->tidy();
}

}  // namespace kz::zero::meta
