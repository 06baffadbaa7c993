#pragma once

#include "zorvapp_form_datamodel/events/Event.h"
#include "zorvapp_form_datamodel/model/KeyValuePair.h"
#include "zorvapp_form_datamodel/model/ResultHolder.h"
#include "zorvapp_form_datamodel/model/Styled.h"
#include "zorvapp_form_datamodel/model/pattern/ContainerEnd.h"
#include "zorvapp_form_datamodel/model/pattern/ElementCollections.h"
#include "zorvapp_form_datamodel/values/Enumerations.h"
#include "zorvapp_form_datamodel/values/LinkParam.h"

namespace zorvgui::internal::form::model {

class Container;

struct WidgetProperties {
    using Parent = ContainerEnd<Slot::Widget_Parent, Container>;
    using Enabled = Attribute<Slot::Widget_Enabled, bool>;
    using Visible = Attribute<Slot::Widget_Visible, bool>;
    using Focused = Attribute<Slot::Widget_Focused, bool>;
    using Highlighted = Attribute<Slot::Widget_Highlighted, bool>;
    /// Free text by which the application recognises the widget; it need not be unique.
    using WidgetTag = Attribute<Slot::Widget_WidgetTag, std::u16string>;
    /// The application's own data about the widget, by key.
    using Metadata = KeyedMap<Slot::Widget_Metadata, KeyValuePair>;
    using All = PropertyList<Parent, Enabled, Visible, Focused, Highlighted, WidgetTag, Metadata>;
};

template <class X>
struct WidgetQueries : StyledQueries<X> {
    static auto const& parent() { return queryOf<X, WidgetProperties::Parent>(); }
    static auto const& enabled() { return queryOf<X, WidgetProperties::Enabled>(); }
    static auto const& visible() { return queryOf<X, WidgetProperties::Visible>(); }
    static auto const& focused() { return queryOf<X, WidgetProperties::Focused>(); }
    static auto const& highlighted() { return queryOf<X, WidgetProperties::Highlighted>(); }
    static auto const& widgetTag() { return queryOf<X, WidgetProperties::WidgetTag>(); }
    static auto const& metadata() { return queryOf<X, WidgetProperties::Metadata>(); }
};

/// The base of every control.
class Widget : public ModelClass<Widget, Styled, Slot::Widget>, public WidgetQueries<Widget> {
public:
    class Impl;
    class Constrainables;
    using ModelClass::ModelClass;
};

class Widget::Impl : public ElementLevel<Widget, Styled::Impl, WidgetProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    /// Only a container that holds the widget through `Children` is its parent. Using the result needs Container.h.
    Container getParent() const;
    bool hasParent() const { return has<Own::Parent>(); }
    void setParent(Container const& parent);
    void basicSetParent(Container const& parent);

    bool getEnabled() const { return read<Own::Enabled>(); }
    void setEnabled(bool value) { assign<Own::Enabled>(value); }

    bool getVisible() const { return read<Own::Visible>(); }
    void setVisible(bool value) { assign<Own::Visible>(value); }

    bool getFocused() const { return read<Own::Focused>(); }
    void setFocused(bool value) { assign<Own::Focused>(value); }

    bool getHighlighted() const { return read<Own::Highlighted>(); }
    void setHighlighted(bool value) { assign<Own::Highlighted>(value); }

    std::u16string const& getWidgetTag() const { return read<Own::WidgetTag>(); }
    void setWidgetTag(std::u16string const& value) { assign<Own::WidgetTag>(value); }

    kz::zero::ElementMap<std::u16string, KeyValuePair>* getMetadata() const { return read<Own::Metadata>(); }
    auto* getMetadataMutable() { return getMetadata(); }
    bool hasMetadata() const { return has<Own::Metadata>(); }
    KeyValuePair createIntoMetadata(KeyValuePair::BuilderWrapper builder, boost::uuids::uuid const& uuid = {}) {
        return createInto<Own::Metadata>(builder, uuid);
    }

    /// Asks the front end to draw attention to the widget. Arguments: emphasis, emphasizeResult.
    meta::Event<Widget, Emphasis const&, ResultHolder const&> emphasize{
        metaObject<meta::Operation>(Slot::Widget_emphasize), this};
    /// A link in the widget's text was followed. Arguments: action, params.
    meta::Event<Widget, std::u16string const&, std::vector<LinkParam> const&> linkFired{
        metaObject<meta::Operation>(Slot::Widget_linkFired), this};
};

template <class B>
class Widget::Impl::BuilderBase : public Styled::Impl::BuilderBase<B> {
public:
    B& setEnabled(bool value) & { return chain<Own::Enabled>(*this, value); }
    B setEnabled(bool value) && { return chain<Own::Enabled>(std::move(*this), value); }
    void doSetEnabled(bool value) { Own::Enabled::draft(*this, value); }
    bool getEnabled() const { return Own::Enabled::drafted(*this); }

    B& setVisible(bool value) & { return chain<Own::Visible>(*this, value); }
    B setVisible(bool value) && { return chain<Own::Visible>(std::move(*this), value); }
    void doSetVisible(bool value) { Own::Visible::draft(*this, value); }
    bool getVisible() const { return Own::Visible::drafted(*this); }

    B& setFocused(bool value) & { return chain<Own::Focused>(*this, value); }
    B setFocused(bool value) && { return chain<Own::Focused>(std::move(*this), value); }
    void doSetFocused(bool value) { Own::Focused::draft(*this, value); }
    bool getFocused() const { return Own::Focused::drafted(*this); }

    B& setHighlighted(bool value) & { return chain<Own::Highlighted>(*this, value); }
    B setHighlighted(bool value) && { return chain<Own::Highlighted>(std::move(*this), value); }
    void doSetHighlighted(bool value) { Own::Highlighted::draft(*this, value); }
    bool getHighlighted() const { return Own::Highlighted::drafted(*this); }

    B& setWidgetTag(std::u16string const& value) & { return chain<Own::WidgetTag>(*this, value); }
    B setWidgetTag(std::u16string const& value) && { return chain<Own::WidgetTag>(std::move(*this), value); }
    void doSetWidgetTag(std::u16string const& value) { Own::WidgetTag::draft(*this, value); }
    std::u16string getWidgetTag() const { return Own::WidgetTag::drafted(*this); }

    B& addMetadata(ChildBuilder<KeyValuePair> child) & { return chain<Own::Metadata>(*this, std::move(child)); }
    B addMetadata(ChildBuilder<KeyValuePair> child) && {
        return chain<Own::Metadata>(std::move(*this), std::move(child));
    }
    void doAddMetadata(ChildBuilder<KeyValuePair> child) { Own::Metadata::draft(*this, std::move(child)); }
    void doClearMetadata() { this->clearDraft(Own::Metadata::index); }
};

class Widget::Constrainables : public Companion<Widget> {
public:
    using Companion::Companion;

    Constrainable<WidgetProperties::Enabled> const enabled{this};
    Constrainable<WidgetProperties::Visible> const visible{this};
    Constrainable<WidgetProperties::Focused> const focused{this};
    Constrainable<WidgetProperties::Highlighted> const highlighted{this};
    Constrainable<WidgetProperties::WidgetTag> const widgetTag{this};
    Constrainable<WidgetProperties::Parent> const parent{this};
    Constrainable<WidgetProperties::Metadata> const metadata{this};
};

}  // namespace zorvgui::internal::form::model
