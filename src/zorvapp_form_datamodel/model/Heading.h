/*
 * Adds a level to a label and offers it as a query, as accessors on the element and as setters on
 * a builder. They go through the one property Level, so its slot and value type are stated once.
 * The builder's calls work on its own draft, those of Impl on the element.
 */
#pragma once

#include "zorvapp_form_datamodel/model/Label.h"
#include "zorvapp_form_datamodel/values/Enumerations.h"

namespace zorvgui::internal::form::model {

struct HeadingProperties {
    using Level = Attribute<Slot::Heading_Level, HeadingLevel>;
    using All = PropertyList<Level>;
};

template <class X>
struct HeadingQueries : LabelQueries<X> {
    static auto const& level() { return queryOf<X, HeadingProperties::Level>(); }
};

/// A label that heads a section.
class Heading : public ModelClass<Heading, Label, Slot::Heading>, public HeadingQueries<Heading> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class Heading::Impl : public ElementLevel<Heading, Label::Impl, HeadingProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    HeadingLevel getLevel() const { return read<Own::Level>(); }
    void setLevel(HeadingLevel value) { assign<Own::Level>(value); }
};

// B is the type that the setters return. It is handed on to the base of Label, so the inherited
// setters return it too and setText(...).setLevel(...) compiles.
template <class B>
class Heading::Impl::BuilderBase : public Label::Impl::BuilderBase<B> {
public:
    B& setLevel(HeadingLevel value) & { return chain<Own::Level>(*this, value); }
    B setLevel(HeadingLevel value) && { return chain<Own::Level>(std::move(*this), value); }
    void doSetLevel(HeadingLevel value) { Own::Level::draft(*this, value); }
    HeadingLevel getLevel() const { return Own::Level::drafted(*this); }
};

class Heading::Builder final : public ConcreteBuilder<Heading> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class Heading::Constrainables : public Companion<Heading> {
public:
    using Companion::Companion;

    Constrainable<HeadingProperties::Level> const level{this};
};

}  // namespace zorvgui::internal::form::model
