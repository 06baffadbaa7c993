#pragma once

#include "zorvapp_form_datamodel/model/TextField.h"
#include "zorvapp_form_datamodel/values/Enumerations.h"

namespace zorvgui::internal::form::model {

struct TextEditorProperties {
    using Syntax = Attribute<Slot::TextEditor_Syntax, model::Syntax>;
    using Resizable = Attribute<Slot::TextEditor_Resizable, bool>;
    using All = PropertyList<Syntax, Resizable>;
};

template <class X>
struct TextEditorQueries : TextFieldQueries<X> {
    static auto const& syntax() { return queryOf<X, TextEditorProperties::Syntax>(); }
    static auto const& resizable() { return queryOf<X, TextEditorProperties::Resizable>(); }
};

/// A text field of several lines, with syntax highlighting.
class TextEditor : public ModelClass<TextEditor, TextField, Slot::TextEditor>, public TextEditorQueries<TextEditor> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class TextEditor::Impl : public ElementLevel<TextEditor, TextField::Impl, TextEditorProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    Syntax getSyntax() const { return read<Own::Syntax>(); }
    void setSyntax(Syntax value) { assign<Own::Syntax>(value); }

    bool getResizable() const { return read<Own::Resizable>(); }
    void setResizable(bool value) { assign<Own::Resizable>(value); }
};

template <class B>
class TextEditor::Impl::BuilderBase : public TextField::Impl::BuilderBase<B> {
public:
    B& setSyntax(Syntax value) & { return chain<Own::Syntax>(*this, value); }
    B setSyntax(Syntax value) && { return chain<Own::Syntax>(std::move(*this), value); }
    void doSetSyntax(Syntax value) { Own::Syntax::draft(*this, value); }
    Syntax getSyntax() const { return Own::Syntax::drafted(*this); }

    B& setResizable(bool value) & { return chain<Own::Resizable>(*this, value); }
    B setResizable(bool value) && { return chain<Own::Resizable>(std::move(*this), value); }
    void doSetResizable(bool value) { Own::Resizable::draft(*this, value); }
    bool getResizable() const { return Own::Resizable::drafted(*this); }
};

class TextEditor::Builder final : public ConcreteBuilder<TextEditor> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class TextEditor::Constrainables : public Companion<TextEditor> {
public:
    using Companion::Companion;

    Constrainable<TextEditorProperties::Syntax> const syntax{this};
    Constrainable<TextEditorProperties::Resizable> const resizable{this};
};

}  // namespace zorvgui::internal::form::model
