#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "zorvapp_form_datamodel/platform/framework/ProxyId.h"
#include "zorvapp_form_datamodel/platform/framework/Transaction.h"
#include "zorvapp_form_datamodel/platform/framework/Value.h"
#include "zorvapp_form_datamodel/platform/framework/WideBool.h"

namespace kz::zero {

class Journal;
class PropertySaver;
class ReferenceCollection;

namespace meta {
class AbstractEvent;
}

/// The base of every element. It keeps the element's place in its model; subclasses keep the properties, and answer
/// the framework through the virtual operations below.
///
/// The versions given here are the fallbacks for what no subclass handles. None swallows a call: what it cannot apply,
/// it refuses.
class ModelElement::Impl : public ElementImpl {
public:
    class Changes;
    class Storage;

    /// How far a reflective access may go: only `PUBLIC_ACCESS` resolves proxies.
    enum class ReflectionPrivateTag { PUBLIC_ACCESS, NO_PROXY_RESOLVE, IN_MEMORY_ONLY };

    static constexpr std::size_t NO_INDEX = std::numeric_limits<std::size_t>::max();

    /// A process-wide hook, called for each collection of an element that becomes invalid.
    static void (*m_callback)(Impl* element, AbstractOwnedCollection* collection);

    /// Only within a transaction; `Model::Impl::adopt` then takes the element over. The nil UUID asks for a fresh one.
    Impl(Model const& model, boost::uuids::uuid const& uuid);
    Impl(Builder const& builder, boost::uuids::uuid const& uuid);
    ~Impl() override;

    // ---- Identity and life ----

    virtual meta::Class const& getMetaClass() const = 0;
    /// Empty once the element is invalid.
    Model getModel() const noexcept;
    /// The UUID as text.
    std::string identifier() const { return formatUuid(getUuid()); }
    /// True also when one of the two is no longer valid.
    bool isOfSameModel(Impl const& other) const noexcept { return m_modelSerial == other.m_modelSerial; }

    /// Has the element reported as created when its transaction commits.
    void notifyCreated();
    /// Unlinks the element from its container and invalidates it with all that it contains. Plain references to it
    /// stay, and test false. Destroying an invalid element does nothing.
    void destroy();
    virtual void invalidate();
    /// The steps of `doDestroy`. Both pass over what is invalid already or belongs to another owner. A child that
    /// contains something goes later in the same destruction, which keeps its stack on the heap.
    void destroyRecursively(ModelElement const& child, meta::Property const& property);
    /// Empties the collection; its proxies are dropped, not destroyed.
    void destroyMembers(ReferenceCollection& collection);

    // ---- Reflection ----

    virtual bool hasPropertyValue(meta::Property const& property,
                                  ReflectionPrivateTag tag = ReflectionPrivateTag::PUBLIC_ACCESS) const;
    /// A collection comes as a view, valid while the element's object lives.
    virtual Value getPropertyValue(meta::Property const& property,
                                   ReflectionPrivateTag tag = ReflectionPrivateTag::PUBLIC_ACCESS) const;
    /// The version here replaces the contents of a collection property, with upkeep.
    virtual void setPropertyValue(meta::Property const& property, Value const& value,
                                  ReflectionPrivateTag tag = ReflectionPrivateTag::PUBLIC_ACCESS);
    virtual meta::Property getPropertyByIndex(std::size_t index) const;
    /// Calls an operation through its invoker; this is how an event is raised.
    boost::optional<Value> invoke(meta::Operation const& operation, std::vector<Value> const& arguments);
    /// The elements that this one holds directly, property by property. Derived properties and proxies are skipped.
    std::vector<ModelElement> getContents() const;

    // ---- Containment: an element has one owner ----

