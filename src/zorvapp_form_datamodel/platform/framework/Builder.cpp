/*
 * Refuses properties that a builder cannot take, and keeps track of the builders in a creation
 * run. An orchestrator opens the transaction and enrols the top-level builder; others join through
 * `addBuilder`, and each one holds the element made from it until the run ends.
 */
#include "zorvapp_form_datamodel/platform/framework/Builder.h"

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/framework/Model.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Class.h"

namespace kz::zero {

using Builder = ModelElement::Builder;

namespace {

// An unknown property is reported before an unwritable one, and both before any complaint about
// the value.
void checkSettable(meta::Class const& built, meta::Property const& property) {
    if (!built->hasProperty(property)) built->reportNoSuchProperty(property);
    property->checkWritable();
}

Transaction beginRun(Model const& model) {
    if (!model) reportException<kz0::messages::CannotCreateWithoutModel>();
    return model->beginTransaction();
}

}  // namespace

void Builder::setOrAdd(meta::Property const& property, Value const&) {
    checkSettable(getMetaClass(), property);
    reportException<kz0::messages::InvalidValue>();
}

void Builder::setOrAdd(meta::Property const& property, std::unique_ptr<Builder>& child) {
    checkSettable(getMetaClass(), property);
    if (!child) reportException<kz0::messages::InvalidValue>();
    child->getMetaClass()->reportMismatch(property->getType());
}

// `m_model` is declared before `m_transaction`, so it is already set when `beginRun` reads it.
Builder::Orchestrator::Orchestrator(Builder& topLevel) : m_model(topLevel.m_model), m_transaction(beginRun(m_model)) {
    addBuilder(topLevel);
}

void Builder::Orchestrator::addBuilder(Builder& builder) {
    // Enrolling twice in the same run does nothing, while a builder still enrolled in another run
    // is refused before anything is changed.
    if (builder.m_enrolment.run == this) return;
    if (builder.m_enrolment.run) reportException<kz0::messages::InvalidValue>();
    builder.m_model = m_model;
    builder.m_enrolment.run = this;
    // The builders form a chain through `previous`, newest first: after A and then B,
    // `m_lastEnrolled` is B, and B points to A.
    builder.m_enrolment.previous = std::exchange(m_lastEnrolled, &builder);
}

ModelElement Builder::Orchestrator::getCreatedElement(Builder const& builder) const noexcept {
    // A builder that is not part of this run yields an empty handle.
    return builder.m_enrolment.run == this ? builder.m_enrolment.created : ModelElement();
}

void Builder::Orchestrator::setCreatedElement(Builder& builder, ModelElement const& element) noexcept {
    if (builder.m_enrolment.run == this) builder.m_enrolment.created = element;
}

void Builder::Orchestrator::commit() {
    dismissBuilders();  // first, because an observer may use them again
    m_transaction.commit();
}

// Resets each enrolment while stepping back along the chain, which also releases the handles of
// created elements. The destructor calls it again after a commit and then finds the chain empty.
void Builder::Orchestrator::dismissBuilders() noexcept {
    while (m_lastEnrolled) m_lastEnrolled = std::exchange(m_lastEnrolled->m_enrolment, {}).previous;
}

}  // namespace kz::zero
