/*
 * Keeps members unique: an addition goes through admission and a membership test before it is
 * stored, while a resolved element relies on the insertion itself to refuse a duplicate.
 */
#include "zorvapp_form_datamodel/collections/SetCore.h"

namespace kz::zero {

SetCore::SetCore(Place const& place, meta::Class const& memberClass) : UnorderedCore(place, memberClass) {}

SetCore::~SetCore() = default;

bool SetCore::addElement(ModelElement element) {
    if (!admitOrKeepAsProxy(element) || containsElement(element)) return false;
    storeMember(element);
    return true;
}

bool SetCore::resolveAdd(ModelElement const& element) { return editMembers().insert(element).second; }

SetCore::Node SetCore::findElement(ModelElement const& element) const { return members().find(element); }

}  // namespace kz::zero
