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

    /// Both outlive every element, however late that is released.
    static Table& table() noexcept {
        static kz::zero::NeverDestroyed<Table> const values;
        return *values;
    }
    static Type const& unset() noexcept {
        static kz::zero::NeverDestroyed<Type> const nothing;
        return *nothing;
    }

    /// The reference is good until the value changes.
    static Type const& get(Element const& owner) noexcept {
        auto const entry = table().find(keyOf(owner));
        return entry == table().end() ? unset() : entry->second;
    }

    static bool has(Element const& owner) noexcept { return table().contains(keyOf(owner)); }

    static void set(Element& owner, Type const& value, kz::zero::PropertySaver const& saver) {
        changeValue(owner, saver, get(owner), value, [&](Type&& next) { store(owner, std::move(next)); });
    }

    static void store(Element const& owner, Type&& value) {
        if (value)
            table().insert_or_assign(keyOf(owner), std::move(value));
        else
            forget(owner);
    }

    static void forget(Element const& owner) noexcept { table().erase(keyOf(owner)); }

    template <class Locator>
    struct Access final : ValueProperty<S, Type>::template ValueAccess<Locator> {
        void save(Element const& owner, SavedProperty& saved) const override {
            saved.state = std::make_unique<Saved>(owner);
        }
    };

private:
    static Key keyOf(Element const& owner) noexcept { return static_cast<Key>(&owner); }

    /// Keeps the old value in a table of its own, so that an undo can move the entry back instead of allocating one.
    class Saved final : public kz::zero::SavedState {
    public:
        explicit Saved(Element const& owner) : m_owner(owner) {
            if (has(owner)) m_entry.emplace(keyOf(owner), get(owner));
        }

        void restore() noexcept override {
            forget(m_owner);
            // Midway through an undo the table can be fuller than it ever was, and must not grow for that.
            float const usualLoad = table().max_load_factor();
            table().max_load_factor(usualLoad + static_cast<float>(table().size()));
            table().merge(m_entry);
            table().max_load_factor(usualLoad);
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
