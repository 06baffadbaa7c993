#pragma once

#include "zorvapp_form_datamodel/model/AbstractFileSelector.h"

namespace zorvgui::internal::form::model {

struct FileSelectorProperties {
    /// The chosen path.
    using Value = Attribute<Slot::FileSelector_Value, std::u16string>;
    using All = PropertyList<Value>;
};

template <class X>
struct FileSelectorQueries : AbstractFileSelectorQueries<X> {
    static auto const& value() { return queryOf<X, FileSelectorProperties::Value>(); }
};

/// A selector of one path.
class FileSelector : public ModelClass<FileSelector, AbstractFileSelector, Slot::FileSelector>,
                     public FileSelectorQueries<FileSelector> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class FileSelector::Impl : public ElementLevel<FileSelector, AbstractFileSelector::Impl, FileSelectorProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    std::u16string const& getValue() const { return read<Own::Value>(); }
    void setValue(std::u16string const& value) { assign<Own::Value>(value); }
};

template <class B>
class FileSelector::Impl::BuilderBase : public AbstractFileSelector::Impl::BuilderBase<B> {
public:
    B& setValue(std::u16string const& value) & { return chain<Own::Value>(*this, value); }
    B setValue(std::u16string const& value) && { return chain<Own::Value>(std::move(*this), value); }
    void doSetValue(std::u16string const& value) { Own::Value::draft(*this, value); }
    std::u16string getValue() const { return Own::Value::drafted(*this); }
};

class FileSelector::Builder final : public ConcreteBuilder<FileSelector> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class FileSelector::Constrainables : public Companion<FileSelector> {
public:
    using Companion::Companion;

    Constrainable<FileSelectorProperties::Value> const value{this};
};

}  // namespace zorvgui::internal::form::model
