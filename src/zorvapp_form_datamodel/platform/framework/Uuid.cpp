/*
 * Makes random UUIDs and converts them to and from their 36-character text; parseUuid reads back
 * what formatUuid writes, and takes upper-case digits as well.
 */
#include "zorvapp_form_datamodel/platform/framework/Uuid.h"

#include <charconv>
#include <random>

#include <boost/uuid/uuid_io.hpp>

namespace kz::zero {

boost::uuids::uuid generateUuid() {
    thread_local std::mt19937_64 random = [] {
        std::random_device entropy;
        std::seed_seq seed{entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy()};
        return std::mt19937_64(seed);
    }();

    std::uint64_t const halves[] = {random(), random()};
    boost::uuids::uuid uuid;
    std::memcpy(uuid.begin(), halves, sizeof halves);
    uuid.data[6] = (uuid.data[6] & 0x0F) | 0x40;  // version: random
    uuid.data[8] = (uuid.data[8] & 0x3F) | 0x80;  // variant: RFC 4122
    return uuid;
}

std::string formatUuid(boost::uuids::uuid const& uuid) { return boost::uuids::to_string(uuid); }

std::optional<boost::uuids::uuid> parseUuid(std::string_view text) {
    // Sixteen bytes of two digits and four dashes make 32 + 4 = 36, so this check keeps every read
    // below inside the text.
    if (text.size() != 36) return std::nullopt;

    boost::uuids::uuid uuid;
    std::size_t position = 0;
    for (std::uint8_t& byte : uuid) {
        bool const startsGroup = position == 8 || position == 13 || position == 18 || position == 23;
        if (startsGroup && text[position++] != '-') return std::nullopt;
        char const* const digits = text.data() + position;
        // A lone digit satisfies from_chars too: for "4g" it stops after the 4, one short of
        // digits + 2, and the text is refused.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
        position += 2;
    }
    return uuid;
}

}  // namespace kz::zero
