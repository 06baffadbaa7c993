#pragma once

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"

namespace matrix::detail {

/// Tells the host of an error that is about to be thrown, so that it knows even if the library catches it again.
void do_legacy_ry_error(foundation::core::except::IMsgIDException const& error);

}  // namespace matrix::detail

/// The identifier of the error that this thread last reported to the host; empty if there was none.
std::string const& ryLastErrorId() noexcept;

/// Reports `message` to the host, then throws it.
template <class M>
[[noreturn]] void ryErrMsgId(M const& message) {
    foundation::core::except::Exception<M> const error(message);
    matrix::detail::do_legacy_ry_error(error);
    error.rethrow();
}

namespace tesk {

namespace messages = component_TARNEX::catalog_class;

/// InvalidHandle: a scripting object stands for nothing, or for something that has been destroyed.
[[noreturn]] void refuseHandle();

/// InvalidValue: an argument is missing or makes no sense.
[[noreturn]] void refuseValue();

/// CannotCastIncompatibleTypes: an array is not of the type that is wanted, and does not convert to it.
[[noreturn]] void refuseCast(std::string_view wantedType);

/// NoSuchProperty.
[[noreturn]] void refuseProperty(std::string_view property, std::string_view className);

/// CannotSetReadOnlyProperty.
[[noreturn]] void refuseAssignment(std::string_view property, std::string_view className);

}  // namespace tesk
