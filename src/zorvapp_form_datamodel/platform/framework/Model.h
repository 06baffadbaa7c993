#pragma once

#include <memory>
#include <string>

#include "zorvapp_form_datamodel/platform/framework/ElementIndex.h"
#include "zorvapp_form_datamodel/platform/framework/ModelObserver.h"
#include "zorvapp_form_datamodel/platform/framework/ProxyId.h"
#include "zorvapp_form_datamodel/platform/framework/Transaction.h"

namespace kz::zero {

class Journal;

/// Owns a set of elements and finds them by UUID. A model serves one thread at a time; different models may serve
/// different threads.
class Model::Impl final : public Counted {
public:
    Impl();
    ~Impl() override;

    /// Unique within the process; a `ProxyId` names another model by it.
    std::u16string getId() const;

    Transaction beginTransaction() { return Transaction(*this); }
    /// The form that callers written for other frameworks use, where the flag picks one of several kinds of
    /// transaction. Here there is one kind: every transaction joins the open one or opens one, and is undone in full
    /// unless the outermost commits. So the flag changes nothing, and both values do what `beginTransaction()` does.
    Transaction beginTransaction(bool /*kind*/) { return Transaction(*this); }
    bool isInTransaction() const noexcept { return m_journal != nullptr; }
    /// Raises "InvalidValue" while a `Freezer` holds the model and no `Thawer` lives, and while the model goes: then
    /// no transaction may begin, nor anything that does the work of one.
    void refuseIfFrozen() const {
        if (m_freezers > 0 && m_thawers == 0) reportFrozen();
    }

    /// The valid element with this UUID, or an empty handle.
    ModelElement findElement(boost::uuids::uuid const& uuid) const noexcept { return m_elements.find(uuid); }
    /// Every valid element, proxies included, in no particular order.
    std::vector<ModelElement> getElements() const;
    std::size_t size() const noexcept { return m_elements.size(); }

    /// Takes over an element that was constructed for this model in the open transaction.
    ModelElement adopt(std::unique_ptr<ModelElement::Impl> element);

    /// A new element of a concrete class that stands for the element named by `id`. The proxy keeps the id in the one
    /// form that every lookup of it compares (see `makeCanonical`), so that it is found alike however it was written.
    ModelElement createProxy(meta::Class const& metaClass, ProxyId id);
    /// The element that `proxy` stands for, or an empty handle.
    ModelElement resolveProxy(ModelElement const& proxy) const;
    /// The same without loading anything; this framework has nothing to load.
    ModelElement peekResolveProxy(ModelElement const& proxy) const { return resolveProxy(proxy); }
    int getResolutionHoldCount() const noexcept { return m_resolutionHolds; }

private:
    friend Freezer;
    friend ResolutionHold;
    friend Journal;
    friend ModelElement::Impl;
    friend ModelObserver;
    friend Transaction;

    /// Puts the id in the form that a proxy of this model keeps: a value of the scheme "uuid" that reads as a UUID
    /// becomes the lower-case text that `formatUuid` gives, as the resolution reads it whatever its case, and a model
    /// that names this one is dropped.
    void makeCanonical(ProxyId& id) const;
    /// The record of the open transaction; null when there is none.
    Journal* journal() const noexcept { return m_journal.get(); }
    [[noreturn]] static void reportFrozen();

    ElementIndex m_elements;
    std::unique_ptr<Journal> m_journal;
    std::unique_ptr<Journal> m_spareJournal;
    ObserverList m_observers;
    int m_resolutionHolds = 0;
    /// Counts rather than flags, so that freezers and thawers may end in any order.
    int m_freezers = 0;
    int m_thawers = 0;
    /// The model's entry in the directory of models. It comes last, when nothing else can fail: the destructor of a
    /// model whose making failed does not run, and would not take the entry out.
    std::uint64_t const m_serial;
};

/// While one lives, the getters of keyed maps leave the model's proxies unresolved.
class [[nodiscard]] Model::ResolutionHold {
public:
    explicit ResolutionHold(Model model) : m_model(std::move(model)) { ++m_model->m_resolutionHolds; }
    ResolutionHold(ResolutionHold const&) = delete;
    ~ResolutionHold() { --m_model->m_resolutionHolds; }

private:
    Model m_model;
};

/// Makes a model refuse transactions for as long as it lives, except while a `Thawer` lives. Freezers nest.
class Model::Freezer {
public:
    /// Lets the model take transactions again for as long as it lives, whichever freezers hold the model. Thawers
    /// nest. It holds the model, so it may outlive its freezer.
    class [[nodiscard]] Thawer {
    public:
        Thawer(Thawer const&) = delete;
        Thawer& operator=(Thawer const&) = delete;
        ~Thawer() { --m_model->m_thawers; }

    private:
        friend Freezer;
        explicit Thawer(Model model) noexcept : m_model(std::move(model)) { ++m_model->m_thawers; }

        Model const m_model;
    };

    explicit Freezer(Model model) noexcept : m_model(std::move(model)) { ++m_model->m_freezers; }
    Freezer(Freezer const&) = delete;
    Freezer& operator=(Freezer const&) = delete;
    ~Freezer() { --m_model->m_freezers; }

    Thawer thaw() const { return Thawer(m_model); }

private:
    Model const m_model;
};

}  // namespace kz::zero
