#pragma once

#include <string>
#include <string_view>

#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"
#include "zorvapp_form_datamodel/platform/host/tesk/NameTable.h"

namespace test {

inline std::string const formPackage = "zorvgui.internal.form.model";

/// The dotted name of a class or type of the package.
inline std::string dotted(std::string_view name) { return formPackage + '.' + std::string(name); }

/// The package as a need brings it: every class, found under its name, with its superclass.
inline bool wholePackage() {
    auto const* const registered = tesk::COSPackage::getPackage(tesk::makeInternedName(formPackage));
    if (!registered || registered->classes().size() != 44) return false;
    for (auto const* type : registered->classes()) {
        if (tesk::NameTable<tesk::COSClass>::instance().find(type->getInternedName()) != type) return false;
        (void)type->definition();  // raises NoSuchClass for a missing superclass
    }
    return true;
}

}  // namespace test
