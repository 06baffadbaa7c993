#pragma once

#include "zorvapp_form_datamodel/platform/foundation/BaseMsgID.h"

/// One class per key, so that a handler can catch exactly the failure that it expects.
namespace kz0::messages {

inline constexpr std::string_view catalogId = "kz0:messages";

struct CannotModifyProxy : resource_core::BaseMsgID {
    CannotModifyProxy() : BaseMsgID(catalogId, "CannotModifyProxy") {}
};

struct CannotCastIncompatibleTypes : resource_core::BaseMsgID {
    explicit CannotCastIncompatibleTypes(std::u16string const& offeredType)
        : BaseMsgID(catalogId, "CannotCastIncompatibleTypes", offeredType) {}
    explicit CannotCastIncompatibleTypes(std::string const& scriptingClass)
        : BaseMsgID(catalogId, "CannotCastIncompatibleTypes", scriptingClass) {}
};

struct CannotAddIncompatibleTypes : resource_core::BaseMsgID {
    CannotAddIncompatibleTypes(std::u16string const& offeredClass, std::u16string const& expectedClass)
        : BaseMsgID(catalogId, "CannotAddIncompatibleTypes", offeredClass, expectedClass) {}
};

struct CannotAddNonExistentObject : resource_core::BaseMsgID {
    CannotAddNonExistentObject() : BaseMsgID(catalogId, "CannotAddNonExistentObject") {}
};

struct CannotAddSecondObject : resource_core::BaseMsgID {
    CannotAddSecondObject() : BaseMsgID(catalogId, "CannotAddSecondObject") {}
};

struct CannotAddIncompatibleObjectSubset : resource_core::BaseMsgID {
    CannotAddIncompatibleObjectSubset() : BaseMsgID(catalogId, "CannotAddIncompatibleObjectSubset") {}
};

struct CannotCreateCrossModelAssociation : resource_core::BaseMsgID {
    CannotCreateCrossModelAssociation() : BaseMsgID(catalogId, "CannotCreateCrossModelAssociation") {}
};

struct CannotCreateWithoutModel : resource_core::BaseMsgID {
    CannotCreateWithoutModel() : BaseMsgID(catalogId, "CannotCreateWithoutModel") {}
};

struct CannotSetReadOnlyProperty : resource_core::BaseMsgID {
    explicit CannotSetReadOnlyProperty(std::u16string const& property)
        : BaseMsgID(catalogId, "CannotSetReadOnlyProperty", property) {}
};

struct InvalidValue : resource_core::BaseMsgID {
    InvalidValue() : BaseMsgID(catalogId, "InvalidValue") {}
};

struct NoSuchProperty : resource_core::BaseMsgID {
    NoSuchProperty(std::u16string const& property, std::u16string const& type)
        : BaseMsgID(catalogId, "NoSuchProperty", property, type) {}
};

struct UniquenessConstraint : resource_core::BaseMsgID {
    UniquenessConstraint() : BaseMsgID(catalogId, "UniquenessConstraint") {}
};

/// Raised by the framework alone: a transaction was to commit while one opened within it was still open. Nothing has
/// changed, and the transaction stays open.
struct TransactionOutOfOrder : resource_core::BaseMsgID {
    TransactionOutOfOrder() : BaseMsgID(catalogId, "TransactionOutOfOrder") {}
};

/// Raised by the framework alone: a commit found that a transaction within it had been abandoned half-way.
struct TransactionUndone : resource_core::BaseMsgID {
    TransactionUndone() : BaseMsgID(catalogId, "TransactionUndone") {}
};

}  // namespace kz0::messages

namespace component_TARNEX::catalog_class {

inline constexpr std::string_view catalogId = "TARNEX:class";

struct key_InvalidHandle : resource_core::BaseMsgID {
    key_InvalidHandle() : BaseMsgID(catalogId, "InvalidHandle") {}
};

// The rest is raised by the scripting host alone.

struct key_CannotLoadLibrary : resource_core::BaseMsgID {
    explicit key_CannotLoadLibrary(std::string const& reason) : BaseMsgID(catalogId, "CannotLoadLibrary", reason) {}
};

struct key_NoConstructor : resource_core::BaseMsgID {
    explicit key_NoConstructor(std::string const& type) : BaseMsgID(catalogId, "NoConstructor", type) {}
};

struct key_NoSuchClass : resource_core::BaseMsgID {
    explicit key_NoSuchClass(std::string const& name) : BaseMsgID(catalogId, "NoSuchClass", name) {}
};

struct key_NoSuchMethod : resource_core::BaseMsgID {
    key_NoSuchMethod(std::string const& method, std::string const& type)
        : BaseMsgID(catalogId, "NoSuchMethod", method, type) {}
};

}  // namespace component_TARNEX::catalog_class
