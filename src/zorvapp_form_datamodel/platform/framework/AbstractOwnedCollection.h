#pragma once

#include <memory>
#include <optional>

#include "zorvapp_form_datamodel/platform/framework/ModelElement.h"
#include "zorvapp_form_datamodel/platform/framework/SavedState.h"

namespace kz::zero {

/// The base of every collection: the value of one many-valued property of one owner.
///
/// A collection without an owner, such as the copy that `getOldValue` hands out, records nothing and does no upkeep.
class AbstractOwnedCollection {
public:
    /// What a collection is made for. Each part may be missing.
    struct Place {
        /// The place that a collection factory makes one for. It has no opposite end, and needs a property.
        static Place attachedTo(ModelElement const& owner, meta::Property const& property) {
            require(static_cast<bool>(property));
            return {.owner = owner.get(), .property = property};
        }

        ModelElement::CollectionPrivateTag tag = ModelElement::CollectionPrivateTag::Attached;
        ModelElement::Impl* owner = nullptr;
        meta::Property property = {};
        meta::Property opposite = {};
    };

    /// Brackets one change: it joins the open transaction of the owner's model, or opens one.
    class [[nodiscard]] Operation {
    public:
        explicit Operation(AbstractOwnedCollection const& collection) {
            if (collection.m_owner) m_transaction.emplace(collection.m_owner->beginTransaction());
        }

        void commit() {
            if (m_transaction) m_transaction->commit();
        }

    private:
        std::optional<Transaction> m_transaction;
    };

    AbstractOwnedCollection(AbstractOwnedCollection const&) = delete;
    AbstractOwnedCollection& operator=(AbstractOwnedCollection const&) = delete;
    virtual ~AbstractOwnedCollection();

    virtual meta::Type getCollectionType() const = 0;
    virtual bool empty() const = 0;
    /// Copies another collection of the same kind, verbatim and without upkeep; any other kind is "InvalidValue".
    virtual void copyContents(AbstractOwnedCollection const& other) = 0;
    /// Replaces the contents with those of a collection value, as one change with upkeep.
    virtual void assign(Value const& contents) = 0;
    virtual std::unique_ptr<SavedState> save() = 0;

    ModelElement::Impl* getOwner() const noexcept { return m_owner; }
    meta::Property const& getCollectionProperty() const noexcept { return m_property; }
    meta::Property const& getOppositeProperty() const noexcept { return m_opposite; }

    /// A value that views this collection.
    Value asValue();

    /// Call before each change: saves the collection and has the change reported. Refuses a proxy or invalid owner.
    void modifying();

protected:
    /// A saved state whose old value is an ownerless collection, made when somebody first asks for it.
    class SavedContents : public SavedState {
    public:
        // Destroying the copy needs the whole of the outer class, which is not complete yet here.
        ~SavedContents() override;

        Value getOldValue() final;

    private:
        virtual std::unique_ptr<AbstractOwnedCollection> createCopy() const = 0;

        std::unique_ptr<AbstractOwnedCollection> m_copy;
    };

    explicit AbstractOwnedCollection(Place const& place);

    /// The place of a copy: the same properties, and no owner.
    Place ownerlessPlace() const noexcept { return {.property = m_property, .opposite = m_opposite}; }

    /// Runs `edit` as one announced change.
    template <class Edit>
    void change(Edit edit) {
        Operation operation(*this);
        modifying();
        edit();
        operation.commit();
    }

    /// Call before a change that nobody is to hear of, but that an undo must take back.
    void saveUnannounced();

    /// `other` as a `Kind`, when it is of that kind and has this collection's type; else "InvalidValue".
    template <class Kind>
    Kind const& asSameKind(AbstractOwnedCollection const& other) const {
        auto const* const same = dynamic_cast<Kind const*>(&other);
        require(same && same->getCollectionType() == getCollectionType());
        return *same;
    }

    /// Raises "InvalidValue" unless the condition holds.
    static void require(bool condition) {
        if (!condition) reportInvalidValue();
    }

private:
    friend ModelElement::Impl;

    [[noreturn]] static void reportInvalidValue();

    ModelElement::Impl* m_owner;  ///< a member goes with its owner; an attached collection is told when that goes
    meta::Property m_property;
    meta::Property m_opposite;
    bool m_attached;
};

}  // namespace kz::zero
