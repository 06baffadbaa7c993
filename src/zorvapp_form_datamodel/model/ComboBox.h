#pragma once

#include "zorvapp_form_datamodel/model/Item.h"
#include "zorvapp_form_datamodel/model/LabeledField.h"
#include "zorvapp_form_datamodel/model/pattern/ElementCollections.h"
#include "zorvapp_form_datamodel/model/pattern/ElementLink.h"

namespace zorvgui::internal::form::model {

struct ComboBoxProperties {
    using Items = ElementList<Slot::ComboBox_Items, Item>;
    using Selected = ElementReference<Slot::ComboBox_Selected, Item>;
    using All = PropertyList<Items, Selected>;
};

template <class X>
struct ComboBoxQueries : LabeledFieldQueries<X> {
    static auto const& items() { return queryOf<X, ComboBoxProperties::Items>(); }
    static auto const& selected() { return queryOf<X, ComboBoxProperties::Selected>(); }
};

/// A field whose value is chosen from a list.
///
/// `Selected` need not be among `Items`, and it stays when its item is removed or destroyed.
class ComboBox : public ModelClass<ComboBox, LabeledField, Slot::ComboBox>, public ComboBoxQueries<ComboBox> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class ComboBox::Impl : public ElementLevel<ComboBox, LabeledField::Impl, ComboBoxProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    kz::zero::ElementSequence<Item>* getItems() const { return read<Own::Items>(); }
    auto* getItemsMutable() { return getItems(); }
    bool hasItems() const { return has<Own::Items>(); }
    Item createIntoItems(Item::BuilderWrapper builder, boost::uuids::uuid const& uuid = {}) {
        return createInto<Own::Items>(builder, uuid);
    }

    Item getSelected() const { return read<Own::Selected>(); }
    bool hasSelected() const { return has<Own::Selected>(); }
    void setSelected(Item const& item) { assign<Own::Selected>(item); }
    void basicSetSelected(Item const& item) { basicAssign<Own::Selected>(item); }
};

template <class B>
class ComboBox::Impl::BuilderBase : public LabeledField::Impl::BuilderBase<B> {
public:
    B& addItems(ChildBuilder<Item> child) & { return chain<Own::Items>(*this, std::move(child)); }
    B addItems(ChildBuilder<Item> child) && { return chain<Own::Items>(std::move(*this), std::move(child)); }
    void doAddItems(ChildBuilder<Item> child) { Own::Items::draft(*this, std::move(child)); }
    void doClearItems() { this->clearDraft(Own::Items::index); }

    /// The item must exist already: a builder cannot select one of those that it will create.
    B& setSelected(Item const& item) & { return chain<Own::Selected>(*this, item); }
    B setSelected(Item const& item) && { return chain<Own::Selected>(std::move(*this), item); }
    void doSetSelected(Item const& item) { Own::Selected::draft(*this, item); }
};

class ComboBox::Builder final : public ConcreteBuilder<ComboBox> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class ComboBox::Constrainables : public Companion<ComboBox> {
public:
    using Companion::Companion;

    Constrainable<ComboBoxProperties::Selected> const selected{this};
    Constrainable<ComboBoxProperties::Items> const items{this};
};

}  // namespace zorvgui::internal::form::model
