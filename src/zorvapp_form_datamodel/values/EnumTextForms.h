#pragma once

#include <cstdint>
#include <string>

#include "zorvapp_form_datamodel/platform/framework/meta/Handles.h"

/// The three ways to write an enumeration value. Any value can be written, but only that of a literal is read back:
/// every other text throws `boost::bad_lexical_cast`.
namespace kz::zero::meta::text_form {

/// The literal's name; the empty text for a value that has no literal.
struct Name {
    static std::u16string write(Enum const& enumeration, std::int32_t value);
    static std::int32_t read(Enum const& enumeration, std::u16string const& text);
};

/// The value in decimal.
struct Number {
    static std::u16string write(Enum const& enumeration, std::int32_t value);
    static std::int32_t read(Enum const& enumeration, std::u16string const& text);
};

/// As `Name`, with the literal's public identifier where it has one.
struct PublicId {
    static std::u16string write(Enum const& enumeration, std::int32_t value);
    static std::int32_t read(Enum const& enumeration, std::u16string const& text);
};

}  // namespace kz::zero::meta::text_form
