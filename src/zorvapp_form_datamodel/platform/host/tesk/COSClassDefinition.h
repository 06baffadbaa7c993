#pragma once

#include <memory>
#include <vector>

#include "zorvapp_form_datamodel/platform/host/tesk/COSEnumInfo.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSMethodInfo.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSPropInfo.h"

namespace tesk {

class COSClass;

/// What a class's `defineClass` declares: its superclass and its own members, which it owns from then on.
class COSClassDefinition {
public:
    struct Property {
        std::string_view name;
        COSType type;
        std::unique_ptr<COSPropInfo> info;
    };

    struct Method {
        std::string_view name;
        std::unique_ptr<COSMethodInfo> info;  ///< null for a name without a body
    };

    struct EnumMember {
        std::string_view name;
        std::unique_ptr<COSEnumInfo> info;
    };

    explicit COSClassDefinition(COSClass const& type) : m_class(type) {}

    /// The name within the package, which is also that of the constructor.
    char const* getName() const;
    COSInterned getInternedName() const;

    /// Raises NoSuchClass for an unknown name, and InvalidValue for a class that derives from this one.
    void setSuperclass(COSInterned name);

    void addProperty(std::unique_ptr<COSPropInfo> property);
    void addMethod(std::unique_ptr<COSMethodInfo> method);
    void addEnumMember(std::unique_ptr<COSEnumInfo> member);

    /// Reserves a name for a method that something else, such as a query engine, gives a meaning.
    void addMethodName(COSInterned name);

    /// Lets the superclass's constructor build the object of a constructor's call, from the same arguments.
    void invokeSuperclassConstructor(COSCall& call) const;

    COSClass const* superclass() const noexcept { return m_superclass; }
    std::vector<Property> const& properties() const noexcept { return m_properties; }
    std::vector<Method> const& methods() const noexcept { return m_methods; }
    std::vector<EnumMember> const& enumMembers() const noexcept { return m_enumMembers; }

private:
    COSClass const& m_class;
    COSClass const* m_superclass = nullptr;
    std::vector<Property> m_properties;
    std::vector<Method> m_methods;
    std::vector<EnumMember> m_enumMembers;
};

}  // namespace tesk
