#pragma once

#include <bitset>
#include <memory>

#include "zorvapp_form_datamodel/platform/framework/Storage.h"
#include "zorvapp_form_datamodel/platform/framework/WideBool.h"

namespace kz::zero {

/// Describes an element before it exists: values for its properties, and builders for what it will contain.
/// Creating leaves the builder as it was, so it can be used again.
class ModelElement::Builder {
public:
    class Orchestrator;

    virtual ~Builder() = default;

    virtual meta::Class const& getMetaClass() const = 0;
    /// A builder that describes the same element, with copies of the child builders. It takes part in no run.
    virtual std::unique_ptr<Builder> clone() const = 0;

    /// Sets a single-valued property, or appends to a many-valued one. The versions here are the fallbacks: they
    /// refuse, each with the reason that fits.
    virtual void setOrAdd(meta::Property const& property, Value const& value);
    /// Takes `child` out of the caller's pointer, unless it is refused.
    virtual void setOrAdd(meta::Property const& property, std::unique_ptr<Builder>& child);

    /// True when the builder has received the property with this index.
    bool isSet(std::size_t index) const { return m_setFlags.test(index); }

    Model const& getModel() const noexcept { return m_model; }
    void setModel(Model const& model) { m_model = model; }

    /// Creates the element and all that it contains, in one transaction. The nil UUID asks for a fresh one.
    ModelElement create(boost::uuids::uuid const& uuid = {}) { return doCreate(false, uuid); }
    /// Creates the element with its values alone: it gets no contents, and observers do not hear of it.
    ModelElement createDeferred(boost::uuids::uuid const& uuid = {}) { return doCreate(true, uuid); }

protected:
    Builder() = default;
    /// A copy takes part in no run.
    Builder(Builder const& other) : m_model(other.m_model), m_setFlags(other.m_setFlags) {}
    Builder(Builder&&) noexcept = default;
    Builder& operator=(Builder&&) noexcept = default;

    virtual ModelElement doCreate(WideBool deferred, boost::uuids::uuid const& uuid) = 0;

    void markSet(std::size_t index) { m_setFlags.set(index); }
    /// The run in which the builder takes part; null outside one.
    Orchestrator* getOrchestrator() const noexcept { return m_enrolment.run; }

private:
    struct Enrolment {
        Orchestrator* run = nullptr;
        Builder* previous = nullptr;  ///< the builder that was enrolled before this one
        ModelElement created;
    };

    Model m_model;
    std::bitset<Impl::Changes::indexLimit> m_setFlags;
    Enrolment m_enrolment;
};

/// One creation run: a transaction, and the builders that take part in it.
class [[nodiscard]] ModelElement::Builder::Orchestrator {
public:
    /// Raises "CannotCreateWithoutModel" when `topLevel` has no model.
    explicit Orchestrator(Builder& topLevel);
    Orchestrator(Orchestrator const&) = delete;
    ~Orchestrator() { dismissBuilders(); }

    /// Enrols a builder and binds it to the run's model. It must be neither moved nor destroyed until the run ends.
    void addBuilder(Builder& builder);

    /// The element that this run has made from `builder`, if any.
    ModelElement getCreatedElement(Builder const& builder) const noexcept;
    void setCreatedElement(Builder& builder, ModelElement const& element) noexcept;

    void commit();

private:
    void dismissBuilders() noexcept;

    Model m_model;
    Transaction m_transaction;
    Builder* m_lastEnrolled = nullptr;
};

}  // namespace kz::zero
