/*
 * Adds three layout settings to a container: where field labels stand, how they are aligned and
 * whether the content is indented. They are plain attributes, so they are read and written by
 * value and need no presence test or creation call. The panel stores the label settings on itself;
 * nothing here copies them into its fields. The builder and the constrainables cover the same
 * three properties.
 */
#pragma once

#include "zorvapp_form_datamodel/model/Container.h"
#include "zorvapp_form_datamodel/values/Enumerations.h"

namespace zorvgui::internal::form::model {

struct PanelProperties {
    /// This and the alignment apply to the labels of all fields in the panel.
    using FieldLabelPosition = Attribute<Slot::Panel_FieldLabelPosition, LabelPosition>;
    using FieldLabelAlignment = Attribute<Slot::Panel_FieldLabelAlignment, Alignment>;
    /// Whether the content is indented.
    using Indent = Attribute<Slot::Panel_Indent, bool>;
    using All = PropertyList<FieldLabelPosition, FieldLabelAlignment, Indent>;
};

// The functions return what queryOf yields by reference, with a deduced type, so their bodies have
// to be visible where they are called and stay in the header.
template <class X>
struct PanelQueries : ContainerQueries<X> {
    static auto const& fieldLabelPosition() { return queryOf<X, PanelProperties::FieldLabelPosition>(); }
    static auto const& fieldLabelAlignment() { return queryOf<X, PanelProperties::FieldLabelAlignment>(); }
    static auto const& indent() { return queryOf<X, PanelProperties::Indent>(); }
};

/// A container that lays out its fields and their labels.
class Panel : public ModelClass<Panel, Container, Slot::Panel>, public PanelQueries<Panel> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class Panel::Impl : public ElementLevel<Panel, Container::Impl, PanelProperties> {
public:
    // Declared within Impl and defined after it. As a nested class it finds Own through Impl, so
    // the builder and the accessors name the same properties.
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    LabelPosition getFieldLabelPosition() const { return read<Own::FieldLabelPosition>(); }
    void setFieldLabelPosition(LabelPosition value) { assign<Own::FieldLabelPosition>(value); }

    // Uses the enumeration that Label uses for its own alignment, but in a separate slot. The two
    // settings are distinct values.
    Alignment getFieldLabelAlignment() const { return read<Own::FieldLabelAlignment>(); }
    void setFieldLabelAlignment(Alignment value) { assign<Own::FieldLabelAlignment>(value); }

    bool getIndent() const { return read<Own::Indent>(); }
    void setIndent(bool value) { assign<Own::Indent>(value); }
};

// Adds its setters to those of the container's builder base. B is the finished builder, so in
// setIndent(true).setFieldLabelPosition(...) the second call is made on that type again.
template <class B>
class Panel::Impl::BuilderBase : public Container::Impl::BuilderBase<B> {
public:
    B& setFieldLabelPosition(LabelPosition value) & { return chain<Own::FieldLabelPosition>(*this, value); }
    // The cast to an rvalue picks the form of chain whose result is returned by value; without
    // std::move, *this would be an lvalue even in this overload.
    B setFieldLabelPosition(LabelPosition value) && { return chain<Own::FieldLabelPosition>(std::move(*this), value); }
    void doSetFieldLabelPosition(LabelPosition value) { Own::FieldLabelPosition::draft(*this, value); }
    LabelPosition getFieldLabelPosition() const { return Own::FieldLabelPosition::drafted(*this); }

    B& setFieldLabelAlignment(Alignment value) & { return chain<Own::FieldLabelAlignment>(*this, value); }
    B setFieldLabelAlignment(Alignment value) && { return chain<Own::FieldLabelAlignment>(std::move(*this), value); }
    // Goes straight to the draft and skips chain, since there is no result to pass back.
    void doSetFieldLabelAlignment(Alignment value) { Own::FieldLabelAlignment::draft(*this, value); }
    Alignment getFieldLabelAlignment() const { return Own::FieldLabelAlignment::drafted(*this); }

    B& setIndent(bool value) & { return chain<Own::Indent>(*this, value); }
    B setIndent(bool value) && { return chain<Own::Indent>(std::move(*this), value); }
    void doSetIndent(bool value) { Own::Indent::draft(*this, value); }
    // Shares its name with the getter of Impl but answers for the builder, so it shows what has
    // been drafted there.
    bool getIndent() const { return Own::Indent::drafted(*this); }
};

class Panel::Builder final : public ConcreteBuilder<Panel> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class Panel::Constrainables : public Companion<Panel> {
public:
    using Companion::Companion;

    // The companion exposes these as data members, not as functions, so they are used without
    // parentheses, unlike the queries of the same names.
    Constrainable<PanelProperties::FieldLabelPosition> const fieldLabelPosition{this};
    Constrainable<PanelProperties::FieldLabelAlignment> const fieldLabelAlignment{this};
    Constrainable<PanelProperties::Indent> const indent{this};
};

}  // namespace zorvgui::internal::form::model
