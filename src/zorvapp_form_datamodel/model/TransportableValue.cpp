#include "zorvapp_form_datamodel/model/TransportableValue.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const TransportableValue::Impl::table = describeProperties();

using Values = TransportableValueProperties;

// The one definition of each sparse table, here in the library rather than in the inline code of the headers: a
// function-local static of an inline function is one object only where every compiler names it alike, and clang++ and
// g++ name one whose type holds a `std::u16string` apart.
template <Slot S, class T, class X>
auto SparseAttribute<S, T, X>::shared() noexcept -> Shared& {
    static kz::zero::NeverDestroyed<Shared> values;
    return *values;
}

template Values::StringValue::Shared& Values::StringValue::shared() noexcept;
template Values::IntValue::Shared& Values::IntValue::shared() noexcept;
template Values::DoubleValue::Shared& Values::DoubleValue::shared() noexcept;
template Values::BooleanValue::Shared& Values::BooleanValue::shared() noexcept;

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
