#pragma once

#include "zorvapp_form_datamodel/model/LabeledField.h"
#include "zorvapp_form_datamodel/values/Enumerations.h"

namespace zorvgui::internal::form::model {

struct TextFieldProperties {
    using Value = Attribute<Slot::TextField_Value, std::u16string>;
    using SelectionStart = OptionalAttribute<Slot::TextField_SelectionStart, unsigned>;
    using SelectionEnd = OptionalAttribute<Slot::TextField_SelectionEnd, unsigned>;
    using CaretIndex = OptionalAttribute<Slot::TextField_CaretIndex, unsigned>;
    using Width = Attribute<Slot::TextField_Width, FieldWidth>;
    using All = PropertyList<Value, SelectionStart, SelectionEnd, CaretIndex, Width>;
};

template <class X>
struct TextFieldQueries : LabeledFieldQueries<X> {
    static auto const& value() { return queryOf<X, TextFieldProperties::Value>(); }
    static auto const& selectionStart() { return queryOf<X, TextFieldProperties::SelectionStart>(); }
    static auto const& selectionEnd() { return queryOf<X, TextFieldProperties::SelectionEnd>(); }
    static auto const& caretIndex() { return queryOf<X, TextFieldProperties::CaretIndex>(); }
    static auto const& width() { return queryOf<X, TextFieldProperties::Width>(); }
};

/// A field for a line of text. The selection and the caret are not checked against the text.
class TextField : public ModelClass<TextField, LabeledField, Slot::TextField>, public TextFieldQueries<TextField> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class TextField::Impl : public ElementLevel<TextField, LabeledField::Impl, TextFieldProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    std::u16string const& getValue() const { return read<Own::Value>(); }
    void setValue(std::u16string const& value) { assign<Own::Value>(value); }

    boost::optional<unsigned> const& getSelectionStart() const { return read<Own::SelectionStart>(); }
    void setSelectionStart(boost::optional<unsigned> const& value) { assign<Own::SelectionStart>(value); }

    boost::optional<unsigned> const& getSelectionEnd() const { return read<Own::SelectionEnd>(); }
    void setSelectionEnd(boost::optional<unsigned> const& value) { assign<Own::SelectionEnd>(value); }

    boost::optional<unsigned> const& getCaretIndex() const { return read<Own::CaretIndex>(); }
    void setCaretIndex(boost::optional<unsigned> const& value) { assign<Own::CaretIndex>(value); }

    FieldWidth getWidth() const { return read<Own::Width>(); }
    void setWidth(FieldWidth value) { assign<Own::Width>(value); }
};

template <class B>
class TextField::Impl::BuilderBase : public LabeledField::Impl::BuilderBase<B> {
public:
    B& setValue(std::u16string const& value) & { return chain<Own::Value>(*this, value); }
    B setValue(std::u16string const& value) && { return chain<Own::Value>(std::move(*this), value); }
    void doSetValue(std::u16string const& value) { Own::Value::draft(*this, value); }
    std::u16string getValue() const { return Own::Value::drafted(*this); }

    B& setSelectionStart(boost::optional<unsigned> const& value) & { return chain<Own::SelectionStart>(*this, value); }
    B setSelectionStart(boost::optional<unsigned> const& value) && {
        return chain<Own::SelectionStart>(std::move(*this), value);
    }
    void doSetSelectionStart(boost::optional<unsigned> const& value) { Own::SelectionStart::draft(*this, value); }
    boost::optional<unsigned> getSelectionStart() const { return Own::SelectionStart::drafted(*this); }

    B& setSelectionEnd(boost::optional<unsigned> const& value) & { return chain<Own::SelectionEnd>(*this, value); }
    B setSelectionEnd(boost::optional<unsigned> const& value) && {
        return chain<Own::SelectionEnd>(std::move(*this), value);
    }
    void doSetSelectionEnd(boost::optional<unsigned> const& value) { Own::SelectionEnd::draft(*this, value); }
    boost::optional<unsigned> getSelectionEnd() const { return Own::SelectionEnd::drafted(*this); }

    B& setCaretIndex(boost::optional<unsigned> const& value) & { return chain<Own::CaretIndex>(*this, value); }
    B setCaretIndex(boost::optional<unsigned> const& value) && {
        return chain<Own::CaretIndex>(std::move(*this), value);
    }
    void doSetCaretIndex(boost::optional<unsigned> const& value) { Own::CaretIndex::draft(*this, value); }
    boost::optional<unsigned> getCaretIndex() const { return Own::CaretIndex::drafted(*this); }

    B& setWidth(FieldWidth value) & { return chain<Own::Width>(*this, value); }
    B setWidth(FieldWidth value) && { return chain<Own::Width>(std::move(*this), value); }
    void doSetWidth(FieldWidth value) { Own::Width::draft(*this, value); }
    FieldWidth getWidth() const { return Own::Width::drafted(*this); }
};

class TextField::Builder final : public ConcreteBuilder<TextField> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class TextField::Constrainables : public Companion<TextField> {
public:
    using Companion::Companion;

    Constrainable<TextFieldProperties::Value> const value{this};
    Constrainable<TextFieldProperties::SelectionStart> const selectionStart{this};
    Constrainable<TextFieldProperties::SelectionEnd> const selectionEnd{this};
    Constrainable<TextFieldProperties::CaretIndex> const caretIndex{this};
    Constrainable<TextFieldProperties::Width> const width{this};
};

}  // namespace zorvgui::internal::form::model
