#include "zorvapp_form_datamodel/platform/foundation/Exception.h"

#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"

namespace foundation::core::except {

IException::~IException() = default;

std::u16string IException::ToUstringImpl() const { return convert_str(std::string(what())); }

std::string IException::convert_str(std::u16string const& text) const { return fl::i18n::ustring_to_utf8(text); }

std::u16string IException::convert_str(std::string const& text) const { return fl::i18n::utf8_to_ustring(text); }

std::string IMsgIDException::get_error_id(resource_core::BaseMsgID const& message) {
    return message.catalog() + ':' + message.key();
}

}  // namespace foundation::core::except
