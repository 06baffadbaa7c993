#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace resource_core {

/// One failure, as data: a key within a catalog, and the arguments that the catalog's text is filled with.
class BaseMsgID {
public:
    using Argument = std::variant<long, std::string, std::u16string>;

    BaseMsgID(std::string_view catalog, std::string_view key, std::vector<Argument> arguments = {})
        : m_arguments(std::move(arguments)), m_catalog(catalog), m_key(key) {}

    std::string const& catalog() const noexcept { return m_catalog; }
    std::string const& key() const noexcept { return m_key; }
    std::vector<Argument> const& arguments() const noexcept { return m_arguments; }

    /// The catalog's sentence with the arguments filled in, as UTF-8.
    std::string text() const;

private:
    std::vector<Argument> m_arguments;
    std::string m_catalog;
    std::string m_key;
};

}  // namespace resource_core
