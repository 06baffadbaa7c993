#pragma once

#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"

namespace kz::zero::lq {

/// Adds the classes through which scripts read and change the collections of an element. Positions count from 0.
///
///     Set, PrimitiveSet             size(), at(position), add(item), remove(item), clear()
///     Sequence, PrimitiveSequence   these, and insert(item, position)
///     Map                           these, and getByKey(key), which gives the empty array for a free key
void addCollectionClasses(tesk::COSPackage& package);

}  // namespace kz::zero::lq
