// Transactions, and what they record of each element on the way: in one file, so that a setter's whole bracket can
// be compiled as one.

#include "zorvapp_form_datamodel/platform/framework/Transaction.h"

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/framework/Journal.h"

namespace kz::zero {

/// Takes the journal from its model when the outermost transaction ends, and afterwards gives it back as the spare, so
/// that the next transaction need not allocate one.
class Transaction::Closing {
public:
    explicit Closing(Model::Impl& model) noexcept : m_model(model), m_journal(std::move(model.m_journal)) {}

    ~Closing() {
        if (!m_journal->isWorthKeeping()) return;
        m_journal->clear();
        m_model.m_spareJournal = std::move(m_journal);
    }

    Journal* operator->() const noexcept { return m_journal.get(); }

private:
    Model::Impl& m_model;
    std::unique_ptr<Journal> m_journal;
};

Transaction::Transaction(Model::Impl& model) {
    model.refuseIfFrozen();
    if (!model.m_journal) model.m_journal.swap(model.m_spareJournal);
    if (!model.m_journal) model.m_journal = std::make_unique<Journal>(model);
    m_model = Model(&model);
    m_changesAtStart = model.m_journal->enter();
}

void Transaction::eventEmitted(std::unique_ptr<AbstractDeferredInvocation> invocation) {
    if (!m_model || !invocation) reportException<kz0::messages::InvalidValue>();
    m_model->journal()->queue(std::move(invocation));
}

[[gnu::flatten]] void Transaction::commit() {
    if (!m_model) reportException<kz0::messages::InvalidValue>();
    Model const model = std::move(m_model);  // an observer may drop every other handle
    if (!model->journal()->leave()) return;

    Closing const journal(*model);
    if (journal->isDoomed()) {
        journal->undo();
        reportException<kz0::messages::TransactionUndone>();
    }
    journal->commit();
}

void Transaction::abandon() noexcept {
    Journal& journal = *m_model->journal();
    if (journal.leave())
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
    if (!m_snapshot && !m_new && journal()) m_snapshot = &journal()->snapshotOf(*this);
    return m_snapshot;
}

/// Written once, and inlined into each caller below, which gives it constant arguments.
inline void Impl::record(std::size_t index, PropertySaver const* saver, bool announced) const {
    if (announced) {
        if (!m_model) reportException<kz0::messages::InvalidValue>();
        if (!m_model->journal()) return;
    }
    if (index == 0 || index >= Changes::indexLimit) reportException<kz0::messages::InvalidValue>();

    Storage* const storage = snapshot();
    if (storage && !(storage->m_saved & Storage::bit(index))) {
        if (saver)
            storage->save(*saver);
        else
            copyValue(storage, index);
        storage->m_saved |= Storage::bit(index);
    }
    if (!announced) return;
    if (storage) storage->setChanged(index);
    m_model->journal()->noteChange();
}

[[gnu::flatten]] void Impl::notifyModifying(std::size_t index) { record(index, nullptr, true); }

[[gnu::flatten]] void Impl::saveUnannounced(std::size_t index) const { record(index, nullptr, false); }

[[gnu::flatten]] Transaction Impl::beginChange(PropertySaver const& saver) {
    Transaction transaction = beginTransaction();
    record(saver.index, &saver, true);
    return transaction;
}

}  // namespace kz::zero
