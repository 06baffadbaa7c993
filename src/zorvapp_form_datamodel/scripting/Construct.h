#pragma once

#include "zorvapp_form_datamodel/platform/framework/meta/Handles.h"
#include "zorvapp_form_datamodel/platform/host/factory/TeskMethod.h"

namespace zorvgui::internal::form::model::lq {

/// The constructor of a concrete element class: `Button(model [, values] [, uuid])`, the last two in either order.
/// The new element has no container.
class Construct final : public tesk::factory::TeskMethod {
public:
    explicit Construct(kz::zero::meta::Class const& type);

    void invoke(tesk::COSCall& call) const override;

private:
    kz::zero::meta::Class m_type;
};

}  // namespace zorvgui::internal::form::model::lq
