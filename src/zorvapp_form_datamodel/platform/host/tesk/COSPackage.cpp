#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"

#include <algorithm>

#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSTypeRepository.h"
#include "zorvapp_form_datamodel/platform/host/tesk/NameTable.h"

namespace tesk {
namespace {

/// A package that comes on its first need, with what registers it.
struct WaitingPackage {
    COSInterned name;
    void (*registration)();
    bool running = false;
};

/// A package stays on the list once it has come: if a failure takes it back, the next need registers it again.
auto& waitingPackages() {
    static kz::zero::NeverDestroyed<std::vector<WaitingPackage>> waiting;
    return *waiting;
}

/// Where the registries stand: a registration that fails is taken back to here, whole.
class RegistryMark {
public:
    RegistryMark() noexcept
        : m_packages(NameTable<COSPackage>::instance().size()),
          m_classes(NameTable<COSClass>::instance().size()),
          m_conversions(COSTypeRepository::added()) {}

    void withdraw() const noexcept {
        NameTable<COSPackage>::instance().withdrawSince(m_packages);
        NameTable<COSClass>::instance().withdrawSince(m_classes);
        COSTypeRepository::withdrawSince(m_conversions);
    }

private:
    std::size_t m_packages;
    std::size_t m_classes;
    std::size_t m_conversions;
};

}  // namespace

COSPackage* COSPackage::getPackage(COSInterned name) { return NameTable<COSPackage>::instance().find(name); }

COSPackage& COSPackage::addPackage(std::unique_ptr<COSPackageInfo> info) {
    auto const name = makeInternedName(info->getName());
    return add(name, std::move(info));
}

void COSPackage::registerOnFirstNeed(COSInterned name, void (*registration)()) {
    waitingPackages().push_back({name, registration});
}

bool COSPackage::registerForClass(COSInterned className) {
    auto& waiting = waitingPackages();
    std::string_view const name = className.view();
    auto const holder = std::ranges::find_if(waiting, [&](WaitingPackage const& package) {
        std::string_view const packageName = package.name.view();
        return !package.running && name.size() > packageName.size() && name.starts_with(packageName) &&
               name[packageName.size()] == '.';
    });
    // None waits, or it came already: through the entry point, or at an earlier need.
    if (holder == waiting.end() || getPackage(holder->name)) return false;

    // By index, as the registration may add to the list. While it runs, a need of its own classes does not start it
    // again.
    std::size_t const index = holder - waiting.begin();
    RegistryMark const before;
    waiting[index].running = true;
    try {
        waiting[index].registration();
    } catch (...) {
        before.withdraw();
        waiting[index].running = false;
        throw;
    }
    waiting[index].running = false;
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
