#pragma once

#include <memory>

#include "zorvapp_form_datamodel/platform/host/factory/TeskFactoryClassInfo.h"

namespace tesk::factory {

/// A value class: each of its scripting objects owns a live `T` from its first moment to its last.
template <class T>
class NonHandleClassInfo : public TeskFactoryClassInfo {
public:
    using TeskFactoryClassInfo::TeskFactoryClassInfo;

    void* createInstance() const override { return std::make_unique<T>().release(); }

    void destroyInstance(COSInterface const&, void* object) const noexcept override {
        std::default_delete<T>()(static_cast<T*>(object));
    }

    void copyInstance(void* destination, void const* source) const override {
        *static_cast<T*>(destination) = *static_cast<T const*>(source);
    }
};

}  // namespace tesk::factory
