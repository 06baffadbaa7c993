#pragma once

#include "zorvapp_form_datamodel/platform/host/factory/BindingRegistry.h"
#include "zorvapp_form_datamodel/platform/host/factory/TeskFactoryClassInfo.h"

namespace tesk::factory {

/// A handle class: its scripting objects stand for program objects that live elsewhere, and each binding holds one
/// reference that keeps its program object alive.
class HandleClassInfo : public TeskFactoryClassInfo {
public:
    using TeskFactoryClassInfo::TeskFactoryClassInfo;

    bool isHandle() const override { return true; }

    void destroyInstance(COSInterface const&, void* object) const noexcept override {
        if (basic::BindingRegistry::remove(object)) release(object);
    }

private:
    /// Drops the reference that the binding of `object` held.
    virtual void release(void* object) const noexcept = 0;
};

}  // namespace tesk::factory
