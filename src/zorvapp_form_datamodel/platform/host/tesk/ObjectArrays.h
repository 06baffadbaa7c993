#pragma once

#include "zorvapp_form_datamodel/platform/host/ry/ryArray.h"

// The arrays whose class is a scripting class: rows of scripting objects, and rows of enumerators over "int32".

/// The scripting class that the array is typed with, or null if it has none or the class is not registered. A row
/// whose first object is null stands for nothing: InvalidHandle.
tesk::COSClass const* omGetClass(ryArray const& array);

/// Whether the array's class is `className` or a subclass of it. InvalidHandle as for `omGetClass`.
bool ryIsA(ryArray const& array, tesk::COSInterned className);

/// Null if the array holds no scripting object at this position.
tesk::COSInterfacePtr omGetArrayElement(ryArray const& array, std::size_t index);

/// The program object behind the first element, if that is an instance of `className`; else null. InvalidHandle as for
/// `omGetClass`.
void* omGetBoundObject(ryArray const& array, tesk::COSInterned className);

/// The array of one object; InvalidHandle for null.
ryArray omCreateArray(tesk::COSInterfacePtr object);

ryArray omCreateTESKEmpty(tesk::COSInterned className);

/// Enumerators of a registered class; the values need not be those of its members.
ryArray omCreateBuiltinBasedArrayFromUnderlyingArray(tesk::COSInterned className, std::vector<std::int32_t> values);

/// The integers behind an array of the enumeration `className`; none for any other array.
std::span<std::int32_t const> omGetUnderlyingArray(ryArray const& array, tesk::COSInterned className);
