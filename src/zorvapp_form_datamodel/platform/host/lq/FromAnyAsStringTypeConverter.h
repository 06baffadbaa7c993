#pragma once

#include "zorvapp_form_datamodel/platform/framework/meta/Handles.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSTypeRepository.h"

namespace kz::zero::lq {

/// Turns a text, "string" objects or a cell array of either into enumerators. Each text must be exactly the name or
/// the public identifier of a literal.
class FromAnyAsStringTypeConverter final : public tesk::COSConversion {
public:
    explicit FromAnyAsStringTypeConverter(meta::Enum enumeration) noexcept : m_enumeration(std::move(enumeration)) {}

    std::optional<ryArray> convert(ryArray const& array) const override;

private:
    meta::Enum m_enumeration;
};

}  // namespace kz::zero::lq
