/*
 * Keeps an ordered list of element handles and edits it on two levels. The upper edits check a
 * newcomer and pair each storage change with take or release, while basicAdd, basicRemove, the
 * unlink functions and basicCopyValues touch this list alone. Two flags, for possible proxies and
 * possible repeats, let searches take shortcuts; they may be raised without need, but must never
 * be down when a proxy or a repeat is present. The generic interface at the end filters its
 * arguments and then calls the same edits.
 */
#include "collections/SequenceCore.h"

#include <algorithm>
#include <span>

#include "platform/foundation/Exception.h"
#include "platform/framework/meta/Property.h"

namespace kz::zero {
namespace {

bool isProxy(ModelElement const& element) noexcept { return element->isProxy(); }

}  // namespace

// The state to return to when an edit is undone. The repeat flag is not saved, because nothing
// here lowers it and a needless true costs only time. It refers to the live sequence, which
// therefore has to outlive it.
class SequenceCore::Saved final : public SavedContents {
public:
    explicit Saved(SequenceCore& live) noexcept
        : m_live(live), m_record(live.m_elements), m_mayHoldProxy(live.m_mayHoldProxy) {}

    void restore() noexcept override {
        m_record.restore();
        // Combined rather than assigned: resolveAll may have lowered the flag since, and the
        // restored slots can hold proxies again.
        m_live.m_mayHoldProxy |= m_mayHoldProxy;
    }

    // Compares contents only up to one member. Two saved members that are still the same two give
    // false, so false does not prove a change.
    bool isUnchanged() const noexcept override {
        std::size_t const size = m_live.size();
        return m_record.size() == size && (size == 0 || (size == 1 && m_record.front() == m_live.slots().front()));
    }

private:
    std::unique_ptr<AbstractOwnedCollection> createCopy() const override {
        auto copy = m_live.createEmptyCopy();
        copy->m_elements.replaceAll(m_record.contents());
        copy->m_mayHoldProxy = m_mayHoldProxy;
        // The live flag serves for the older contents too, since it can only have risen since they
        // were saved.
        copy->m_mayRepeat = m_live.m_mayRepeat;
        return copy;
    }

