/*
 * Looks up each text among the literals of one enumeration and builds an enumerator array from
 * their values, in the order of the parts; a single part that is no text or matches no literal
 * makes the whole conversion give nothing.
 */
#include "zorvapp_form_datamodel/platform/host/lq/FromAnyAsStringTypeConverter.h"

#include "zorvapp_form_datamodel/platform/framework/meta/Enum.h"
#include "zorvapp_form_datamodel/platform/host/tesk/ObjectArrays.h"

namespace kz::zero::lq {

std::optional<ryArray> FromAnyAsStringTypeConverter::convert(ryArray const& array) const {
    std::vector<std::int32_t> values;
    for (ryArray const& part : rySplit(array)) {
        std::u16string const* const text = ryGetText(part);
        if (!text) return std::nullopt;

        // The name goes first, so it wins where a text is the name of one literal and the public
        // identifier of another.
        meta::EnumLiteral literal = m_enumeration->findLiteral(*text);
        if (!literal) literal = m_enumeration->findLiteralByPublicId(*text);
        if (!literal) return std::nullopt;
        values.push_back(literal->getValue());
    }
    return omCreateBuiltinBasedArrayFromUnderlyingArray(tesk::makeInternedName(m_enumeration->getDottedName()),
                                                        std::move(values));
}

}  // namespace kz::zero::lq
