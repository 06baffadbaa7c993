#include "zorvapp_form_datamodel/model/pattern/BuilderImpl.h"

#include <algorithm>

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"

namespace zorvgui::internal::form::model {

using Intake = PropertyAccess::Intake;

namespace {

/// Picks the drafts of one property.
constexpr auto belongsTo(std::size_t index) {
    return [index](auto const& draft) { return draft.index == index; };
}

/// While a builder is being copied, the copies whose child builders are still to be copied; null otherwise. A copy
/// that starts meanwhile, of a child, only joins the list, so that copying takes no stack for depth.
thread_local std::vector<std::pair<BuilderImpl const*, BuilderImpl*>>* childrenToCopy = nullptr;

}  // namespace

// ---- Copying ----

BuilderImpl::BuilderImpl(BuilderImpl const& other) : Builder(other), m_values(other.m_values) {
    if (childrenToCopy) {
        childrenToCopy->emplace_back(&other, this);
        return;
    }
    std::vector<std::pair<BuilderImpl const*, BuilderImpl*>> pending{{&other, this}};
    childrenToCopy = &pending;
    struct Done {
        ~Done() { childrenToCopy = nullptr; }
    } const done;
    while (!pending.empty()) {
        auto const [from, to] = pending.back();
        pending.pop_back();
        to->m_children.reserve(from->m_children.size());
        for (auto const& [index, child] : from->m_children) to->m_children.push_back({index, child->clone()});
    }
}

// ---- Filling ----

void BuilderImpl::setOrAdd(meta::Property const& property, Value const& value) {
    std::ptrdiff_t const index = doSetOrAdd(property, value);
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
        case Intake::OneValue: draftValue(access->index, access->normalize(value)); return access->index;
        case Intake::Values: appendValue(access->index, access->normalize(value)); return access->index;
        default: return -1;
    }
}

std::ptrdiff_t BuilderImpl::doSetOrAdd(meta::Property const& property, std::unique_ptr<Builder>& child) {
    PropertyAccess const* const access = propertyTable().find(property);
    bool const fits = access && child && child->getMetaClass()->conformsTo(property->getType());
    switch (fits ? access->intake : Intake::Nothing) {
        case Intake::OneChild: draftChild(access->index, std::move(child)); return access->index;
        case Intake::Children: appendChild(access->index, std::move(child)); return access->index;
        default: return -1;
    }
}

void BuilderImpl::draftValue(std::size_t index, Value value) {
    if (!m_values.empty() || !m_children.empty()) clearDraft(index);  // most setters are a fresh builder's first
    appendValue(index, std::move(value));
}

void BuilderImpl::appendValue(std::size_t index, Value value) { m_values.push_back({index, std::move(value)}); }

void BuilderImpl::draftChild(std::size_t index, std::unique_ptr<Builder> child) {
    clearDraft(index);
    if (child) appendChild(index, std::move(child));
}

void BuilderImpl::appendChild(std::size_t index, std::unique_ptr<Builder> child) {
    if (!child) kz::zero::reportException<kz0::messages::InvalidValue>();
    m_children.push_back({index, std::move(child)});
}

void BuilderImpl::clearDraft(std::size_t index) noexcept {
    m_values.erase(std::remove_if(m_values.begin(), m_values.end(), belongsTo(index)), m_values.end());
    std::erase_if(m_children, belongsTo(index));
}

Value const* BuilderImpl::draftedValue(std::size_t index) const {
    auto const draft = std::ranges::find_if(m_values, belongsTo(index));
    return draft != m_values.end() && isSet(index) ? &draft->content : nullptr;
}

// ---- Creating ----

ModelElement BuilderImpl::doCreate(bool deferred, boost::uuids::uuid const& uuid) {
    if (Orchestrator* const running = getOrchestrator()) {
        if (ModelElement made = running->getCreatedElement(*this)) return made;
        // A failure must doom the run, even if whoever started it catches the exception.
        kz::zero::Transaction transaction = getModel()->beginTransaction();
        ModelElement element = build(deferred, uuid);
        transaction.commit();
        return element;
    }
    Orchestrator run(*this);
    ModelElement element = build(deferred, uuid);
    run.commit();
    return element;
}

ModelElement BuilderImpl::build(bool deferred, boost::uuids::uuid const& uuid) {
    ModelElement element = getModel()->adopt(construct(uuid));
    getOrchestrator()->setCreatedElement(*this, element);

    for (auto const& [index, value] : m_values)
        if (isSet(index)) propertyTable().find(index)->initialize(*element, value);
    if (!deferred) {
        element->notifyCreated();
        cascadeCreation(*element);
    }
    return element;
}

/// Depth first, and the most derived class's children before the inherited ones.
void BuilderImpl::cascadeCreation(Element& element) const {
    if (m_children.empty()) return;
    propertyTable().forEach([&](PropertyAccess const& access) {
        auto const count = std::ranges::count_if(m_children, belongsTo(access.index));
        if (count == 0 || !isSet(access.index)) return;
        access.reserve(element, count);
        for (auto const& [index, child] : m_children)
            if (index == access.index) access.adopt(element, createChild(*child));
    });
}

ModelElement BuilderImpl::createDraftedChild(std::size_t index) const {
    auto const draft = std::ranges::find_if(m_children, belongsTo(index));
    return draft != m_children.end() ? createChild(*draft->content) : ModelElement();
}

ModelElement BuilderImpl::createChild(Builder& child) const {
    if (!getOrchestrator()) kz::zero::reportException<kz0::messages::InvalidValue>();
    getOrchestrator()->addBuilder(child);
    return child.create();
}

}  // namespace zorvgui::internal::form::model
