/*
 * Converts numbers to text and back by looking up literals in the `Enum` handle. Each `read` hands
 * what it found to `valueOf`, where an empty handle becomes an exception, while the writers of
 * names and public identifiers turn an empty handle into an empty text.
 */
#include "zorvapp_form_datamodel/values/EnumTextForms.h"

#include <boost/lexical_cast.hpp>

#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Enum.h"

namespace kz::zero::meta::text_form {
namespace {

std::int32_t valueOf(EnumLiteral const& found) {
    if (!found) throw boost::bad_lexical_cast();
    return found->getValue();
}

}  // namespace

std::u16string Name::write(Enum const& enumeration, std::int32_t value) {
    EnumLiteral const literal = enumeration->findLiteralByValue(value);
    return literal ? literal->getName() : u"";
}

std::int32_t Name::read(Enum const& enumeration, std::u16string const& text) {
    return valueOf(enumeration->findLiteral(text));
}

std::u16string Number::write(Enum const&, std::int32_t value) {
    // No lookup here: 7 becomes "7" whether or not a literal has it.
    return fl::i18n::utf8_to_ustring(boost::lexical_cast<std::string>(value));
}

std::int32_t Number::read(Enum const& enumeration, std::u16string const& text) {
    // Two failures share one exception type: "abc" fails in the cast, a well-formed number without
    // a literal in `valueOf`.
    return valueOf(enumeration->findLiteralByValue(boost::lexical_cast<int>(fl::i18n::ustring_to_utf8(text))));
}

std::u16string PublicId::write(Enum const& enumeration, std::int32_t value) {
    EnumLiteral const literal = enumeration->findLiteralByValue(value);
    return literal ? literal->getPublicId() : u"";
}

std::int32_t PublicId::read(Enum const& enumeration, std::u16string const& text) {
    return valueOf(enumeration->findLiteralByPublicId(text));
}

}  // namespace kz::zero::meta::text_form