    SequenceCore& m_live;
    RecordedVector<ModelElement>::Record m_record;
    bool m_mayHoldProxy;
};

// A unique sequence starts with the repeat flag down, but the arrival of a proxy can raise it
// later.
SequenceCore::SequenceCore(Place const& place, meta::Class const& memberClass, bool unique)
    : ElementCollection(place, memberClass), m_unique(unique), m_mayRepeat(!unique) {}

SequenceCore::~SequenceCore() = default;

std::unique_ptr<SavedState> SequenceCore::save() { return std::make_unique<Saved>(*this); }

// ---- Searching ----

std::size_t SequenceCore::indexOf(ModelElement const& element) const noexcept {
    // With repeats the search must run forward, because unlink relies on getting the first
    // occurrence. Without them either direction gives the same answer, and the search from the
    // back finds recent additions sooner.
    if (m_mayRepeat) return std::ranges::find(slots(), element) - slots().begin();
    auto const found = std::find(slots().rbegin(), slots().rend(), element);
    // In a list of three, a match in the last slot gives 3 - 1 = 2, and one in the first slot
    // gives 1 - 1 = 0. The result size() means not found.
    return found == slots().rend() ? size() : slots().rend() - found - 1;
}

std::size_t SequenceCore::resolveAndFind(ModelElement const& element) const {
    if (!m_mayHoldProxy) return indexOf(element);
    return std::find(firstPosition(), endPosition(), element).indexIn(*this);
}

// Tells whether a member survives when the slots from first up to, but not including, last go. In
// [a, b, a], erasing slot 0 leaves an a at slot 2, so a must not be released.
bool SequenceCore::isHeldOutside(ModelElement const& element, std::size_t first, std::size_t last) const noexcept {
    auto const holds = [&](std::span<ModelElement const> part) {
        return std::ranges::find(part, element) != part.end();
    };
    return m_mayRepeat && (holds(std::span(slots()).first(first)) || holds(std::span(slots()).subspan(last)));
}

bool SequenceCore::containsElement(ModelElement const& element) const {
    if (!element || element->isProxy()) return false;
    meta::Property const& opposite = getOppositeProperty();
    // An opposite that holds one value can name only one owner, which settles membership. In the
    // other cases the slots have to be searched.
    if (!getOwner() || !opposite || opposite->getUpper() != 1) return indexOf(element) < size();
    // The element knows, so there is no need to scan.
    return isComposite() ? element->isContainedBy(getOwner(), getCollectionProperty()) : oppositeHoldsOwner(element);
}

// Members that are still proxies are left out, so the result can be shorter than size().
std::vector<ModelElement> SequenceCore::getAllValues() const {
    std::vector<ModelElement> members;
    members.reserve(size());
    std::remove_copy_if(firstPosition(), endPosition(), std::back_inserter(members), isProxy);
    return members;
}

// ---- Editing, with upkeep ----

void SequenceCore::noteArrival(ModelElement const& element) noexcept {
    // A proxy may turn out to stand for an element that is here already.
    if (element->isProxy()) m_mayHoldProxy = m_mayRepeat = true;
}

void SequenceCore::storeAt(std::size_t index, ModelElement const& element) {
    change([&] {
        // The flags go up before the slot is filled, so no search can meet a proxy that they deny.
        noteArrival(element);
        m_elements.insert(index, element);
        take(element);
    });
}

void SequenceCore::addElement(ModelElement element) {
    if (!element) return;
    // The check comes before the test for a duplicate, so it applies to an element that is already
    // here as well.
    checkCanJoin(element);
    if (!m_unique || !containsElement(element)) storeAt(size(), element);
}

// Returns where the element stands afterwards, or size() for an empty one. A member of a unique
// sequence is not moved: inserting c at 0 into [a, b, c] returns 2 and changes nothing.
std::size_t SequenceCore::insertElement(std::size_t index, ModelElement element) {
    if (!element) return size();
    require(index <= size());
    checkCanJoin(element);
    if (std::size_t const present = m_unique ? indexOf(element) : size(); present < size()) return present;
    storeAt(index, element);
    return index;
}

// Puts the element at the index by a swap, not by shifting the others. In a unique [a, b, c],
// asking for c at 0 gives [c, b, a].
void SequenceCore::ensureAt(std::size_t index, ModelElement const& element) {
    bool const staysPut = m_unique && indexOf(element) < size();
    // A member that is already here adds no slot, so its target must exist. A newcomer may also go
    // to the end.
    require(staysPut ? index < size() : index <= size());

    Operation operation(*this);  // around both steps, so that no observer comes between them
    std::size_t const current = insertElement(index, element);
    modifying();
    // Both slots are written, so editing has to start from the lower one.
    auto& slots = m_elements.editFrom(std::min(current, index));
    std::swap(slots[current], slots[index]);
    operation.commit();
}

void SequenceCore::replaceElement(std::size_t index, ModelElement element) {
    if ((*this)[index] == element) return;
    if (!element) reportException<kz0::messages::CannotAddNonExistentObject>();
    // A duplicate is an error here, whereas addElement ignores it.
    if (m_unique && containsElement(element)) reportException<kz0::messages::CannotAddSecondObject>();
    basicReplace(index, element);
}

void SequenceCore::basicReplace(std::size_t index, ModelElement const& element) {
    checkCanJoin(element);
    change([&] {
        // A copy, because the slot is overwritten before the change ends.
        ModelElement const old = slot(index);
        if (!getOppositeProperty() || !element->isProxy()) take(element);
        if (!isHeldOutside(old, index, index + 1)) release(old);
        noteArrival(element);
        m_elements.editFrom(index)[index] = element;
    });
}

// Taken by value, since the caller's handle may be the very slot that is erased.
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
    change([&] {
        // The members are released while still in their slots, so the indices passed to
        // isHeldOutside are valid. Without upkeep the loop is skipped.
        for (std::size_t index = first; hasUpkeep() && index < last; ++index)
            if (ModelElement const& leaving = (*this)[index]; !isHeldOutside(leaving, first, last)) release(leaving);
        m_elements.erase(first, last);
    });
}

// ---- Editing the storage alone ----

void SequenceCore::basicAdd(ModelElement const& element) {
    if (element.isEmpty()) return;
    checkClass(element);
    change([&] {
        noteArrival(element);
        m_elements.insert(size(), element);
    });
}

// Removes one occurrence, where unlink removes them all: unlinking a from [a, b, a] leaves [b].
void SequenceCore::basicRemove(ModelElement const& element) {
    if (std::size_t const index = indexOf(element); index < size()) change([&] { m_elements.erase(index, index + 1); });
}

