#pragma once

#include <tuple>
#include <typeinfo>
#include <utility>

#include "zorvapp_form_datamodel/events/EventMember.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Operation.h"

namespace kz::zero::meta {

/// An event of class `Owner`, as a member of its element. It is raised by reflection, through `EventInvoker`.
template <class Owner, class... Args>
class Event final : public EventMember {
public:
    using Arguments = std::tuple<std::decay_t<Args>...>;

    class EventDeferredInvocation;

    Event(Operation const& operation, ModelElement::Impl* owner) noexcept : EventMember(operation, owner) {}

    /// One value per argument, typed as the operation declares it; an element that tests true gives its own class.
    static std::vector<Value> convertArguments(Operation const& operation, Args... arguments) {
        std::vector<Value> values;
        values.reserve(sizeof...(Args));
        (values.push_back(convert(*operation->getArguments()[values.size()], arguments)), ...);
        return values;
    }

    /// Delivers at once. `values` were given for `arguments`; when they are in every respect what the arguments convert
    /// to, the listeners have them as they are, so the caller must leave them alone until this returns.
    void deliverNow(ModelElement const& owner, std::vector<Value> const& values, Arguments const& arguments) const {
        if (!mayHaveListeners()) return;
        if (areConverted(values, arguments, std::index_sequence_for<Args...>())) return deliver(owner, values);
        auto const convertAll = [&](auto const&... each) { return convertArguments(getOperation(), each...); };
        deliver(owner, std::apply(convertAll, arguments));
    }

private:
    template <class T>
    static Value convert(Argument::Impl const& declared, T const& argument) {
        if constexpr (ElementHandle<T>)
            return Value::of(argument);
        else
            return Value::createValue(declared.getType(), argument);
    }

    template <std::size_t... I>
    bool areConverted(std::vector<Value> const& values, Arguments const& arguments, std::index_sequence<I...>) const {
        return (isConverted(getOperation(), I, values[I], std::get<I>(arguments)) && ...);
    }

    /// What `convert` stores of an argument.
    template <class T>
    using Payload =
        std::conditional_t<ElementHandle<T>, ModelElement, std::conditional_t<std::is_enum_v<T>, unsigned long, T>>;

    /// Whether `given`, from which the argument at `position` was read, is what `convert` makes of it: of the same
    /// type and multiplicity, holding the same payload, and saying nothing more.
    template <class T>
    static bool isConverted(Operation const& operation, std::size_t position, Value const& given, T const& argument) {
        using Shape = internal::ShapeOf<T>;
        bool sameType = false;
        if constexpr (ElementHandle<T>)
            sameType = given.type == (argument ? argument->getMetaClass() : T::metaClass());
        else
            sameType = given.type == operation->getArguments()[position]->getType();
        bool const plain = sameType && given.kind == Shape::kind && given.managed == !Shape::isContainer &&
                           !given.reflective && given.secondType.isEmpty() && given.property.isEmpty();
        auto const* callbacks = given.callbacks();
        if (!plain || !callbacks || callbacks->payloadType != typeid(Payload<T>)) return false;
        auto const& payload = *static_cast<Payload<T> const*>(given.data());
        if constexpr (std::is_enum_v<T>)
            return payload == static_cast<unsigned long>(argument);
        else
            return payload == argument;
    }
};

/// One raising of the event, waiting for its transaction to commit.
template <class Owner, class... Args>
class Event<Owner, Args...>::EventDeferredInvocation final : public AbstractDeferredInvocation {
public:
    EventDeferredInvocation(Event const& event, Arguments arguments)
        : AbstractDeferredInvocation(event.getOperation()),
          m_owner(event.getOwner()),
          m_event(event),
          m_arguments(std::move(arguments)) {}

    bool isValid() const override { return static_cast<bool>(m_owner); }
    boost::uuids::uuid getOwnerUuid() const override { return m_owner->getUuid(); }
    std::vector<Value> getArgumentValues() override { return values(); }

    void invoke() override {
        if (isValid() && m_event.mayHaveListeners()) m_event.deliver(m_owner, values());
    }

    /// Converts the arguments, also for an event without listeners yet: an observer may connect one before delivery.
    void prepare() override {
        if (isValid()) values();
    }

private:
    /// Converted when they are first needed, and once for all listeners.
    std::vector<Value> const& values() {
        auto const convertAll = [this](auto const&... arguments) {
            return convertArguments(getOperation(), arguments...);
        };
        if (!m_values) m_values = std::apply(convertAll, m_arguments);
        return *m_values;
    }

    ModelElement m_owner;  ///< keeps the event member alive
    Event const& m_event;
    Arguments m_arguments;
    boost::optional<std::vector<Value>> m_values;
};

}  // namespace kz::zero::meta
