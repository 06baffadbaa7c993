#include "zorvapp_form_datamodel/model/TransportableValue.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const TransportableValue::Impl::table = describeProperties();

using Values = TransportableValueProperties;

Values::StringValue::Table& TransportableValue::Impl::sparse_StringValue = Own::StringValue::table();
Values::IntValue::Table& TransportableValue::Impl::sparse_IntValue = Own::IntValue::table();
Values::DoubleValue::Table& TransportableValue::Impl::sparse_DoubleValue = Own::DoubleValue::table();
Values::BooleanValue::Table& TransportableValue::Impl::sparse_BooleanValue = Own::BooleanValue::table();

Values::StringValue::Type const& TransportableValue::Impl::default_StringValue = Own::StringValue::unset();
Values::IntValue::Type const& TransportableValue::Impl::default_IntValue = Own::IntValue::unset();
Values::DoubleValue::Type const& TransportableValue::Impl::default_DoubleValue = Own::DoubleValue::unset();
Values::BooleanValue::Type const& TransportableValue::Impl::default_BooleanValue = Own::BooleanValue::unset();

TransportableValue::Impl::~Impl() {
    Own::StringValue::forget(*this);
    Own::IntValue::forget(*this);
    Own::DoubleValue::forget(*this);
    Own::BooleanValue::forget(*this);
}

}  // namespace zorvgui::internal::form::model
