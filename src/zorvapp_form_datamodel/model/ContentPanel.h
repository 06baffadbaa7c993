#pragma once

#include "zorvapp_form_datamodel/model/Container.h"

namespace zorvgui::internal::form::model {

struct ContentPanelProperties {
    /// The name of the front-end widget module to show.
    using DijitModule = Attribute<Slot::ContentPanel_DijitModule, std::u16string>;
    /// The markup itself; not a flag, as it is in `Text`.
    using Html = Attribute<Slot::ContentPanel_Html, std::u16string>;
    using All = PropertyList<DijitModule, Html>;
};

template <class X>
struct ContentPanelQueries : ContainerQueries<X> {
    static auto const& dijitModule() { return queryOf<X, ContentPanelProperties::DijitModule>(); }
    static auto const& html() { return queryOf<X, ContentPanelProperties::Html>(); }
};

/// A container that shows content of the application's own: a page of HTML, or a module of the front end.
class ContentPanel : public ModelClass<ContentPanel, Container, Slot::ContentPanel>,
                     public ContentPanelQueries<ContentPanel> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class ContentPanel::Impl : public ElementLevel<ContentPanel, Container::Impl, ContentPanelProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    std::u16string const& getDijitModule() const { return read<Own::DijitModule>(); }
    void setDijitModule(std::u16string const& value) { assign<Own::DijitModule>(value); }

    std::u16string const& getHtml() const { return read<Own::Html>(); }
    void setHtml(std::u16string const& value) { assign<Own::Html>(value); }
};

template <class B>
class ContentPanel::Impl::BuilderBase : public Container::Impl::BuilderBase<B> {
public:
    B& setDijitModule(std::u16string const& value) & { return chain<Own::DijitModule>(*this, value); }
    B setDijitModule(std::u16string const& value) && { return chain<Own::DijitModule>(std::move(*this), value); }
    void doSetDijitModule(std::u16string const& value) { Own::DijitModule::draft(*this, value); }
    std::u16string getDijitModule() const { return Own::DijitModule::drafted(*this); }

    B& setHtml(std::u16string const& value) & { return chain<Own::Html>(*this, value); }
    B setHtml(std::u16string const& value) && { return chain<Own::Html>(std::move(*this), value); }
    void doSetHtml(std::u16string const& value) { Own::Html::draft(*this, value); }
    std::u16string getHtml() const { return Own::Html::drafted(*this); }
};

class ContentPanel::Builder final : public ConcreteBuilder<ContentPanel> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class ContentPanel::Constrainables : public Companion<ContentPanel> {
public:
    using Companion::Companion;

    Constrainable<ContentPanelProperties::DijitModule> const dijitModule{this};
    Constrainable<ContentPanelProperties::Html> const html{this};
};

}  // namespace zorvgui::internal::form::model
