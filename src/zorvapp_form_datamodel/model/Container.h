#pragma once

#include "zorvapp_form_datamodel/model/Widget.h"
#include "zorvapp_form_datamodel/model/pattern/ElementCollections.h"

namespace zorvgui::internal::form::model {

struct ContainerProperties {
    using Children = ElementList<Slot::Container_Children, Widget>;
    using All = PropertyList<Children>;
};

template <class X>
struct ContainerQueries : WidgetQueries<X> {
    static auto const& children() { return queryOf<X, ContainerProperties::Children>(); }
};

/// A widget that contains other widgets, in order.
class Container : public ModelClass<Container, Widget, Slot::Container>, public ContainerQueries<Container> {
public:
    class Impl;
    class Constrainables;
    using ModelClass::ModelClass;
};

class Container::Impl : public ElementLevel<Container, Widget::Impl, ContainerProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    kz::zero::ElementSequence<Widget>* getChildren() const { return read<Own::Children>(); }
    auto* getChildrenMutable() { return getChildren(); }
    bool hasChildren() const { return has<Own::Children>(); }
    Widget createIntoChildren(Widget::BuilderWrapper builder, boost::uuids::uuid const& uuid = {}) {
        return createInto<Own::Children>(builder, uuid);
    }
};

template <class B>
class Container::Impl::BuilderBase : public Widget::Impl::BuilderBase<B> {
public:
    B& addChildren(ChildBuilder<Widget> child) & { return chain<Own::Children>(*this, std::move(child)); }
    B addChildren(ChildBuilder<Widget> child) && { return chain<Own::Children>(std::move(*this), std::move(child)); }
    void doAddChildren(ChildBuilder<Widget> child) { Own::Children::draft(*this, std::move(child)); }
    void doClearChildren() { this->clearDraft(Own::Children::index); }
};

class Container::Constrainables : public Companion<Container> {
public:
    using Companion::Companion;

    Constrainable<ContainerProperties::Children> const children{this};
};

}  // namespace zorvgui::internal::form::model
