#include "zorvapp_form_datamodel/collections/SequenceCore.h"

#include <algorithm>
#include <span>
#include <unordered_set>

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Property.h"

namespace kz::zero {
namespace {

bool isProxy(ModelElement const& element) noexcept { return element->isProxy(); }

}  // namespace

class SequenceCore::None final : public SequenceCore {
public:
    None() : SequenceCore({}, {}, false) {}

private:
    std::unique_ptr<SequenceCore> createEmptyCopy() const override { return std::make_unique<None>(); }
};

SequenceCore const& SequenceCore::none() noexcept {
    static NeverDestroyed<None const> const none;
    return *none;
}

class SequenceCore::Saved final : public SavedContents {
public:
    explicit Saved(SequenceCore& live) : m_live(live), m_record(live.m_elements), m_hints(live.m_hints) {}

    /// The slots come back with the hints that held for them, and any counts follow them back.
    void restore() noexcept override {
        if (m_live.m_counts)
            m_record.restore(
                [this](ModelElement const& slot, bool back) { back ? m_live.countIn(slot) : m_live.countOut(slot); });
        else
            m_record.restore();
        m_live.m_hints = m_hints;
        if (!m_hints.mayRepeat) m_live.m_counts.reset();
    }

    bool isUnchanged() const noexcept override {
        std::size_t const size = m_live.size();
        return m_record.size() == size && (size == 0 || (size == 1 && m_record.front() == m_live.slots().front()));
    }

private:
    std::unique_ptr<AbstractOwnedCollection> createCopy() const override {
        auto copy = m_live.createEmptyCopy();
        copy->m_elements.replaceAll(m_record.contents());
        copy->m_hints = m_hints;
        return copy;
    }

