#pragma once

#include "zorvapp_form_datamodel/platform/framework/meta/Handles.h"
#include "zorvapp_form_datamodel/platform/host/factory/TeskMethod.h"

namespace zorvgui::internal::form::model::lq {

/// The method `createInto<Property>(owner [, values] [, uuid])`: creates an element in the owner's model, and puts it
/// into a containment property, as one change. What the property or the builder refuses, such as a value that names an
/// element of another model, is refused before anything is made, and an insertion that is refused takes the new element
/// away again: either way the model is as it was, and a transaction around the call can still commit.
class CreateInto final : public tesk::factory::TeskMethod {
public:
    explicit CreateInto(kz::zero::meta::Property const& property);

    void invoke(tesk::COSCall& call) const override;

private:
    kz::zero::meta::Property m_property;
};

}  // namespace zorvgui::internal::form::model::lq
