/*
 * Lets a class definition take a plain function or lambda as a method: `addMethod` stores it in a
 * `MethodImpl`, whose base answers the descriptive questions and whose `invoke` runs the function.
 */
#pragma once

#include <functional>

#include "zorvapp_form_datamodel/platform/host/factory/TeskMethod.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClassDefinition.h"

namespace tesk::factory {
namespace impl {

/// A method, or a constructor, whose body is a function.
class MethodImpl final : public TeskMethod {
public:
    using Invoker = std::function<void(COSCall&)>;

    MethodImpl(std::string name, COSMethodSignature signature, MethodAttributes attributes, Invoker invoker)
        : TeskMethod(std::move(name), std::move(signature), attributes), m_invoker(std::move(invoker)) {}

    void invoke(COSCall& call) const override { m_invoker(call); }

private:
    Invoker m_invoker;
};

}  // namespace impl

// The default attribute word of 0 makes a method that is visible and locked, but not static,
// abstract or sealed.
void addMethod(COSClassDefinition& definition, std::string name, COSMethodSignature signature,
               impl::MethodImpl::Invoker invoker, MethodAttributes attributes = {});

}  // namespace tesk::factory
