#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "zorvapp_form_datamodel/collections/ElementCollection.h"
#include "zorvapp_form_datamodel/collections/WrapperInterface.h"
#include "zorvapp_form_datamodel/platform/framework/IndexIterator.h"
#include "zorvapp_form_datamodel/platform/framework/RecordedVector.h"
#include "zorvapp_form_datamodel/platform/framework/WideBool.h"

namespace kz::zero {

class SubsetCore;

/// The untyped core of `ElementSequence`: elements and proxies in slots, in the order of the property.
///
/// A proxy is resolved in its slot when that is read, but never to an element that another owner contains, nor in a
/// unique sequence to one that is here already: then it stays. An element may fill several slots; it keeps its
/// container until it leaves the last. A position out of range is "InvalidValue".
class SequenceCore : public ElementCollection {
public:
    using Position = IndexIterator<SequenceCore, ModelElement>;

    ~SequenceCore() override;

    /// Counts the slots, proxies included.
    std::size_t size() const noexcept { return slots().size(); }
    bool empty() const final { return slots().empty(); }
    bool isUnique() const noexcept { return m_unique; }
    void reserve(std::size_t capacity) { m_elements.reserve(capacity); }
    void clear() { eraseRange(0, size()); }

    std::vector<ModelElement> getAllValues() const final;
    std::vector<ModelElement> getAllValuesAndProxies() const final { return slots(); }
    GenericSequenceInterface* getGenericInterface() const final { return &m_genericInterface; }

    void replaceProxy(ModelElement const& element, std::size_t index) final;
    void resolveAll() final;
    void resolveLocal() final;

    void basicAdd(ModelElement const& element) final;
    void basicRemove(ModelElement const& element) final;
    void basicClear() final;
    void basicCopyValues(ReferenceCollection const& other) final;
    bool basicContainsProxyTo(ModelElement const& element) final;

    void link(ModelElement const& element) final;
    void unlink(ModelElement const& element) final;
    void unlinkAll() final;
    std::unique_ptr<SavedState> save() final;

protected:
    SequenceCore(Place const& place, meta::Class const& memberClass, WideBool unique);

    void addAll(std::vector<ModelElement> const& members) final;

    /// An empty, ownerless sequence with the settings of this one.
    virtual std::unique_ptr<SequenceCore> createEmptyCopy() const = 0;

    static ModelElement const& memberOf(ModelElement const& slot) noexcept { return slot; }
    Position firstPosition() const noexcept { return {*this, 0}; }
    Position endPosition() const noexcept { return {*this, size()}; }

    /// The slot as it is stored.
    ModelElement const& slot(std::size_t index) const {
        require(index < size());
        return slots()[index];
    }

    /// The slot after an attempt to resolve it.
    ModelElement const& operator[](std::size_t index) const {
        ModelElement const& stored = slot(index);
        if (m_hints.mayHoldProxy) resolveProxyAt(index);
        return stored;
    }

    // These take the element by value, since the caller's handle may be a slot that moves.
    void addElement(ModelElement element);
    /// The index of the element's slot; the size for a handle that tests false.
    std::size_t insertElement(std::size_t index, ModelElement element);
    void replaceElement(std::size_t index, ModelElement element);
    void removeElement(ModelElement element);
    bool containsElement(ModelElement const& element) const;
    void eraseAt(std::size_t index);
    void eraseRange(std::size_t first, std::size_t last);
    using Filter = std::function<bool(ModelElement const&)>;
    /// Erases, as one change, the slots in the range whose elements (resolved if they can be) pass `leaves`.
    void eraseWhere(std::size_t first, std::size_t last, Filter const& leaves);

private:
    class GenericSequence final : public WrapperInterface<SequenceCore, GenericSequenceInterface> {
    public:
        using WrapperInterface::WrapperInterface;

        void genericEnsureAt(ModelElement const& element, std::size_t index) override;
        ModelElement genericAt(std::size_t index) override;
        void genericInsert(ModelElement const& element, std::size_t index) override;
        void genericReplace(ModelElement const& element, std::size_t index) override;
        void genericRemoveAt(std::size_t index) override;
        int genericIndexOf(ModelElement const& element) override;
    };

