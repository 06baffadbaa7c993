/*
 * Implements what does not depend on the kind of collection, over a store chosen by the container
 * type. Reads go through `values()`, and replacing the whole contents goes through `replaceAll`,
 * which wraps the edit in `change`. `save` opens a record on the same store, from which the
 * contents can be restored or copied later.
 */
#pragma once

#include "zorvapp_form_datamodel/platform/framework/AbstractPrimitiveCollection.h"
#include "zorvapp_form_datamodel/platform/framework/RecordedTable.h"
#include "zorvapp_form_datamodel/platform/framework/RecordedVector.h"

namespace kz::zero {

/// What a sequence and a set of values have in common. `Container` is `std::vector<T>` or `std::set<T>`.
template <class T, class Container>
class PrimitiveCollection : public AbstractPrimitiveCollection {
public:
    Container const& values() const noexcept { return m_values.items(); }

    meta::Type getCollectionType() const final { return typeOf<T>(); }
    bool empty() const final { return values().empty(); }
    std::size_t size() const final { return values().size(); }

    std::vector<Value> getAllValues() const final {
        std::vector<Value> all;
        // Without a type no `Value` can be made, so the result is then empty even if the
        // collection is not.
        if (meta::Type const type = getCollectionType()) {
            all.reserve(size());
            for (T const& value : values()) all.push_back(Value::createValue(type, value));
        }
        return all;
    }

    void clear() final { replaceAll({}); }
    /// A verbatim copy: uniqueness is not applied.
    void copyValues(PrimitiveCollection const& other) { replaceAll(other.values()); }
    void copyContents(AbstractOwnedCollection const& other) final {
        copyValues(asSameKind<PrimitiveCollection>(other));
    }

    std::unique_ptr<SavedState> save() final { return std::make_unique<Saved>(*this); }

protected:
    using Store =
        std::conditional_t<std::is_same_v<Container, std::vector<T>>, RecordedVector<T>, RecordedTable<Container>>;

    using AbstractPrimitiveCollection::AbstractPrimitiveCollection;

    /// An empty, ownerless collection with the settings of this one.
    virtual std::unique_ptr<PrimitiveCollection> createEmptyCopy() const = 0;

    Store m_values;

private:
    class Saved final : public SavedContents {
    public:
        explicit Saved(PrimitiveCollection& live) : m_live(live), m_record(live.m_values) {}

        void restore() noexcept override { m_record.restore(); }
        // Goes by sizes, not by values: a live collection with one value gives false, even if it
        // held that same value when saved.
        bool isUnchanged() const noexcept override { return m_record.size() == 0 && m_live.empty(); }

    private:
        std::unique_ptr<AbstractOwnedCollection> createCopy() const override {
            auto copy = m_live.createEmptyCopy();
            // Filled from the record, not from the live contents, and directly in the store,
            // without `change`.
            copy->m_values.replaceAll(m_record.contents());
            return copy;
        }

        // A reference, so the collection must outlive its saved state.
        PrimitiveCollection& m_live;
        typename Store::Record m_record;
    };

    // Taken by value: the new contents are complete before the store is touched, also when a
    // collection is copied onto itself.
    void replaceAll(Container replacement) {
        change([&] { m_values.replaceAll(std::move(replacement)); });
    }
};

}  // namespace kz::zero
