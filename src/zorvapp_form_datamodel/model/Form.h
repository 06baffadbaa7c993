#pragma once

#include "zorvapp_form_datamodel/events/Event.h"
#include "zorvapp_form_datamodel/model/FormPanel.h"
#include "zorvapp_form_datamodel/model/ResultHolder.h"
#include "zorvapp_form_datamodel/model/pattern/ElementCollections.h"
#include "zorvapp_form_datamodel/model/pattern/ModelClass.h"

namespace zorvgui::internal::form::model {

struct FormProperties {
    using Panels = ElementList<Slot::Form_Panels, FormPanel>;
    using Busy = Attribute<Slot::Form_Busy, bool>;
    using All = PropertyList<Panels, Busy>;
};

template <class X>
struct FormQueries {
    static auto const& panels() { return queryOf<X, FormProperties::Panels>(); }
    static auto const& busy() { return queryOf<X, FormProperties::Busy>(); }
};

/// The root of a form: its panels, and the events that concern it as a whole.
class Form : public ModelClass<Form, ModelElement, Slot::Form>, public FormQueries<Form> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class Form::Impl : public ElementLevel<Form, ReflectedElement, FormProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    kz::zero::ElementSequence<FormPanel>* getPanels() const { return read<Own::Panels>(); }
    auto* getPanelsMutable() { return getPanels(); }
    bool hasPanels() const { return has<Own::Panels>(); }
    FormPanel createIntoPanels(FormPanel::BuilderWrapper builder, boost::uuids::uuid const& uuid = {}) {
        return createInto<Own::Panels>(builder, uuid);
    }

    bool getBusy() const { return read<Own::Busy>(); }
    void setBusy(bool value) { assign<Own::Busy>(value); }

    meta::Event<Form> commit{metaObject<meta::Operation>(Slot::Form_commit), this};
    meta::Event<Form> cancel{metaObject<meta::Operation>(Slot::Form_cancel), this};
    /// Asks the front end to bring a widget into view. Arguments: widget, resultHolder.
    meta::Event<Form, Widget const&, ResultHolder const&> goTo{metaObject<meta::Operation>(Slot::Form_goTo), this};
};

template <class B>
class Form::Impl::BuilderBase : public BuilderRoot<B> {
public:
    B& addPanels(ChildBuilder<FormPanel> child) & { return chain<Own::Panels>(*this, std::move(child)); }
    B addPanels(ChildBuilder<FormPanel> child) && { return chain<Own::Panels>(std::move(*this), std::move(child)); }
    void doAddPanels(ChildBuilder<FormPanel> child) { Own::Panels::draft(*this, std::move(child)); }
    void doClearPanels() { this->clearDraft(Own::Panels::index); }

    B& setBusy(bool value) & { return chain<Own::Busy>(*this, value); }
    B setBusy(bool value) && { return chain<Own::Busy>(std::move(*this), value); }
    void doSetBusy(bool value) { Own::Busy::draft(*this, value); }
    bool getBusy() const { return Own::Busy::drafted(*this); }
};

class Form::Builder final : public ConcreteBuilder<Form> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class Form::Constrainables : public Companion<Form> {
public:
    using Companion::Companion;

    Constrainable<FormProperties::Busy> const busy{this};
    Constrainable<FormProperties::Panels> const panels{this};
};

}  // namespace zorvgui::internal::form::model
