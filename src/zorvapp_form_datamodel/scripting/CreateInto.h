#pragma once

#include "zorvapp_form_datamodel/platform/framework/meta/Handles.h"
#include "zorvapp_form_datamodel/platform/host/factory/TeskMethod.h"

namespace zorvgui::internal::form::model::lq {

/// The method `createInto<Property>(owner [, values] [, uuid])`: creates an element in the owner's model, and puts it
/// into a containment property. These are two commits, so an element whose insertion is refused stays in the model,
/// without a container.
class CreateInto final : public tesk::factory::TeskMethod {
public:
    explicit CreateInto(kz::zero::meta::Property const& property);

    void invoke(tesk::COSCall& call) const override;

private:
    kz::zero::meta::Property m_property;
};

}  // namespace zorvgui::internal::form::model::lq
