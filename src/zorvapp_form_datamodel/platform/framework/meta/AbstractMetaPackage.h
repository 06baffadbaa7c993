#pragma once

#include <string_view>

#include "zorvapp_form_datamodel/platform/framework/WideBool.h"
#include "zorvapp_form_datamodel/platform/framework/meta/MetaRegistry.h"

namespace kz::zero::meta {

/// The base of a data model's package object: the vocabulary in which it builds its meta-model.
///
/// Each operation needs a `MetaRegistry::Editor`, and each creation an open transaction of the meta-model. UUIDs are
/// given in their 36-character form.
class AbstractMetaPackage {
public:
    static Package createRootPackage(std::u16string_view uri, std::string_view uuid);
    /// Its URI is the root's, a slash and its own qualified name.
    static Package createPackage(std::u16string_view name, Package const& parent);
    static Class createClass(std::u16string_view name, WideBool isAbstract, std::string_view uuid);
    static DataType createDataType(std::u16string_view name, std::string_view uuid);
    static Property createProperty(std::u16string_view name, ValueFlags flags, WideBool isComposite,
                                   std::string_view uuid);
    static Operation createOperation(std::u16string_view name, std::string_view uuid);
    static Argument createArgument(std::u16string_view name, std::string_view uuid);
    static Enum createEnum(std::u16string_view name, std::string_view uuid);
    static EnumLiteral createEnumLiteral(std::u16string_view name, std::int32_t value, std::string_view uuid);

    static void setPropertyIndex(Property const& property, std::size_t index) { property->setIndex(index); }
    static void setInvoker(Operation const& operation, std::unique_ptr<AbstractMethodInvoker> invoker) {
        operation->setInvoker(std::move(invoker));
    }

    /// Publishes a root package. Called before its transaction commits, since the commit takes back everything if it
    /// fails, and an uncommitted package is not found; the editor keeps other threads out meanwhile.
    static void registerRootPackage(Package const& root) { MetaRegistry::getInstance().registerRootPackage(root); }
    static void unregisterRootPackage(std::u16string const& uri) {
        MetaRegistry::getInstance().unregisterRootPackage(uri);
    }

    /// Withdraws and destroys the root package that an earlier build has left under this UUID, if there is one.
    static void removeRootPackage(std::string_view uuid);
};

}  // namespace kz::zero::meta
