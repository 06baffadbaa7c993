/*
 * Both conversions run one loop, which decodes a code point at a time from the source encoding and
 * encodes it into the target.
 */
#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"

#include <iterator>

#include <boost/locale/utf.hpp>

namespace fl::i18n {
namespace {

template <class To, class From>
std::basic_string<To> transcode(std::basic_string_view<From> text) {
    namespace utf = boost::locale::utf;
    constexpr utf::code_point replacement = 0xFFFD;

    std::basic_string<To> result;
    // A first guess only: the euro sign is one UTF-16 unit but three UTF-8 bytes, so the string
    // may still grow.
    result.reserve(text.size());
    for (auto position = text.begin(); position != text.end();) {
        auto const start = position;
        auto point = utf::utf_traits<From>::decode(position, text.end());
        // The bytes E2 82 41 give U+FFFD twice and then "A", since decoding resumes one unit after
        // each failed start.
        if (point == utf::illegal || point == utf::incomplete) {
            point = replacement;
            position = std::next(start);  // the units that broke the sequence may be sound themselves
        }
        utf::utf_traits<To>::encode(point, std::back_inserter(result));
    }
    return result;
}

}  // namespace

std::string ustring_to_utf8(std::u16string_view text) { return transcode<char>(text); }

std::u16string utf8_to_ustring(std::string_view text) { return transcode<char16_t>(text); }

}  // namespace fl::i18n
