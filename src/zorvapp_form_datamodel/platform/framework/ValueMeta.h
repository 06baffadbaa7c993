#pragma once

#include <cstdint>

#include "zorvapp_form_datamodel/platform/framework/meta/Handles.h"

namespace kz::zero {

/// The multiplicity of a value or a property.
enum class ValueFlags : std::int32_t { Optional = 0, Single = 1, Sequence = 2, Set = 3, Map = 6 };

/// What a `Value` says about its payload.
struct ValueMeta {
    ValueMeta() = default;
    ValueMeta(meta::Type const& valueType, ValueFlags multiplicity) noexcept : type(valueType), kind(multiplicity) {}
    /// Describes the values of a property.
    explicit ValueMeta(meta::Property const& described);

    void setUnmanaged() noexcept { managed = false; }

    meta::Type type;
    meta::Type secondType;  ///< the type of a map's keys
    meta::Property property;
    ValueFlags kind = ValueFlags::Optional;
    bool reflective = false;  ///< the payload is a `ReflectiveDataType`, not the native value
    bool managed = true;      ///< false for a free-standing container, which no model manages
};

}  // namespace kz::zero
