/*
 * Keeps two tables side by side, one of members and one of proxies filed by id, and edits them at
 * two levels. The `basic...` and `unlink...` calls change storage alone, while adding, removing
 * and clearing also `take` or `release` elements. There an element is stored before it is taken,
 * and released before it is erased. Resolution goes through `resolveEntry`, which stores the
 * target among the members and drops the proxy's entry. How a member is stored and found is left
 * to the derived class, through `resolveAdd` and `findElement`.
 */
#include "zorvapp_form_datamodel/collections/UnorderedCore.h"

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"

namespace kz::zero {

// Refers to the live collection rather than owning it, so it must not outlive that collection.
template <class Members>
class UnorderedCore<Members>::Saved final : public SavedContents {
public:
    explicit Saved(UnorderedCore& live) : m_live(live), m_members(live.m_members), m_proxies(live.m_proxies) {}

    void restore() noexcept override {
        m_members.restore();
        m_proxies.restore();
    }

    /// Only a collection that held one entry or none is looked at.
    bool isUnchanged() const noexcept override {
        // The two tables count together: one member and one proxy make 2, so the answer is false
        // without a comparison. False therefore does not prove that something changed.
        if (m_members.size() + m_proxies.size() > 1) return false;
        Members const& members = m_live.members();
        ProxyTable const& proxies = m_live.proxies();
        return members.size() == m_members.size() && proxies.size() == m_proxies.size() &&
               (members.empty() || m_members.heldBefore(*members.begin())) &&
               (proxies.empty() || m_proxies.heldBefore(*proxies.begin()));
    }

private:
    // Fills the tables of an ownerless copy directly, so no element is taken for it.
    std::unique_ptr<AbstractOwnedCollection> createCopy() const override {
        auto copy = m_live.createEmptyCopy();
        copy->m_members.replaceAll(m_members.contents());
        copy->m_proxies.replaceAll(m_proxies.contents());
        return copy;
    }

