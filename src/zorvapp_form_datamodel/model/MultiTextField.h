/*
 * Combines a list of strings with a width on top of a labelled field. The two are handled
 * differently: the width is a single value with a getter and a setter, while the list is a
 * sequence that callers fetch and change in place. The builder mirrors this with addValues and
 * doClearValues for the list and setWidth for the width.
 */
#pragma once

#include "zorvapp_form_datamodel/model/LabeledField.h"
#include "zorvapp_form_datamodel/model/pattern/ValueList.h"
#include "zorvapp_form_datamodel/values/Enumerations.h"

namespace zorvgui::internal::form::model {

struct MultiTextFieldProperties {
    using Values = ValueList<Slot::MultiTextField_Values, std::u16string>;
    using Width = Attribute<Slot::MultiTextField_Width, FieldWidth>;
    using All = PropertyList<Values, Width>;
};

// Only the width gets a query here; the list is left out, as it is among the constrainables below.
// The label queries come from the base, instantiated for the same X.
template <class X>
struct MultiTextFieldQueries : LabeledFieldQueries<X> {
    static auto const& width() { return queryOf<X, MultiTextFieldProperties::Width>(); }
};

/// A field that holds a list of text lines.
class MultiTextField : public ModelClass<MultiTextField, LabeledField, Slot::MultiTextField>,
                       public MultiTextFieldQueries<MultiTextField> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class MultiTextField::Impl : public ElementLevel<MultiTextField, LabeledField::Impl, MultiTextFieldProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    kz::zero::PrimitiveSequence<std::u16string>* getValues() const { return read<Own::Values>(); }
    auto* getValuesMutable() { return getValues(); }
    // Lets a caller ask about the list without handling the sequence pointer.
    bool hasValues() const { return has<Own::Values>(); }

    FieldWidth getWidth() const { return read<Own::Width>(); }
    void setWidth(FieldWidth value) { assign<Own::Width>(value); }
};

template <class B>
class MultiTextField::Impl::BuilderBase : public LabeledField::Impl::BuilderBase<B> {
public:
    // Named for adding, not setting: a repeated call is meant to extend the drafted list, and
    // doClearValues is the call that starts it afresh.
    B& addValues(std::u16string const& value) & { return chain<Own::Values>(*this, value); }
    B addValues(std::u16string const& value) && { return chain<Own::Values>(std::move(*this), value); }
    B& addValues(std::initializer_list<std::u16string> values) & { return chain<Own::Values>(*this, values); }
    // The list is forwarded within the same call. Its strings live until the end of the caller's
    // full expression, so it must not be kept as an initializer_list beyond that.
    B addValues(std::initializer_list<std::u16string> values) && {
        return chain<Own::Values>(std::move(*this), values);
    }
    void doAddValues(std::u16string const& value) { Own::Values::draft(*this, value); }
    void doAddValues(std::initializer_list<std::u16string> values) { Own::Values::draft(*this, values); }
    // Addresses the draft by the index of the property, not by its type, so it has to name the
    // same property as the add methods above.
    void doClearValues() { this->clearDraft(Own::Values::index); }

    B& setWidth(FieldWidth value) & { return chain<Own::Width>(*this, value); }
    B setWidth(FieldWidth value) && { return chain<Own::Width>(std::move(*this), value); }
    void doSetWidth(FieldWidth value) { Own::Width::draft(*this, value); }
    // There is no such getter for the drafted values, only for the width.
    FieldWidth getWidth() const { return Own::Width::drafted(*this); }
};

class MultiTextField::Builder final : public ConcreteBuilder<MultiTextField> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class MultiTextField::Constrainables : public Companion<MultiTextField> {
public:
    using Companion::Companion;

    Constrainable<MultiTextFieldProperties::Width> const width{this};
};

}  // namespace zorvgui::internal::form::model
