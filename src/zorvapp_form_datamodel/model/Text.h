#pragma once

#include "zorvapp_form_datamodel/model/PlainText.h"

namespace zorvgui::internal::form::model {

struct TextProperties {
    /// Whether `Content` is markup.
    using Html = Attribute<Slot::Text_Html, bool>;
    using All = PropertyList<Html>;
};

template <class X>
struct TextQueries : PlainTextQueries<X> {
    static auto const& html() { return queryOf<X, TextProperties::Html>(); }
};

/// A text that may be HTML.
class Text : public ModelClass<Text, PlainText, Slot::Text>, public TextQueries<Text> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class Text::Impl : public ElementLevel<Text, PlainText::Impl, TextProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    bool getHtml() const { return read<Own::Html>(); }
    void setHtml(bool value) { assign<Own::Html>(value); }
};

template <class B>
class Text::Impl::BuilderBase : public PlainText::Impl::BuilderBase<B> {
public:
    B& setHtml(bool value) & { return chain<Own::Html>(*this, value); }
    B setHtml(bool value) && { return chain<Own::Html>(std::move(*this), value); }
    void doSetHtml(bool value) { Own::Html::draft(*this, value); }
    bool getHtml() const { return Own::Html::drafted(*this); }
};

class Text::Builder final : public ConcreteBuilder<Text> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class Text::Constrainables : public Companion<Text> {
public:
    using Companion::Companion;

    Constrainable<TextProperties::Html> const html{this};
};

}  // namespace zorvgui::internal::form::model
