#pragma once

#include <string>
#include <string_view>

/// Conversion between UTF-16 and UTF-8. Whatever is not well formed becomes U+FFFD.
namespace fl::i18n {

std::string ustring_to_utf8(std::u16string_view text);
std::u16string utf8_to_ustring(std::string_view text);

}  // namespace fl::i18n
