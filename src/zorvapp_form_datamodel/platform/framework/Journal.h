#pragma once

#include <exception>
#include <memory>
#include <span>
#include <vector>

#include "zorvapp_form_datamodel/platform/framework/Invocation.h"
#include "zorvapp_form_datamodel/platform/framework/Model.h"
#include "zorvapp_form_datamodel/platform/framework/Storage.h"

namespace kz::zero {

/// Everything that one outermost transaction has done: enough to report it, or to take it back.
///
/// The model lets go of its journal before `commit` or `undo` runs, so whatever observers and listeners do then goes
/// into a journal of its own.
class Journal {
public:
    using Storage = ModelElement::Impl::Storage;

    explicit Journal(Model::Impl& model) : m_model(model), m_endedEarly(std::size_t(m_levels)) {}

    struct Entry {
        std::uint64_t mark;  ///< for `doomIfChangedSince`
        int level;           ///< one above the newest transaction that was open when this one joined
    };
    /// One more transaction joins, the newest. Raises before anything changes when the levels cannot grow.
    Entry enter() {
        if (m_newest + 1 == m_levels) addLevels();
        return {m_changes, ++m_newest};
    }
    /// Whether the transaction of this level is the newest one open, which no other began within.
    bool isNewest(int level) const noexcept { return level == m_newest; }
    /// The newest transaction ends; true when it was the last one open.
    bool leaveNewest() noexcept {
        --m_newest;
        if (m_endedEarlyCount != 0) dropEndedEarly();
        return m_newest == 0;
    }
    /// A transaction ends, in any order; true when it was the last one open.
    bool leave(int level) noexcept {
        if (level == m_newest) return leaveNewest();
        m_endedEarly[std::size_t(level)] = true;
        ++m_endedEarlyCount;
        return false;
    }

    void doomIfChangedSince(std::uint64_t mark) noexcept { m_doomed |= m_changes != mark; }
    bool isDoomed() const noexcept { return m_doomed; }

    void noteChange() noexcept { ++m_changes; }
    /// Each of these also notes a change, and marks the journal as holding more than snapshots.
    void noteCreated(ModelElement const& element);
    /// Call this while the element still has its container.
    void noteDestroyed(ModelElement::Impl& element);
    void queue(std::unique_ptr<AbstractDeferredInvocation> invocation);
    /// A snapshot of `element` for this transaction, reused from an earlier one where there is any.
    Storage& snapshotOf(ModelElement::Impl const& element) {
        if (m_inUse == m_snapshots.size()) addSnapshot();
        Storage& snapshot = *m_snapshots[m_inUse++];
        snapshot.bind(element);
        return snapshot;
    }

    /// Either undoes the transaction and throws before anybody hears of it, or tells the observers and delivers the
    /// queued events; then only their own failures leave from here.
    void commit();
    /// Allocates nothing, so it cannot fail.
    void undo() noexcept;

    /// Readies the journal for the next transaction. False, and nothing done, when a large transaction has grown the
    /// lists beyond what small ones need: then the journal had better go.
    bool clear() noexcept {
        if (!m_hasStructure && m_inUse == 1) {
            // The usual transaction, which changed properties of one element.
            m_snapshots.front()->release();
        } else {
            // A kept pool of snapshots has at most the limit, and grows only to what a transaction uses: so the
            // snapshots in use tell whether it has grown beyond.
            std::size_t size = m_inUse;
            if (m_hasStructure) size += m_created.size() + m_destroyed.size() + m_events.size();
            if (size > 256) return false;
            if (m_hasStructure) m_events.clear();
            for (auto const& snapshot : inUse()) snapshot->release();
            if (m_hasStructure) {
                m_created.clear();
                m_destroyed.clear();
                m_hasStructure = false;
            }
        }
        m_inUse = 0;
        m_doomed = false;
        return true;
    }

private:
    struct Created {
        ModelElement element;
        bool reported = false;
    };

    struct Destroyed {
        ModelElement element;
        ModelElement container;
        meta::Property containmentFeature;
        bool existedBefore;
    };

    /// The snapshots of this transaction, in the order they were made.
    std::span<std::unique_ptr<Storage> const> inUse() const noexcept { return {m_snapshots.data(), m_inUse}; }

    /// The commit of a transaction that did more than change properties of one element, apart from the usual one's.
    [[gnu::noinline]] void commitAll();
    [[gnu::noinline]] void addSnapshot();
    [[gnu::noinline]] void addLevels();
    /// Lowers the newest level past those that ended already.
    void dropEndedEarly() noexcept {
        while (m_endedEarly[std::size_t(m_newest)]) {
            m_endedEarly[std::size_t(m_newest--)] = false;
            --m_endedEarlyCount;
        }
    }
    /// The last of the commit's own work that can fail: when it does, the transaction is undone.
    void prepareEvents();
    void settle() noexcept;
    static void settle(Storage& snapshot) noexcept;
    void report(std::exception_ptr& firstFailure);

    Model::Impl& m_model;
    std::vector<std::unique_ptr<Storage>> m_snapshots;  ///< the first `m_inUse` serve this transaction
    std::size_t m_inUse = 0;
    std::vector<Created> m_created;
    std::vector<Destroyed> m_destroyed;
    std::vector<std::unique_ptr<AbstractDeferredInvocation>> m_events;
    std::uint64_t m_changes = 0;
    /// The level of the newest transaction open; those below it that ended before it are marked in `m_endedEarly`,
    /// so that only open ones count. Always larger than the level, so that marking one never allocates.
    int m_newest = 0;
    int m_levels = 8;  ///< the size of `m_endedEarly`
    std::vector<bool> m_endedEarly;
    int m_endedEarlyCount = 0;
    bool m_doomed = false;
    /// False while the transaction has only changed properties, so that the commit can skip the other lists.
    bool m_hasStructure = false;
};

}  // namespace kz::zero
