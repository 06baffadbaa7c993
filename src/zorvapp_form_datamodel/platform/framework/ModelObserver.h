#pragma once

#include <tuple>
#include <utility>
#include <vector>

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
    std::size_t m_place;   ///< in the list's vector, so that leaving it need not search
};

/// The observers of one model, in the order in which they connected. They may come and go while the list is being
/// walked. One that leaves leaves a gap, and the gaps are closed in one pass once they are as many as the observers:
/// when one comes or goes between walks, or when a walk meets a gap while no other walk is going. So connecting and
/// disconnecting take constant time on average, and a walk stays linear, also where observers come and go only while
/// they hear.
class ObserverList {
public:
    ObserverList() = default;
    ObserverList(ObserverList const&) = delete;
    ~ObserverList();

    void add(ModelObserver& observer);
    void remove(ModelObserver& observer) noexcept;

    /// Addresses the observers that were connected when it was made, and still are.
    class Round {
    public:
        explicit Round(ObserverList& list) noexcept : m_list(list), m_count(list.m_observers.size()) {
            ++list.m_rounds;
        }
        Round(Round const&) = delete;
        ~Round() { --m_list.m_rounds; }

        bool empty() const noexcept { return m_count == 0; }

        template <class Tell>
        void forEach(Tell tell) const {
            for (std::size_t i = 0; i < m_count;) {
                if (ModelObserver* const observer = m_list.m_observers[i]) {
                    tell(*observer);
                    ++i;
                } else {
                    std::tie(i, m_count) = m_list.pastGap(i, m_count);
                }
            }
        }

    private:
        ObserverList& m_list;
        mutable std::size_t m_count;  ///< fewer once a walk has closed gaps among them
    };

private:
    /// Where a walk of a round that addresses the first `count` places goes on from the gap at `place`, and how many
    /// places the round addresses then. Apart, so that the walks that meet no gap keep their values in registers.
    [[gnu::noinline]] std::pair<std::size_t, std::size_t> pastGap(std::size_t place, std::size_t count) noexcept;
    /// Only where no other round is going, as a round counts by position.
    void closeGapsIfMany() noexcept;

    std::vector<ModelObserver*> m_observers;  ///< null where one has left
    std::size_t m_gaps = 0;
    int m_rounds = 0;
};

}  // namespace kz::zero
