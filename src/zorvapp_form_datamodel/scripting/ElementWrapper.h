#pragma once

#include "zorvapp_form_datamodel/platform/framework/meta/Class.h"
#include "zorvapp_form_datamodel/platform/host/factory/ClassOf.h"
#include "zorvapp_form_datamodel/platform/host/lq/KZ0WrapperInfo.h"

namespace zorvgui::internal::form::model::lq {

/// The scripting class of a model class. The superclass and the methods follow from the meta class; only properties
/// and events need the C++ class, and are declared by the two functions given.
class ElementWrapper final : public kz::zero::lq::KZ0WrapperInfo<kz::zero::ModelElement::Impl> {
public:
    ElementWrapper(kz::zero::meta::Class type, tesk::factory::Members properties, tesk::factory::Members events);

    void defineClass(tesk::COSClassDefinition& definition, tesk::COSClient const& client) const override;
    bool isAbstract() const override { return m_type->isAbstract(); }

private:
    void addStaticMetaClass(tesk::COSClassDefinition& definition) const;

    kz::zero::meta::Class m_type;
    tesk::factory::Members m_properties;
    tesk::factory::Members m_events;
};

}  // namespace zorvgui::internal::form::model::lq
