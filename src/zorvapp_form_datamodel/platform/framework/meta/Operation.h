#pragma once

#include <memory>

#include "zorvapp_form_datamodel/platform/framework/Invocation.h"
#include "zorvapp_form_datamodel/platform/framework/meta/TypedElement.h"

namespace kz::zero::meta {

/// Its type and bounds are those of the result.
class Operation::Impl final : public TypedElement::Impl {
public:
    using TypedElement::Impl::Impl;

    StructuredType getOwningType() const noexcept { return StructuredType::uncheckedCast(getOwner()); }
    void setOwningType(StructuredType const& type) { setOwner(type); }

    std::vector<Argument> const& getArguments() const noexcept { return m_arguments; }

    bool isAbstract() const noexcept { return m_abstract; }
    void setIsAbstract(bool abstract) { edit(m_abstract) = abstract; }

    bool isStatic() const noexcept { return m_static; }
    void setIsStatic(bool isStatic) { edit(m_static) = isStatic; }

    bool isPublic() const noexcept { return m_public; }
    void setIsPublic(bool isPublic) { edit(m_public) = isPublic; }

    bool isEvent() const noexcept { return m_event; }
    void setIsEvent(bool event) { edit(m_event) = event; }

    /// Null for an operation without a body.
    AbstractMethodInvoker const* getInvoker() const noexcept { return m_invoker.get(); }
    void setInvoker(std::unique_ptr<AbstractMethodInvoker> invoker) { edit(m_invoker) = std::move(invoker); }

private:
    friend Argument::Impl;

    std::vector<Argument> m_arguments;
    std::unique_ptr<AbstractMethodInvoker> m_invoker;
    bool m_abstract = false;
    bool m_static = false;
    bool m_public = false;
    bool m_event = false;
};

class Argument::Impl final : public TypedElement::Impl {
public:
    using TypedElement::Impl::Impl;

    Operation getOperation() const noexcept { return Operation::uncheckedCast(getOwner()); }
    /// Appends this argument to those of `operation`.
    void setOperation(Operation const& operation) {
        setOwner(operation);
        operation->m_arguments.emplace_back(this);
    }

    bool isInput() const noexcept { return m_input; }
    void setIsInput(bool input) { edit(m_input) = input; }

private:
    bool m_input = false;
};

}  // namespace kz::zero::meta
