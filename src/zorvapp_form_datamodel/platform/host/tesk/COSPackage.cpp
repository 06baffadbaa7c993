#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"

#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"
#include "zorvapp_form_datamodel/platform/host/tesk/NameTable.h"

namespace tesk {

COSPackage* COSPackage::getPackage(COSInterned name) { return NameTable<COSPackage>::instance().find(name); }

COSPackage& COSPackage::addPackage(std::unique_ptr<COSPackageInfo> info) {
    auto const name = makeInternedName(info->getName());
    return add(name, std::move(info));
}

COSPackage& COSPackage::addSubPackage(std::unique_ptr<COSPackageInfo> info) {
    auto const name = qualify(info->getName());
    return add(name, std::move(info));
}

COSClass const& COSPackage::addClass(std::unique_ptr<COSClassInfo> info) {
    auto const name = qualify(info->getName());
    return *m_classes.emplace_back(&COSClass::addClass(name, std::move(info)));
}

COSPackage& COSPackage::add(COSInterned name, std::unique_ptr<COSPackageInfo> info) {
    COSPackage& package = NameTable<COSPackage>::instance().add(name, std::move(info));
    package.m_info->initializePackage(package);
    return package;
}

COSInterned COSPackage::qualify(std::string_view member) const {
    return makeInternedName(m_name.str().append(".").append(member));
}

}  // namespace tesk
