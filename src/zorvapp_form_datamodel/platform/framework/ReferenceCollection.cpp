/*
 * Supplies the parts of a reference collection that depend on its owner, its property or a proxy's
 * model, not on how members are stored.
 */
#include "zorvapp_form_datamodel/platform/framework/ReferenceCollection.h"

#include "zorvapp_form_datamodel/platform/framework/Model.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Property.h"

namespace kz::zero {

void ReferenceCollection::copyContents(AbstractOwnedCollection const& other) {
    auto const* const references = dynamic_cast<ReferenceCollection const*>(&other);
    // The cast gives null for any other kind of collection, so this check must precede the
    // dereference.
    require(references != nullptr);
    basicCopyValues(*references);
}

bool ReferenceCollection::isComposite() const noexcept {
    return getCollectionProperty() && getCollectionProperty()->isComposite();
}

void ReferenceCollection::checkCompatibleModel(ModelElement::Impl const* element) const {
    // Without an owner there is no model to compare with, and any element passes.
    if (getOwner()) getOwner()->checkCompatibleModel(element);
}

ModelElement ReferenceCollection::resolveProxy(ModelElement const& proxy) const {
    // The proxy's own model does the lookup, not the owner's; an empty reference stays empty.
    return proxy ? proxy->getModel()->resolveProxy(proxy) : ModelElement();
}

}  // namespace kz::zero