void SequenceCore::unlink(ModelElement const& element) {
    std::size_t const first = indexOf(element);
    if (first == size()) return;
    // The handle is copied because the argument may refer to a slot that std::remove overwrites
    // while it is still comparing.
    change([&, leaving = element] {
        auto& slots = m_elements.editFrom(first);
        slots.erase(std::remove(slots.begin() + first, slots.end(), leaving), slots.end());
    });
}

void SequenceCore::basicClear() {
    modifying();
    m_elements.erase(0, size());
}

// An empty sequence is left alone, so that no modification is noted for it.
void SequenceCore::unlinkAll() {
    if (!empty()) basicClear();
}

void SequenceCore::basicCopyValues(ReferenceCollection const& other) {
    auto const& source = asSameKind<SequenceCore>(other);
    // Copied before the change begins, so a failure to allocate the copy leaves this sequence as
    // it was.
    std::vector<ModelElement> copy = source.slots();
    change([&] {
        m_mayHoldProxy |= source.m_mayHoldProxy;
        m_mayRepeat |= source.m_mayRepeat;
        m_elements.replaceAll(std::move(copy));
    });
}

// ---- Proxies ----

void SequenceCore::resolveProxyAt(std::size_t index) const {
    if (!slots()[index]->isProxy()) return;
    ModelElement const target = resolveProxy(slots()[index]);
    // The proxy stays if its target cannot stand in for it or, for a reference with an opposite
    // that is not composite, if the target does not point back to the owner.
    if (!canStandIn(target) || (getOppositeProperty() && !isComposite() && !oppositeHoldsOwner(target))) return;
    // The slot means the same before and after, which is why a read may do this.
    const_cast<SequenceCore*>(this)->storeResolved(index, target);
}

void SequenceCore::storeResolved(std::size_t index, ModelElement const& target) {
    // Passes a copy of the proxy, because the lambda overwrites the slot it came from.
    resolveTo(ModelElement(slots()[index]), target, [&] {
        m_elements.editFrom(index)[index] = target;
        return true;
    });
}

void SequenceCore::resolveAll() {
    if (!m_mayHoldProxy) return;
    for (std::size_t index = 0; index < size(); ++index) resolveProxyAt(index);
    // Some proxies may have stayed unresolved, so the flag falls only if a fresh scan finds none.
    m_mayHoldProxy = std::ranges::any_of(slots(), isProxy);
}

// Skips proxies into other models and leaves the flag as it is, since those may remain.
void SequenceCore::resolveLocal() {
    for (std::size_t index = 0; m_mayHoldProxy && index < size(); ++index)
        if (isProxy(slots()[index]) && !pointsIntoOtherModel(slots()[index])) resolveProxyAt(index);
}

void SequenceCore::replaceProxy(ModelElement const& element, std::size_t index) {
    ModelElement const arriving = element;
    if (!passesGate(arriving)) return;
    ModelElement const old = slot(index);
    checkCanJoin(arriving);

    Operation operation(*this);  // the element may leave another owner, and that is a change like any other
    saveUnannounced();
    ModelElement& place = m_elements.editFrom(index)[index];
    take(arriving);
    if (old->isProxy() && old != arriving && !isHeldOutside(old, index, index + 1)) release(old);
    // Uniqueness is not checked on this path, so the arriving element may already stand in another
    // slot.
    m_mayRepeat = true;
    noteArrival(arriving);
    place = arriving;
    operation.commit();
}

// More than a query: a proxy found to stand for the element is replaced by it in its slot.
bool SequenceCore::basicContainsProxyTo(ModelElement const& element) {
    if (!getOwner() || !m_mayHoldProxy || !canStandIn(element)) return false;
    auto const proxy = std::ranges::find_if(
        slots(), [&](ModelElement const& slot) { return slot->isProxy() && peekResolveProxy(slot) == element; });
    if (proxy == slots().end()) return false;
    storeResolved(proxy - slots().begin(), element);
    return true;
}

// ---- The generic interface ----

void SequenceCore::GenericSequence::genericEnsureAt(ModelElement const& element, std::size_t index) {
    // An element that does not pass the gate is dropped without an error, here and in the insert
    // and replace below.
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
    // An element of a kind not accepted here is treated as absent, and absence becomes -1 for the
    // caller.
    std::size_t const index = m_collection.accepts(element) ? m_collection.indexOf(element) : m_collection.size();
    return index < m_collection.size() ? static_cast<int>(index) : -1;
}

}  // namespace kz::zero
