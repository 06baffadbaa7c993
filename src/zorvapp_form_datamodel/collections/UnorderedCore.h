#pragma once

#include <map>
#include <unordered_map>
#include <unordered_set>

#include <boost/iterator/iterator_facade.hpp>

#include "zorvapp_form_datamodel/collections/ElementCollection.h"
#include "zorvapp_form_datamodel/platform/framework/RecordedTable.h"

namespace kz::zero {

/// The members of a set, hashed by the UUIDs of their elements and told apart by identity. They come in the set's own
/// order, which follows from the hashes and the edits alone, and so is the same in two models that hold elements of the
/// same UUIDs and have been edited alike.
using ElementSetMembers = std::unordered_set<ModelElement>;

/// What the cores of sets and maps share: members in a standard container, and beside them a table of the proxies that
/// are still unresolved. The proxies are no members: they are neither counted nor iterated.
template <class Members>
class UnorderedCore : public ElementCollection {
public:
    class Position;

    std::size_t size() const noexcept { return members().size(); }
    bool empty() const final { return members().empty(); }
    /// Releases the members and drops the proxies.
    void clear();

    std::vector<ModelElement> getAllValues() const final;
    std::vector<ModelElement> getAllValuesAndProxies() const final;

    void replaceProxy(ModelElement const& element, std::size_t index) final;
    void resolveAll() final;
    void resolveLocal() final;

    void basicAdd(ModelElement const& element) final;
    void basicAddWithProxy(ModelElement const& element) final;
    void basicRemove(ModelElement const& element) final;
    /// Leaves the proxies.
    void basicClear() final;
    void basicCopyValues(ReferenceCollection const& other) final;
    bool basicContainsProxyTo(ModelElement const& element) final;

    /// Also a proxy, that very one, which is how a proxy that leaves its container or is destroyed leaves the table.
    void unlink(ModelElement const& element) final;
    void unlinkAll() final;
    std::unique_ptr<SavedState> save() final;

protected:
    using ElementCollection::ElementCollection;

    /// Where a member is stored. Unlike a position, it is not tested: it serves only steps that know it to be good.
    using Node = typename Members::const_iterator;

    /// An empty, ownerless collection with the settings of this one.
    virtual std::unique_ptr<UnorderedCore> createEmptyCopy() const = 0;
    /// Stores an element among the members, and nothing more. False when its place is taken.
    virtual bool resolveAdd(ModelElement const& element) = 0;
    /// Where that very element is stored, or the end.
    virtual Node findElement(ModelElement const& element) const = 0;

    static ModelElement const& memberOf(ModelElement const& entry) noexcept { return entry; }
    static ModelElement const& memberOf(std::pair<std::u16string const, ModelElement> const& entry) noexcept {
        return entry.second;
    }

    Members const& members() const noexcept { return m_members.items(); }
    /// The only way to change the members, so that a transaction records what changed.
    RecordedTable<Members>& editMembers() noexcept { return m_members; }
    Position positionOf(Node node) const noexcept;
    Position firstPosition() const noexcept { return positionOf(members().begin()); }
    Position endPosition() const noexcept { return positionOf(members().end()); }

    void checkCanJoin(ModelElement const& element) const final;
    /// The first steps of adding. True when the element is still to be stored as a member.
    bool admitOrKeepAsProxy(ModelElement const& element);
    /// Stores an element whose place is free, as one change with upkeep.
    void storeMember(ModelElement const& element);

    void removeElement(ModelElement const& element);
    bool containsElement(ModelElement const& element) const {
        return element && findElement(element) != members().end();
    }
    /// The position after the erased member.
    Position eraseAt(Position position);
    /// Refuses a range whose first position does not lead to its last, before anything changes.
    void eraseRange(Position first, Position last);
    void eraseAt(Node node) { eraseRange(node, std::next(node)); }
    /// Erases as one change, and gives the generation that the erasure leaves, before anybody hears of it.
    std::size_t eraseRange(Node first, Node last);

