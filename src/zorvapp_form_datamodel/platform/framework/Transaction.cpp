// Transactions, and what they record of each element on the way: in one file, so that a setter's whole bracket can
// be compiled as one.

#include "zorvapp_form_datamodel/platform/framework/Transaction.h"

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/framework/ElementExtras.h"
#include "zorvapp_form_datamodel/platform/framework/Journal.h"

namespace kz::zero {
namespace {

/// Runs foreign code so that its failure does not cost the others their turn.
template <class Call>
void attempt(std::exception_ptr& firstFailure, Call call) {
    try {
        call();
    } catch (...) {
        if (!firstFailure) firstFailure = std::current_exception();
    }
}

/// Tells each observer of the round, in turn.
template <class Message, class... Arguments>
void tell(ObserverList::Round const& round, std::exception_ptr& firstFailure, Message message,
          Arguments const&... arguments) {
    round.forEach([&](ModelObserver& observer) { attempt(firstFailure, [&] { (observer.*message)(arguments...); }); });
}

/// Tells the observers of the round what changed in one snapshot.
void reportChanges(ModelElement::Impl::Storage const& snapshot, ObserverList::Round const& round,
                   std::exception_ptr& firstFailure) {
    snapshot.forEachChangedProperty([&](meta::Property const& property) {
        tell(round, firstFailure, &ModelObserver::onChanged, snapshot.getElement(), property, snapshot);
    });
}

}  // namespace

void Journal::commit() {
    if (m_hasStructure || m_inUse != 1) return commitAll();
    // The usual transaction, which changed properties of one element, without the loops.
    Storage& snapshot = *m_snapshots.front();
    settle(snapshot);
    std::exception_ptr firstFailure;
    ObserverList::Round const round(m_model.m_observers);
    if (!round.empty()) reportChanges(snapshot, round, firstFailure);
    if (firstFailure) std::rethrow_exception(firstFailure);
}

void Journal::commitAll() {
    // Past this point the changes stand, whatever an observer or listener does.
    if (m_hasStructure) prepareEvents();
    settle();
    std::exception_ptr firstFailure;
    report(firstFailure);
    if (m_hasStructure) {
        for (auto const& event : m_events) attempt(firstFailure, [&] { event->invoke(); });
        for (Destroyed const& destroyed : m_destroyed) destroyed.element->dropListeners();
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

void Journal::settle(Storage& snapshot) noexcept {
    ModelElement::Impl& element = *snapshot.getElement();
    element.endRecording();
    if (element.isValid())
        snapshot.revertUnchanged(element);
    else
        snapshot.clearChanges();
}

/// Fixes what is to be reported, before any observer can change the model again.
void Journal::settle() noexcept {
    for (auto const& snapshot : inUse()) settle(*snapshot);
    if (!m_hasStructure) return;
    for (auto& [element, reported] : m_created) {
        element->m_new = false;
        reported = element && element->m_announced;
    }
}

void Journal::report(std::exception_ptr& firstFailure) {
    ObserverList::Round const round(m_model.m_observers);
    if (round.empty()) return;
    if (m_hasStructure) {
        for (Created const& created : m_created)
            if (created.reported) tell(round, firstFailure, &ModelObserver::onCreated, created.element);
        for (Destroyed const& destroyed : m_destroyed)
            if (destroyed.existedBefore && destroyed.element->m_announced)
                tell(round, firstFailure, &ModelObserver::onDestroyed, destroyed.element);
    }
    for (auto const& snapshot : inUse()) reportChanges(*snapshot, round, firstFailure);
}

/// Takes the journal from its model when the outermost transaction ends, and afterwards gives it back as the spare, so
/// that the next transaction need not allocate one.
class Transaction::Closing {
public:
    explicit Closing(Model::Impl& model) noexcept : m_model(model), m_journal(std::move(model.m_journal)) {}

    ~Closing() {
        if (m_journal->clear()) m_model.m_spareJournal = std::move(m_journal);
    }

    Journal* operator->() const noexcept { return m_journal.get(); }

private:
    Model::Impl& m_model;
    std::unique_ptr<Journal> m_journal;
};

Transaction::Transaction(Model::Impl& model) {
    model.refuseIfFrozen();
    if (!model.m_journal) {
        if (model.m_spareJournal)
            model.m_journal = std::move(model.m_spareJournal);
        else
            makeJournal(model);
    }
    m_model = Model(&model);
    auto const [mark, level] = model.m_journal->enter();
    m_changesAtStart = mark;
    m_level = level;
}

/// Apart, as it happens once for most models.
[[gnu::noinline]] void Transaction::makeJournal(Model::Impl& model) {
    model.m_journal = std::make_unique<Journal>(model);
}

void Transaction::eventEmitted(std::unique_ptr<AbstractDeferredInvocation> invocation) {
    if (!m_model || !invocation) reportException<kz0::messages::InvalidValue>();
    m_model->journal()->queue(std::move(invocation));
}

void Transaction::commit() {
    if (!m_model) reportException<kz0::messages::InvalidValue>();
    Journal& journal = *m_model->journal();
    // Ending while one that began within is open would leave that one to undo the changes after this returned. Those
    // that began before this one and have ended already are no reason to refuse.
    if (!journal.isNewest(m_level)) reportException<kz0::messages::TransactionOutOfOrder>();
    if (!journal.leaveNewest()) return endInner();
    Model const model = std::move(m_model);  // an observer may drop every other handle
    close(*model);
}

/// Apart from `commit`, so that the outermost one's commit does not pay for letting go of the model.
[[gnu::noinline]] void Transaction::endInner() noexcept { m_model = Model(); }

/// Apart from `commit`, so that an inner transaction's commit does not pay for the outermost one's.
[[gnu::flatten, gnu::noinline]] void Transaction::close(Model::Impl& model) {
    Closing const journal(model);
    if (journal->isDoomed()) {
        journal->undo();
        reportException<kz0::messages::TransactionUndone>();
    }
    journal->commit();
}

void Transaction::abandon() noexcept {
    Journal& journal = *m_model->journal();
    if (journal.leave(m_level))
        Closing(*m_model)->undo();
    else
        journal.doomIfChangedSince(m_changesAtStart);
}

// ---- What a transaction records of an element ----

using Impl = ModelElement::Impl;

[[gnu::flatten]] Transaction Impl::beginTransaction() const {
    if (!m_model) reportException<kz0::messages::InvalidValue>();
    return m_model->beginTransaction();
}

Journal* Impl::journal() const noexcept { return m_model ? m_model->journal() : nullptr; }

Impl::Storage* Impl::snapshot() const {
    if (m_snapshot || m_new) return m_snapshot;
    Journal* const open = journal();
    return open ? snapshotIn(*open) : nullptr;
}

/// Null for an element that is new in this transaction, as nothing is recorded of it.
inline Impl::Storage* Impl::snapshotIn(Journal& open) const {
    if (!m_snapshot && !m_new) m_snapshot = &open.snapshotOf(*this);
    return m_snapshot;
}

/// Written once, and inlined into each caller below, which gives it constant arguments.
inline void Impl::record(Journal* open, std::size_t index, PropertySaver const* saver, bool announced) const {
    // A saver's index has been checked when its class was compiled.
    if (!saver && (index == 0 || index >= Changes::indexLimit)) reportException<kz0::messages::InvalidValue>();
    if (!open) return;

    Storage* const storage = snapshotIn(*open);
    if (storage && !(storage->m_saved & Storage::bit(index))) {
        if (saver)
            storage->save(*saver);
        else
            copyValue(storage, index);
        storage->m_saved |= Storage::bit(index);
    }
    if (!announced) return;
    if (storage) storage->setChanged(index);
    open->noteChange();
}

[[gnu::flatten]] void Impl::notifyModifying(std::size_t index) {
    if (!m_model) reportException<kz0::messages::InvalidValue>();
    record(m_model->journal(), index, nullptr, true);
}

[[gnu::flatten]] void Impl::saveUnannounced(std::size_t index) const { record(journal(), index, nullptr, false); }

[[gnu::flatten]] Transaction Impl::beginChange(PropertySaver const& saver) {
    Transaction transaction = beginTransaction();
    record(m_model->journal(), saver.index, &saver, true);
    return transaction;
}

}  // namespace kz::zero
