#pragma once

#include <string>
#include <vector>

#include "zorvapp_form_datamodel/platform/framework/Value.h"

namespace kz::zero::meta {

/// Turns the values of one type into text and back.
class PropertySerializer {
public:
    virtual ~PropertySerializer() = default;

    virtual boost::optional<std::u16string> serializeOptionalValue(Value const& /*value*/) const { return boost::none; }
    virtual Value toOptionalValue(Value const& value) const { return value; }
    virtual std::u16string serializeValue(Value const& value) const = 0;
    virtual Value parseValue(std::u16string const& text, Type const& type) const = 0;
    virtual Value parseOptionalValue(std::u16string const& text, Type const& type) const = 0;
    virtual Value createEmptyOptionalValue(Type const& type) const = 0;
    virtual Value createDefaultValue(Type const& type) const = 0;
    virtual void releaseValue(Value&& /*value*/, Type const& /*type*/) const {}
    virtual Value combineAsUnmanagedSequenceValue(Type const& type, std::vector<Value> const& values) const = 0;
    virtual Value combineAsUnmanagedSetValue(Type const& type, std::vector<Value> const& values) const = 0;
};

}  // namespace kz::zero::meta
