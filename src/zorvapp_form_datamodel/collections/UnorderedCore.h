#pragma once

#include <map>
#include <unordered_map>
#include <unordered_set>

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
    using Position = typename Members::const_iterator;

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

    /// An empty, ownerless collection with the settings of this one.
    virtual std::unique_ptr<UnorderedCore> createEmptyCopy() const = 0;
    /// Stores an element among the members, and nothing more. False when its place is taken.
    virtual bool resolveAdd(ModelElement const& element) = 0;
    virtual Position findElement(ModelElement const& element) const = 0;

    static ModelElement const& memberOf(ModelElement const& entry) noexcept { return entry; }
    static ModelElement const& memberOf(std::pair<std::u16string const, ModelElement> const& entry) noexcept {
        return entry.second;
    }

    Members const& members() const noexcept { return m_members.items(); }
    /// The only way to change the members, so that a transaction records what changed.
    RecordedTable<Members>& editMembers() noexcept { return m_members; }
    Position firstPosition() const noexcept { return members().begin(); }
    Position endPosition() const noexcept { return members().end(); }

    void checkCanJoin(ModelElement const& element) const final;
    /// The first steps of adding. True when the element is still to be stored as a member.
    bool admitOrKeepAsProxy(ModelElement const& element);
    /// Stores an element whose place is free, as one change with upkeep.
    void storeMember(ModelElement const& element);

    void removeElement(ModelElement const& element);
    bool containsElement(ModelElement const& element) const { return element && findElement(element) != endPosition(); }
    Position eraseAt(Position position);
    void eraseRange(Position first, Position last);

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

    /// Resolves each entry whose proxy is `tried` into a target that may stand in and is `accepted`.
    template <class Tried, class Accepted>
    void resolveWhere(Tried tried, Accepted accepted);

    RecordedTable<Members> m_members;
    RecordedTable<ProxyTable> m_proxies;
};

extern template class UnorderedCore<ElementSetMembers>;
extern template class UnorderedCore<std::map<std::u16string, ModelElement>>;

}  // namespace kz::zero
