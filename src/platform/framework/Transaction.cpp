/*
 * Transactions on one model share its journal: construction enters it, commit or abandon leaves
 * it, and only where leave() returns true is the journal closed and its changes settled.
 */
#include "platform/framework/Transaction.h"

#include "platform/foundation/Exception.h"
#include "platform/framework/Journal.h"

namespace kz::zero {

Transaction::Transaction(Model::Impl& model) : m_model(&model), m_changesAtStart(model.openJournal().enter()) {}

void Transaction::eventEmitted(std::unique_ptr<AbstractDeferredInvocation> invocation) {
    if (!m_model || !invocation) reportException<kz0::messages::InvalidValue>();
    m_model->journal()->queue(std::move(invocation));
}

void Transaction::commit() {
    if (!m_model) reportException<kz0::messages::InvalidValue>();
    Model const model = std::move(m_model);  // an observer may drop every other handle
    if (!model->journal()->leave()) return;

    auto const journal = model->closeJournal();
    // An inner transaction abandoned after changes can doom the journal, so even a commit that
    // closes it may have to undo everything.
    if (journal->isDoomed()) {
        journal->undo();
        reportException<kz0::messages::TransactionUndone>();
    }
    journal->commit();
}

void Transaction::abandon() noexcept {
    Journal& journal = *m_model->journal();
    if (journal.leave())
        m_model->closeJournal()->undo();
    else
        journal.doomIfChangedSince(m_changesAtStart);
}

}  // namespace kz::zero
