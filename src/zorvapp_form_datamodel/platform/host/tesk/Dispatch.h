#pragma once

#include "zorvapp_form_datamodel/platform/host/ry/ryArray.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClient.h"

// What an interpreter asks of the class-object system. Of a longer array, the first object is the one meant.

ryArray omConstructObjectWithClient(tesk::COSInterned className, std::span<ryArray const> arguments,
                                    tesk::COSClient const& client);

ryArray omGetProperty(ryArray const& self, std::string_view name);

/// Converts the value to the property's declared type first. Where `self` shares an object of a value class with
/// other arrays, it gets one of its own.
void omSetProperty(ryArray& self, std::string_view name, ryArray const& value);

/// A method without a result gives the empty array.
ryArray omCallMethod(ryArray const& self, std::string_view name, std::span<ryArray const> arguments,
                     tesk::COSClient const& client);

/// Calls a method through its class: an instance method finds its object among the arguments.
ryArray omCallMethod(tesk::COSClass const& type, std::string_view name, std::span<ryArray const> arguments,
                     tesk::COSClient const& client);
