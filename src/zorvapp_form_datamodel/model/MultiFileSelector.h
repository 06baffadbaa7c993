/*
 * Extends the abstract file selector with a list of paths. The list has no setter on the element:
 * callers fetch the sequence and change it there, while a builder adds to a drafted list or clears
 * it. Since no query or constrainable is added for the list, the queries of the abstract selector
 * are used directly, instantiated for this class.
 */
#pragma once

#include "zorvapp_form_datamodel/model/AbstractFileSelector.h"
#include "zorvapp_form_datamodel/model/pattern/ValueList.h"

namespace zorvgui::internal::form::model {

struct MultiFileSelectorProperties {
    /// The chosen paths. `AllowMultiSelect` does not limit them.
    using Values = ValueList<Slot::MultiFileSelector_Values, std::u16string>;
    using All = PropertyList<Values>;
};

/// A selector of several paths.
class MultiFileSelector : public ModelClass<MultiFileSelector, AbstractFileSelector, Slot::MultiFileSelector>,
                          public AbstractFileSelectorQueries<MultiFileSelector> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class MultiFileSelector::Impl
    : public ElementLevel<MultiFileSelector, AbstractFileSelector::Impl, MultiFileSelectorProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    // The method is const but the sequence it points to isn't, so the paths can be changed through
    // it.
    kz::zero::PrimitiveSequence<std::u16string>* getValues() const { return read<Own::Values>(); }
    // Yields the same pointer as getValues; it differs only in that it can't be called on a const
    // element.
    auto* getValuesMutable() { return getValues(); }
    bool hasValues() const { return has<Own::Values>(); }
};

template <class B>
class MultiFileSelector::Impl::BuilderBase : public AbstractFileSelector::Impl::BuilderBase<B> {
public:
    B& addValues(std::u16string const& value) & { return chain<Own::Values>(*this, value); }
    B addValues(std::u16string const& value) && { return chain<Own::Values>(std::move(*this), value); }
    // A braced argument prefers this overload to the one for a single string: addValues({u"a",
    // u"b"}) passes two paths and addValues({}) passes none, not one empty path.
    B& addValues(std::initializer_list<std::u16string> values) & { return chain<Own::Values>(*this, values); }
    B addValues(std::initializer_list<std::u16string> values) && {
        return chain<Own::Values>(std::move(*this), values);
    }
    void doAddValues(std::u16string const& value) { Own::Values::draft(*this, value); }
    void doAddValues(std::initializer_list<std::u16string> values) { Own::Values::draft(*this, values); }
    // Needs `this->`, because the base depends on B and an unqualified clearDraft would not be
    // looked up there.
    void doClearValues() { this->clearDraft(Own::Values::index); }
};

class MultiFileSelector::Builder final : public ConcreteBuilder<MultiFileSelector> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class MultiFileSelector::Constrainables : public Companion<MultiFileSelector> {
public:
    using Companion::Companion;
};

}  // namespace zorvgui::internal::form::model