    SequenceCore& m_live;
    RecordedVector<ModelElement>::Record m_record;
    Hints m_hints;
};

SequenceCore::SequenceCore(Place const& place, meta::Class const& memberClass, WideBool unique)
    : ElementCollection(place, memberClass), m_unique(unique), m_hints{.mayRepeat = !unique} {}

SequenceCore::~SequenceCore() = default;

std::unique_ptr<SavedState> SequenceCore::save() { return std::make_unique<Saved>(*this); }

// ---- Searching ----

std::size_t SequenceCore::indexOf(ModelElement const& element) const noexcept {
    if (m_hints.mayRepeat) return std::ranges::find(slots(), element) - slots().begin();
    auto const found = std::find(slots().rbegin(), slots().rend(), element);
    return found == slots().rend() ? size() : slots().rend() - found - 1;
}

std::size_t SequenceCore::resolveAndFind(ModelElement const& element) const {
    if (!m_hints.mayHoldProxy) return indexOf(element);
    return std::find(firstPosition(), endPosition(), element).indexIn(*this);
}

bool SequenceCore::isHeldBesides(ModelElement const& element, std::size_t index) {
    settleHints();
    if (!m_hints.mayRepeat) return false;
    SlotCounts const* counts = m_counts ? m_counts.get() : countSlots();
    if (counts) {
        auto const found = counts->find(element.get());
        return found != counts->end() && found->second > 1;
    }
    auto const holds = [&](std::span<ModelElement const> part) {
        return std::ranges::find(part, element) != part.end();
    };
    return holds(std::span(slots()).first(index)) || holds(std::span(slots()).subspan(index + 1));
}

void SequenceCore::settleHints() {
    if (m_hints.mayRepeat && m_unique && !m_counts) reviewHints();
}

void SequenceCore::reviewHints() {
    if (m_hints.mayHoldProxy) m_hints.mayHoldProxy = std::ranges::any_of(slots(), isProxy);
    if (!m_unique || !m_hints.mayRepeat || m_hints.mayHoldProxy) return;
    // A member that does not name this owner as its container would not stop `add` from storing it again.
    auto const isOwned = [this](auto const& slot) { return slot->isContainedBy(getOwner(), getCollectionProperty()); };
    if (!std::ranges::all_of(slots(), isOwned)) return;
    // Sorted addresses show a repeat at less cost than a set of handles.
    std::vector<ModelElement::Impl const*> members(size());
    std::ranges::transform(slots(), members.begin(), [](ModelElement const& slot) { return slot.get(); });
    std::ranges::sort(members);
    m_hints.mayRepeat = std::ranges::adjacent_find(members) != members.end();
    if (!m_hints.mayRepeat) m_counts.reset();
}

// ---- Counting the slots of each element ----

SequenceCore::SlotCounts* SequenceCore::countSlots() noexcept {
    try {
        auto counts = std::make_unique<SlotCounts>(size());
        for (ModelElement const& slot : slots()) ++(*counts)[slot.get()];
        m_counts = std::move(counts);
    } catch (std::bad_alloc const&) {
        return nullptr;
    }
    return m_counts.get();
}

void SequenceCore::countIn(ModelElement const& element) noexcept {
    if (!m_counts) return;
    try {
        ++(*m_counts)[element.get()];
    } catch (std::bad_alloc const&) {
        m_counts.reset();
    }
}

void SequenceCore::countOut(ModelElement const& element) noexcept {
    if (!m_counts) return;
    auto const found = m_counts->find(element.get());
    if (found == m_counts->end()) return m_counts.reset();  // cannot be, but then the counts are not to be trusted
    if (--found->second == 0) m_counts->erase(found);
}

std::size_t SequenceCore::heldAt(ModelElement const& element) const {
    std::size_t const index = indexOf(element);
    if (index < size() || !element->isProxy()) return index;
    ModelElement const target = peekResolveProxy(element);
    return target && !target->isProxy() ? indexOf(target) : size();
}

std::size_t SequenceCore::presentAt(ModelElement const& element) const {
    return containsElement(element) ? heldAt(element) : size();
}

inline bool SequenceCore::isRecordedHere(ModelElement const& element) const {
    // There is no need to scan, unless a collection that a factory made shares the property.
    return element->isContainedBy(getOwner(), getCollectionProperty()) &&
           (!getOwner()->_sharesContainment(getCollectionProperty()) || indexOf(element) < size());
}

bool SequenceCore::containsElement(ModelElement const& element) const {
    if (!element) return false;
    if (element->isProxy()) return containsProxy(element);
    meta::Property const& opposite = getOppositeProperty();
    if (!getOwner() || !opposite || opposite->getUpper() != 1) return indexOf(element) < size();
    if (!isComposite()) return oppositeHoldsOwner(element);
    return isRecordedHere(element);
}

bool SequenceCore::containsProxy(ModelElement const& proxy) const {
    meta::Property const& opposite = getOppositeProperty();
    if (!getOwner() || !opposite || opposite->getUpper() != 1 || !isComposite()) return heldAt(proxy) < size();
    // A proxy is contained as the members are, so it knows too, and so does the element that it stands for.
    if (isRecordedHere(proxy)) return true;
    ModelElement const target = peekResolveProxy(proxy);
    return target && !target->isProxy() && isRecordedHere(target);
}

std::vector<ModelElement> SequenceCore::getAllValues() const {
    std::vector<ModelElement> members;
    members.reserve(size());
    std::remove_copy_if(firstPosition(), endPosition(), std::back_inserter(members), isProxy);
    return members;
}

// ---- Editing, with upkeep ----

void SequenceCore::noteArrival(ModelElement const& element) noexcept {
    if (!element->isProxy()) return;
    // A unique list may hold the proxy and the element that it stands for, but never in place of each other: each step
    // that resolves a proxy first asks whether its element is here already. So a proxy makes no element repeat.
    m_hints.mayHoldProxy = true;
    m_hints.mayRepeatProxy |= element->isContainedBy(getOwner(), getCollectionProperty());
}

void SequenceCore::storeAt(std::size_t index, ModelElement const& element) {
    change([&] {
        noteArrival(element);
        m_elements.insert(index, element);
        countIn(element);
        take(element);
    });
}

void SequenceCore::addElement(ModelElement element) {
    if (!element) return;
    checkCanJoin(element);
    if (!m_unique || !containsElement(element)) storeAt(size(), element);
}

std::size_t SequenceCore::insertElement(std::size_t index, ModelElement element) {
    if (!element) return size();
    require(index <= size());
    checkCanJoin(element);
    if (std::size_t const present = m_unique ? presentAt(element) : size(); present < size()) return present;
    storeAt(index, element);
    return index;
}

void SequenceCore::ensureAt(std::size_t index, ModelElement const& element) {
    bool const staysPut = m_unique && presentAt(element) < size();
    require(staysPut ? index < size() : index <= size());

    Operation operation(*this);  // around both steps, so that no observer comes between them
    std::size_t const current = insertElement(index, element);
    modifying();
    ModelElement const moving = slots()[current];
    m_elements.replace(current, slots()[index]);
    m_elements.replace(index, moving);
    operation.commit();
}

void SequenceCore::replaceElement(std::size_t index, ModelElement element) {
    if ((*this)[index] == element) return;
    if (!element) reportException<kz0::messages::CannotAddNonExistentObject>();
    if (m_unique && containsElement(element)) reportException<kz0::messages::CannotAddSecondObject>();
    basicReplace(index, element);
}

void SequenceCore::basicReplace(std::size_t index, ModelElement const& element) {
    checkCanJoin(element);
    ModelElement const old = slot(index);
    // Asked before the save, so that a hint that this lowers stays low when the change is undone.
    bool const oldStays = !hasUpkeep() || isHeldBesides(old, index);
    change([&] {
        noteArrival(element);
        take(element);
        if (!oldStays) release(old);
        overwrite(index, element);
    });
}

void SequenceCore::overwrite(std::size_t index, ModelElement const& element) {
    ModelElement const leaving = slots()[index];
    m_elements.replace(index, element);
    countOut(leaving);
    countIn(element);
}

void SequenceCore::addAll(std::vector<ModelElement> const& members) {
    // Each member leaves its container as it is added here. Taken from the back first, the members of one list leave
    // each from its end, which costs the same however long it is; from the front, each would move all behind it.
    if (hasUpkeep() && isComposite())
        for (auto member = members.rbegin(); member != members.rend(); ++member)
            if (*member && !(*member)->isContainedBy(getOwner(), getCollectionProperty())) (*member)->makeUncontained();
    ElementCollection::addAll(members);
}

void SequenceCore::removeElement(ModelElement element) {
    if (!element) return;
    if (std::size_t const index = resolveAndFind(element); index < size()) eraseAt(index);
}

void SequenceCore::eraseAt(std::size_t index) {
    require(index < size());
    eraseRange(index, index + 1);
}

void SequenceCore::eraseRange(std::size_t first, std::size_t last) {
    require(first <= last && last <= size());
    // One slot that leaves asks whether its element fills another; the hints are settled before the save for that.
    if (hasUpkeep() && last - first == 1) settleHints();
    change([&] {
        if (hasUpkeep()) releaseLeaving(first, last, {});
        if (last - first == size()) m_counts.reset();
        for (std::size_t index = first; m_counts && index < last; ++index) countOut(slots()[index]);
        m_elements.erase(first, last);
    });
}

void SequenceCore::eraseWhere(std::size_t first, std::size_t last, Filter const& leaves) {
    require(first <= last && last <= size());
    // Decided before the change, since reading a slot may resolve its proxy.
    std::vector<bool> leaving(last - first);
    for (std::size_t index = first; index < last; ++index) leaving[index - first] = leaves((*this)[index]);
    auto const firstLeaving = std::ranges::find(leaving, true);
    if (firstLeaving == leaving.end()) return;
    if (hasUpkeep() && std::find(firstLeaving + 1, leaving.end(), true) == leaving.end()) settleHints();  // as above

    change([&] {
        if (hasUpkeep()) releaseLeaving(first, last, leaving);
        // One pass closes all the gaps, however many there are.
        std::size_t const from = first + (firstLeaving - leaving.begin());
        for (std::size_t index = from; m_counts && index < last; ++index)
            if (leaving[index - first]) countOut(this->slots()[index]);
        auto& slots = m_elements.editFrom(from);
        std::size_t kept = from;
        for (std::size_t index = from; index < slots.size(); ++index)
            if (index >= last || !leaving[index - first]) slots[kept++] = std::move(slots[index]);
        slots.erase(slots.begin() + kept, slots.end());
    });
}

void SequenceCore::releaseLeaving(std::size_t first, std::size_t last, std::vector<bool> const& leaving) {
    auto const leaves = [&](std::size_t index) {
        return index >= first && index < last && (leaving.empty() || leaving[index - first]);
    };
    // One slot is served fastest by a scan of the others, but a scan for each slot of a range would be quadratic.
    bool const single = leaving.empty() ? last - first == 1 : std::ranges::count(leaving, true) == 1;
    std::unordered_set<ModelElement> staying;
    if (m_hints.mayRepeat && !single)
        for (std::size_t index = 0; index < size(); ++index)
            if (!leaves(index)) staying.insert(slots()[index]);
    for (std::size_t index = first; index < last; ++index) {
        if (!leaves(index)) continue;
        ModelElement const& member = (*this)[index];
        if (single ? !isHeldBesides(member, index) : !staying.contains(member)) release(member);
    }
}

// ---- Editing the storage alone ----

void SequenceCore::basicAdd(ModelElement const& element) { append(element, true); }

void SequenceCore::link(ModelElement const& element) { append(element, false); }

void SequenceCore::append(ModelElement const& element, WideBool mayRepeat) {
    if (element.isEmpty()) return;
    checkClass(element);
    change([&] {
        // Raised after the save, so that an undo lowers them again along with the slot. A proxy stored without upkeep
        // names no container here, so where it comes again, its arrival would not show it as a repeat.
        m_hints.mayRepeat |= mayRepeat;
        m_hints.mayRepeatProxy |= element->isProxy();
        noteArrival(element);
        m_elements.insert(size(), element);
        countIn(element);
    });
}

void SequenceCore::basicRemove(ModelElement const& element) {
    std::size_t const index = indexOf(element);
    if (index == size()) return;
    change([&] {
        countOut(slots()[index]);
        m_elements.erase(index, index + 1);
    });
}

void SequenceCore::unlink(ModelElement const& element) {
    // The last slot first, since the members of a list that is emptied into another leave from the back.
    bool const onlyLast = !empty() && slots().back() == element && !isHeldBesides(element, size() - 1);
    std::size_t const first = onlyLast ? size() - 1 : indexOf(element);
    if (first == size()) return;
    // Where the element fills one slot, that slot is erased as any other would be; only a repeat closes several gaps.
    bool const once = onlyLast || !m_hints.mayRepeat ||
                      std::find(slots().begin() + std::ptrdiff_t(first + 1), slots().end(), element) == slots().end();
    change([&, leaving = element] {
        if (once) {
            countOut(leaving);
            return m_elements.erase(first, first + 1);
        }
        auto& slots = m_elements.editFrom(first);
        slots.erase(std::remove(slots.begin() + std::ptrdiff_t(first), slots.end(), leaving), slots.end());
        if (m_counts) m_counts->erase(leaving.get());
        reviewHints();
    });
}

void SequenceCore::basicClear() {
    modifying();
    m_counts.reset();
    m_elements.erase(0, size());
}

void SequenceCore::unlinkAll() {
    if (!empty()) basicClear();
}

void SequenceCore::basicCopyValues(ReferenceCollection const& other) {
    auto const& source = asSameKind<SequenceCore>(other);
    std::vector<ModelElement> copy = source.slots();
    change([&] {
        m_counts.reset();
        m_elements.replaceAll(std::move(copy));
        // The proxies come without upkeep, as those of a storage-level add do.
        m_hints = {.mayHoldProxy = source.m_hints.mayHoldProxy,
                   .mayRepeat = true,
                   .mayRepeatProxy = source.m_hints.mayHoldProxy};
    });
}

// ---- Proxies ----

void SequenceCore::resolveProxyAt(std::size_t index) const {
    if (!slots()[index]->isProxy()) return;
    ModelElement const target = resolveProxy(slots()[index]);
    if (!canStandIn(target) || (getOppositeProperty() && !isComposite() && !oppositeHoldsOwner(target))) return;
    if (m_unique && containsElement(target)) return;  // the proxy stays, as the element is here already
    // The slot means the same before and after, which is why a read may do this.
    const_cast<SequenceCore*>(this)->storeResolved(index, target);
}

void SequenceCore::storeResolved(std::size_t index, ModelElement const& target) {
    ModelElement const proxy = slots()[index];
    auto const store = [&] {
        overwrite(index, target);
        return true;
    };
    resolveTo(proxy, target, store, m_hints.mayRepeatProxy && isHeldBesides(proxy, index));
}

void SequenceCore::resolveAll() {
    if (!m_hints.mayHoldProxy) return;
    for (std::size_t index = 0; index < size(); ++index) resolveProxyAt(index);
    reviewHints();
}

void SequenceCore::resolveLocal() {
    for (std::size_t index = 0; m_hints.mayHoldProxy && index < size(); ++index)
        if (isProxy(slots()[index]) && !pointsIntoOtherModel(slots()[index])) resolveProxyAt(index);
}

void SequenceCore::replaceProxy(ModelElement const& element, std::size_t index) {
    ModelElement const arriving = element;
    if (!passesGate(arriving)) return;
    ModelElement const old = slot(index);
    if (old == arriving) return;
    if (isComposite()) checkCanJoin(arriving);  // a plain reference may point into another model, as a read resolves
    if (m_unique && containsElement(arriving)) reportException<kz0::messages::CannotAddSecondObject>();

    // Whatever stands there leaves, a proxy or an element alike. Asked before the save, as for a replacement.
    bool const oldLeaves = hasUpkeep() && !isHeldBesides(old, index);
    Operation operation(*this);  // the element may leave another owner, and that is a change like any other
    // A proxy gives way to what it may stand for, but an element that leaves is a change of the list.
    old->isProxy() ? saveUnannounced() : modifying();
    take(arriving);
    if (oldLeaves) release(old);
    noteArrival(arriving);
    overwrite(index, arriving);
    operation.commit();
}

bool SequenceCore::basicContainsProxyTo(ModelElement const& element) {
    if (!getOwner() || !m_hints.mayHoldProxy || !canStandIn(element)) return false;
    if (m_unique && containsElement(element)) return false;  // the proxy stays, as it does when its slot is read
    auto const proxy = std::ranges::find_if(
        slots(), [&](ModelElement const& slot) { return slot->isProxy() && peekResolveProxy(slot) == element; });
    if (proxy == slots().end()) return false;
    storeResolved(proxy - slots().begin(), element);
    return true;
}

// ---- The generic interface ----

void SequenceCore::GenericSequence::genericEnsureAt(ModelElement const& element, std::size_t index) {
    if (m_collection.passesGate(element)) m_collection.ensureAt(index, element);
}

ModelElement SequenceCore::GenericSequence::genericAt(std::size_t index) { return m_collection[index]; }

void SequenceCore::GenericSequence::genericInsert(ModelElement const& element, std::size_t index) {
    if (m_collection.passesGate(element)) m_collection.insertElement(index, element);
}

void SequenceCore::GenericSequence::genericReplace(ModelElement const& element, std::size_t index) {
    if (m_collection.passesGate(element)) m_collection.replaceElement(index, element);
}

void SequenceCore::GenericSequence::genericRemoveAt(std::size_t index) { m_collection.eraseAt(index); }

int SequenceCore::GenericSequence::genericIndexOf(ModelElement const& element) {
    std::size_t const index = m_collection.accepts(element) ? m_collection.indexOf(element) : m_collection.size();
    return index < m_collection.size() ? static_cast<int>(index) : -1;
}

}  // namespace kz::zero
