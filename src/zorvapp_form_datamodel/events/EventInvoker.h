#pragma once

#include <utility>

#include "zorvapp_form_datamodel/events/Event.h"
#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/framework/Model.h"

namespace kz::zero::meta {

/// Raises one event by reflection: it checks the arguments and queues the delivery, in a transaction.
template <class Owner, class... Args>
class EventInvoker final : public AbstractMethodInvoker {
public:
    using Member = Event<Owner, Args...>;

    explicit EventInvoker(Member Owner::Impl::*member) noexcept : m_member(member) {}

    /// "InvalidValue" for the wrong number of arguments, or an element that is not a valid `Owner`. There is no result.
    boost::optional<Value> invoke(ModelElement const& element, std::vector<Value> const& values) const override {
        Owner const owner = Owner::cast(element);
        if (values.size() != sizeof...(Args) || !owner) reportException<kz0::messages::InvalidValue>();
        auto arguments = readLastToFirst(values, std::index_sequence_for<Args...>());
        Member const& event = (*owner).*m_member;

        // A transaction of its own would deliver the event at its commit and do nothing else, so this comes to the same
        // without one. The handles keep the model and the owner for listeners that drop them, as the transaction would.
        if (Model const model = owner->getModel(); !model->isInTransaction()) {
            model->refuseIfFrozen();
            event.deliverNow(owner, values, arguments);
            return boost::none;
        }
        Transaction transaction = owner->beginTransaction();
        transaction.eventEmitted(
            std::make_unique<typename Member::EventDeferredInvocation>(event, std::move(arguments)));
        transaction.commit();
        return boost::none;
    }

private:
    /// The order decides which of several wrong values is reported.
    template <std::size_t... I>
    static auto readLastToFirst([[maybe_unused]] std::vector<Value> const& values, std::index_sequence<I...>) {
        typename Member::Arguments arguments;
        (read(std::get<sizeof...(I) - 1 - I>(arguments), values[sizeof...(I) - 1 - I]), ...);
        return arguments;
    }

    template <class T>
    static void read(T& argument, Value const& value) {
        argument = value.getValue<T>();
    }

    Member Owner::Impl::*m_member;
};

}  // namespace kz::zero::meta
