#pragma once

#include "zorvapp_form_datamodel/model/pattern/PropertyAccess.h"
#include "zorvapp_form_datamodel/platform/framework/AbstractOwnedCollection.h"

namespace zorvgui::internal::form::model {

/// The untyped operations of a many-valued property.
class CollectionAccess : public PropertyAccess {
public:
    bool has(Element const& owner) const final;
    Value get(Element const& owner, AccessTag tag) const final;
    void set(Element& owner, Value const& value, AccessTag tag) const final;
    void save(Element const& owner, SavedProperty& saved) const final;

    void inverseAdd(Element& owner, ModelElement const& other) const final;
    void inverseRemove(Element& owner, ModelElement const& other) const final;
    bool containsProxyTo(Element const& owner, ModelElement const& other) const final;
    void destroyContents(Element& owner) const final;
    void disassociate(Element& owner) const final;

    Value normalize(Value const& value) const final;
    void initialize(Element& owner, Value const& value) const final;
    void adopt(Element& owner, ModelElement const& child) const final;

protected:
    using PropertyAccess::PropertyAccess;
    ~CollectionAccess() = default;

private:
    /// Null while nobody has asked for the collection.
    virtual kz::zero::AbstractOwnedCollection* existing(Element const& owner) const noexcept = 0;

    /// Lists and maps store elements; value lists and derived views do not.
    bool storesElements() const noexcept { return intake == Intake::Children; }
    kz::zero::ReferenceCollection& references(Element const& owner) const;
};

/// The storage of a many-valued property. The collection is made on first use, by `Kind::create`: most stay empty.
template <class Kind, Slot S, class C, PropertyAccess::Intake Taken>
class CollectionProperty : public PropertyFacts<S> {
public:
    using Collection = C;

    bool has(Element const&) const { return m_collection && !m_collection->empty(); }
    C* get(Element const& owner) { return &obtain(owner); }

    template <class Locator>
    struct Access final : CollectionAccess {
        constexpr Access() : CollectionAccess(PropertyFacts<S>(), Taken) {}

        C* collection(Element const& owner) const override { return &Locator::of(owner).obtain(owner); }
        C* existing(Element const& owner) const noexcept override { return Locator::of(owner).m_collection.get(); }

        void reserve([[maybe_unused]] Element& owner, [[maybe_unused]] std::size_t children) const override {
            if constexpr (requires(C & sequence) { sequence.reserve(children); }) collection(owner)->reserve(children);
        }

        void checkNewChildren([[maybe_unused]] Element const* owner,
                              [[maybe_unused]] std::span<ModelElement::Builder const* const> children) const override {
            if constexpr (requires { Kind::checkNewChildren(static_cast<C const*>(nullptr), children); })
                Kind::checkNewChildren(owner ? existing(*owner) : nullptr, children);
        }
    };

protected:
    C& obtain(Element const& owner) {
        if (!m_collection) {
            meta::Property const& property = this->property();
            m_collection = Kind::create({ModelElement::CollectionPrivateTag::Member, const_cast<Element*>(&owner),
                                         property, property->getOpposite()});
        }
        return *m_collection;
    }

private:
    std::unique_ptr<C> m_collection;
};

}  // namespace zorvgui::internal::form::model
