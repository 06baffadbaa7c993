#pragma once

#include <functional>
#include <string_view>

#include "zorvapp_form_datamodel/platform/host/tesk/COSClassDefinition.h"

namespace tesk::factory {

using Members = std::function<void(COSClassDefinition&)>;

inline void noMembers(COSClassDefinition&) {}

/// A class whose objects live as `Base` says, and whose members a function declares.
template <class Base>
class ClassOf : public Base {
public:
    ClassOf(std::string_view qualifiedName, Members members) : Base(qualifiedName), m_members(std::move(members)) {}

    void defineClass(COSClassDefinition& definition, COSClient const&) const override { m_members(definition); }

private:
    Members m_members;
};

}  // namespace tesk::factory
