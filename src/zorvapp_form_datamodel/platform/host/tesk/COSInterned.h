#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace tesk {

/// The identifier of a name: one pointer, equal exactly when the texts are. Its text lives as long as the process.
class COSInterned {
public:
    /// The identifier of the empty text.
    COSInterned() = default;

    std::string_view view() const noexcept { return m_text ? std::string_view(*m_text) : std::string_view(); }
    std::string str() const { return std::string(view()); }

    /// The order is that of addresses: good for a map, meaningless to a reader.
    friend auto operator<=>(COSInterned, COSInterned) = default;

private:
    friend COSInterned makeInternedName(std::string_view text);

    std::string const* m_text = nullptr;
};

COSInterned makeInternedName(std::string_view text);

}  // namespace tesk
