#pragma once

#include "zorvapp_form_datamodel/model/Panel.h"
#include "zorvapp_form_datamodel/model/PlainText.h"
#include "zorvapp_form_datamodel/model/pattern/ElementLink.h"
#include "zorvapp_form_datamodel/values/Enumerations.h"
#include "zorvapp_form_datamodel/values/Icon.h"

namespace zorvgui::internal::form::model {

struct FormPanelProperties {
    /// The title in the header.
    using Name = OwnedElement<Slot::FormPanel_Name, PlainText>;
    using Icon = Attribute<Slot::FormPanel_Icon, model::Icon>;
    using ShowHeader = Attribute<Slot::FormPanel_ShowHeader, bool>;
    using HeaderLevel = Attribute<Slot::FormPanel_HeaderLevel, HeadingLevel>;
    using All = PropertyList<Name, Icon, ShowHeader, HeaderLevel>;
};

template <class X>
struct FormPanelQueries : PanelQueries<X> {
    static auto const& name() { return queryOf<X, FormPanelProperties::Name>(); }
    static auto const& showHeader() { return queryOf<X, FormPanelProperties::ShowHeader>(); }
    static auto const& headerLevel() { return queryOf<X, FormPanelProperties::HeaderLevel>(); }
};

/// One page of a form, with a header.
///
/// `Indent` starts true from `create` and from `Builder(model)`, but false from `Builder()`.
class FormPanel : public ModelClass<FormPanel, Panel, Slot::FormPanel>, public FormPanelQueries<FormPanel> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class FormPanel::Impl : public ElementLevel<FormPanel, Panel::Impl, FormPanelProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;
    Impl(kz::zero::Model const& model, boost::uuids::uuid const& uuid);

    PlainText getName() const { return read<Own::Name>(); }
    bool hasName() const { return has<Own::Name>(); }
    void setName(PlainText const& child) { assign<Own::Name>(child); }
    void basicSetName(PlainText const& child) { basicAssign<Own::Name>(child); }
    PlainText createIntoName(PlainText::BuilderWrapper builder, boost::uuids::uuid const& uuid = {}) {
        return createInto<Own::Name>(builder, uuid);
    }

    Icon const& getIcon() const { return read<Own::Icon>(); }
    void setIcon(Icon const& value) { assign<Own::Icon>(value); }

    bool getShowHeader() const { return read<Own::ShowHeader>(); }
    void setShowHeader(bool value) { assign<Own::ShowHeader>(value); }

    HeadingLevel getHeaderLevel() const { return read<Own::HeaderLevel>(); }
    void setHeaderLevel(HeadingLevel value) { assign<Own::HeaderLevel>(value); }
};

template <class B>
class FormPanel::Impl::BuilderBase : public Panel::Impl::BuilderBase<B> {
public:
    B& setName(ChildBuilder<PlainText> child) & { return chain<Own::Name>(*this, std::move(child)); }
    B setName(ChildBuilder<PlainText> child) && { return chain<Own::Name>(std::move(*this), std::move(child)); }
    void doSetName(ChildBuilder<PlainText> child) { Own::Name::draft(*this, std::move(child)); }
    PlainText getName() const { return Own::Name::drafted(*this); }

    B& setIcon(Icon const& value) & { return chain<Own::Icon>(*this, value); }
    B setIcon(Icon const& value) && { return chain<Own::Icon>(std::move(*this), value); }
    void doSetIcon(Icon const& value) { Own::Icon::draft(*this, value); }
    Icon getIcon() const { return Own::Icon::drafted(*this); }

    B& setShowHeader(bool value) & { return chain<Own::ShowHeader>(*this, value); }
    B setShowHeader(bool value) && { return chain<Own::ShowHeader>(std::move(*this), value); }
    void doSetShowHeader(bool value) { Own::ShowHeader::draft(*this, value); }
    bool getShowHeader() const { return Own::ShowHeader::drafted(*this); }

    B& setHeaderLevel(HeadingLevel value) & { return chain<Own::HeaderLevel>(*this, value); }
    B setHeaderLevel(HeadingLevel value) && { return chain<Own::HeaderLevel>(std::move(*this), value); }
    void doSetHeaderLevel(HeadingLevel value) { Own::HeaderLevel::draft(*this, value); }
    HeadingLevel getHeaderLevel() const { return Own::HeaderLevel::drafted(*this); }
};

class FormPanel::Builder final : public ConcreteBuilder<FormPanel> {
public:
    Builder() = default;
    explicit Builder(kz::zero::Model const& model) : ConcreteBuilder(model) { setIndent(true); }
};

class FormPanel::Constrainables : public Companion<FormPanel> {
public:
    using Companion::Companion;

    Constrainable<FormPanelProperties::ShowHeader> const showHeader{this};
    Constrainable<FormPanelProperties::HeaderLevel> const headerLevel{this};
    Constrainable<FormPanelProperties::Name> const name{this};
};

}  // namespace zorvgui::internal::form::model
