#pragma once

#include "zorvapp_form_datamodel/model/pattern/ModelClass.h"
#include "zorvapp_form_datamodel/model/pattern/SparseAttribute.h"

namespace zorvgui::internal::form::model {

class TransportableValue;

struct TransportableValueProperties {
    using StringValue = SparseAttribute<Slot::TransportableValue_StringValue, std::u16string, TransportableValue>;
    using IntValue = SparseAttribute<Slot::TransportableValue_IntValue, int, TransportableValue>;
    using DoubleValue = SparseAttribute<Slot::TransportableValue_DoubleValue, double, TransportableValue>;
    using BooleanValue = SparseAttribute<Slot::TransportableValue_BooleanValue, bool, TransportableValue>;
    using All = PropertyList<StringValue, IntValue, DoubleValue, BooleanValue>;
};

template <class X>
struct TransportableValueQueries {
    static auto const& stringValue() { return queryOf<X, TransportableValueProperties::StringValue>(); }
    static auto const& intValue() { return queryOf<X, TransportableValueProperties::IntValue>(); }
    static auto const& doubleValue() { return queryOf<X, TransportableValueProperties::DoubleValue>(); }
    static auto const& booleanValue() { return queryOf<X, TransportableValueProperties::BooleanValue>(); }
};

/// An element that carries a loosely typed value: any of a text, an integer, a real and a Boolean.
///
/// The values of all such elements, in every model, stand in four class-wide tables. These are not locked: they serve
/// one thread at a time.
class TransportableValue : public ModelClass<TransportableValue, ModelElement, Slot::TransportableValue>,
                           public TransportableValueQueries<TransportableValue> {
public:
    class Impl;
    class Constrainables;
    using ModelClass::ModelClass;
};

class TransportableValue::Impl
    : public ElementLevel<TransportableValue, ReflectedElement, TransportableValueProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    /// The class-wide tables, and what a getter gives for an element that has no entry.
    static Own::StringValue::Table& sparse_StringValue;
    static Own::IntValue::Table& sparse_IntValue;
    static Own::DoubleValue::Table& sparse_DoubleValue;
    static Own::BooleanValue::Table& sparse_BooleanValue;
    static Own::StringValue::Type const& default_StringValue;
    static Own::IntValue::Type const& default_IntValue;
    static Own::DoubleValue::Type const& default_DoubleValue;
    static Own::BooleanValue::Type const& default_BooleanValue;

    using ElementLevel::ElementLevel;
    ~Impl() override;

    bool hasStringValue() const { return has<Own::StringValue>(); }
    boost::optional<std::u16string> const& getStringValue() const { return read<Own::StringValue>(); }
    void setStringValue(boost::optional<std::u16string> const& value) { assign<Own::StringValue>(value); }

    bool hasIntValue() const { return has<Own::IntValue>(); }
    boost::optional<int> const& getIntValue() const { return read<Own::IntValue>(); }
    void setIntValue(boost::optional<int> const& value) { assign<Own::IntValue>(value); }

    bool hasDoubleValue() const { return has<Own::DoubleValue>(); }
    boost::optional<double> const& getDoubleValue() const { return read<Own::DoubleValue>(); }
    void setDoubleValue(boost::optional<double> const& value) { assign<Own::DoubleValue>(value); }

    bool hasBooleanValue() const { return has<Own::BooleanValue>(); }
    boost::optional<bool> const& getBooleanValue() const { return read<Own::BooleanValue>(); }
    void setBooleanValue(boost::optional<bool> const& value) { assign<Own::BooleanValue>(value); }
};

template <class B>
class TransportableValue::Impl::BuilderBase : public BuilderRoot<B> {
public:
    B& setStringValue(boost::optional<std::u16string> const& value) & { return chain<Own::StringValue>(*this, value); }
    B setStringValue(boost::optional<std::u16string> const& value) && {
        return chain<Own::StringValue>(std::move(*this), value);
    }
    void doSetStringValue(boost::optional<std::u16string> const& value) { Own::StringValue::draft(*this, value); }
    boost::optional<std::u16string> getStringValue() const { return Own::StringValue::drafted(*this); }

    B& setIntValue(boost::optional<int> const& value) & { return chain<Own::IntValue>(*this, value); }
    B setIntValue(boost::optional<int> const& value) && { return chain<Own::IntValue>(std::move(*this), value); }
    void doSetIntValue(boost::optional<int> const& value) { Own::IntValue::draft(*this, value); }
    boost::optional<int> getIntValue() const { return Own::IntValue::drafted(*this); }

    B& setDoubleValue(boost::optional<double> const& value) & { return chain<Own::DoubleValue>(*this, value); }
    B setDoubleValue(boost::optional<double> const& value) && {
        return chain<Own::DoubleValue>(std::move(*this), value);
    }
    void doSetDoubleValue(boost::optional<double> const& value) { Own::DoubleValue::draft(*this, value); }
    boost::optional<double> getDoubleValue() const { return Own::DoubleValue::drafted(*this); }

    B& setBooleanValue(boost::optional<bool> const& value) & { return chain<Own::BooleanValue>(*this, value); }
    B setBooleanValue(boost::optional<bool> const& value) && {
        return chain<Own::BooleanValue>(std::move(*this), value);
    }
    void doSetBooleanValue(boost::optional<bool> const& value) { Own::BooleanValue::draft(*this, value); }
    boost::optional<bool> getBooleanValue() const { return Own::BooleanValue::drafted(*this); }
};

class TransportableValue::Constrainables : public Companion<TransportableValue> {
public:
    using Companion::Companion;

    Constrainable<TransportableValueProperties::StringValue> const stringValue{this};
    Constrainable<TransportableValueProperties::IntValue> const intValue{this};
    Constrainable<TransportableValueProperties::DoubleValue> const doubleValue{this};
    Constrainable<TransportableValueProperties::BooleanValue> const booleanValue{this};
};

}  // namespace zorvgui::internal::form::model
