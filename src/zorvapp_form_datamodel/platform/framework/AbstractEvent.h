#pragma once

#include <memory>

#include "zorvapp_form_datamodel/platform/framework/ModelElement.h"

// Signals2 is slow to compile, so only those who connect see it: they include ReflectiveHandler.h.
namespace boost::signals2 {
class connection;
}

namespace kz::zero::meta {

class ReflectiveHandler;

/// One event of one element, of which it is a member.
class AbstractEvent {
public:
    AbstractEvent(AbstractEvent const&) = delete;
    AbstractEvent& operator=(AbstractEvent const&) = delete;
    virtual ~AbstractEvent() = default;

    ModelElement::Impl* getOwner() const noexcept { return m_owner; }
    Operation const& getOperation() const noexcept { return m_operation; }

    /// Adds a listener behind those already there. It stays until it is disconnected or the owner is gone for good;
    /// dropping the connection does not end it, and ending or blocking it is safe on any thread, also during a
    /// delivery. An empty listener, or an owner that is gone for good, gives a connection that is not connected, and
    /// the listener is released at once.
    virtual boost::signals2::connection connect(std::unique_ptr<ReflectiveHandler> listener) = 0;

protected:
    AbstractEvent(Operation const& operation, ModelElement::Impl* owner) noexcept
        : m_owner(owner), m_operation(operation) {}

    /// Asks the owner to call `disconnectAll` when it is gone for good.
    void noteListeners();

private:
    friend ModelElement::Impl;

    virtual void disconnectAll() noexcept = 0;

    ModelElement::Impl* m_owner;
    Operation m_operation;
};

}  // namespace kz::zero::meta
