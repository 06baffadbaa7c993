#pragma once

#include "zorvapp_form_datamodel/model/Container.h"
#include "zorvapp_form_datamodel/model/Tab.h"
#include "zorvapp_form_datamodel/model/pattern/ElementCollections.h"
#include "zorvapp_form_datamodel/values/Enumerations.h"

namespace zorvgui::internal::form::model {

struct TabbedPaneProperties {
    using Tabs = ElementSubset<Slot::TabbedPane_Tabs, Tab, ContainerProperties::Children>;
    using TabPosition = Attribute<Slot::TabbedPane_TabPosition, model::TabPosition>;
    using SelectedIndex = OptionalAttribute<Slot::TabbedPane_SelectedIndex, unsigned>;
    using Resizable = Attribute<Slot::TabbedPane_Resizable, bool>;
    using All = PropertyList<Tabs, TabPosition, SelectedIndex, Resizable>;
};

template <class X>
struct TabbedPaneQueries : ContainerQueries<X> {
    static auto const& tabPosition() { return queryOf<X, TabbedPaneProperties::TabPosition>(); }
    static auto const& selectedIndex() { return queryOf<X, TabbedPaneProperties::SelectedIndex>(); }
    static auto const& resizable() { return queryOf<X, TabbedPaneProperties::Resizable>(); }
};

/// A container that shows those of its children that are tabs as pages.
///
/// `SelectedIndex` is stored as given: nothing relates it to the number of tabs.
class TabbedPane : public ModelClass<TabbedPane, Container, Slot::TabbedPane>, public TabbedPaneQueries<TabbedPane> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class TabbedPane::Impl : public ElementLevel<TabbedPane, Container::Impl, TabbedPaneProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    /// A live view of the children that are tabs; editing it edits `Children`.
    kz::zero::SubsettedElementSet<Tab, kz::zero::ElementSequence<Widget>>* getTabs() const { return read<Own::Tabs>(); }
    auto* getTabsMutable() { return getTabs(); }
    bool hasTabs() const { return has<Own::Tabs>(); }

    TabPosition getTabPosition() const { return read<Own::TabPosition>(); }
    void setTabPosition(TabPosition value) { assign<Own::TabPosition>(value); }

    boost::optional<unsigned> const& getSelectedIndex() const { return read<Own::SelectedIndex>(); }
    void setSelectedIndex(boost::optional<unsigned> const& value) { assign<Own::SelectedIndex>(value); }

    bool getResizable() const { return read<Own::Resizable>(); }
    void setResizable(bool value) { assign<Own::Resizable>(value); }
};

template <class B>
class TabbedPane::Impl::BuilderBase : public Container::Impl::BuilderBase<B> {
public:
    B& setTabPosition(TabPosition value) & { return chain<Own::TabPosition>(*this, value); }
    B setTabPosition(TabPosition value) && { return chain<Own::TabPosition>(std::move(*this), value); }
    void doSetTabPosition(TabPosition value) { Own::TabPosition::draft(*this, value); }
    TabPosition getTabPosition() const { return Own::TabPosition::drafted(*this); }

    B& setSelectedIndex(boost::optional<unsigned> const& value) & { return chain<Own::SelectedIndex>(*this, value); }
    B setSelectedIndex(boost::optional<unsigned> const& value) && {
        return chain<Own::SelectedIndex>(std::move(*this), value);
    }
    void doSetSelectedIndex(boost::optional<unsigned> const& value) { Own::SelectedIndex::draft(*this, value); }
    boost::optional<unsigned> getSelectedIndex() const { return Own::SelectedIndex::drafted(*this); }

    B& setResizable(bool value) & { return chain<Own::Resizable>(*this, value); }
    B setResizable(bool value) && { return chain<Own::Resizable>(std::move(*this), value); }
    void doSetResizable(bool value) { Own::Resizable::draft(*this, value); }
    bool getResizable() const { return Own::Resizable::drafted(*this); }
};

class TabbedPane::Builder final : public ConcreteBuilder<TabbedPane> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class TabbedPane::Constrainables : public Companion<TabbedPane> {
public:
    using Companion::Companion;

    Constrainable<TabbedPaneProperties::TabPosition> const tabPosition{this};
    Constrainable<TabbedPaneProperties::SelectedIndex> const selectedIndex{this};
    Constrainable<TabbedPaneProperties::Resizable> const resizable{this};
};

}  // namespace zorvgui::internal::form::model
