#pragma once

#include <algorithm>
#include <any>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <memory>
#include <new>
#include <type_traits>

#include "zorvapp_form_datamodel/platform/framework/ModelElement.h"
#include "zorvapp_form_datamodel/platform/framework/SavedState.h"

namespace kz::zero {

/// Which properties of one element have changed, by property index.
class ModelElement::Impl::Changes {
public:
    /// Property indices lie below this.
    static constexpr std::size_t indexLimit = 64;

    explicit Changes(Impl const& element) noexcept : m_element(&element) {}
    Changes(Changes const&) = delete;
    virtual ~Changes() = default;

    ModelElement const& getElement() const noexcept { return m_element; }

    bool isChanged(std::size_t index) const noexcept { return index < indexLimit && (m_changed & bit(index)); }
    void setChanged(std::size_t index) noexcept { m_changed |= bit(index); }
    void clearChanged(std::size_t index) noexcept { m_changed &= ~bit(index); }
    void clearChanges() noexcept { m_changed = 0; }

    template <class Visit>
    void forEachChange(Visit visit) const {
        for (std::uint64_t rest = m_changed; rest; rest &= rest - 1) visit(std::countr_zero(rest));
    }

protected:
    static constexpr std::uint64_t bit(std::size_t index) noexcept { return std::uint64_t{1} << index; }

    Changes() noexcept = default;
    /// Starts again, for `element`; an empty handle lets go of the last one.
    void rebind(ModelElement element) noexcept {
        m_element = std::move(element);
        m_changed = 0;
    }

private:
    ModelElement m_element;
    std::uint64_t m_changed = 0;
};

/// One property in a snapshot: its plain C++ value, or the state of a store that is more than one value.
///
/// A small value that needs no destructor is kept in place, so that saving and dropping it costs next to nothing;
/// any other goes into `value`. Only the property's saver knows which type it saved.
struct SavedProperty {
    static constexpr std::size_t inPlaceSize = sizeof(void*);
    template <class T>
    static constexpr bool isInPlace = std::is_trivially_copyable_v<T> && sizeof(T) <= inPlaceSize &&
                                      alignof(T) <= alignof(void*);

    template <class T>
    void emplace(T const& saved) {
        if constexpr (isInPlace<T>)
            std::construct_at(reinterpret_cast<T*>(inPlace), saved);
        else
            value.emplace<T>(saved);
    }

    template <class T>
    T& as() noexcept {
        if constexpr (isInPlace<T>)
            return *std::launder(reinterpret_cast<T*>(inPlace));
        else
            return *std::any_cast<T>(&value);
    }

    std::any value;
    std::unique_ptr<SavedState> state;
    alignas(void*) std::byte inPlace[inPlaceSize];
};

/// How a snapshot saves, compares, restores and reports one property of an element class. Each property of each class
/// has one constant instance, which a typed setter hands to `beginChange` and the class's `copyValue` to the snapshot.
class PropertySaver {
public:
    std::size_t const index;

    virtual meta::Property const& property() const = 0;

    virtual void save(ModelElement::Impl const& owner, SavedProperty& saved) const = 0;
    virtual bool isUnchanged(ModelElement::Impl const& owner, SavedProperty& saved) const noexcept = 0;
    virtual void restore(ModelElement::Impl& owner, SavedProperty& saved) const noexcept = 0;
    virtual Value oldValue(SavedProperty& saved) const = 0;

protected:
    explicit constexpr PropertySaver(std::size_t propertyIndex) noexcept : index(propertyIndex) {}
    ~PropertySaver() = default;
};

/// The snapshot of one element in one outermost transaction: what its properties held before they first changed, and
/// its container record, under the framework's own index 0. It holds just the properties that were saved, so its cost
/// does not grow with the class.
///
/// The journal owns the snapshots and reuses them from one transaction to the next, so that a change allocates none.
class ModelElement::Impl::Storage final : public Changes {
public:
    Storage() noexcept = default;

    /// The first call wins.
    void setOldContainer(ModelElement const& container, meta::Property const& feature) noexcept {
        if (m_saved & containerBit) return;
        m_saved |= containerBit;
        m_oldContainer = container;
        m_oldContainmentFeature = feature;
    }

    /// Saves the property that `saver` serves; the framework asks once per property.
    void save(PropertySaver const& saver) {
        Entry& entry = m_first.saver ? addEntry() : m_first;
        saver.save(*getElement(), entry.saved);
        entry.saver = &saver;
    }

    /// Clears the changed bit of each property that is back at its saved value.
    void revertUnchanged(Impl const& element) noexcept {
        forEach([&](PropertySaver const& saver, SavedProperty& saved) {
            if (saver.isUnchanged(element, saved)) clearChanged(saver.index);
        });
    }

    /// What a changed property held before; "InvalidValue" for any other. A collection comes as a view of an ownerless
    /// copy, which lives as long as the snapshot.
    Value getOldValue(meta::Property const& property,
                      ReflectionPrivateTag tag = ReflectionPrivateTag::PUBLIC_ACCESS) const;

    /// Visits each changed property, in the order of the indices.
    template <class Visit>
    void forEachChangedProperty(Visit visit) const {
        forEachChange([&](std::size_t index) { visit(saverOf(index).property()); });
    }

private:
    friend Impl;
    friend Journal;

    static constexpr std::uint64_t containerBit = 1;

    struct Entry {
        PropertySaver const* saver = nullptr;  ///< null until the save has succeeded
        SavedProperty saved;
    };

    /// Apart from `save`, which most snapshots call once.
    [[gnu::noinline]] Entry& addEntry() { return m_others.emplace_front(); }
    /// Starts the snapshot of `element`.
    void bind(Impl const& element) noexcept { rebind(ModelElement(&element)); }
    /// Puts the saved values back, once, without upkeep and without allocating.
    void restore(Impl& element) noexcept {
        forEach([&](PropertySaver const& saver, SavedProperty& saved) { saver.restore(element, saved); });
    }

    /// Lets go of the element and of what was saved, so that the next transaction can take the snapshot over.
    void release() noexcept {
        rebind({});
        if (m_saved & containerBit) {
            m_oldContainer = {};
            m_oldContainmentFeature = {};
        }
        m_saved = 0;
        m_first.saver = nullptr;
        m_first.saved.value.reset();
        m_first.saved.state.reset();
        if (!m_others.empty()) m_others.clear();
    }

    /// Only for an index that has been saved.
    PropertySaver const& saverOf(std::size_t index) const noexcept {
        if (m_first.saver->index == index) return *m_first.saver;
        return *std::ranges::find(m_others, index, [](Entry const& entry) {
                    return entry.saver ? entry.saver->index : Impl::NO_INDEX;
                })->saver;
    }

    template <class Visit>
    void forEach(Visit visit) const {
        if (m_first.saver) visit(*m_first.saver, m_first.saved);
        for (Entry& entry : m_others)
            if (entry.saver) visit(*entry.saver, entry.saved);
    }

    std::uint64_t m_saved = 0;  ///< a resolved proxy is saved for the undo without counting as a change
    ModelElement m_oldContainer;
    meta::Property m_oldContainmentFeature;
    // Mutable, because the old value of a collection is made on request.
    mutable Entry m_first;  ///< most snapshots need no other
    mutable std::forward_list<Entry> m_others;
};

}  // namespace kz::zero
