#pragma once

#include "zorvapp_form_datamodel/model/pattern/ModelClass.h"
#include "zorvapp_form_datamodel/values/UiMessage.h"

namespace zorvgui::internal::form::model {

struct ResultHolderProperties {
    /// Unset until a listener gives a verdict. Nothing resets it between events.
    using Passed = OptionalAttribute<Slot::ResultHolder_Passed, bool>;
    using Message = OptionalAttribute<Slot::ResultHolder_Message, UiMessage>;
    using All = PropertyList<Passed, Message>;
};

template <class X>
struct ResultHolderQueries {
    static auto const& passed() { return queryOf<X, ResultHolderProperties::Passed>(); }
};

/// Where the listeners of an event leave their answer.
class ResultHolder : public ModelClass<ResultHolder, ModelElement, Slot::ResultHolder>,
                     public ResultHolderQueries<ResultHolder> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class ResultHolder::Impl : public ElementLevel<ResultHolder, ReflectedElement, ResultHolderProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    boost::optional<bool> const& getPassed() const { return read<Own::Passed>(); }
    void setPassed(boost::optional<bool> const& value) { assign<Own::Passed>(value); }

    boost::optional<UiMessage> const& getMessage() const { return read<Own::Message>(); }
    void setMessage(boost::optional<UiMessage> const& value) { assign<Own::Message>(value); }
};

template <class B>
class ResultHolder::Impl::BuilderBase : public BuilderRoot<B> {
public:
    B& setPassed(boost::optional<bool> const& value) & { return chain<Own::Passed>(*this, value); }
    B setPassed(boost::optional<bool> const& value) && { return chain<Own::Passed>(std::move(*this), value); }
    void doSetPassed(boost::optional<bool> const& value) { Own::Passed::draft(*this, value); }
    boost::optional<bool> getPassed() const { return Own::Passed::drafted(*this); }

    B& setMessage(boost::optional<UiMessage> const& value) & { return chain<Own::Message>(*this, value); }
    B setMessage(boost::optional<UiMessage> const& value) && { return chain<Own::Message>(std::move(*this), value); }
    void doSetMessage(boost::optional<UiMessage> const& value) { Own::Message::draft(*this, value); }
    boost::optional<UiMessage> getMessage() const { return Own::Message::drafted(*this); }
};

class ResultHolder::Builder final : public ConcreteBuilder<ResultHolder> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class ResultHolder::Constrainables : public Companion<ResultHolder> {
public:
    using Companion::Companion;

    Constrainable<ResultHolderProperties::Passed> const passed{this};
};

}  // namespace zorvgui::internal::form::model
