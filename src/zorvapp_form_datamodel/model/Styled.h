#pragma once

#include "zorvapp_form_datamodel/model/KeyValuePair.h"
#include "zorvapp_form_datamodel/model/pattern/ElementCollections.h"
#include "zorvapp_form_datamodel/model/pattern/ModelClass.h"

namespace zorvgui::internal::form::model {

struct StyledProperties {
    using OuterStyles = KeyedMap<Slot::Styled_OuterStyles, KeyValuePair>;
    using InnerStyles = KeyedMap<Slot::Styled_InnerStyles, KeyValuePair>;
    using All = PropertyList<OuterStyles, InnerStyles>;
};

template <class X>
struct StyledQueries {
    static auto const& outerStyles() { return queryOf<X, StyledProperties::OuterStyles>(); }
    static auto const& innerStyles() { return queryOf<X, StyledProperties::InnerStyles>(); }
};

/// The root of the widget classes: whatever has styles, for its outer box and for its content.
class Styled : public ModelClass<Styled, ModelElement, Slot::Styled>, public StyledQueries<Styled> {
public:
    class Impl;
    class Constrainables;
    using ModelClass::ModelClass;
};

class Styled::Impl : public ElementLevel<Styled, ReflectedElement, StyledProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    kz::zero::ElementMap<std::u16string, KeyValuePair>* getOuterStyles() const { return read<Own::OuterStyles>(); }
    auto* getOuterStylesMutable() { return getOuterStyles(); }
    bool hasOuterStyles() const { return has<Own::OuterStyles>(); }
    KeyValuePair createIntoOuterStyles(KeyValuePair::BuilderWrapper builder, boost::uuids::uuid const& uuid = {}) {
        return createInto<Own::OuterStyles>(builder, uuid);
    }

    kz::zero::ElementMap<std::u16string, KeyValuePair>* getInnerStyles() const { return read<Own::InnerStyles>(); }
    auto* getInnerStylesMutable() { return getInnerStyles(); }
    bool hasInnerStyles() const { return has<Own::InnerStyles>(); }
    KeyValuePair createIntoInnerStyles(KeyValuePair::BuilderWrapper builder, boost::uuids::uuid const& uuid = {}) {
        return createInto<Own::InnerStyles>(builder, uuid);
    }
};

template <class B>
class Styled::Impl::BuilderBase : public BuilderRoot<B> {
public:
    B& addOuterStyles(ChildBuilder<KeyValuePair> child) & { return chain<Own::OuterStyles>(*this, std::move(child)); }
    B addOuterStyles(ChildBuilder<KeyValuePair> child) && {
        return chain<Own::OuterStyles>(std::move(*this), std::move(child));
    }
    void doAddOuterStyles(ChildBuilder<KeyValuePair> child) { Own::OuterStyles::draft(*this, std::move(child)); }
    void doClearOuterStyles() { this->clearDraft(Own::OuterStyles::index); }

    B& addInnerStyles(ChildBuilder<KeyValuePair> child) & { return chain<Own::InnerStyles>(*this, std::move(child)); }
    B addInnerStyles(ChildBuilder<KeyValuePair> child) && {
        return chain<Own::InnerStyles>(std::move(*this), std::move(child));
    }
    void doAddInnerStyles(ChildBuilder<KeyValuePair> child) { Own::InnerStyles::draft(*this, std::move(child)); }
    void doClearInnerStyles() { this->clearDraft(Own::InnerStyles::index); }
};

class Styled::Constrainables : public Companion<Styled> {
public:
    using Companion::Companion;

    Constrainable<StyledProperties::OuterStyles> const outerStyles{this};
    Constrainable<StyledProperties::InnerStyles> const innerStyles{this};
};

}  // namespace zorvgui::internal::form::model
