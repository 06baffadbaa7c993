#pragma once

#include <unordered_map>

#include "zorvapp_form_datamodel/model/pattern/Attribute.h"

namespace zorvgui::internal::form::model {

/// An optional value that costs an element nothing while it is unset: the values of all elements stand
/// in one table, keyed by the element's address.
///
/// The table is shared by all models and is not locked, so it serves one thread at a time. Its keys are elements of
/// class `X`, which must call `forget` from their destructor.
template <Slot S, class T, class X>
class SparseAttribute : public ValueProperty<S, boost::optional<T>> {
public:
    using Type = boost::optional<T>;
    using Key = typename X::Impl const*;
    using Table = std::unordered_map<Key, Type>;

    /// The table, and what a getter gives for an element that has no entry. Both outlive every element, however late
    /// that is released.
    struct Shared {
        Table table;
        Type const unset;
    };

    /// Only declared here: the library defines it once for each sparse property, in the source file of `X`, so that a
    /// program reaches the very objects that the library does, whichever compiler built either. Each function below
    /// calls it at most once.
    static Shared& shared() noexcept;

    static Table& table() noexcept { return shared().table; }
    static Type const& unset() noexcept { return shared().unset; }

    /// The reference is good until the value changes.
    static Type const& get(Element const& owner) noexcept { return find(shared(), owner); }

    static bool has(Element const& owner) noexcept { return table().contains(keyOf(owner)); }

    static void set(Element& owner, Type const& value, kz::zero::PropertySaver const& saver) {
        Shared& values = shared();
        changeValue(owner, saver, find(values, owner), value,
                    [&](Type&& next) { store(values.table, owner, std::move(next)); });
    }

    static void store(Element const& owner, Type&& value) { store(table(), owner, std::move(value)); }

    static void forget(Element const& owner) noexcept { table().erase(keyOf(owner)); }

    template <class Locator>
    struct Access final : ValueProperty<S, Type>::template ValueAccess<Locator> {
        void save(Element const& owner, SavedProperty& saved) const override {
            saved.state = std::make_unique<Saved>(owner);
        }
    };

private:
    static Key keyOf(Element const& owner) noexcept { return static_cast<Key>(&owner); }

    static Type const& find(Shared const& values, Element const& owner) noexcept {
        auto const entry = values.table.find(keyOf(owner));
        return entry == values.table.end() ? values.unset : entry->second;
    }

    static void store(Table& table, Element const& owner, Type&& value) {
        if (value)
            table.insert_or_assign(keyOf(owner), std::move(value));
        else
            table.erase(keyOf(owner));
    }

    /// Keeps the old value in a table of its own, so that an undo can move the entry back instead of allocating one.
    class Saved final : public kz::zero::SavedState {
    public:
        explicit Saved(Element const& owner) : m_owner(owner) {
            Table const& values = table();
            if (auto const entry = values.find(keyOf(owner)); entry != values.end()) m_entry.emplace(*entry);
        }

        void restore() noexcept override {
            Table& values = table();
            values.erase(keyOf(m_owner));
            // Midway through an undo the table can be fuller than it ever was, and must not grow for that.
            float const usualLoad = values.max_load_factor();
            values.max_load_factor(usualLoad + static_cast<float>(values.size()));
            values.merge(m_entry);
            values.max_load_factor(usualLoad);
        }

        bool isUnchanged() const noexcept override { return old() == get(m_owner); }
        Value getOldValue() override { return SparseAttribute::toValue(old()); }

    private:
        Type const& old() const noexcept { return m_entry.empty() ? unset() : m_entry.begin()->second; }

        Element const& m_owner;
        Table m_entry;
    };
};

}  // namespace zorvgui::internal::form::model
