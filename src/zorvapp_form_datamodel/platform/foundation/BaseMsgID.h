#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace resource_core {

/// One failure, as data: a key within a catalog, and the arguments that the catalog's text is filled with.
///
/// The arguments are never copied as variants: where the copy of a text throws, libstdc++ 12's copy of such a variant
/// resets storage that holds nothing. Each is made in its place instead, so that memory that runs out while a message
/// is made or copied raises `std::bad_alloc` and nothing else.
class BaseMsgID {
public:
    using Argument = std::variant<long, std::string, std::u16string>;

    /// Takes the arguments as they were made: a list in braces has copied each as a variant.
    BaseMsgID(std::string_view catalog, std::string_view key, std::vector<Argument> arguments = {})
        : m_arguments(std::move(arguments)), m_catalog(catalog), m_key(key) {}

    /// Each argument is of one of the kinds that an `Argument` holds.
    template <class... Arguments>
        requires(sizeof...(Arguments) > 0 &&
                 (std::constructible_from<Argument, std::in_place_type_t<Arguments>, Arguments const&> && ...))
    BaseMsgID(std::string_view catalog, std::string_view key, Arguments const&... arguments)
        : m_catalog(catalog), m_key(key) {
        m_arguments.reserve(sizeof...(Arguments));
        (add(arguments), ...);
    }

    BaseMsgID(BaseMsgID const& other);
    BaseMsgID(BaseMsgID&&) noexcept = default;
    BaseMsgID& operator=(BaseMsgID const& other);
    BaseMsgID& operator=(BaseMsgID&&) noexcept = default;
    ~BaseMsgID() = default;

    std::string const& catalog() const noexcept { return m_catalog; }
    std::string const& key() const noexcept { return m_key; }
    std::vector<Argument> const& arguments() const noexcept { return m_arguments; }

    /// The catalog's sentence with the arguments filled in, as UTF-8.
    std::string text() const;

private:
    template <class T>
    void add(T const& argument) {
        m_arguments.emplace_back(std::in_place_type<T>, argument);
    }

    std::vector<Argument> m_arguments;
    std::string m_catalog;
    std::string m_key;
};

}  // namespace resource_core