    ModelElement const& container() const noexcept { return m_container; }
    Impl* basicContainer() const noexcept { return m_container.get(); }
    meta::Property const& containmentFeature() const noexcept { return m_containmentFeature; }
    bool isTopLevel() const noexcept { return m_container.isEmpty(); }
    bool isContainedBy(Impl const* owner, meta::Property const& feature) const noexcept {
        return basicContainer() == owner && m_containmentFeature == feature;
    }
    /// True when `ancestor` is this element or contains it, however deeply. It walks up from this element only when
    /// some element names `ancestor` as its container.
    bool isWithin(Impl const& ancestor) const noexcept;
    /// True when some element names this one as its container, even one that this element does not list.
    bool isContainerOfAny() const noexcept { return m_containedCount != 0; }

    /// Changes the container record and nothing else.
    void basicSetContainer(Impl* newContainer, meta::Property const& feature);
    /// Takes the element out of whatever holds it, with the upkeep of both ends, as one change.
    void makeUncontained();

    /// Raises "CannotCreateCrossModelAssociation" for an element of another model.
    void checkCompatibleModel(Impl const* other) const;
    /// The same for an element yet to be made in `model`.
    void checkCompatibleModel(Model const& model) const;
    /// Raises "InvalidValue" when `newContainer` is this element or lies within it.
    void checkCircularContainment(Impl const* newContainer) const;

    // ---- Upkeep of the other end of a link. These run within the transaction of the change that caused them. ----

    /// Brings this element's `property` in step with a change that was made at `other`.
    virtual void inverseAdd(ModelElement const& other, meta::Property const& property);
    virtual void inverseRemove(ModelElement const& other, meta::Property const& property);
    /// True when `property` holds a proxy that stands for `other`, which then takes the proxy's place.
    virtual bool inverseContainsProxyTo(ModelElement const& other, meta::Property const& property) const;

    /// Have `other` enter this element into its `property`, or take it out.
    void _inverseAddThis(Impl* other, meta::Property const& property);
    void _inverseRemoveThis(Impl* other, meta::Property const& property);
    bool _inverseContainsThis(Impl const* other, meta::Property const& property) const;
    /// Releases `child` from its previous owner, unless that is this element through this property, and takes it.
    void _setContainedByThis(Impl* child, meta::Property const& property);
    /// Announces the change of this element's end of `containment`, where its class has one, before its container
    /// record changes by a collection that keeps no opposite end: the end reads that record.
    void _announceContainerEnd(meta::Property const& containment);
    /// Takes `child`, which this element contains through `property` already, out of each other collection of that
    /// property that lists it: the element's own storage of it, and those that a factory made for this element. From
    /// now on `keeper` alone lists it.
    void _releaseFromOthers(Impl* child, meta::Property const& property, ReferenceCollection const& keeper);
    /// Whether a factory made a collection of `property` for this element: then what this element contains through
    /// the property may be listed by that one or by its own, and the container record does not say which.
    bool _sharesContainment(meta::Property const& property) const;
    /// Clears the container record of `child`, if it names this element and this property.
    void _basicSetUncontained(Impl* child, meta::Property const& property);

    /// Clears the plain references through their setters.
    virtual void disassociateIncoming() {}
    /// Drops the plain references unannounced.
    virtual void convertReferencesToProxies() {}
    /// Empties every property that links to other elements, without announcement or upkeep.
    virtual void basicDisassociateAll() {}

    // ---- Proxies ----

    bool isProxy() const noexcept { return m_proxy; }
    /// True once the element's destruction has been committed, its creation undone or its model dropped: it can never
    /// be valid again.
    bool isGoneForGood() const noexcept { return m_goneForGood; }
    /// What a proxy stands for; nothing for any other element.
    boost::optional<ProxyId> getProxyId() const;
    /// The id under which a proxy refers to this element, from within its own model or from another.
    ProxyId getPersistentProxyId(WideBool withinOwnModel) const;
    /// Raises "CannotModifyProxy" for a proxy.
    void refuseProxy() const {
        if (m_proxy) reportProxy();
    }
    /// Puts a new proxy for `id` where `property` holds `element`.
    void convertToProxy(meta::Property const& property, ProxyId const& id, ModelElement const& element);

