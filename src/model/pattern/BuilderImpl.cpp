/*
 * Collects property values and child builders as drafts, then turns them into an element and its
 * subtree. Each draft is keyed by property index and counts only while that index is marked as
 * set. The first doCreate starts an Orchestrator, and the builders of the children join it, so the
 * whole tree is made in one run. Within it, build makes an element, applies its values, announces
 * it and then creates its children by the same path.
 */
#include "model/pattern/BuilderImpl.h"

#include <algorithm>

#include "platform/foundation/Exception.h"

namespace zorvgui::internal::form::model {

using Intake = PropertyAccess::Intake;

// ---- Filling ----

void BuilderImpl::setOrAdd(meta::Property const& property, Value const& value) {
    std::ptrdiff_t const index = doSetOrAdd(property, value);
    // A negative index means that the table has no such property, or one that does not take plain
    // values. The base class then decides.
    if (index < 0) return Builder::setOrAdd(property, value);
    markSet(index);
}

void BuilderImpl::setOrAdd(meta::Property const& property, std::unique_ptr<Builder>& child) {
    std::ptrdiff_t const index = doSetOrAdd(property, child);
    if (index < 0) return Builder::setOrAdd(property, child);
    markSet(index);
}

std::ptrdiff_t BuilderImpl::doSetOrAdd(meta::Property const& property, Value const& value) {
    PropertyAccess const* const access = propertyTable().find(property);
    switch (access ? access->intake : Intake::Nothing) {
        // A single value replaces the earlier draft, while a value for a collection is added to
        // it.
        case Intake::OneValue: draftValue(access->index, access->normalize(value)); return access->index;
        case Intake::Values: appendValue(access->index, access->normalize(value)); return access->index;
        default: return -1;
    }
}

std::ptrdiff_t BuilderImpl::doSetOrAdd(meta::Property const& property, std::unique_ptr<Builder>& child) {
    PropertyAccess const* const access = propertyTable().find(property);
    // The child is moved from only if it fits. Otherwise the caller still holds it and can pass it
    // on to the base class. A missing access also ends here, before the switch could read it.
    bool const fits = access && child && child->getMetaClass()->conformsTo(property->getType());
    switch (fits ? access->intake : Intake::Nothing) {
        case Intake::OneChild: draftChild(access->index, std::move(child)); return access->index;
        case Intake::Children: appendChild(access->index, std::move(child)); return access->index;
        default: return -1;
    }
}

void BuilderImpl::draftValue(std::size_t index, Value value) {
    clearDraft(index);
    appendValue(index, std::move(value));
}

void BuilderImpl::appendValue(std::size_t index, Value value) { draftOf(index).values.push_back(std::move(value)); }

void BuilderImpl::draftChild(std::size_t index, std::unique_ptr<Builder> child) {
    clearDraft(index);
    // A null child just clears the property, whereas appendChild treats null as an error.
    if (child) appendChild(index, std::move(child));
}

void BuilderImpl::appendChild(std::size_t index, std::unique_ptr<Builder> child) {
    if (!child) kz::zero::reportException<kz0::messages::InvalidValue>();
    draftOf(index).children.push_back(std::move(child));
}

// The emptied draft keeps its place in the list, so setting a property again does not change the
// order in which build applies the values.
void BuilderImpl::clearDraft(std::size_t index) noexcept {
    auto const draft = std::ranges::find(m_drafts, index, &Draft::index);
    if (draft == m_drafts.end()) return;
    draft->values.clear();
    draft->children.clear();
}

BuilderImpl::Draft& BuilderImpl::draftOf(std::size_t index) {
    auto const draft = std::ranges::find(m_drafts, index, &Draft::index);
    return draft != m_drafts.end() ? *draft : m_drafts.emplace_back(Draft{index});
}

BuilderImpl::Draft const* BuilderImpl::findDraft(std::size_t index) const noexcept {
    auto const draft = std::ranges::find(m_drafts, index, &Draft::index);
    return draft != m_drafts.end() ? &*draft : nullptr;
}

// Null if the property is not marked as set or has no drafted value. For several values this gives
// the first.
Value const* BuilderImpl::draftedValue(std::size_t index) const {
    Draft const* const draft = findDraft(index);
    return draft && isSet(index) && !draft->values.empty() ? &draft->values.front() : nullptr;
}

// ---- Creating ----

ModelElement BuilderImpl::doCreate(bool deferred, boost::uuids::uuid const& uuid) {
    if (Orchestrator* const running = getOrchestrator()) {
        // This builder may have made its element earlier in the run. Handing that one back keeps
        // it from being built twice.
        if (ModelElement made = running->getCreatedElement(*this)) return made;
        // A failure must doom the run, even if whoever started it catches the exception.
        kz::zero::Transaction transaction = getModel()->beginTransaction();
        ModelElement element = build(deferred, uuid);
        transaction.commit();
        return element;
    }
    // If build throws, run is destroyed without its commit.
    Orchestrator run(*this);
    ModelElement element = build(deferred, uuid);
    run.commit();
    return element;
}

ModelElement BuilderImpl::build(bool deferred, boost::uuids::uuid const& uuid) {
    ModelElement element = getModel()->adopt(construct(uuid));
    // Recorded before any value is applied, so a request for this builder that comes during the
    // rest of the build finds the element.
    getOrchestrator()->setCreatedElement(*this, element);

    for (Draft const& draft : m_drafts) {
        if (!isSet(draft.index)) continue;
        // Called once per value, so a property with three drafted values is initialized three
        // times, in the order they were added.
        for (Value const& value : draft.values) propertyTable().find(draft.index)->initialize(*element, value);
    }
    // A deferred element gets its values, but is neither announced nor given its children here.
    // Otherwise it is announced before its first child exists.
    if (!deferred) {
        element->notifyCreated();
        cascadeCreation(*element);
    }
    return element;
}

/// Depth first, and the most derived class's children before the inherited ones.
void BuilderImpl::cascadeCreation(Element& element) const {
    propertyTable().forEach([&](PropertyAccess const& access) {
        Draft const* const draft = findDraft(access.index);
        if (!draft || draft->children.empty() || !isSet(access.index)) return;
        // Room for all the children is reserved before the first one is adopted.
        access.reserve(element, draft->children.size());
        for (auto const& child : draft->children) access.adopt(element, createChild(*child));
    });
}

// For a property with a single child: only the first drafted one is created, and without a draft
// the result is an empty handle.
ModelElement BuilderImpl::createDraftedChild(std::size_t index) const {
    Draft const* const draft = findDraft(index);
    return draft && !draft->children.empty() ? createChild(*draft->children.front()) : ModelElement();
}

ModelElement BuilderImpl::createChild(Builder& child) const {
    if (!getOrchestrator()) kz::zero::reportException<kz0::messages::InvalidValue>();
    // The child has to join the run before create(), so that its doCreate finds a running
    // orchestrator instead of starting another.
    getOrchestrator()->addBuilder(child);
    return child.create();
}

}  // namespace zorvgui::internal::form::model
