#include "zorvapp_form_datamodel/model/pattern/BuilderImpl.h"

#include <algorithm>
#include <utility>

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

/// A child builder, the property of its parent that will take the child, and how many children that property gets: the
/// first child of each property carries the count, so that the collection can make room before the first arrives.
struct BuilderImpl::PendingChild {
    PropertyAccess const* access;
    Builder* builder;
    std::size_t reserve;
};

// Each child builder that has children of its own is emptied before it goes, so that no destructor here recurses, and
// nothing is allocated: the builders still to empty form a chain through their own storage. The first child of each is
// taken out to be emptied too, and its place holds the next link.
void BuilderImpl::releaseChildren() noexcept {
    std::unique_ptr<Builder> pending;
    auto const chain = [&pending](std::unique_ptr<Builder> child) noexcept {
        for (auto* nested = dynamic_cast<BuilderImpl*>(child.get()); nested && !nested->m_children.empty();
             nested = dynamic_cast<BuilderImpl*>(child.get())) {
            std::unique_ptr<Builder> first = std::exchange(nested->m_children.front().content, std::move(pending));
            pending = std::exchange(child, std::move(first));
        }
    };
    auto const takeChildren = [&chain](BuilderImpl& holder) noexcept {
        while (!holder.m_children.empty()) {
            chain(std::move(holder.m_children.back().content));
            holder.m_children.pop_back();
        }
    };
    takeChildren(*this);
    while (pending) {
        std::unique_ptr<Builder> const link = std::move(pending);
        auto& nested = static_cast<BuilderImpl&>(*link);
        pending = std::move(nested.m_children.front().content);
        takeChildren(nested);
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

ModelElement BuilderImpl::doCreate(kz::zero::WideBool deferred, boost::uuids::uuid const& uuid) {
    if (Orchestrator* const running = getOrchestrator()) {
        if (ModelElement made = running->getCreatedElement(*this)) return made;
        // A failure must doom the run, even if whoever started it catches the exception.
        kz::zero::Transaction transaction = getModel()->beginTransaction();
        ModelElement element = build(deferred, uuid);
        if (!deferred) cascadeCreation(*element);
        transaction.commit();
        return element;
    }
    if (getModel()) checkDrafts(deferred);  // without a model the run refuses to start
    Orchestrator run(*this);
    ModelElement element = build(deferred, uuid);
    if (!deferred) cascadeCreation(*element);
    run.commit();
    return element;
}

ModelElement BuilderImpl::build(kz::zero::WideBool deferred, boost::uuids::uuid const& uuid) {
    ModelElement element = getModel()->adopt(construct(uuid));
    getOrchestrator()->setCreatedElement(*this, element);

    for (auto const& [index, value] : m_values)
        if (isSet(index)) propertyTable().find(index)->initialize(*element, value);
    if (!deferred) element->notifyCreated();
    return element;
}

/// Depth first, and the most derived class's children before the inherited ones. A child goes into its parent once it
/// has all its own. The walk keeps its stack on the heap, so builders may nest as deep as memory allows.
void BuilderImpl::cascadeCreation(Element& element) const {
    if (m_children.empty()) return;
    struct Level {
        ModelElement element;
        std::vector<PendingChild> children;
        std::size_t next = 0;

        void adoptNext(ModelElement const& child) { children[next++].access->adopt(*element, child); }
    };
    std::vector<Level> levels;
    levels.push_back({ModelElement(&element), pendingChildren()});

    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.children.size()) {
            ModelElement const complete = std::move(level.element);
            levels.pop_back();
            if (!levels.empty()) levels.back().adoptNext(complete);
            continue;
        }

        auto const [access, child, reserve] = level.children[level.next];
        if (reserve) access->reserve(*level.element, reserve);
        getOrchestrator()->addBuilder(*child);
        auto* const nested = dynamic_cast<BuilderImpl*>(child);
        if (!nested || getOrchestrator()->getCreatedElement(*child)) {  // a builder of its own kind, or one given twice
            level.adoptNext(child->create());
            continue;
        }
        ModelElement made = nested->build(false, {});
        if (nested->m_children.empty())
            level.adoptNext(made);
        else
            levels.push_back({std::move(made), nested->pendingChildren()});
    }
}

void BuilderImpl::checkDrafts(kz::zero::WideBool deferred) const {
    checkValues(getModel());
    if (deferred || m_children.empty()) return;
    std::vector<BuilderImpl const*> unchecked{this};
    std::vector<Builder const*> siblings;
    while (!unchecked.empty()) {
        BuilderImpl const& builder = *unchecked.back();
        unchecked.pop_back();
        builder.propertyTable().forEach([&](PropertyAccess const& access) {
            siblings.clear();
            for (auto const& [index, child] : builder.m_children)
                if (index == access.index) siblings.push_back(child.get());
            if (siblings.empty() || !builder.isSet(access.index)) return;
            for (Builder const* const child : siblings) {
                auto const* const nested = dynamic_cast<BuilderImpl const*>(child);
                if (!nested) continue;
                nested->checkValues(getModel());
                if (!nested->m_children.empty()) unchecked.push_back(nested);
            }
            access.checkNewChildren(nullptr, siblings);
        });
    }
}

void BuilderImpl::checkValues(kz::zero::Model const& model) const {
    for (auto const& [index, value] : m_values)
        if (isSet(index)) propertyTable().find(index)->checkNewValue(model, value);
}

std::vector<BuilderImpl::PendingChild> BuilderImpl::pendingChildren() const {
    std::vector<PendingChild> pending;
    propertyTable().forEach([&](PropertyAccess const& access) {
        auto const count = std::ranges::count_if(m_children, belongsTo(access.index));
        if (count == 0 || !isSet(access.index)) return;
        auto reserve = static_cast<std::size_t>(count);
        for (auto const& [index, child] : m_children)
            if (index == access.index) pending.push_back({&access, child.get(), std::exchange(reserve, 0)});
    });
    return pending;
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
