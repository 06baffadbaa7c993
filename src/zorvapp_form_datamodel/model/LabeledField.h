/*
 * Supplies the label text and its visibility to fields that derive from it. The two are
 * independent properties: hiding the label goes through ShowLabel and leaves the PlainText child
 * to its own setters. A derived class such as MultiTextField extends the queries, Impl and
 * BuilderBase declared here and passes its own type through them.
 */
#pragma once

#include "zorvapp_form_datamodel/model/Field.h"
#include "zorvapp_form_datamodel/model/PlainText.h"
#include "zorvapp_form_datamodel/model/pattern/ElementLink.h"

namespace zorvgui::internal::form::model {

// Inside this struct, Label means the property and not the widget class of that name. Its element
// type is PlainText.
struct LabeledFieldProperties {
    using Label = OwnedElement<Slot::LabeledField_Label, PlainText>;
    using ShowLabel = Attribute<Slot::LabeledField_ShowLabel, bool>;
    using All = PropertyList<Label, ShowLabel>;
};

template <class X>
struct LabeledFieldQueries : FieldQueries<X> {
    static auto const& label() { return queryOf<X, LabeledFieldProperties::Label>(); }
    static auto const& showLabel() { return queryOf<X, LabeledFieldProperties::ShowLabel>(); }
};

/// A field that carries its own label.
class LabeledField : public ModelClass<LabeledField, Field, Slot::LabeledField>,
                     public LabeledFieldQueries<LabeledField> {
public:
    class Impl;
    // No Builder is declared beside this one, so the setters below are reached through the builder
    // of a derived class.
    class Constrainables;
    using ModelClass::ModelClass;
};

class LabeledField::Impl : public ElementLevel<LabeledField, Field::Impl, LabeledFieldProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    PlainText getLabel() const { return read<Own::Label>(); }
    // Asks about the child element only. Whether the label is to be shown is a separate question
    // for getShowLabel.
    bool hasLabel() const { return has<Own::Label>(); }
    void setLabel(PlainText const& child) { assign<Own::Label>(child); }
    void basicSetLabel(PlainText const& child) { basicAssign<Own::Label>(child); }
    PlainText createIntoLabel(PlainText::BuilderWrapper builder, boost::uuids::uuid const& uuid = {}) {
        return createInto<Own::Label>(builder, uuid);
    }

    bool getShowLabel() const { return read<Own::ShowLabel>(); }
    void setShowLabel(bool value) { assign<Own::ShowLabel>(value); }
};

// Carries B through from the derived builder to the base of Field. With MultiTextField on top,
// setLabel(...).addValues(...) compiles, because setLabel returns B and not this base.
template <class B>
class LabeledField::Impl::BuilderBase : public Field::Impl::BuilderBase<B> {
public:
    B& setLabel(ChildBuilder<PlainText> child) & { return chain<Own::Label>(*this, std::move(child)); }
    B setLabel(ChildBuilder<PlainText> child) && { return chain<Own::Label>(std::move(*this), std::move(child)); }
    // The ChildBuilder is moved into the draft, so a caller that passed it with std::move
    // shouldn't count on its content afterwards.
    void doSetLabel(ChildBuilder<PlainText> child) { Own::Label::draft(*this, std::move(child)); }
    PlainText getLabel() const { return Own::Label::drafted(*this); }

    B& setShowLabel(bool value) & { return chain<Own::ShowLabel>(*this, value); }
    B setShowLabel(bool value) && { return chain<Own::ShowLabel>(std::move(*this), value); }
    void doSetShowLabel(bool value) { Own::ShowLabel::draft(*this, value); }
    bool getShowLabel() const { return Own::ShowLabel::drafted(*this); }
};

class LabeledField::Constrainables : public Companion<LabeledField> {
public:
    using Companion::Companion;

    // Both constrainables get the companion they belong to through `this`, and are const, so they
    // can't be reassigned.
    Constrainable<LabeledFieldProperties::ShowLabel> const showLabel{this};
    Constrainable<LabeledFieldProperties::Label> const label{this};
};

}  // namespace zorvgui::internal::form::model
