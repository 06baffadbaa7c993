#pragma once

#include <memory>

#include "zorvapp_form_datamodel/platform/host/lq/EmptyParentPackage.h"
#include "zorvapp_form_datamodel/platform/host/lq/ValueMarshaler.h"

namespace kz::zero::lq {

/// Keeps one marshaler per type. Those of the primitive types and of the utilities' value types are always there.
class EmptyParentPackage::Registrar {
public:
    /// Takes the place of an earlier one.
    static void registerTypeMarshaler(meta::Type const& type, std::unique_ptr<ValueMarshaler> marshaler);
    static void unregisterTypeMarshaler(meta::Type const& type);

    /// Valid until it is replaced or withdrawn. Raises CannotCastIncompatibleTypes for a type that has none.
    static ValueMarshaler const& getTypeMarshaler(meta::Type const& type);
};

}  // namespace kz::zero::lq
