#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"

#include <algorithm>
#include <utility>

#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"
#include "zorvapp_form_datamodel/platform/host/tesk/NameTable.h"

namespace tesk {
namespace {

/// The packages that come on their first need, with what registers each. One leaves the list before it runs.
auto& waitingPackages() {
    static kz::zero::NeverDestroyed<std::vector<std::pair<COSInterned, void (*)()>>> waiting;
    return *waiting;
}

}  // namespace

COSPackage* COSPackage::getPackage(COSInterned name) { return NameTable<COSPackage>::instance().find(name); }

COSPackage& COSPackage::addPackage(std::unique_ptr<COSPackageInfo> info) {
    auto const name = makeInternedName(info->getName());
    return add(name, std::move(info));
}

void COSPackage::registerOnFirstNeed(COSInterned name, void (*registration)()) {
    waitingPackages().emplace_back(name, registration);
}

bool COSPackage::registerForClass(COSInterned className) {
    auto& waiting = waitingPackages();
    std::string_view const name = className.view();
    auto const holder = std::ranges::find_if(waiting, [&](auto const& package) {
        std::string_view const packageName = package.first.view();
        return name.size() > packageName.size() && name.starts_with(packageName) && name[packageName.size()] == '.';
    });
    if (holder == waiting.end()) return false;
    auto const [packageName, registration] = *holder;
    waiting.erase(holder);
    if (getPackage(packageName)) return false;  // the entry point came first
    registration();
    return true;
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
