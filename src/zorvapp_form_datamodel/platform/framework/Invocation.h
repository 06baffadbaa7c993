#pragma once

#include <vector>

#include "zorvapp_form_datamodel/platform/framework/Value.h"

namespace kz::zero {

/// A raised event that waits in its transaction for the commit.
class AbstractDeferredInvocation {
public:
    explicit AbstractDeferredInvocation(meta::Operation operation) noexcept : m_operation(std::move(operation)) {}
    virtual ~AbstractDeferredInvocation() = default;

    meta::Operation const& getOperation() const noexcept { return m_operation; }

    /// False once the element on which the event was raised has gone.
    virtual bool isValid() const = 0;
    virtual boost::uuids::uuid getOwnerUuid() const = 0;
    virtual std::vector<Value> getArgumentValues() = 0;
    /// Delivers the event, if it is still valid.
    virtual void invoke() = 0;
    /// Does beforehand what `invoke` needs and might fail at, while the transaction can still be undone.
    virtual void prepare() {}

private:
    meta::Operation m_operation;
};

namespace meta {

/// The body of an operation, as reflection calls it.
class AbstractMethodInvoker {
public:
    virtual ~AbstractMethodInvoker() = default;

    virtual boost::optional<Value> invoke(ModelElement const& element, std::vector<Value> const& arguments) const = 0;
};

}  // namespace meta
}  // namespace kz::zero
