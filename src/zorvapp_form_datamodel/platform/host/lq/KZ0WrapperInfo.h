#pragma once

#include "zorvapp_form_datamodel/platform/framework/AbstractEvent.h"
#include "zorvapp_form_datamodel/platform/framework/AbstractOwnedCollection.h"
#include "zorvapp_form_datamodel/platform/host/factory/HandleClassInfo.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSCall.h"

// How the framework's objects are bound. Each kind goes by the address of one base class: `Model::Impl`,
// `ModelElement::Impl`, `AbstractOwnedCollection` or `meta::AbstractEvent`.

namespace kz::zero::lq {

/// What a binding holds its one reference to. A collection and an event live inside the element that owns them.
inline Counted* keeperOf(Counted& object) { return &object; }
inline Counted* keeperOf(AbstractOwnedCollection& collection) { return collection.getOwner(); }
inline Counted* keeperOf(meta::AbstractEvent& event) { return event.getOwner(); }

/// The scripting object of `object`; the empty array of the class for null.
template <class Object>
ryArray bind(std::type_identity_t<Object>* object, tesk::COSInterned className) {
    auto binding = tesk::factory::basic::BindingRegistry::announce(object, className);
    if (Counted* const keeper = binding.isNew ? keeperOf(*object) : nullptr) keeper->addRef();
    return std::move(binding.array);
}

/// Makes `object` the result of a constructor's call.
template <class Object>
void bindConstructed(std::type_identity_t<Object>& object, tesk::COSCall& call) {
    if (tesk::factory::basic::BindingRegistry::announceForConstructor(&object, call.result.ownedArray())) {
        keeperOf(object)->addRef();
    }
}

/// The class of scripting objects that were bound as above.
template <class Object>
class KZ0WrapperInfo : public tesk::factory::HandleClassInfo {
public:
    using HandleClassInfo::HandleClassInfo;

private:
    void release(void* object) const noexcept final {
        if (Counted* const keeper = keeperOf(*static_cast<Object*>(object))) keeper->removeRef();
    }
};

}  // namespace kz::zero::lq
