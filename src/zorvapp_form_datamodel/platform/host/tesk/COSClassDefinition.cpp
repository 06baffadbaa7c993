/*
 * Collects what a class declares while its defineClass runs: the superclass, properties, methods
 * and enumeration members that COSClass later searches. Each added member's info is owned here.
 */
#include "zorvapp_form_datamodel/platform/host/tesk/COSClassDefinition.h"

#include "zorvapp_form_datamodel/platform/host/ry/ryErrors.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"

namespace tesk {

char const* COSClassDefinition::getName() const { return m_class.info().getName(); }

COSInterned COSClassDefinition::getInternedName() const { return m_class.getInternedName(); }

void COSClassDefinition::setSuperclass(COSInterned name) {
    COSClass const& superclass = COSClass::named(name);
    // Refuses the class itself and its own subclasses. A cycle would keep every walk up the
    // superclasses from ending.
    if (superclass.isA(getInternedName())) refuseValue();
    m_superclass = &superclass;
}

void COSClassDefinition::addProperty(std::unique_ptr<COSPropInfo> property) {
    m_properties.push_back({property->getName(), COSType(property->getTypeName()), std::move(property)});
}

void COSClassDefinition::addMethod(std::unique_ptr<COSMethodInfo> method) {
    m_methods.push_back({method->getName(), std::move(method)});
}

void COSClassDefinition::addEnumMember(std::unique_ptr<COSEnumInfo> member) {
    m_enumMembers.push_back({member->getName(), std::move(member)});
}

// The null info marks a name without an implementation, which getMethod and getConstructor treat
// as not callable.
void COSClassDefinition::addMethodName(COSInterned name) { m_methods.push_back({name.view(), nullptr}); }

void COSClassDefinition::invokeSuperclassConstructor(COSCall& call) const {
    if (!m_superclass) refuseValue();
    // The same call is passed on, so the superclass's constructor works on the object already in
    // its result.
    m_superclass->getConstructor().invoke(call);
}

}  // namespace tesk
