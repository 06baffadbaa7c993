#pragma once

#include "zorvapp_form_datamodel/events/Event.h"
#include "zorvapp_form_datamodel/model/ResultHolder.h"
#include "zorvapp_form_datamodel/model/Widget.h"

namespace zorvgui::internal::form::model {

struct ButtonProperties {
    using Text = Attribute<Slot::Button_Text, std::u16string>;
    using Description = Attribute<Slot::Button_Description, std::u16string>;
    using All = PropertyList<Text, Description>;
};

template <class X>
struct ButtonQueries : WidgetQueries<X> {
    static auto const& text() { return queryOf<X, ButtonProperties::Text>(); }
    static auto const& description() { return queryOf<X, ButtonProperties::Description>(); }
};

/// A push button. The application raises `fire` when it is pressed.
class Button : public ModelClass<Button, Widget, Slot::Button>, public ButtonQueries<Button> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class Button::Impl : public ElementLevel<Button, Widget::Impl, ButtonProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    std::u16string const& getText() const { return read<Own::Text>(); }
    void setText(std::u16string const& value) { assign<Own::Text>(value); }

    std::u16string const& getDescription() const { return read<Own::Description>(); }
    void setDescription(std::u16string const& value) { assign<Own::Description>(value); }

    meta::Event<Button, ResultHolder const&> fire{metaObject<meta::Operation>(Slot::Button_fire), this};
};

template <class B>
class Button::Impl::BuilderBase : public Widget::Impl::BuilderBase<B> {
public:
    B& setText(std::u16string const& value) & { return chain<Own::Text>(*this, value); }
    B setText(std::u16string const& value) && { return chain<Own::Text>(std::move(*this), value); }
    void doSetText(std::u16string const& value) { Own::Text::draft(*this, value); }
    std::u16string getText() const { return Own::Text::drafted(*this); }

    B& setDescription(std::u16string const& value) & { return chain<Own::Description>(*this, value); }
    B setDescription(std::u16string const& value) && { return chain<Own::Description>(std::move(*this), value); }
    void doSetDescription(std::u16string const& value) { Own::Description::draft(*this, value); }
    std::u16string getDescription() const { return Own::Description::drafted(*this); }
};

class Button::Builder final : public ConcreteBuilder<Button> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class Button::Constrainables : public Companion<Button> {
public:
    using Companion::Companion;

    Constrainable<ButtonProperties::Text> const text{this};
    Constrainable<ButtonProperties::Description> const description{this};
};

}  // namespace zorvgui::internal::form::model
