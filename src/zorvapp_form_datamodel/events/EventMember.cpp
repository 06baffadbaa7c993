#include "zorvapp_form_datamodel/events/EventMember.h"

#include <algorithm>
#include <mutex>

#include <boost/signals2/signal.hpp>

#include "zorvapp_form_datamodel/platform/framework/ReflectiveHandler.h"
#include "zorvapp_form_datamodel/platform/framework/SharedLog.h"

namespace kz::zero::meta {
namespace {

/// A listener, shared by the slot that keeps it and by the deliveries that call it. A connection that fails empties it.
using SharedListener = std::shared_ptr<std::unique_ptr<ReflectiveHandler>>;

/// What only the slot of a listener holds, so that its expiry tells without a lock that the connection has ended.
struct Standing {};

/// The slot of a listener: it keeps the listener for as long as the connection stands, and is never called. The signal
/// releases it as the connection ends, though a delivery may keep the listener a while longer.
struct Keeper {
    void operator()() const noexcept {}

    SharedListener listener;
    std::shared_ptr<Standing const> standing;
};

/// The mutex of a signal, which the signal makes for itself and shares with its connections. The member takes it too,
/// to read whether a connection is blocked as the signal's own loop would read it. The signal makes its mutex in its
/// constructor, so the last one made on a thread is that of the signal that this thread made last.
class SignalMutex {
public:
    SignalMutex() noexcept { s_lastMade = this; }
    SignalMutex(SignalMutex const&) = delete;
    SignalMutex& operator=(SignalMutex const&) = delete;

    static SignalMutex& lastMade() noexcept { return *s_lastMade; }

    void lock() noexcept { m_mutex.lock(); }
    void unlock() noexcept { m_mutex.unlock(); }

private:
    static thread_local SignalMutex* s_lastMade;

    boost::signals2::mutex m_mutex;
};

constinit thread_local SignalMutex* SignalMutex::s_lastMade = nullptr;

}  // namespace

/// The listeners of the member. The signal issues their connections, guards their state with its mutex and releases a
/// listener when its connection ends. But the member calls the listeners itself, in the order of `entries`: at the end
/// of its own call, the signal tidies away the listeners that it met disconnected, with memory that it allocates where
/// nothing may throw. Calling them here allocates nothing, and keeps what the signal's own loop promised:
/// - listeners are called in the order in which they connected, and one connected during a delivery first by the next;
/// - one whose connection has ended, by a disconnect or because its owner is gone for good, is not called again, not
///   even by a delivery that a listener raises within the one that is calling it;
/// - one whose connection is blocked is passed over;
/// - a connection may be ended or blocked on any thread, even while the model's thread delivers;
/// - a listener lives until its call returns, though it ends its own connection;
/// - one that throws ends the delivery, and the exception leaves it as it was thrown;
/// - a listener may raise events, its own included, and connect, disconnect and destroy.
struct EventMember::Listeners {
    struct Entry {
        std::weak_ptr<std::unique_ptr<ReflectiveHandler>> listener;  ///< expired once nothing calls it any more
        std::weak_ptr<Standing const> standing;                      ///< expired once the connection has ended
        boost::signals2::connection connection;

        /// Whether the connection stands and is not blocked. A block is read under the signal's mutex, which the
        /// signal takes to block a connection.
        bool callable(SignalMutex& mutex) const noexcept {
            if (standing.expired()) return false;
            std::lock_guard const guard(mutex);
            return !connection.blocked();
        }
    };

    /// Calls each listener whose connection stands and is not blocked, as it stands when its turn comes: one that a
    /// listener before it disconnected, itself included, or whose owner a listener destroyed, is not called, though a
    /// delivery that it is part of keeps it alive. Those that connect meanwhile are called from the next delivery on.
    /// True when it met a listener that has been released.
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
            if (listener && entry.callable(mutex)) (**listener).onEvent(owner, arguments);
        }
        return metReleased;
    }

    /// Makes room for one more entry, so that nothing fails once the signal has connected its listener. The entries of
    /// released listeners are dropped only when the list is full, and the room left is at least what stays: so the
    /// connects until the next time it is full pay for the walk, and a connect costs the same however many listen.
    void makeRoomForOne() {
        if (entries.size() < entries.capacity()) return;
        tidy();
        makeRoomFor(entries, std::max<std::size_t>(entries.size(), 1));
    }

    /// Drops the entries of released listeners, unless a delivery is going: each keeps its place until they end.
    void tidy() noexcept {
        if (deliveries == 0) std::erase_if(entries, [](Entry const& entry) { return entry.listener.expired(); });
    }

    boost::signals2::signal<void(), boost::signals2::optional_last_value<void>, int, std::less<int>,
                            boost::function<void()>, boost::function<void(boost::signals2::connection const&)>,
                            SignalMutex>
        signal;
    SignalMutex& mutex = SignalMutex::lastMade();  ///< the signal's, made by it just now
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
    listeners.makeRoomForOne();
    auto const shared = std::make_shared<std::unique_ptr<ReflectiveHandler>>(std::move(listener));
    auto const standing = std::make_shared<Standing const>();
    boost::signals2::connection connection;
    try {
        connection = listeners.signal.connect(Keeper{shared, standing});
    } catch (...) {
        // The signal files a listener twice, and may fail after the first: the copy that it keeps then holds nothing.
        shared->reset();
        throw;
    }
    listeners.entries.push_back({shared, standing, connection});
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
