#pragma once

#include "zorvapp_form_datamodel/model/Container.h"

namespace zorvgui::internal::form::model {

struct TabProperties {
    /// The caption of the tab.
    using Name = Attribute<Slot::Tab_Name, std::u16string>;
    using All = PropertyList<Name>;
};

template <class X>
struct TabQueries : ContainerQueries<X> {
    static auto const& name() { return queryOf<X, TabProperties::Name>(); }
};

/// One page of a tabbed pane.
class Tab : public ModelClass<Tab, Container, Slot::Tab>, public TabQueries<Tab> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class Tab::Impl : public ElementLevel<Tab, Container::Impl, TabProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    std::u16string const& getName() const { return read<Own::Name>(); }
    void setName(std::u16string const& value) { assign<Own::Name>(value); }
};

template <class B>
class Tab::Impl::BuilderBase : public Container::Impl::BuilderBase<B> {
public:
    B& setName(std::u16string const& value) & { return chain<Own::Name>(*this, value); }
    B setName(std::u16string const& value) && { return chain<Own::Name>(std::move(*this), value); }
    void doSetName(std::u16string const& value) { Own::Name::draft(*this, value); }
    std::u16string getName() const { return Own::Name::drafted(*this); }
};

class Tab::Builder final : public ConcreteBuilder<Tab> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class Tab::Constrainables : public Companion<Tab> {
public:
    using Companion::Companion;

    Constrainable<TabProperties::Name> const name{this};
};

}  // namespace zorvgui::internal::form::model