    /// What spares the common case a scan. A hint may be true without need, but is never false wrongly.
    struct Hints {
        bool mayHoldProxy = false;    ///< while false, reading a slot need not look at its element
        bool mayRepeat = false;       ///< while false, no element fills two slots, so a search may run from the back
        bool mayRepeatProxy = false;  ///< while false, a proxy that is resolved has left its only slot
    };

    class Saved;
    class None;

    friend Position;
    friend SubsetCore;
    friend WrapperInterface<SequenceCore, GenericSequenceInterface>;

    /// An empty list that no collection has and nothing edits, where a position stands that was never taken. It is the
    /// library's own, made once for the program and the library alike.
    static SequenceCore const& none() noexcept;

    std::vector<ModelElement> const& slots() const noexcept { return m_elements.items(); }
    /// Grows with every change of the slots, their undo included.
    std::size_t generation() const noexcept { return m_elements.generation(); }

    /// The first slot that holds the element as stored, or the size.
    std::size_t indexOf(ModelElement const& element) const noexcept;
    /// The same, but a proxy that is not stored is found where the element that it stands for is.
    std::size_t heldAt(ModelElement const& element) const;
    /// The same, resolving the proxies on the way.
    std::size_t resolveAndFind(ModelElement const& element) const;
    /// Where a unique sequence holds the element already, or the size. The element is asked first, as `add` asks it,
    /// so that one that is not here costs no search.
    std::size_t presentAt(ModelElement const& element) const;
    /// Whether the sequence holds the proxy, or the element that it stands for. Where the members name their
    /// container, so do the proxies: then neither costs a search.
    bool containsProxy(ModelElement const& proxy) const;
    /// Whether the element names this sequence's owner and property as its container, and this sequence lists it.
    bool isRecordedHere(ModelElement const& element) const;
    /// Whether the element, which fills the slot at `index`, fills another one too. While the hints allow a repeat,
    /// the first question reviews them in a unique sequence, and else counts the slots of each element once.
    bool isHeldBesides(ModelElement const& element, std::size_t index);
    /// Lowers the hints that no longer apply. Linear while one is raised, so it is for steps that then scan anyway.
    void reviewHints();
    /// The review that `isHeldBesides` starts with. A step calls it before its save where it will ask, so that what it
    /// lowers holds for the slots that an undo puts back too, and stays low after the undo.
    void settleHints();

    /// How many slots each element fills.
    using SlotCounts = std::unordered_map<ModelElement::Impl const*, std::size_t>;
    /// Counts the slots, or gives null where memory has run out.
    SlotCounts* countSlots() noexcept;
    /// Keep the counts in step with a slot that an element takes or leaves, while there are counts; an undo keeps them
    /// in step too.
    void countIn(ModelElement const& element) noexcept;
    void countOut(ModelElement const& element) noexcept;

    void noteArrival(ModelElement const& element) noexcept;
    /// Appends with no upkeep; `mayRepeat` where the element may fill a slot already.
    void append(ModelElement const& element, WideBool mayRepeat);
    void storeAt(std::size_t index, ModelElement const& element);
    /// Puts the element in the slot in place of what fills it, with no upkeep, and keeps the counts in step.
    void overwrite(std::size_t index, ModelElement const& element);
    void basicReplace(std::size_t index, ModelElement const& element);
    /// The upkeep of the slots in the range that are flagged as leaving; no flags at all mean every one.
    void releaseLeaving(std::size_t first, std::size_t last, std::vector<bool> const& leaving);
    void ensureAt(std::size_t index, ModelElement const& element);
    void resolveProxyAt(std::size_t index) const;
    void storeResolved(std::size_t index, ModelElement const& target);

    RecordedVector<ModelElement> m_elements;
    mutable GenericSequence m_genericInterface{*this};
    bool const m_unique;
    Hints m_hints;
    /// Made by the first `isHeldBesides` that would otherwise search, and dropped where the hints no longer allow a
    /// repeat, or where the slots change wholesale: then the next question makes them again. A sequence that holds each
    /// element once, the usual case, has none.
    std::unique_ptr<SlotCounts> m_counts;
};

}  // namespace kz::zero
