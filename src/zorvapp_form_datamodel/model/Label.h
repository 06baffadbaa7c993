/*
 * Extends a widget with an owned text element and an alignment. The text is a PlainText child with
 * its own content and highlights, so it is replaced or created as a whole here and edited through
 * the child. Heading builds on these queries, on Impl and on BuilderBase, so a change here reaches
 * it too.
 */
#pragma once

#include "zorvapp_form_datamodel/model/PlainText.h"
#include "zorvapp_form_datamodel/model/Widget.h"
#include "zorvapp_form_datamodel/model/pattern/ElementLink.h"
#include "zorvapp_form_datamodel/values/Enumerations.h"

namespace zorvgui::internal::form::model {

// The enumeration is written model::Alignment because the alias beside it has the same name.
// Unqualified, the name would change its meaning within the struct, which the language forbids.
struct LabelProperties {
    using Text = OwnedElement<Slot::Label_Text, PlainText>;
    using Alignment = Attribute<Slot::Label_Alignment, model::Alignment>;
    using All = PropertyList<Text, Alignment>;
};

// Deriving from WidgetQueries<X> passes the queried class upwards, so the widget queries are
// instantiated for it as well. Heading gets text() for Heading in this way, not for Label.
template <class X>
struct LabelQueries : WidgetQueries<X> {
    static auto const& text() { return queryOf<X, LabelProperties::Text>(); }
    static auto const& alignment() { return queryOf<X, LabelProperties::Alignment>(); }
};

/// A widget that shows a text.
class Label : public ModelClass<Label, Widget, Slot::Label>, public LabelQueries<Label> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class Label::Impl : public ElementLevel<Label, Widget::Impl, LabelProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    PlainText getText() const { return read<Own::Text>(); }
    bool hasText() const { return has<Own::Text>(); }
    void setText(PlainText const& child) { assign<Own::Text>(child); }
    void basicSetText(PlainText const& child) { basicAssign<Own::Text>(child); }
    // Saves the caller from building a PlainText first and then calling setText; the new child is
    // returned for further use.
    PlainText createIntoText(PlainText::BuilderWrapper builder, boost::uuids::uuid const& uuid = {}) {
        return createInto<Own::Text>(builder, uuid);
    }

    Alignment getAlignment() const { return read<Own::Alignment>(); }
    void setAlignment(Alignment value) { assign<Own::Alignment>(value); }
};

template <class B>
class Label::Impl::BuilderBase : public Widget::Impl::BuilderBase<B> {
public:
    // For a named builder: the result refers to that same builder, so a chain may be split over
    // several statements.
    B& setText(ChildBuilder<PlainText> child) & { return chain<Own::Text>(*this, std::move(child)); }
    B setText(ChildBuilder<PlainText> child) && { return chain<Own::Text>(std::move(*this), std::move(child)); }
    void doSetText(ChildBuilder<PlainText> child) { Own::Text::draft(*this, std::move(child)); }
    PlainText getText() const { return Own::Text::drafted(*this); }

    B& setAlignment(Alignment value) & { return chain<Own::Alignment>(*this, value); }
    B setAlignment(Alignment value) && { return chain<Own::Alignment>(std::move(*this), value); }
    void doSetAlignment(Alignment value) { Own::Alignment::draft(*this, value); }
    // Reads the draft of this builder, not the alignment of an existing label.
    Alignment getAlignment() const { return Own::Alignment::drafted(*this); }
};

class Label::Builder final : public ConcreteBuilder<Label> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class Label::Constrainables : public Companion<Label> {
public:
    using Companion::Companion;

    Constrainable<LabelProperties::Alignment> const alignment{this};
    Constrainable<LabelProperties::Text> const text{this};
};

}  // namespace zorvgui::internal::form::model
