// An element from construction to deletion.

#include <algorithm>

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/framework/AbstractEvent.h"
#include "zorvapp_form_datamodel/platform/framework/Builder.h"
#include "zorvapp_form_datamodel/platform/framework/ElementExtras.h"
#include "zorvapp_form_datamodel/platform/framework/Journal.h"

namespace kz::zero {

using Impl = ModelElement::Impl;

void (*Impl::m_callback)(Impl*, AbstractOwnedCollection*) = nullptr;

Impl::Impl(Model const& model, boost::uuids::uuid const& uuid)
    : ElementImpl(uuid.is_nil() ? generateUuid() : uuid), m_model(model.get()) {
    if (!m_model) reportException<kz0::messages::CannotCreateWithoutModel>();
    m_modelSerial = m_model->m_serial;
}

Impl::Impl(Builder const& builder, boost::uuids::uuid const& uuid) : Impl(builder.getModel(), uuid) {}

Impl::~Impl() {
    if (!m_extras) return;
    for (auto const& attachment : m_extras->attachments) attachment.collection->m_owner = nullptr;
}

Model Impl::getModel() const noexcept { return Model(m_model); }

Impl::Extras& Impl::extras() {
    if (!m_extras) m_extras = std::make_unique<Extras>();
    return *m_extras;
}

void Impl::notifyCreated() {
    m_announced = true;
    didCreate();
}

void Impl::destroy() {
    if (!isValid()) return;
    Transaction transaction = beginTransaction();
    makeUncontained();
    destroyWithContents();
    transaction.commit();
}

namespace {

/// One element of a destruction: taken apart first, which finds what it contains, and gone once all that has gone.
struct DestructionStep {
    ModelElement element;
    bool takenApart = false;
};

/// A destruction of a tree, with its stack on the heap: a tree may be as deep as memory allows.
struct Destruction {
    std::vector<DestructionStep> steps;
    std::size_t found = 0;  ///< the steps beyond this many were found in the element that is being taken apart
};

/// The destruction that runs on this thread. One that a hook starts meanwhile has a stack of its own.
thread_local Destruction* runningDestruction = nullptr;

/// True when `child` has joined the walk, to go after what it contains and after its siblings before it. The caller
/// destroys any other child at once: a leaf, the common case, needs no stack.
[[gnu::always_inline]] inline bool joinsWalk(Destruction* walk, ModelElement const& child) {
    if (!walk || (!child->isContainerOfAny() && walk->steps.size() == walk->found)) return false;
    walk->steps.push_back({child});
    return true;
}

}  // namespace

void Impl::destroyWithContents() {
    if (isContainerOfAny()) return destroyTree();
    aboutToDestroy();
    doDestroy();
    notifyDestroying();
    expire();
}

/// Each element is taken apart before what it contains, and goes after it, the first child before the next.
void Impl::destroyTree() {
    Destruction destruction{{{ModelElement(this)}}};
    struct Running {
        Destruction* const outer;
        ~Running() { runningDestruction = outer; }
    } const running{std::exchange(runningDestruction, &destruction)};

    std::vector<DestructionStep>& steps = destruction.steps;
    while (!steps.empty()) {
        if (std::exchange(steps.back().takenApart, true)) {
            ModelElement const element = std::move(steps.back().element);
            steps.pop_back();
            if (!element->isValid()) continue;  // a hook has destroyed it meanwhile
            element->notifyDestroying();
            element->expire();
            continue;
        }
        Impl* const element = steps.back().element.get();  // its step keeps it, wherever the steps move
        if (!element->isValid()) {
            steps.pop_back();
            continue;
        }
        destruction.found = steps.size();
        element->aboutToDestroy();
        element->doDestroy();
        std::reverse(steps.begin() + static_cast<std::ptrdiff_t>(destruction.found), steps.end());
    }
}

void Impl::doDestroy() {
    if (m_extras) m_extras->forEachReferenceCollection([this](auto& collection) { destroyMembers(collection); });
}

void Impl::destroyRecursively(ModelElement const& child, meta::Property const& property) {
    if (child && child->isContainedBy(this, property) && !joinsWalk(runningDestruction, child))
        child->destroyWithContents();
}

void Impl::destroyMembers(ReferenceCollection& collection) {
    meta::Property const& property = collection.getCollectionProperty();
    for (ModelElement const& member : collection.getAllValuesAndProxies()) {
        if (member->isProxy())
            _basicSetUncontained(member.get(), property);
        else
            destroyRecursively(member, property);
    }
    collection.unlinkAll();
}

void Impl::notifyDestroying() {
    journal()->noteDestroyed(*this);
    m_model->m_elements.erase(getUuid());
}

void Impl::invalidate() { setValid(false); }

void Impl::expire() noexcept {
    try {
        invalidate();
    } catch (...) {  // only the hook can fail, and an undo or the end of a model cannot be called off for it
    }
    setValid(false);
    m_model = nullptr;
    setContainerRecord({}, {});
}

void Impl::revive(Model::Impl& model, ModelElement oldContainer, meta::Property const& feature) noexcept {
    setValid(true);
    m_model = &model;
    setContainerRecord(std::move(oldContainer), feature);
}

/// Runs outside any transaction, where emptying a property records nothing and so cannot fail.
void Impl::dropLinks() noexcept {
    basicDisassociateAll();
    if (m_extras) m_extras->forEachReferenceCollection([](auto& collection) { collection.unlinkAll(); });
}

/// No event of an element that is gone for good is delivered, and a listener that holds a handle of the element would
/// keep it in memory for ever.
void Impl::dropListeners() noexcept {
    m_goneForGood = true;
    if (!m_extras) return;
    for (meta::AbstractEvent* const event : std::exchange(m_extras->eventsWithListeners, {})) event->disconnectAll();
}

void Impl::saveContainer() const {
    if (Storage* const storage = snapshot()) storage->setOldContainer(m_container, m_containmentFeature);
}

std::unique_ptr<Impl::Changes> Impl::createChanges() const { return std::make_unique<Changes>(*this); }

void Impl::copyValue(Storage*, std::size_t) const { reportException<kz0::messages::InvalidValue>(); }

void Impl::copyStateFromStorage(Storage* storage) noexcept {
    storage->restore(*this);
    if (storage->m_saved & Storage::containerBit)
        setContainerRecord(std::move(storage->m_oldContainer), storage->m_oldContainmentFeature);
    if (!m_extras) return;
    for (auto const& attachment : m_extras->attachments)
        if (attachment.saved) attachment.saved->restore();
}

Value Impl::Storage::getOldValue(meta::Property const& property, ReflectionPrivateTag) const {
    Value old;
    forEach([&](PropertySaver const& saver, SavedProperty& saved) {
        if (isChanged(saver.index) && saver.property() == property) old = saver.oldValue(saved);
    });
    if (!old.type) reportException<kz0::messages::InvalidValue>();
    return old;
}

}  // namespace kz::zero
