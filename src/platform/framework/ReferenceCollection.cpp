/*
 * Gives reference collections their shared rules, most of which depend on the owner or the
 * property and fall back to a neutral answer without one.
 */
#include "platform/framework/ReferenceCollection.h"

#include "platform/framework/Model.h"
#include "platform/framework/meta/Property.h"

namespace kz::zero {

void ReferenceCollection::copyContents(AbstractOwnedCollection const& other) {
    auto const* const references = dynamic_cast<ReferenceCollection const*>(&other);
    // Contents can be copied only from another reference collection.
    require(references != nullptr);
    basicCopyValues(*references);
}

bool ReferenceCollection::isComposite() const noexcept {
    return getCollectionProperty() && getCollectionProperty()->isComposite();
}

void ReferenceCollection::checkCompatibleModel(ModelElement::Impl const* element) const {
    if (getOwner()) getOwner()->checkCompatibleModel(element);
}

ModelElement ReferenceCollection::resolveProxy(ModelElement const& proxy) const {
    // The proxy's own model resolves it, and an empty handle stays empty.
    return proxy ? proxy->getModel()->resolveProxy(proxy) : ModelElement();
}

}  // namespace kz::zero