    /// Whether `target` may take the place of a proxy in `property`. Containment neither crosses models nor closes a
    /// circle, and never takes a target that another owner, or this one through another property, contains.
    bool canResolveTo(Impl const& target, meta::Property const& property) const noexcept;
    /// Call before it does: this is the step that can fail.
    static void prepareResolution(Impl const& proxy, Impl const& target, meta::Property const& property);
    /// Call when it has: a contained target without a container gets this one, unannounced; none is ever moved.
    void noteResolved(Impl& proxy, Impl& target, meta::Property const& property) const noexcept;
    /// The same where the proxy is still held in another slot, and so keeps its container.
    void noteResolved(Impl& target, meta::Property const& property) const noexcept;

    // ---- Recording ----

    /// Raises "InvalidValue" when the element is invalid.
    Transaction beginTransaction() const;
    /// Saves a property that is about to change, and has the change reported at commit.
    void notifyModifying(std::size_t index);
    /// `beginTransaction` and `notifyModifying` in one step, for a setter that knows the property's saver, which then
    /// need not be looked up. The saver's index must lie within the snapshot's, which its class checks as it compiles.
    Transaction beginChange(PropertySaver const& saver);
    /// Saves a property for the undo only.
    void saveUnannounced(std::size_t index) const;

    virtual std::unique_ptr<Changes> createChanges() const;
    /// Saves the property with this index into `storage`, through `Storage::save`.
    virtual void copyValue(Storage* storage, std::size_t index) const;
    /// Moves the saved values back; `storage` is spent afterwards.
    void copyStateFromStorage(Storage* storage) noexcept;

protected:
    /// Destroys what the element contains and empties the properties that held it.
    virtual void doDestroy();
    virtual void aboutToDestroy() {}
    virtual void didCreate() {}

    /// True from construction to the end of the creating transaction. Nothing is recorded for such an element.
    bool isNew() const noexcept { return m_new; }

    [[noreturn]] void reportNoSuchProperty(meta::Property const& property) const;

private:
    friend AbstractOwnedCollection;
    friend Journal;
    friend Model::Impl;
    friend meta::AbstractEvent;

    struct Extras;

    [[noreturn]] static void reportProxy();
    Extras& extras();
    Journal* journal() const noexcept;
    /// Null when nothing is to be recorded.
    Storage* snapshot() const;
    Storage* snapshotIn(Journal& open) const;
    /// Saves the property with `index` once in the open transaction, if there is one, through `saver` or else through
    /// `copyValue`; with `announced`, the change is also reported at commit.
    void record(Journal* open, std::size_t index, PropertySaver const* saver, bool announced) const;
    void saveContainer() const;
    /// The open transaction's record of the element ends.
    void endRecording() noexcept;

    /// Every change of the container record passes here, so that each container knows whether it has any.
    void setContainerRecord(ModelElement container, meta::Property const& feature) noexcept {
        if (!m_container.isEmpty()) --m_container->m_containedCount;
        if (!container.isEmpty()) ++container->m_containedCount;
        m_container = std::move(container);
        m_containmentFeature = feature;
    }
    void becomeProxy(ProxyId id);
    void destroyWithContents();
    void destroyTree();
    void notifyDestroying();
    void expire() noexcept;
    void revive(Model::Impl& model, ModelElement oldContainer, meta::Property const& feature) noexcept;
    void dropLinks() noexcept;
    void dropListeners() noexcept;

    // Bits, so that the four share the byte that three took.
    bool m_proxy : 1 = false;
    bool m_new : 1 = true;
    bool m_announced : 1 = false;
    bool m_goneForGood : 1 = false;
    /// How many elements name this one as their container. It fills room that the byte above leaves.
    std::uint32_t m_containedCount = 0;
    Model::Impl* m_model;  ///< null once the element is invalid
    std::uint64_t m_modelSerial;
    /// Counted, so that it cannot dangle even after the `basic…` operations have left the two ends apart. Destroying
    /// either end, or dropping the model, breaks the circle.
    ModelElement m_container;
    meta::Property m_containmentFeature;
    mutable Storage* m_snapshot = nullptr;  ///< in the open transaction's journal
    std::unique_ptr<Extras> m_extras;
};

}  // namespace kz::zero
