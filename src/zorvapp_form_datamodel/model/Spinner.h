#pragma once

#include "zorvapp_form_datamodel/model/LabeledField.h"

namespace zorvgui::internal::form::model {

struct SpinnerProperties {
    using Value = Attribute<Slot::Spinner_Value, double>;
    using Min = OptionalAttribute<Slot::Spinner_Min, double>;
    /// Whether the bound itself is allowed; likewise `IncludeMax`.
    using IncludeMin = Attribute<Slot::Spinner_IncludeMin, bool>;
    using Max = OptionalAttribute<Slot::Spinner_Max, double>;
    using IncludeMax = Attribute<Slot::Spinner_IncludeMax, bool>;
    using StepSize = Attribute<Slot::Spinner_StepSize, double>;
    /// How the front end is to print the number.
    using NumberFormat = OptionalAttribute<Slot::Spinner_NumberFormat, std::u16string>;
    using All = PropertyList<Value, Min, IncludeMin, Max, IncludeMax, StepSize, NumberFormat>;
};

template <class X>
struct SpinnerQueries : LabeledFieldQueries<X> {
    static auto const& value() { return queryOf<X, SpinnerProperties::Value>(); }
    static auto const& min() { return queryOf<X, SpinnerProperties::Min>(); }
    static auto const& includeMin() { return queryOf<X, SpinnerProperties::IncludeMin>(); }
    static auto const& max() { return queryOf<X, SpinnerProperties::Max>(); }
    static auto const& includeMax() { return queryOf<X, SpinnerProperties::IncludeMax>(); }
    static auto const& stepSize() { return queryOf<X, SpinnerProperties::StepSize>(); }
    static auto const& numberFormat() { return queryOf<X, SpinnerProperties::NumberFormat>(); }
};

/// A field for a number. The bounds and the step are stored for the front end; nothing here enforces them.
class Spinner : public ModelClass<Spinner, LabeledField, Slot::Spinner>, public SpinnerQueries<Spinner> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class Spinner::Impl : public ElementLevel<Spinner, LabeledField::Impl, SpinnerProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    double getValue() const { return read<Own::Value>(); }
    void setValue(double value) { assign<Own::Value>(value); }

    boost::optional<double> const& getMin() const { return read<Own::Min>(); }
    void setMin(boost::optional<double> const& value) { assign<Own::Min>(value); }

    bool getIncludeMin() const { return read<Own::IncludeMin>(); }
    void setIncludeMin(bool value) { assign<Own::IncludeMin>(value); }

    boost::optional<double> const& getMax() const { return read<Own::Max>(); }
    void setMax(boost::optional<double> const& value) { assign<Own::Max>(value); }

    bool getIncludeMax() const { return read<Own::IncludeMax>(); }
    void setIncludeMax(bool value) { assign<Own::IncludeMax>(value); }

    double getStepSize() const { return read<Own::StepSize>(); }
    void setStepSize(double value) { assign<Own::StepSize>(value); }

    boost::optional<std::u16string> const& getNumberFormat() const { return read<Own::NumberFormat>(); }
    void setNumberFormat(boost::optional<std::u16string> const& value) { assign<Own::NumberFormat>(value); }
};

template <class B>
class Spinner::Impl::BuilderBase : public LabeledField::Impl::BuilderBase<B> {
public:
    B& setValue(double value) & { return chain<Own::Value>(*this, value); }
    B setValue(double value) && { return chain<Own::Value>(std::move(*this), value); }
    void doSetValue(double value) { Own::Value::draft(*this, value); }
    double getValue() const { return Own::Value::drafted(*this); }

    B& setMin(boost::optional<double> const& value) & { return chain<Own::Min>(*this, value); }
    B setMin(boost::optional<double> const& value) && { return chain<Own::Min>(std::move(*this), value); }
    void doSetMin(boost::optional<double> const& value) { Own::Min::draft(*this, value); }
    boost::optional<double> getMin() const { return Own::Min::drafted(*this); }

    B& setIncludeMin(bool value) & { return chain<Own::IncludeMin>(*this, value); }
    B setIncludeMin(bool value) && { return chain<Own::IncludeMin>(std::move(*this), value); }
    void doSetIncludeMin(bool value) { Own::IncludeMin::draft(*this, value); }
    bool getIncludeMin() const { return Own::IncludeMin::drafted(*this); }

    B& setMax(boost::optional<double> const& value) & { return chain<Own::Max>(*this, value); }
    B setMax(boost::optional<double> const& value) && { return chain<Own::Max>(std::move(*this), value); }
    void doSetMax(boost::optional<double> const& value) { Own::Max::draft(*this, value); }
    boost::optional<double> getMax() const { return Own::Max::drafted(*this); }

    B& setIncludeMax(bool value) & { return chain<Own::IncludeMax>(*this, value); }
    B setIncludeMax(bool value) && { return chain<Own::IncludeMax>(std::move(*this), value); }
    void doSetIncludeMax(bool value) { Own::IncludeMax::draft(*this, value); }
    bool getIncludeMax() const { return Own::IncludeMax::drafted(*this); }

    B& setStepSize(double value) & { return chain<Own::StepSize>(*this, value); }
    B setStepSize(double value) && { return chain<Own::StepSize>(std::move(*this), value); }
    void doSetStepSize(double value) { Own::StepSize::draft(*this, value); }
    double getStepSize() const { return Own::StepSize::drafted(*this); }

    B& setNumberFormat(boost::optional<std::u16string> const& value) & {
        return chain<Own::NumberFormat>(*this, value);
    }
    B setNumberFormat(boost::optional<std::u16string> const& value) && {
        return chain<Own::NumberFormat>(std::move(*this), value);
    }
    void doSetNumberFormat(boost::optional<std::u16string> const& value) { Own::NumberFormat::draft(*this, value); }
    boost::optional<std::u16string> getNumberFormat() const { return Own::NumberFormat::drafted(*this); }
};

class Spinner::Builder final : public ConcreteBuilder<Spinner> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class Spinner::Constrainables : public Companion<Spinner> {
public:
    using Companion::Companion;

    Constrainable<SpinnerProperties::Value> const value{this};
    Constrainable<SpinnerProperties::Min> const min{this};
    Constrainable<SpinnerProperties::IncludeMin> const includeMin{this};
    Constrainable<SpinnerProperties::Max> const max{this};
    Constrainable<SpinnerProperties::IncludeMax> const includeMax{this};
    Constrainable<SpinnerProperties::StepSize> const stepSize{this};
    Constrainable<SpinnerProperties::NumberFormat> const numberFormat{this};
};

}  // namespace zorvgui::internal::form::model
