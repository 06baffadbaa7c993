#pragma once

#include <bit>
#include <cstdint>

#include "zorvapp_form_datamodel/platform/framework/ModelElement.h"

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

private:
    ModelElement m_element;
    std::uint64_t m_changed = 0;
};

/// The snapshot of one element in one outermost transaction: what its properties held before they first changed.
///
/// This base keeps the container record, under the framework's own index 0.
class ModelElement::Impl::Storage : public Changes {
public:
    using Changes::Changes;

    /// The first call wins.
    void setOldContainer(ModelElement const& container, meta::Property const& feature) noexcept {
        if (m_saved & containerBit) return;
        m_saved |= containerBit;
        m_oldContainer = container;
        m_oldContainmentFeature = feature;
    }

    /// Clears the changed bit of each property that is back at its saved value.
    virtual void revertUnchanged(Impl* /*element*/) noexcept {}

    /// What a changed property held before; "InvalidValue" for any other. A collection comes as a view of an ownerless
    /// copy, which lives as long as the snapshot.
    virtual Value getOldValue(meta::Property const& property,
                              ReflectionPrivateTag tag = ReflectionPrivateTag::PUBLIC_ACCESS) const;

private:
    friend Impl;

    static constexpr std::uint64_t containerBit = 1;

    std::uint64_t m_saved = 0;  ///< a resolved proxy is saved for the undo without counting as a change
    ModelElement m_oldContainer;
    meta::Property m_oldContainmentFeature;
};

}  // namespace kz::zero
