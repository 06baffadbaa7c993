#pragma once

#include <cstdint>
#include <memory>

#include "zorvapp_form_datamodel/platform/framework/ModelHandle.h"

namespace kz::zero {

class AbstractDeferredInvocation;

/// Brackets changes of one model. Transactions nest flat: only the outermost one reports or undoes anything.
///
/// The outermost transaction that ends without `commit` is undone in full. An inner one that ends so after changing
/// something dooms the outermost, because half a change must never be committed. Only a commit must come in turn; a
/// transaction may end uncommitted at any time, and those still open keep their order.
class [[nodiscard]] Transaction {
public:
    /// Joins the open transaction of `model`, or opens one. Raises "InvalidValue" when the model is frozen.
    explicit Transaction(Model::Impl& model);
    Transaction(Transaction&&) noexcept = default;
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction() {
        if (m_model) abandon();
    }

    /// Queues an event for the outermost commit. It is dropped if the transaction is undone.
    void eventEmitted(std::unique_ptr<AbstractDeferredInvocation> invocation);

    /// Raises "TransactionOutOfOrder" and changes nothing while a transaction opened within this one is still open.
    /// The outermost commit tells the model's observers, then delivers the queued events. If any of them throws, the
    /// changes stand, the others are still served, and the first exception leaves from here.
    /// A doomed transaction is undone instead, and "TransactionUndone" is raised.
    void commit();

private:
    class Closing;

    static void makeJournal(Model::Impl& model);
    /// Ends the outermost transaction.
    static void close(Model::Impl& model);
    /// Ends an inner transaction, which `commit` has taken out of the journal already.
    void endInner() noexcept;
    void abandon() noexcept;

    Model m_model;  ///< empty once the transaction has ended
    std::uint64_t m_changesAtStart;
    int m_level;  ///< its place among the open transactions, the outermost first; the journal's `Entry::level`
};

}  // namespace kz::zero
