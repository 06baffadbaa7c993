#include "zorvapp_form_datamodel/platform/framework/AbstractPrimitiveCollection.h"

#include <map>
#include <mutex>
#include <typeindex>

#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"

namespace kz::zero {
namespace {

std::vector<Value> itemsOf(Value const& contents) {
    if (!contents.data()) return {};
    if (auto const* const viewed = dynamic_cast<AbstractPrimitiveCollection*>(contents.viewedCollection()))
        return viewed->getAllValues();
    if (!contents.callbacks() || !contents.callbacks()->extractor) contents.reportIncompatible();
    return contents.callbacks()->extractor(contents);
}

}  // namespace

AbstractPrimitiveCollection const& AbstractPrimitiveCollection::unowned(std::type_info const& kind, Make make) {
    struct Made {
        std::mutex mutex;
        std::map<std::type_index, std::unique_ptr<AbstractPrimitiveCollection>> byKind;
    };
    static NeverDestroyed<Made> const made;
    std::lock_guard const lock((*made).mutex);
    std::unique_ptr<AbstractPrimitiveCollection>& collection = (*made).byKind[kind];
    if (!collection) collection = make();
    return *collection;
}

void AbstractPrimitiveCollection::assign(Value const& contents) {
    if (contents.kind < ValueFlags::Sequence || !contents.type || contents.type != getCollectionType())
        contents.reportIncompatible();
    std::vector<Value> const items = itemsOf(contents);
    change([&] {
        clear();
        for (Value const& item : items) genericAdd(item);
    });
}

}  // namespace kz::zero
