/*
 * Remembers the identifier of the last error reported through ryErrMsgId and raises the common
 * refusals. The identifier is stored before the throw, so it remains readable after the exception
 * has been caught.
 */
#include "zorvapp_form_datamodel/platform/host/ry/ryErrors.h"

#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"

using fl::i18n::utf8_to_ustring;
using kz::zero::reportException;

namespace {

// One per thread, so that an error on one thread does not replace what another reads. Nothing here
// clears it; the next error overwrites it.
thread_local std::string lastErrorId;

}  // namespace

void matrix::detail::do_legacy_ry_error(foundation::core::except::IMsgIDException const& error) {
    lastErrorId = error.GetID();
}

std::string const& ryLastErrorId() noexcept { return lastErrorId; }

namespace tesk {

void refuseHandle() { ryErrMsgId(messages::key_InvalidHandle()); }

void refuseValue() { reportException<kz0::messages::InvalidValue>(); }

void refuseCast(std::string_view wantedType) {
    reportException(kz0::messages::CannotCastIncompatibleTypes(std::string(wantedType)));
}

void refuseProperty(std::string_view property, std::string_view className) {
    reportException(kz0::messages::NoSuchProperty(utf8_to_ustring(property), utf8_to_ustring(className)));
}

void refuseAssignment(std::string_view property, std::string_view className) {
    // Class and property form one dotted text: "a.B" and "c" give "a.B.c".
    reportException(
        kz0::messages::CannotSetReadOnlyProperty(utf8_to_ustring(className) + u'.' + utf8_to_ustring(property)));
}

}  // namespace tesk
