#pragma once

#include <functional>
#include <limits>

#include <boost/iterator/iterator_adaptor.hpp>

#include "zorvapp_form_datamodel/collections/SequenceCore.h"

namespace kz::zero {

/// The untyped core of `SubsettedElementSet`: a live view of those elements of a sequence that are of one class and
/// pass a filter. It stores nothing: every read walks the sequence, and every edit is an edit of the sequence.
class SubsetCore : public ElementCollection {
public:
    using Filter = std::function<bool(ModelElement const&)>;
    class SubsettedIterator;
    using Position = SubsettedIterator;

    ~SubsetCore() override;

    std::size_t size() const;
    bool empty() const final;
    /// The rest of the sequence stays.
    void clear();

    /// The members as a walk reads them, without what stays a proxy, as the sequence gives its own.
    std::vector<ModelElement> getAllValues() const final;
    /// The slots of the sequence that the view shows, as stored: reading them resolves nothing.
    std::vector<ModelElement> getAllValuesAndProxies() const final;
    GenericCollectionInterface* getGenericInterface() const final { return &m_genericInterface; }

    /// `index` is a position in the sequence, and must hold a member of the view.
    void replaceProxy(ModelElement const& element, std::size_t index) final;
    void resolveAll() final { m_superset.resolveAll(); }
    void resolveLocal() final { m_superset.resolveLocal(); }

    // There is no storage to change or to save.
    void basicAdd(ModelElement const&) final {}
    void basicRemove(ModelElement const&) final {}
    void basicClear() final {}
    void basicCopyValues(ReferenceCollection const&) final {}
    bool basicContainsProxyTo(ModelElement const&) final { return false; }
    void unlinkAll() final {}
    std::unique_ptr<SavedState> save() final { return nullptr; }

protected:
    /// `superset` must outlive the view. An empty filter passes everything.
    SubsetCore(Place const& place, meta::Class const& memberClass, SequenceCore& superset, Filter filter);

    /// Also refuses an element that the filter rejects.
    void checkCanJoin(ModelElement const& element) const final;

    static ModelElement const& memberOf(ModelElement const& slot) noexcept { return slot; }
    Position firstPosition() const;
    Position endPosition() const;
    Position findElement(ModelElement const& element) const;

    void addElement(ModelElement const& element);
    void removeElement(ModelElement const& element);
    bool containsElement(ModelElement const& element) const;
    /// The members leave the sequence in one change, which is linear in its length. Only the view's own positions make
    /// a range: one of another view, even over the same sequence, is "InvalidValue", as is one never taken.
    void eraseRange(Position first, Position last);

private:
    friend WrapperInterface<SubsetCore>;

    bool passesFilter(ModelElement const& element) const { return !m_filter || m_filter(element); }
    bool isMember(ModelElement const& element) const;

    SequenceCore& m_superset;
    Filter m_filter;
    mutable WrapperInterface<SubsetCore> m_genericInterface{*this};
};

/// A position of the sequence that passes over what the view does not show, as far as the end that the sequence had
/// when it was taken. It knows its view, and the generation of the sequence's slots when it found its member: a change
/// since may have moved another child under it, so a read then tests the slot again, and refuses one that holds no
/// member with "InvalidValue". Until then a read costs one comparison more than the sequence's own.
class SubsetCore::SubsettedIterator : public boost::iterator_adaptor<SubsettedIterator, SequenceCore::Position,
                                                                     boost::use_default, boost::forward_traversal_tag> {
public:
    SubsettedIterator() = default;
    /// The first member at or after a position of the sequence.
    SubsettedIterator(SubsetCore const& view, std::size_t index)
        : iterator_adaptor_({view.m_superset, index}), m_view(&view), m_end(view.m_superset.endPosition()) {
        skipNonMembers();
    }

    SubsetCore const* view() const noexcept { return m_view; }

private:
    friend boost::iterator_core_access;

    /// Where the position found no member: its end, or one never taken.
    static constexpr std::size_t noMember = std::numeric_limits<std::size_t>::max();

    ModelElement const& dereference() const {
        // Read first: the read refuses a slot beyond the end and a position never taken, which has no view, and it
        // resolves a proxy.
        ModelElement const& slot = *base();
        if (m_found != m_view->m_superset.generation()) require(m_view->isMember(slot));
        return slot;
    }

    void increment() {
        ++base_reference();
        skipNonMembers();
    }

    void skipNonMembers() {
        for (; base() != m_end; ++base_reference()) {
            ModelElement const& slot = *base();  // read first, as above
            if (m_view->isMember(slot)) return void(m_found = m_view->m_superset.generation());
        }
        m_found = noMember;
    }

    SubsetCore const* m_view = nullptr;
    SequenceCore::Position m_end;
    std::size_t m_found = noMember;  ///< the generation of the slots when the position found its member
};

}  // namespace kz::zero
