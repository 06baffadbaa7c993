/*
 * Files elements in an ordered map under the text that the key function computes from them. An
 * added element passes the admission gate, then any collision on its key is settled, and only then
 * is it stored. Searches for an element go through its key as well, so they depend on that key
 * being unchanged since filing.
 */
#include "zorvapp_form_datamodel/collections/ReferenceAssociativeContainer.h"

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/framework/meta/MetaRegistry.h"

namespace kz::zero {

using Map = ReferenceAssociativeContainer;

Map::ReferenceAssociativeContainer(Place const& place, meta::Class const& memberClass, KeyFunction keyFunction)
    : UnorderedCore(place, memberClass), m_keyFunction(std::move(keyFunction)) {}

Map::~ReferenceAssociativeContainer() = default;

std::vector<Value> Map::getAllKeys() const {
    std::vector<Value> keys;
    keys.reserve(size());
    for (auto const& [key, member] : members()) keys.emplace_back(meta::StandardTypes::stringMeta, key);
    return keys;
}

ModelElement Map::filedUnder(std::u16string const& key) const {
    Node const entry = members().find(key);
    return entry == members().end() ? ModelElement() : entry->second;
}

void Map::addElement(ModelElement element, CollisionResolution resolution) {
    // The key function needs the real element, so one kept as a proxy must not get past this line.
    if (!admitOrKeepAsProxy(element)) return;

    Node const occupied = members().find(m_keyFunction(element.get()));
    if (occupied == members().end()) return storeMember(element);
    // Adding the element that already holds the key does nothing, even under Report.
    if (occupied->second == element || resolution == CollisionResolution::KeepExisting) return;
    if (resolution != CollisionResolution::ReplaceExisting) reportException<kz0::messages::UniquenessConstraint>();

    // The old member goes first, since a key holds one member; both steps form a single change.
    change([&] {
        eraseAt(occupied);
        storeMember(element);
    });
}

void Map::checkCanHoldAll(std::vector<ModelElement> const& members) const {
    UnorderedCore::checkCanHoldAll(members);
    // A proxy is kept aside, not filed under a key.
    std::map<std::u16string, ModelElement::Impl const*> filed;
    for (ModelElement const& member : members) {
        if (!member || member->isProxy()) continue;
        // The same element listed twice passes, because its entry already points to it. Two
        // different elements that both give "a" are refused at the second.
        auto const [entry, isNew] = filed.try_emplace(m_keyFunction(member.get()), member.get());
        if (!isNew && entry->second != member.get()) reportException<kz0::messages::UniquenessConstraint>();
    }
}

// False when the key is already taken.
bool Map::resolveAdd(ModelElement const& element) {
    return editMembers().tryEmplace(m_keyFunction(element.get()), element).second;
}

// Another element may hold the key, so the entry found is compared too. A member filed under "a"
// whose key now reads "b" is looked up under "b" and not found.
Map::Node Map::findElement(ModelElement const& element) const {
    if (element.isEmpty()) return members().end();
    Node const entry = members().find(m_keyFunction(element.get()));
    return entry != members().end() && entry->second == element ? entry : members().end();
}

void Map::MyGenericInterface::genericBasicClear() { genericClear(); }

ModelElement Map::MyGenericInterface::genericGet(Value const& key) const {
    return m_collection.filedUnder(key.getValue<std::u16string>());
}

// Without a property or a qualifier on it, the type is String, as for the keys that getAllKeys
// gives.
meta::Type Map::MyGenericInterface::getQualifierType() const {
    meta::Property const& property = m_collection.getCollectionProperty();
    return property && property->getQualifiedBy() ? property->getQualifiedBy()->getType()
                                                  : meta::StandardTypes::stringMeta;
}

std::vector<Value> Map::MyGenericInterface::genericKeys() const { return m_collection.getAllKeys(); }

}  // namespace kz::zero
