#pragma once

#include <string>

#include <gtest/gtest.h>

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"

namespace test {

/// What `action` raises, as "Key" or "Key(first, second)"; "nothing" when it returns.
template <class Action>
std::string raisedBy(Action&& action) {
    try {
        action();
        return "nothing";
    } catch (foundation::core::except::IMsgIDException const& error) {
        auto const& message = error.GetBaseMsgIDObj();
        std::string arguments;
        for (auto const& argument : message.arguments()) {
            auto const* wide = std::get_if<std::u16string>(&argument);
            arguments += arguments.empty() ? "(" : ", ";
            arguments += wide ? fl::i18n::ustring_to_utf8(*wide) : std::get<std::string>(argument);
        }
        return message.key() + (arguments.empty() ? "" : arguments + ")");
    }
}

/// The key of a text that `raisedBy` gave, unless `expected` asks for the arguments too.
inline std::string comparable(std::string const& raised, std::string const& expected) {
    return expected.ends_with(')') ? raised : raised.substr(0, raised.find('('));
}

}  // namespace test

/// Expects the statement to raise the given message: a key, with or without its arguments.
#define EXPECT_RAISES(expected, ...) \
    EXPECT_EQ(::test::comparable(::test::raisedBy([&] { (void)(__VA_ARGS__); }), expected), expected)
