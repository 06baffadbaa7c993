/*
 * Models a choice as two owned child elements, a name and a description, and two plain attributes,
 * a value and a flag. The properties are declared once and then drive the queries, the accessors
 * of Impl, the builder and the constrainables. Children need more calls than attributes: a test
 * for presence, a basic setter and a way to create them in place. A builder collects drafts of the
 * same four properties.
 */
#pragma once

#include "zorvapp_form_datamodel/model/PlainText.h"
#include "zorvapp_form_datamodel/model/Text.h"
#include "zorvapp_form_datamodel/model/pattern/ElementLink.h"
#include "zorvapp_form_datamodel/model/pattern/ModelClass.h"

namespace zorvgui::internal::form::model {

struct ItemProperties {
    /// What the user sees.
    using Name = OwnedElement<Slot::Item_Name, PlainText>;
    using Description = OwnedElement<Slot::Item_Description, Text>;
    /// What the choice stands for. Several items may have the same.
    using Value = Attribute<Slot::Item_Value, std::u16string>;
    using Selectable = Attribute<Slot::Item_Selectable, bool>;
    using All = PropertyList<Name, Description, Value, Selectable>;
};

// X is the class that is queried. It reaches queryOf with the property, so the same four functions
// can serve another class that passes itself as X.
template <class X>
struct ItemQueries {
    static auto const& name() { return queryOf<X, ItemProperties::Name>(); }
    static auto const& description() { return queryOf<X, ItemProperties::Description>(); }
    static auto const& value() { return queryOf<X, ItemProperties::Value>(); }
    static auto const& selectable() { return queryOf<X, ItemProperties::Selectable>(); }
};

/// One choice of a combo box or a group of radio buttons.
class Item : public ModelClass<Item, ModelElement, Slot::Item>, public ItemQueries<Item> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class Item::Impl : public ElementLevel<Item, ReflectedElement, ItemProperties> {
public:
    template <class B>
    class BuilderBase;

    // Declared here and defined in the source file, where the unqualified describeProperties() is
    // looked up in the scope of this class.
    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    PlainText getName() const { return read<Own::Name>(); }
    // Tells whether a name is present without fetching it.
    bool hasName() const { return has<Own::Name>(); }
    void setName(PlainText const& child) { assign<Own::Name>(child); }
    // Stores through basicAssign where setName goes through assign. The two are separate paths, so
    // one can't stand in for the other unchecked.
    void basicSetName(PlainText const& child) { basicAssign<Own::Name>(child); }
    // Takes the builder of the child instead of a finished child, and returns the PlainText that
    // was made. The uuid is optional and is passed on as given.
    PlainText createIntoName(PlainText::BuilderWrapper builder, boost::uuids::uuid const& uuid = {}) {
        return createInto<Own::Name>(builder, uuid);
    }

    Text getDescription() const { return read<Own::Description>(); }
    bool hasDescription() const { return has<Own::Description>(); }
    void setDescription(Text const& child) { assign<Own::Description>(child); }
    void basicSetDescription(Text const& child) { basicAssign<Own::Description>(child); }
    Text createIntoDescription(Text::BuilderWrapper builder, boost::uuids::uuid const& uuid = {}) {
        return createInto<Own::Description>(builder, uuid);
    }

    // Returns a reference, not a copy. A caller that needs the old value after setValue has to
    // copy it first.
    std::u16string const& getValue() const { return read<Own::Value>(); }
    void setValue(std::u16string const& value) { assign<Own::Value>(value); }

    bool getSelectable() const { return read<Own::Selectable>(); }
    void setSelectable(bool value) { assign<Own::Selectable>(value); }
};

template <class B>
class Item::Impl::BuilderBase : public BuilderRoot<B> {
public:
    B& setName(ChildBuilder<PlainText> child) & { return chain<Own::Name>(*this, std::move(child)); }
    // Chosen when the builder is a temporary. It returns a B by value, so the result of a chain
    // can outlive the full expression, which a reference to the temporary could not.
    B setName(ChildBuilder<PlainText> child) && { return chain<Own::Name>(std::move(*this), std::move(child)); }
    // Drafts the same property without returning the builder, for code that doesn't chain. The
    // child is taken by value and moved on, so a caller can hand over its own with std::move.
    void doSetName(ChildBuilder<PlainText> child) { Own::Name::draft(*this, std::move(child)); }
    // Gives the drafted child as a PlainText, not as the ChildBuilder that went in.
    PlainText getName() const { return Own::Name::drafted(*this); }

    B& setDescription(ChildBuilder<Text> child) & { return chain<Own::Description>(*this, std::move(child)); }
    B setDescription(ChildBuilder<Text> child) && {
        return chain<Own::Description>(std::move(*this), std::move(child));
    }
    void doSetDescription(ChildBuilder<Text> child) { Own::Description::draft(*this, std::move(child)); }
    Text getDescription() const { return Own::Description::drafted(*this); }

    B& setValue(std::u16string const& value) & { return chain<Own::Value>(*this, value); }
    B setValue(std::u16string const& value) && { return chain<Own::Value>(std::move(*this), value); }
    void doSetValue(std::u16string const& value) { Own::Value::draft(*this, value); }
    // Returns a copy, unlike getValue of Impl, so the result stays as it is when the builder is
    // changed later.
    std::u16string getValue() const { return Own::Value::drafted(*this); }

    B& setSelectable(bool value) & { return chain<Own::Selectable>(*this, value); }
    B setSelectable(bool value) && { return chain<Own::Selectable>(std::move(*this), value); }
    void doSetSelectable(bool value) { Own::Selectable::draft(*this, value); }
    bool getSelectable() const { return Own::Selectable::drafted(*this); }
};

class Item::Builder final : public ConcreteBuilder<Item> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class Item::Constrainables : public Companion<Item> {
public:
    using Companion::Companion;

    // Members are initialised in the order written here, not in that of ItemProperties::All. The
    // Companion base is complete before them, so passing `this` is in order.
    Constrainable<ItemProperties::Value> const value{this};
    Constrainable<ItemProperties::Selectable> const selectable{this};
    Constrainable<ItemProperties::Name> const name{this};
    Constrainable<ItemProperties::Description> const description{this};
};

}  // namespace zorvgui::internal::form::model
