/*
 * Answers the element interface by looking up a property's `PropertyAccess` in the class's table
 * and handing it this element. Calls about one property mostly go through `accessTo`, which raises
 * an error when the class has no such property. Calls about the whole element walk the table with
 * `forEach`, derived class first. `createInto` runs its checks before it opens a transaction, then
 * lets the property adopt the finished child.
 */
#include "zorvapp_form_datamodel/model/pattern/ReflectedElement.h"

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/framework/Builder.h"

namespace zorvgui::internal::form::model {

namespace {

/// A link that is neither containment nor one end of a pair.
bool isPlainReference(PropertyAccess const& access) {
    meta::Property const& property = access.property();
    // An attribute drops out at the last test, because its type is no class and the cast gives
    // null.
    return !property->isComposite() && !property->getOpposite() && meta::Class::cast(property->getType());
}

}  // namespace

// The root table, with null `super`, empty spans and `firstIndex` 0. The walk in `find` therefore
// ends here at the latest: index 0 reaches this table, fails the test 0 < 0 and gives null.
constinit PropertyTable const ReflectedElement::table{};

PropertyAccess const& ReflectedElement::accessTo(meta::Property const& property) const {
    PropertyAccess const* const access = propertyTable().find(property);
    if (!access) reportNoSuchProperty(property);
    return *access;
}

PropertyAccess const& ReflectedElement::accessTo(std::size_t index) const {
    PropertyAccess const* const access = propertyTable().find(index);
    if (!access) kz::zero::reportException<kz0::messages::InvalidValue>();
    return *access;
}

bool ReflectedElement::hasPropertyValue(meta::Property const& property, AccessTag) const {
    return accessTo(property).has(*this);
}

Value ReflectedElement::getPropertyValue(meta::Property const& property, AccessTag tag) const {
    return accessTo(property).get(*this, tag);
}

void ReflectedElement::setPropertyValue(meta::Property const& property, Value const& value, AccessTag tag) {
    accessTo(property).set(*this, value, tag);
}

[[gnu::flatten]] meta::Property ReflectedElement::getPropertyByIndex(std::size_t index) const {
    return accessTo(index).property();
}

void ReflectedElement::inverseAdd(ModelElement const& other, meta::Property const& property) {
    accessTo(property).inverseAdd(*this, other);
}

void ReflectedElement::inverseRemove(ModelElement const& other, meta::Property const& property) {
    accessTo(property).inverseRemove(*this, other);
}

bool ReflectedElement::inverseContainsProxyTo(ModelElement const& other, meta::Property const& property) const {
    return accessTo(property).containsProxyTo(*this, other);
}

// Clears plain references through the public setter. `convertReferencesToProxies` picks the same
// properties but empties them without announcement or upkeep, so the two are not interchangeable.
void ReflectedElement::disassociateIncoming() {
    propertyTable().forEach([this](PropertyAccess const& access) {
        if (isPlainReference(access))
            access.set(*this, Value::createElementValue(access.property(), ModelElement()), AccessTag::PUBLIC_ACCESS);
    });
}

void ReflectedElement::convertReferencesToProxies() {
    propertyTable().forEach([this](PropertyAccess const& access) {
        if (isPlainReference(access)) access.disassociate(*this);
    });
}

void ReflectedElement::basicDisassociateAll() {
    propertyTable().forEach([this](PropertyAccess const& access) { access.disassociate(*this); });
}

void ReflectedElement::doDestroy() {
    // Contents are destroyed before the base class does its part, while this element has not yet
    // been through the framework's destruction.
    propertyTable().forEach([this](PropertyAccess const& access) { access.destroyContents(*this); });
    Element::doDestroy();
}

void ReflectedElement::invalidate() {
    if (m_callback) {
        propertyTable().forEach([this](PropertyAccess const& access) {
            // `collection` makes a collection that does not exist yet, so with a callback set,
            // untouched ones are reported too; single-valued properties give null and are skipped.
            if (auto* const collection = access.collection(*this)) m_callback(this, collection);
        });
    }
    Element::invalidate();
}

[[gnu::flatten]] void ReflectedElement::copyValue(Storage* storage, std::size_t index) const {
    storage->save(accessTo(index));
}

ModelElement ReflectedElement::createInto(std::size_t index, ModelElement::Builder& builder,
                                          boost::uuids::uuid const& uuid) {
    refuseProxy();
    // An unknown index or an unsuitable child raises here, before the builder is given a model or
    // an element is created.
    checkNewChild(accessTo(index).property(), builder);
    kz::zero::Transaction transaction = beginTransaction();
    builder.setModel(getModel());
    ModelElement child = builder.create(uuid);
    accessTo(index).adopt(*this, child);
    transaction.commit();
    return child;
}

void ReflectedElement::checkNewChild(meta::Property const& property, ModelElement::Builder const& builder) const {
    // Uses `find` and not `accessTo`, so a property that the class lacks passes without an error.
    if (PropertyAccess const* const access = propertyTable().find(property)) {
        ModelElement::Builder const* const child = &builder;
        access->checkNewChildren(this, {&child, 1});
    }
}

}  // namespace zorvgui::internal::form::model
