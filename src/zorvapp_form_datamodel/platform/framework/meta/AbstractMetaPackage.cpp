/*
 * Creates the elements of a meta-model and can take a root package out again. Apart from nested
 * packages, which get no UUID, creation runs through one helper that parses the UUID text and has
 * the registry create the element under that identity; the typed functions then set the attributes
 * of their kind. Removal goes the opposite way, from UUID to element, in a transaction of its own.
 */
#include "zorvapp_form_datamodel/platform/framework/meta/AbstractMetaPackage.h"

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"

namespace kz::zero::meta {
namespace {

boost::uuids::uuid toUuid(std::string_view text) {
    // Malformed text ends in an InvalidValue report before the registry is asked for anything, so
    // no half-made element is left behind.
    auto const uuid = parseUuid(text);
    if (!uuid) reportException<kz0::messages::InvalidValue>();
    return *uuid;
}

template <class X>
X create(std::u16string_view name, std::string_view uuid) {
    return MetaRegistry::getInstance().create<X>(name, toUuid(uuid));
}

}  // namespace

Package AbstractMetaPackage::createRootPackage(std::u16string_view uri, std::string_view uuid) {
    // The root's name is empty. The URI identifies it instead, and is the key under which the
    // registry files it.
    auto root = create<Package>(u"", uuid);
    root->setUri(std::u16string(uri));
    return root;
}

Package AbstractMetaPackage::createPackage(std::u16string_view name, Package const& parent) {
    // With a root whose URI is r, a child a gets r/a, because the root has no parent; a child b of
    // a gets r/a.b. The parent's URI is read once, here, so it must be set beforehand.
    auto package = MetaRegistry::getInstance().create<Package>(name);
    package->setParentPackage(parent);
    package->setUri(parent->getUri() + (parent->getParentPackage() ? u'.' : u'/') + package->getName());
    return package;
}

Class AbstractMetaPackage::createClass(std::u16string_view name, WideBool isAbstract, std::string_view uuid) {
    auto created = create<Class>(name, uuid);
    created->setIsAbstract(isAbstract);
    return created;
}

DataType AbstractMetaPackage::createDataType(std::u16string_view name, std::string_view uuid) {
    return create<DataType>(name, uuid);
}

Property AbstractMetaPackage::createProperty(std::u16string_view name, ValueFlags flags, WideBool isComposite,
                                             std::string_view uuid) {
    auto property = create<Property>(name, uuid);
    property->setFlags(flags);
    property->setIsComposite(isComposite);
    return property;
}

Operation AbstractMetaPackage::createOperation(std::u16string_view name, std::string_view uuid) {
    return create<Operation>(name, uuid);
}

Argument AbstractMetaPackage::createArgument(std::u16string_view name, std::string_view uuid) {
    return create<Argument>(name, uuid);
}

Enum AbstractMetaPackage::createEnum(std::u16string_view name, std::string_view uuid) {
    return create<Enum>(name, uuid);
}

EnumLiteral AbstractMetaPackage::createEnumLiteral(std::u16string_view name, std::int32_t value,
                                                   std::string_view uuid) {
    auto literal = create<EnumLiteral>(name, uuid);
    literal->setValue(value);
    return literal;
}

void AbstractMetaPackage::removeRootPackage(std::string_view uuid) {
    ModelElement const found = MetaRegistry::getInstance().getModel()->findElement(toUuid(uuid));
    // An unknown UUID is no error and opens no transaction.
    if (!found) return;

    Transaction transaction = found->beginTransaction();
    // The URI must be read while the element still exists, hence before destroy.
    if (Package const root = Package::cast(found)) unregisterRootPackage(root->getUri());
    found->destroy();
    transaction.commit();
}

}  // namespace kz::zero::meta
