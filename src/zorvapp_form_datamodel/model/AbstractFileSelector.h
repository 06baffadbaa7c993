#pragma once

#include "zorvapp_form_datamodel/model/LabeledField.h"
#include "zorvapp_form_datamodel/model/pattern/ValueList.h"
#include "zorvapp_form_datamodel/platform/utilities/FileType.h"
#include "zorvapp_form_datamodel/values/Enumerations.h"

namespace zorvgui::internal::form::model {

namespace util = zorvapp::internal::util;

struct AbstractFileSelectorProperties {
    using AllowedFileTypes = ValueList<Slot::AbstractFileSelector_AllowedFileTypes, util::FileType>;
    using AllowFolders = Attribute<Slot::AbstractFileSelector_AllowFolders, bool>;
    using AllowMultiSelect = Attribute<Slot::AbstractFileSelector_AllowMultiSelect, bool>;
    /// The folder in which browsing starts.
    using InitialDir = Attribute<Slot::AbstractFileSelector_InitialDir, std::u16string>;
    using Width = Attribute<Slot::AbstractFileSelector_Width, FieldWidth>;
    using All = PropertyList<AllowedFileTypes, AllowFolders, AllowMultiSelect, InitialDir, Width>;
};

template <class X>
struct AbstractFileSelectorQueries : LabeledFieldQueries<X> {
    static auto const& allowFolders() { return queryOf<X, AbstractFileSelectorProperties::AllowFolders>(); }
    static auto const& allowMultiSelect() { return queryOf<X, AbstractFileSelectorProperties::AllowMultiSelect>(); }
    static auto const& initialDir() { return queryOf<X, AbstractFileSelectorProperties::InitialDir>(); }
    static auto const& width() { return queryOf<X, AbstractFileSelectorProperties::Width>(); }
};

/// A field that lets the user pick from the file system. Its settings are stored as given.
class AbstractFileSelector : public ModelClass<AbstractFileSelector, LabeledField, Slot::AbstractFileSelector>,
                             public AbstractFileSelectorQueries<AbstractFileSelector> {
public:
    class Impl;
    class Constrainables;
    using ModelClass::ModelClass;
};

class AbstractFileSelector::Impl
    : public ElementLevel<AbstractFileSelector, LabeledField::Impl, AbstractFileSelectorProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    kz::zero::PrimitiveSequence<util::FileType>* getAllowedFileTypes() const { return read<Own::AllowedFileTypes>(); }
    auto* getAllowedFileTypesMutable() { return getAllowedFileTypes(); }
    bool hasAllowedFileTypes() const { return has<Own::AllowedFileTypes>(); }

    bool getAllowFolders() const { return read<Own::AllowFolders>(); }
    void setAllowFolders(bool value) { assign<Own::AllowFolders>(value); }

    bool getAllowMultiSelect() const { return read<Own::AllowMultiSelect>(); }
    void setAllowMultiSelect(bool value) { assign<Own::AllowMultiSelect>(value); }

    std::u16string const& getInitialDir() const { return read<Own::InitialDir>(); }
    void setInitialDir(std::u16string const& value) { assign<Own::InitialDir>(value); }

    FieldWidth getWidth() const { return read<Own::Width>(); }
    void setWidth(FieldWidth value) { assign<Own::Width>(value); }
};

template <class B>
class AbstractFileSelector::Impl::BuilderBase : public LabeledField::Impl::BuilderBase<B> {
public:
    B& addAllowedFileTypes(util::FileType const& value) & { return chain<Own::AllowedFileTypes>(*this, value); }
    B addAllowedFileTypes(util::FileType const& value) && {
        return chain<Own::AllowedFileTypes>(std::move(*this), value);
    }
    B& addAllowedFileTypes(std::initializer_list<util::FileType> values) & {
        return chain<Own::AllowedFileTypes>(*this, values);
    }
    B addAllowedFileTypes(std::initializer_list<util::FileType> values) && {
        return chain<Own::AllowedFileTypes>(std::move(*this), values);
    }
    void doAddAllowedFileTypes(util::FileType const& value) { Own::AllowedFileTypes::draft(*this, value); }
    void doAddAllowedFileTypes(std::initializer_list<util::FileType> values) {
        Own::AllowedFileTypes::draft(*this, values);
    }
    void doClearAllowedFileTypes() { this->clearDraft(Own::AllowedFileTypes::index); }

    B& setAllowFolders(bool value) & { return chain<Own::AllowFolders>(*this, value); }
    B setAllowFolders(bool value) && { return chain<Own::AllowFolders>(std::move(*this), value); }
    void doSetAllowFolders(bool value) { Own::AllowFolders::draft(*this, value); }
    bool getAllowFolders() const { return Own::AllowFolders::drafted(*this); }

    B& setAllowMultiSelect(bool value) & { return chain<Own::AllowMultiSelect>(*this, value); }
    B setAllowMultiSelect(bool value) && { return chain<Own::AllowMultiSelect>(std::move(*this), value); }
    void doSetAllowMultiSelect(bool value) { Own::AllowMultiSelect::draft(*this, value); }
    bool getAllowMultiSelect() const { return Own::AllowMultiSelect::drafted(*this); }

    B& setInitialDir(std::u16string const& value) & { return chain<Own::InitialDir>(*this, value); }
    B setInitialDir(std::u16string const& value) && { return chain<Own::InitialDir>(std::move(*this), value); }
    void doSetInitialDir(std::u16string const& value) { Own::InitialDir::draft(*this, value); }
    std::u16string getInitialDir() const { return Own::InitialDir::drafted(*this); }

    B& setWidth(FieldWidth value) & { return chain<Own::Width>(*this, value); }
    B setWidth(FieldWidth value) && { return chain<Own::Width>(std::move(*this), value); }
    void doSetWidth(FieldWidth value) { Own::Width::draft(*this, value); }
    FieldWidth getWidth() const { return Own::Width::drafted(*this); }
};

class AbstractFileSelector::Constrainables : public Companion<AbstractFileSelector> {
public:
    using Companion::Companion;

    Constrainable<AbstractFileSelectorProperties::AllowFolders> const allowFolders{this};
    Constrainable<AbstractFileSelectorProperties::AllowMultiSelect> const allowMultiSelect{this};
    Constrainable<AbstractFileSelectorProperties::InitialDir> const initialDir{this};
    Constrainable<AbstractFileSelectorProperties::Width> const width{this};
};

}  // namespace zorvgui::internal::form::model
