/*
 * Finds registered classes by name and looks up their members. A class missing from the name table
 * gets one chance to arrive with its package. Definitions are made lazily, so a search that climbs
 * to a superclass may run that class's defineClass on the way, and whatever it throws leaves
 * through the search.
 */
#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"

#include "zorvapp_form_datamodel/platform/host/ry/ryErrors.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"
#include "zorvapp_form_datamodel/platform/host/tesk/NameTable.h"

namespace tesk {
namespace {

/// A class has a dozen members at most, and most names differ in length: a scan is faster than a hash.
template <class Member>
Member const* findMember(std::vector<Member> const& members, std::string_view name) {
    for (Member const& member : members)
        if (member.name == name) return &member;
    return nullptr;
}

}  // namespace

COSClass const* COSClass::getClass(COSInterned name) {
    auto const& table = NameTable<COSClass>::instance();
    if (auto const* type = table.find(name)) return type;
    return COSPackage::registerForClass(name) ? table.find(name) : nullptr;
}

COSClass const& COSClass::named(COSInterned name) {
    auto const* type = getClass(name);
    if (!type) kz::zero::reportException(messages::key_NoSuchClass(name.str()));
    return *type;
}

COSClass const& COSClass::forValuesOf(COSInterned name) {
    auto const* type = getClass(name);
    if (!type) refuseCast(name.view());
    return *type;
}

COSClass const& COSClass::addClass(COSInterned name, std::unique_ptr<COSClassInfo> info) {
    return NameTable<COSClass>::instance().add(name, std::move(info));
}

COSClassDefinition const& COSClass::define() const {
    static constexpr COSClient host;
    try {
        // The definition is emplaced before defineClass runs, so a call to definition() from
        // inside it finds the partial one instead of starting define() again.
        m_info->defineClass(m_definition.emplace(*this), host);
    } catch (...) {
        m_definition.reset();  // half a class is of no use; the next need tries again
        throw;
    }
    return *m_definition;
}

bool COSClass::isA(COSInterned name) const {
    auto const* type = this;
    while (type && type->m_name != name) type = type->definition().superclass();
    return type != nullptr;
}

// The nearest class wins, so a subclass's property hides an inherited one of the same name. The
// error names the class where the search began.
COSClassDefinition::Property const& COSClass::getProperty(std::string_view name) const {
    for (auto const* type = this; type; type = type->definition().superclass()) {
        if (auto const* property = findMember(type->definition().properties(), name)) return *property;
    }
    refuseProperty(name, m_name.view());
}

COSMethodInfo const& COSClass::getMethod(std::string_view name) const {
    for (auto const* type = this; type; type = type->definition().superclass()) {
        auto const* method = findMember(type->definition().methods(), name);
        bool const isConstructor = name == type->m_info->getName();
        // An entry with only a name has no info and cannot be invoked, so the search goes on to
        // the superclass. A constructor is listed among the methods under its class's own name and
        // is passed over here as well.
        if (method && method->info && !isConstructor) return *method->info;
    }
    kz::zero::reportException(messages::key_NoSuchMethod(std::string(name), m_name.str()));
}

// Looks only at this class's own methods, because constructors are not inherited. An abstract
// class is refused even if it declares one.
COSMethodInfo const& COSClass::getConstructor() const {
    auto const* method = findMember(definition().methods(), m_info->getName());
    if (!method || !method->info || m_info->isAbstract()) {
        kz::zero::reportException(messages::key_NoConstructor(m_name.str()));
    }
    return *method->info;
}

COSEnumInfo const& COSClass::getEnumMember(std::string_view name) const {
    auto const* member = findMember(definition().enumMembers(), name);
    if (!member) refuseProperty(name, m_name.view());
    return *member->info;
}

}  // namespace tesk
