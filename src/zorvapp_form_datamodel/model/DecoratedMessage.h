#pragma once

#include "zorvapp_form_datamodel/model/pattern/ModelClass.h"
#include "zorvapp_form_datamodel/platform/utilities/DocRef.h"
#include "zorvapp_form_datamodel/values/UiMessage.h"

namespace zorvgui::internal::form::model {

namespace util = zorvapp::internal::util;

struct DecoratedMessageProperties {
    using Message = Attribute<Slot::DecoratedMessage_Message, UiMessage>;
    /// Where the documentation explains the message.
    using Help = OptionalAttribute<Slot::DecoratedMessage_Help, util::DocRef>;
    /// Asks for the message to stay on display.
    using Sticky = Attribute<Slot::DecoratedMessage_Sticky, bool>;
    using All = PropertyList<Message, Help, Sticky>;
};

template <class X>
struct DecoratedMessageQueries {
    static auto const& sticky() { return queryOf<X, DecoratedMessageProperties::Sticky>(); }
};

/// A message with a link to its help, which may be kept on display.
class DecoratedMessage : public ModelClass<DecoratedMessage, ModelElement, Slot::DecoratedMessage>,
                         public DecoratedMessageQueries<DecoratedMessage> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class DecoratedMessage::Impl : public ElementLevel<DecoratedMessage, ReflectedElement, DecoratedMessageProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    UiMessage const& getMessage() const { return read<Own::Message>(); }
    void setMessage(UiMessage const& value) { assign<Own::Message>(value); }

    boost::optional<util::DocRef> const& getHelp() const { return read<Own::Help>(); }
    void setHelp(boost::optional<util::DocRef> const& value) { assign<Own::Help>(value); }

    bool getSticky() const { return read<Own::Sticky>(); }
    void setSticky(bool value) { assign<Own::Sticky>(value); }
};

template <class B>
class DecoratedMessage::Impl::BuilderBase : public BuilderRoot<B> {
public:
    B& setMessage(UiMessage const& value) & { return chain<Own::Message>(*this, value); }
    B setMessage(UiMessage const& value) && { return chain<Own::Message>(std::move(*this), value); }
    void doSetMessage(UiMessage const& value) { Own::Message::draft(*this, value); }
    UiMessage getMessage() const { return Own::Message::drafted(*this); }

    B& setHelp(boost::optional<util::DocRef> const& value) & { return chain<Own::Help>(*this, value); }
    B setHelp(boost::optional<util::DocRef> const& value) && { return chain<Own::Help>(std::move(*this), value); }
    void doSetHelp(boost::optional<util::DocRef> const& value) { Own::Help::draft(*this, value); }
    boost::optional<util::DocRef> getHelp() const { return Own::Help::drafted(*this); }

    B& setSticky(bool value) & { return chain<Own::Sticky>(*this, value); }
    B setSticky(bool value) && { return chain<Own::Sticky>(std::move(*this), value); }
    void doSetSticky(bool value) { Own::Sticky::draft(*this, value); }
    bool getSticky() const { return Own::Sticky::drafted(*this); }
};

class DecoratedMessage::Builder final : public ConcreteBuilder<DecoratedMessage> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class DecoratedMessage::Constrainables : public Companion<DecoratedMessage> {
public:
    using Companion::Companion;

    Constrainable<DecoratedMessageProperties::Sticky> const sticky{this};
};

}  // namespace zorvgui::internal::form::model