    /// Where the members are contained, so is a proxy that waits here, as in a list: it leaves the table when it goes
    /// elsewhere or is destroyed.
    void addProxy(ModelElement const& proxy);
    void removeProxy(ModelElement const& proxy);

private:
    /// Walked in its own order, as the members of a set are.
    using ProxyTable = std::unordered_map<ProxyId, ModelElement>;

    class Saved;

    ProxyTable const& proxies() const noexcept { return m_proxies.items(); }
    void refuseForeignProxy(ModelElement const& element) const;
    /// Whether the owner contains the proxies that wait here: where it contains the members, and no opposite end has to
    /// agree.
    bool containsProxies() const noexcept;
    /// Files the proxy under its id, unless another one is filed there. Storage alone.
    bool fileProxy(ModelElement const& proxy);
    /// Puts a target that may stand in, or that is moved here, in the place of the entry's proxy.
    bool resolveEntry(typename ProxyTable::const_iterator entry, ModelElement const& target);

    /// Whether the target's opposite end, where there is one, holds the owner already: a resolution asks it, as the
    /// proxy took no upkeep.
    bool oppositeAgrees(ModelElement const& target) const;
    /// Resolves each entry whose proxy is `tried` into a target that may stand in and is `accepted`.
    template <class Tried, class Accepted>
    void resolveWhere(Tried tried, Accepted accepted);

    RecordedTable<Members> m_members;
    RecordedTable<ProxyTable> m_proxies;
};

/// A position among the members. As a list refuses to read a position beyond its end, this refuses with "InvalidValue"
/// to be read or moved once the members may have let go of its node, so that a walk whose steps take members out never
/// reads what is gone: it is refused at its next step. The end stays good, and so does the position that an erasure
/// gives back. A collection refuses, as a list does, a position that is not its own: one of another collection, and one
/// never taken, which is refused when read or moved too.
template <class Members>
class UnorderedCore<Members>::Position
    : public boost::iterator_facade<Position, typename Members::value_type const, std::forward_iterator_tag> {
public:
    /// Stands on no table of a collection, at a generation that its table never reaches.
    Position() noexcept;

private:
    friend UnorderedCore;
    friend boost::iterator_core_access;

    Position(RecordedTable<Members> const& table, Node node) noexcept : Position(table, node, table.generation()) {}
    Position(RecordedTable<Members> const& table, Node node, std::size_t generation) noexcept
        : m_table(&table), m_node(node), m_generation(generation) {}

    /// An empty table that no edit reaches, and that outlives every static that may hold a position. The library holds
    /// it, so that a program's positions and the library's stand on the same one, whichever compiler built either.
    static RecordedTable<Members> const& noTable() noexcept;

    /// The node, where this is still a good position in `table`.
    Node nodeIn(RecordedTable<Members> const& table) const {
        require(m_table == &table && (m_generation == table.generation() || m_node == table.items().end()));
        return m_node;
    }
    /// The same, for a node that is read, moved on from or erased.
    Node entryIn(RecordedTable<Members> const& table) const {
        require(m_table == &table && m_generation == table.generation() && m_node != table.items().end());
        return m_node;
    }

    typename Members::value_type const& dereference() const { return *entryIn(*m_table); }
    bool equal(Position const& other) const noexcept { return m_node == other.m_node; }
    void increment() { m_node = std::next(entryIn(*m_table)); }

    RecordedTable<Members> const* m_table;
    Node m_node;
    std::size_t m_generation;
};

// Inline, so that a walk needs no call for its positions: the instances are compiled once, in the library.
template <class Members>
inline auto UnorderedCore<Members>::positionOf(Node node) const noexcept -> Position {
    return {m_members, node};
}

template <class Members>
inline void UnorderedCore<Members>::eraseRange(Position first, Position last) {
    Node const from = first.nodeIn(m_members), to = last.nodeIn(m_members);
    // Walked before the erasure, which walks the same members again: a reversed range would run past the end.
    for (Node node = from; node != to; ++node) require(node != members().end());
    eraseRange(from, to);
}

extern template class UnorderedCore<ElementSetMembers>;
extern template class UnorderedCore<std::map<std::u16string, ModelElement>>;

}  // namespace kz::zero
