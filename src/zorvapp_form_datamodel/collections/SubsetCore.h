#pragma once

#include <functional>

#include <boost/iterator/filter_iterator.hpp>

#include "zorvapp_form_datamodel/collections/SequenceCore.h"

namespace kz::zero {

/// The untyped core of `SubsettedElementSet`: a live view of those elements of a sequence that are of one class and
/// pass a filter. It stores nothing: every read walks the sequence, and every edit is an edit of the sequence.
class SubsetCore : public ElementCollection {
    struct IsMember {
        bool operator()(ModelElement const& element) const { return view->isMember(element); }

        SubsetCore const* view = nullptr;
    };

public:
    using Filter = std::function<bool(ModelElement const&)>;
    using SubsettedIterator = boost::filter_iterator<IsMember, SequenceCore::Position>;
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
    Position firstPosition() const { return positionFrom(0); }
    Position endPosition() const { return positionFrom(m_superset.size()); }
    Position findElement(ModelElement const& element) const;

    void addElement(ModelElement const& element);
    void removeElement(ModelElement const& element);
    bool containsElement(ModelElement const& element) const { return findElement(element) != endPosition(); }
    /// The members leave the sequence in one change, which is linear in its length. Only the view's own positions make
    /// a range: one of another view, even over the same sequence, is "InvalidValue", as is one never taken.
    void eraseRange(Position first, Position last);

private:
    friend WrapperInterface<SubsetCore>;

    bool passesFilter(ModelElement const& element) const { return !m_filter || m_filter(element); }
    bool isMember(ModelElement const& element) const;
    /// The first member at or after a position of the sequence.
    Position positionFrom(std::size_t index) const;

    SequenceCore& m_superset;
    Filter m_filter;
    mutable WrapperInterface<SubsetCore> m_genericInterface{*this};
};

}  // namespace kz::zero
