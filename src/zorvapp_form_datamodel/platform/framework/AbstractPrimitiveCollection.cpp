/*
 * Replaces the contents of a primitive collection with the items of a collection value of the same
 * type, in a single change.
 */
#include "zorvapp_form_datamodel/platform/framework/AbstractPrimitiveCollection.h"

namespace kz::zero {
namespace {

std::vector<Value> itemsOf(Value const& contents) {
    // A value without data counts as empty, so assigning it just clears the collection.
    if (!contents.data()) return {};
    if (auto const* const viewed = dynamic_cast<AbstractPrimitiveCollection*>(contents.viewedCollection()))
        return viewed->getAllValues();
    if (!contents.callbacks() || !contents.callbacks()->extractor) contents.reportIncompatible();
    return contents.callbacks()->extractor(contents);
}

}  // namespace

void AbstractPrimitiveCollection::assign(Value const& contents) {
    if (contents.kind < ValueFlags::Sequence || !contents.type || contents.type != getCollectionType())
        contents.reportIncompatible();
    // Taken out before the clear, because the value may view this very collection.
    std::vector<Value> const items = itemsOf(contents);
    change([&] {
        clear();
        for (Value const& item : items) genericAdd(item);
    });
}

}  // namespace kz::zero
