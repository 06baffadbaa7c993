#pragma once

#include "zorvapp_form_datamodel/platform/framework/Storage.h"

namespace kz::zero {

class ObserverList;

/// Hears what each committed transaction did to a model, from its construction until it is disconnected or destroyed.
///
/// The transaction is over when an observer is called: it may change the model, raise events, and disconnect or
/// destroy observers, itself included. An element that came and went within one transaction is not reported, and the
/// properties of a created or destroyed element are not reported one by one.
class ModelObserver {
public:
    explicit ModelObserver(Model const& model);
    ModelObserver(ModelObserver const&) = delete;
    ModelObserver& operator=(ModelObserver const&) = delete;
    virtual ~ModelObserver() { disconnect(); }

    void disconnect() noexcept;

    virtual void onCreated(ModelElement const& /*element*/) {}
    virtual void onDestroyed(ModelElement const& /*element*/) {}
    /// `before.getOldValue(property)` gives the value that the transaction found.
    virtual void onChanged(ModelElement const& /*element*/, meta::Property const& /*property*/,
                           ModelElement::Impl::Storage const& /*before*/) {}

private:
    friend ObserverList;

    ObserverList* m_list;  ///< null once disconnected, or when the model has gone
    /// Its neighbours in the list, so that leaving it need not search.
    ModelObserver* m_previous = nullptr;
    ModelObserver* m_next = nullptr;
};

/// The observers of one model, in the order in which they connected, linked through themselves: so connecting and
/// disconnecting take constant time and allocate nothing, and a walk meets only those that are connected. They may
/// come and go while the list is being walked, also by walks within walks: the rounds that are going stand in a stack
/// of their own, and one that leaves moves the rounds that point at it past itself.
class ObserverList {
public:
    ObserverList() = default;
    ObserverList(ObserverList const&) = delete;
    ~ObserverList();

    void add(ModelObserver& observer) noexcept;
    void remove(ModelObserver& observer) noexcept;

    /// Addresses the observers that were connected when it was made, and still are.
    class Round {
    public:
        explicit Round(ObserverList& list) noexcept
            : m_first(list.m_first), m_last(list.m_last), m_list(list), m_outer(list.m_innermost) {
            list.m_innermost = this;
        }
        Round(Round const&) = delete;
        ~Round() { m_list.m_innermost = m_outer; }

        bool empty() const noexcept { return !m_first; }

        template <class Tell>
        void forEach(Tell tell) const {
            for (m_next = m_first; ModelObserver* const observer = m_next;) {
                m_next = observer == m_last ? nullptr : observer->m_next;
                tell(*observer);
            }
        }

    private:
        friend ObserverList;

        /// Steps past `observer`, which leaves the list.
        void pass(ModelObserver const& observer) noexcept;

        // Each is connected or null, as one that leaves first moves them past itself. The first is null once none of
        // those that the round addresses is left; those after the last came during the round.
        mutable ModelObserver* m_first;
        mutable ModelObserver* m_last;
        mutable ModelObserver* m_next = nullptr;  ///< the one that the walk that is going tells next
        ObserverList& m_list;
        Round* const m_outer;  ///< the round within whose walk this one was made, if any
    };

private:
    ModelObserver* m_first = nullptr;
    ModelObserver* m_last = nullptr;
    Round* m_innermost = nullptr;  ///< of the rounds that are going
};

}  // namespace kz::zero