    UnorderedCore& m_live;
    typename RecordedTable<Members>::Record m_members;
    typename RecordedTable<ProxyTable>::Record m_proxies;
};

template <class Members>
std::unique_ptr<SavedState> UnorderedCore<Members>::save() {
    return std::make_unique<Saved>(*this);
}

template <class Members>
std::vector<ModelElement> UnorderedCore<Members>::getAllValues() const {
    std::vector<ModelElement> all;
    // Leaves room for the proxies too, which `getAllValuesAndProxies` appends to this same vector.
    all.reserve(members().size() + proxies().size());
    for (auto const& entry : members()) all.push_back(memberOf(entry));
    return all;
}

template <class Members>
std::vector<ModelElement> UnorderedCore<Members>::getAllValuesAndProxies() const {
    std::vector<ModelElement> all = getAllValues();
    for (auto const& [id, proxy] : proxies()) all.push_back(proxy);
    return all;
}

// ---- Editing, with upkeep ----

template <class Members>
void UnorderedCore<Members>::checkCanJoin(ModelElement const& element) const {
    ElementCollection::checkCanJoin(element);
    refuseForeignProxy(element);
}

// An empty handle and a proxy both give false, but the proxy has been filed by then. Any refusal
// comes before either table is touched.
template <class Members>
bool UnorderedCore<Members>::admitOrKeepAsProxy(ModelElement const& element) {
    if (!element) return false;
    checkCanJoin(element);
    if (!element->isProxy()) return true;
    addProxy(element);
    return false;
}

template <class Members>
void UnorderedCore<Members>::storeMember(ModelElement const& element) {
    // The result of `resolveAdd` is not looked at, so the caller must have made sure that the
    // place is free; otherwise `take` would run for an element that was not stored.
    change([&] {
        resolveAdd(element);
        take(element);
    });
}

template <class Members>
void UnorderedCore<Members>::removeElement(ModelElement const& element) {
    if (!element) return;
    if (element->isProxy()) return removeProxy(element);
    if (Node const node = findElement(element); node != members().end()) eraseAt(node);
}

template <class Members>
auto UnorderedCore<Members>::eraseAt(Position position) -> Position {
    Node const node = position.entryIn(m_members);
    // Found before the erasure, which invalidates `node` but leaves its successor usable. The
    // result carries the generation that `eraseRange` reports, not the one current on return.
    Node const next = std::next(node);
    // An observer that takes out more makes it a position to refuse.
    return {m_members, next, eraseRange(node, next)};
}

template <class Members>
std::size_t UnorderedCore<Members>::eraseRange(Node first, Node last) {
    // Serves twice: first as the guard of the walk, then as the result. If it is 7 here and a
    // `release` leaves the table at another value, the `require` fails before `++node` can step
    // from a node that may be gone.
    std::size_t generation = m_members.generation();
    change([&] {
        for (Node node = first; node != last; ++node) {
            release(memberOf(*node));
            require(m_members.generation() == generation);  // an upkeep took a member out under the walk
        }
        // The members stay in the table until the last one is released, because the walk above
        // still reads their nodes.
        m_members.erase(first, last);
        // Read inside the change, so that later edits by observers are not mistaken for this
        // erasure.
        generation = m_members.generation();
    });
    return generation;
}

template <class Members>
void UnorderedCore<Members>::clear() {
    // The outer change joins both tables in one edit. Proxies that the owner does not contain are
    // dropped without a release.
    change([&] {
        eraseRange(members().begin(), members().end());
        if (containsProxies())
            for (auto const& [id, proxy] : proxies()) release(proxy);
        m_proxies.clear();
    });
}

// ---- Editing the storage alone ----

template <class Members>
void UnorderedCore<Members>::basicAdd(ModelElement const& element) {
    if (element.isEmpty()) return;
    checkClass(element);
    change([&] { resolveAdd(element); });
}

// Unlike `addProxy`, this files a proxy without taking it, even where the owner contains its
// proxies.
template <class Members>
void UnorderedCore<Members>::basicAddWithProxy(ModelElement const& element) {
    if (element.isEmpty() || !element->isProxy()) return basicAdd(element);
    checkClass(element);
    refuseForeignProxy(element);
    change([&] { fileProxy(element); });
}

template <class Members>
void UnorderedCore<Members>::basicRemove(ModelElement const& element) {
    if (!element.isInstanceOf(memberClass())) return;
    change([&] {
        if (Node const node = findElement(element); node != members().end()) m_members.erase(node);
    });
}

template <class Members>
void UnorderedCore<Members>::basicClear() {
    modifying();
    m_members.clear();
}

template <class Members>
void UnorderedCore<Members>::unlink(ModelElement const& element) {
    if (element.isEmpty() || !element->isProxy()) return basicRemove(element);
    // Only that very proxy: another one of the same id may have been kept in its place.
    if (auto const entry = proxies().find(*element->getProxyId()); entry != proxies().end() && entry->second == element)
        change([&] { m_proxies.erase(entry); });
}

template <class Members>
void UnorderedCore<Members>::unlinkAll() {
    // Nothing is reported as modified when both tables are empty. Otherwise two steps are needed,
    // since `basicClear` leaves the proxies.
    if (members().empty() && proxies().empty()) return;
    basicClear();
    m_proxies.clear();
}

template <class Members>
void UnorderedCore<Members>::basicCopyValues(ReferenceCollection const& other) {
    auto const& source = asSameKind<UnorderedCore>(other);
    // Both copies are complete before the change starts, so a copy that throws leaves this
    // collection as it was, and copying from itself works.
    Members members = source.members();
    ProxyTable proxies = source.proxies();
    change([&] {
        m_members.replaceAll(std::move(members));
        m_proxies.replaceAll(std::move(proxies));
    });
}

// ---- Proxies ----

template <class Members>
void UnorderedCore<Members>::refuseForeignProxy(ModelElement const& element) const {
    // Reads through the handle in a composite collection, so callers must have ruled out an empty
    // one.
    if (isComposite() && element->isProxy() && pointsIntoOtherModel(element))
        reportException<kz0::messages::CannotCreateCrossModelAssociation>();
}

// `addProxy` takes, and `removeProxy` and `clear` release, by this one test. Changing it for one
// of them alone would leave proxies taken but not released, or the reverse.
template <class Members>
bool UnorderedCore<Members>::containsProxies() const noexcept {
    return getOwner() && isComposite() && !getOppositeProperty();
}

template <class Members>
bool UnorderedCore<Members>::fileProxy(ModelElement const& proxy) {
    // False when the id is already filed: the earlier proxy stays and the new one is not stored.
    return m_proxies.tryEmplace(*proxy->getProxyId(), proxy).second;
}

template <class Members>
void UnorderedCore<Members>::addProxy(ModelElement const& proxy) {
    if (proxy.isEmpty() || !proxy->isProxy()) return;
    refuseForeignProxy(proxy);
    change([&] {
        // Filing must come first in the condition, as it has to happen even where proxies are not
        // contained. A second proxy of the same id is not taken.
        if (fileProxy(proxy) && containsProxies()) take(proxy);
    });
}

template <class Members>
void UnorderedCore<Members>::removeProxy(ModelElement const& proxy) {
    if (proxy.isEmpty() || !proxy->isProxy() || proxies().empty()) return;
    change([&] {
        auto const entry = proxies().find(*proxy->getProxyId());
        if (entry == proxies().end()) return;
        // The proxy that was kept under the id, which need not be the one given.
        if (containsProxies()) release(entry->second);
        // Erased last, because `release` is handed the handle that lives in this entry.
        m_proxies.erase(entry);
    });
}

// On success `entry` is gone and the caller must not use it again; on failure the proxy keeps
// waiting. It does not call `take`, which is left to `replaceProxy`.
template <class Members>
bool UnorderedCore<Members>::resolveEntry(typename ProxyTable::const_iterator entry, ModelElement const& target) {
    if (!resolveTo(entry->second, target, [&] { return resolveAdd(target); })) return false;
    m_proxies.erase(entry);
    return true;
}

template <class Members>
template <class Tried, class Accepted>
void UnorderedCore<Members>::resolveWhere(Tried tried, Accepted accepted) {
    for (auto next = proxies().begin(); next != proxies().end();) {
        // Steps ahead first, since resolving erases `entry`, and an erasure from this table
        // invalidates only the iterator to the erased entry.
        auto const entry = next++;
        if (!tried(entry->second)) continue;
        // Only a target that may stand in at all has its opposite end asked.
        if (ModelElement const target = resolveProxy(entry->second); canStandIn(target) && accepted(target))
            resolveEntry(entry, target);
    }
}

template <class Members>
bool UnorderedCore<Members>::oppositeAgrees(ModelElement const& target) const {
    return !getOppositeProperty() || oppositeHoldsOwner(target);
}

template <class Members>
void UnorderedCore<Members>::resolveAll() {
    if (!getOwner()) return;
    resolveWhere([](auto const&) { return true; }, [this](auto const& target) { return oppositeAgrees(target); });
}

template <class Members>
void UnorderedCore<Members>::resolveLocal() {
    // A proxy into another model is not even looked up. The rest take what the full resolution would take, and no more.
    resolveWhere([](auto const& proxy) { return !pointsIntoOtherModel(proxy); },
                 [this](auto const& target) { return oppositeAgrees(target); });
}

template <class Members>
void UnorderedCore<Members>::replaceProxy(ModelElement const& element, std::size_t) {
    // A handle of its own, as the caller's reference may lead to a slot that changes while the
    // element moves here.
    ModelElement const arriving = element;
    if (!passesGate(arriving) || arriving->isProxy()) return;
    if (isComposite()) checkCanJoin(arriving);  // a plain reference may point into another model
    // Without an owner the element counts as local. The flag shapes the id that is looked up, so
    // it has to be settled first.
    bool const local = !getOwner() || getOwner()->isOfSameModel(*arriving);
    auto const entry = proxies().find(arriving->getPersistentProxyId(local));
    if (entry == proxies().end()) return;

    Operation operation(*this);  // the element may leave another owner, and that is a change like any other
    if (resolveEntry(entry, arriving)) take(arriving);
    operation.commit();
}

// Not a pure question: a match is resolved on the spot and becomes a member. The walk returns at
// once then, because its iterator has been erased.
template <class Members>
bool UnorderedCore<Members>::basicContainsProxyTo(ModelElement const& element) {
    for (auto entry = proxies().begin(); entry != proxies().end(); ++entry)
        if (peekResolveProxy(entry->second) == element && canStandIn(element) && resolveEntry(entry, element))
            return true;
    return false;
}

// With the empty table at generation g, this stands at g + 1, so reading or moving it fails the
// generation test.
template <class Members>
UnorderedCore<Members>::Position::Position() noexcept : Position(noTable(), {}, noTable().generation() + 1) {}

template <class Members>
RecordedTable<Members> const& UnorderedCore<Members>::Position::noTable() noexcept {
    static NeverDestroyed<RecordedTable<Members> const> const none;
    return *none;
}

// The member definitions live in this source file, so another kind of `Members` needs its own
// instantiation here, matched by an `extern template` in the header.
template class UnorderedCore<ElementSetMembers>;
template class UnorderedCore<std::map<std::u16string, ModelElement>>;

}  // namespace kz::zero
