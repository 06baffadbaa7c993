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
    /// Allocates nothing, so that a library may withdraw its marshalers when memory has run out.
    static void unregisterTypeMarshaler(meta::Type const& type) noexcept;

    /// Valid until it is replaced or withdrawn. Raises CannotCastIncompatibleTypes for a type that has none. A type
    /// whose marshaler would come with the scripting class of its dotted name, which waits for its first need, brings
    /// that class first: so does the library that could not register its marshalers while it loaded.
    static ValueMarshaler const& getTypeMarshaler(meta::Type const& type);

    /// The same, or null, and brings nothing.
    static ValueMarshaler const* findTypeMarshaler(meta::Type const& type);
};

}  // namespace kz::zero::lq
