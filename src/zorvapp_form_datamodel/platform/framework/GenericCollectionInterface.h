#pragma once

#include <vector>

#include "zorvapp_form_datamodel/platform/framework/Value.h"

namespace kz::zero {

/// The untyped face of an element collection.
///
/// A handle that tests false is passed over. An element of the wrong class is "CannotAddIncompatibleTypes" for every
/// operation that would change the collection, removal included.
class GenericCollectionInterface {
public:
    virtual ~GenericCollectionInterface() = default;

    virtual std::size_t genericSize() const = 0;
    virtual void genericAdd(ModelElement const& element) = 0;
    /// Makes `element` stand at `index`, in a collection that has positions.
    virtual void genericEnsureAt(ModelElement const& element, std::size_t /*index*/) { genericAdd(element); }
    virtual void genericRemove(ModelElement const& element) = 0;
    virtual void genericClear() = 0;
    virtual void genericBasicClear() = 0;
    virtual bool genericContains(ModelElement const& element) const = 0;

    virtual bool isSequenceInterface() const { return false; }
    virtual bool isMapInterface() const { return false; }
    virtual bool isMultimapInterface() const { return false; }
};

/// Positions count from 0 and include the slots that hold proxies. One out of range is "InvalidValue".
class GenericSequenceInterface : public GenericCollectionInterface {
public:
    bool isSequenceInterface() const final { return true; }

    virtual ModelElement genericAt(std::size_t index) = 0;
    virtual void genericInsert(ModelElement const& element, std::size_t index) = 0;
    virtual void genericReplace(ModelElement const& element, std::size_t index) = 0;
    virtual void genericRemoveAt(std::size_t index) = 0;
    /// -1 when no slot holds the element.
    virtual int genericIndexOf(ModelElement const& element) = 0;
};

class GenericMapInterface : public GenericCollectionInterface {
public:
    bool isMapInterface() const final { return true; }

    /// An empty handle when nothing is filed under the key.
    virtual ModelElement genericGet(Value const& key) const = 0;
    virtual meta::Type getQualifierType() const = 0;
    virtual std::vector<Value> genericKeys() const = 0;
};

}  // namespace kz::zero
