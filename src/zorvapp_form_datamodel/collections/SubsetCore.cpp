/*
 * Shows part of a sequence by testing its slots on demand. Reads go through positions that stop
 * only at members and may resolve proxies on the way, even in const methods; edits ask the filter
 * and are then handed to the sequence, which does the storing and erasing.
 */
#include "zorvapp_form_datamodel/collections/SubsetCore.h"

#include <algorithm>
#include <iterator>

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"

namespace kz::zero {

SubsetCore::SubsetCore(Place const& place, meta::Class const& memberClass, SequenceCore& superset, Filter filter)
    : ElementCollection(place, memberClass), m_superset(superset), m_filter(std::move(filter)) {}

SubsetCore::~SubsetCore() = default;

bool SubsetCore::isMember(ModelElement const& element) const {
    // The class is tested first, so here the filter sees only instances of it.
    return element.isInstanceOf(memberClass()) && passesFilter(element);
}

void SubsetCore::checkCanJoin(ModelElement const& element) const {
    ElementCollection::checkCanJoin(element);
    if (!passesFilter(element)) reportException<kz0::messages::CannotAddIncompatibleObjectSubset>();
}

SubsetCore::Position SubsetCore::firstPosition() const { return {*this, 0}; }

// This is the end of the whole sequence, not the place after the last member, so a walk that finds
// no further member arrives exactly here.
SubsetCore::Position SubsetCore::endPosition() const { return {*this, m_superset.size()}; }

SubsetCore::Position SubsetCore::findElement(ModelElement const& element) const {
    // A search that fails gives the sequence's size, and a position made from that equals the end.
    return element && passesFilter(element) ? Position(*this, m_superset.resolveAndFind(element)) : endPosition();
}

bool SubsetCore::containsElement(ModelElement const& element) const { return findElement(element) != endPosition(); }

// Linear in the sequence, not in the members: five slots with two members give 2 after a walk over
// all five.
std::size_t SubsetCore::size() const { return std::distance(firstPosition(), endPosition()); }

bool SubsetCore::empty() const { return firstPosition() == endPosition(); }

std::vector<ModelElement> SubsetCore::getAllValues() const {
    std::vector<ModelElement> members;
    std::remove_copy_if(firstPosition(), endPosition(), std::back_inserter(members),
                        [](ModelElement const& member) { return member->isProxy(); });
    return members;
}

std::vector<ModelElement> SubsetCore::getAllValuesAndProxies() const {
    std::vector<ModelElement> held;
    std::ranges::copy_if(m_superset.slots(), std::back_inserter(held),
                         [this](ModelElement const& slot) { return isMember(slot); });
    return held;
}

void SubsetCore::addElement(ModelElement const& element) {
    if (!element) return;
    if (!passesFilter(element)) reportException<kz0::messages::CannotAddIncompatibleObjectSubset>();
    m_superset.addElement(element);
}

void SubsetCore::removeElement(ModelElement const& element) {
    // An element that the filter rejects stays in the sequence, without any error.
    if (element && passesFilter(element)) m_superset.removeElement(element);
}

void SubsetCore::clear() { eraseRange(firstPosition(), endPosition()); }

void SubsetCore::eraseRange(Position first, Position last) {
    // Another view's positions stand where its own filter stops, and so mark a range that would hold other members.
    require(first.view() == this && last.view() == this);
    // The range is in slots of the sequence, so it can span others' elements, and the predicate
    // spares them. With slots other, member, other, member, `clear` passes 1 and 4, and slot 2
    // stays.
    m_superset.eraseWhere(first.base().indexIn(m_superset), last.base().indexIn(m_superset),
                          [this](ModelElement const& element) { return isMember(element); });
}

void SubsetCore::replaceProxy(ModelElement const& element, std::size_t index) {
    if (!passesGate(element)) return;
    // The view may replace only what it shows: a child of another kind is not its to touch.
    require(index < m_superset.size() && isMember(m_superset.slot(index)));
    m_superset.replaceProxy(element, index);
}

}  // namespace kz::zero
