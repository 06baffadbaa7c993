#pragma once

#include <optional>

#include "zorvapp_form_datamodel/platform/host/tesk/COSClassDefinition.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClassInfo.h"

namespace tesk {

/// A registered class. It lives as long as the process, but a later registration may take over its name: keep the
/// name rather than the address.
class COSClass {
public:
    /// Null if no class has this dotted name, also once the package that would hold it has come, if it waited for its
    /// first need (`COSPackage::registerOnFirstNeed`). A first need that fails leaves from here.
    static COSClass const* getClass(COSInterned name);

    /// For a name that a script gave: raises NoSuchClass.
    static COSClass const& named(COSInterned name);

    /// For a value on its way to a script: raises CannotCastIncompatibleTypes.
    static COSClass const& forValuesOf(COSInterned name);

    static COSClass const& addClass(COSInterned name, std::unique_ptr<COSClassInfo> info);

    COSClass(COSInterned name, std::unique_ptr<COSClassInfo> info) : m_name(name), m_info(std::move(info)) {}

    COSInterned getInternedName() const noexcept { return m_name; }
    COSClassInfo const& info() const noexcept { return *m_info; }

    /// Runs `defineClass` on first need. While that runs, it gives what has been declared so far.
    COSClassDefinition const& definition() const { return m_definition ? *m_definition : define(); }

    /// Whether this is the class of that name, or a subclass of it.
    bool isA(COSInterned name) const;

    // Each of these raises an error that names what is missing. Properties and methods may be inherited.

    COSClassDefinition::Property const& getProperty(std::string_view name) const;
    COSMethodInfo const& getMethod(std::string_view name) const;
    COSMethodInfo const& getConstructor() const;
    COSEnumInfo const& getEnumMember(std::string_view name) const;

private:
    COSClassDefinition const& define() const;

    COSInterned m_name;
    std::unique_ptr<COSClassInfo> m_info;
    mutable std::optional<COSClassDefinition> m_definition;
};

}  // namespace tesk
