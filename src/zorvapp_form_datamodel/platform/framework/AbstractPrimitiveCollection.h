#pragma once

#include <vector>

#include "zorvapp_form_datamodel/platform/framework/AbstractOwnedCollection.h"

namespace kz::zero {

class GenericPrimitiveInterface {
public:
    virtual ~GenericPrimitiveInterface() = default;
};

/// Positions count from 0. One out of range is "InvalidValue".
class GenericPrimitiveSequenceInterface : public GenericPrimitiveInterface {
public:
    virtual Value genericAt(std::size_t index) const = 0;
    virtual void genericInsert(Value const& value, std::size_t index) = 0;
    virtual void genericReplace(Value const& value, std::size_t index) = 0;
    virtual void genericRemoveAt(std::size_t index) = 0;
    /// -1 when the sequence does not hold the value.
    virtual int genericIndexOf(Value const& value) const = 0;
};

/// A collection of values that are not elements, as the framework sees it.
class AbstractPrimitiveCollection : public AbstractOwnedCollection {
public:
    enum class Kind { Set = 0, Sequence = 1 };

    void assign(Value const& contents) final;

    virtual void clear() = 0;
    virtual std::size_t size() const = 0;
    virtual std::vector<Value> getAllValues() const = 0;
    virtual void genericAdd(Value const& value) = 0;
    virtual void genericRemove(Value const& value) = 0;
    /// A `GenericPrimitiveSequenceInterface` for a sequence, null for a set.
    virtual GenericPrimitiveInterface* getGenericInterface() const { return nullptr; }
    virtual Kind getKind() const = 0;

protected:
    using AbstractOwnedCollection::AbstractOwnedCollection;
};

}  // namespace kz::zero
