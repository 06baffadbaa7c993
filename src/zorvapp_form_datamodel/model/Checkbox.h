#pragma once

#include "zorvapp_form_datamodel/model/Field.h"
#include "zorvapp_form_datamodel/model/PlainText.h"
#include "zorvapp_form_datamodel/model/pattern/ElementLink.h"

namespace zorvgui::internal::form::model {

struct CheckboxProperties {
    using Text = OwnedElement<Slot::Checkbox_Text, PlainText>;
    /// Whether the box is ticked.
    using Value = Attribute<Slot::Checkbox_Value, bool>;
    using All = PropertyList<Text, Value>;
};

template <class X>
struct CheckboxQueries : FieldQueries<X> {
    static auto const& text() { return queryOf<X, CheckboxProperties::Text>(); }
    static auto const& value() { return queryOf<X, CheckboxProperties::Value>(); }
};

/// A box to tick. Its text stands beside it, so it is a `Field` without a label.
class Checkbox : public ModelClass<Checkbox, Field, Slot::Checkbox>, public CheckboxQueries<Checkbox> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class Checkbox::Impl : public ElementLevel<Checkbox, Field::Impl, CheckboxProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    PlainText getText() const { return read<Own::Text>(); }
    bool hasText() const { return has<Own::Text>(); }
    void setText(PlainText const& child) { assign<Own::Text>(child); }
    void basicSetText(PlainText const& child) { basicAssign<Own::Text>(child); }
    PlainText createIntoText(PlainText::BuilderWrapper builder, boost::uuids::uuid const& uuid = {}) {
        return createInto<Own::Text>(builder, uuid);
    }

    bool getValue() const { return read<Own::Value>(); }
    void setValue(bool value) { assign<Own::Value>(value); }
};

template <class B>
class Checkbox::Impl::BuilderBase : public Field::Impl::BuilderBase<B> {
public:
    B& setText(ChildBuilder<PlainText> child) & { return chain<Own::Text>(*this, std::move(child)); }
    B setText(ChildBuilder<PlainText> child) && { return chain<Own::Text>(std::move(*this), std::move(child)); }
    void doSetText(ChildBuilder<PlainText> child) { Own::Text::draft(*this, std::move(child)); }
    PlainText getText() const { return Own::Text::drafted(*this); }

    B& setValue(bool value) & { return chain<Own::Value>(*this, value); }
    B setValue(bool value) && { return chain<Own::Value>(std::move(*this), value); }
    void doSetValue(bool value) { Own::Value::draft(*this, value); }
    bool getValue() const { return Own::Value::drafted(*this); }
};

class Checkbox::Builder final : public ConcreteBuilder<Checkbox> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class Checkbox::Constrainables : public Companion<Checkbox> {
public:
    using Companion::Companion;

    Constrainable<CheckboxProperties::Value> const value{this};
    Constrainable<CheckboxProperties::Text> const text{this};
};

}  // namespace zorvgui::internal::form::model
