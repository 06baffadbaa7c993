#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"

#include <exception>
#include <optional>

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

    /// Through its entry point or at an earlier need. A package of its name that another registration made only to hold
    /// its own does not count: a library of the family that brings it is still to come.
    bool hasCome() const {
        COSPackage const* const registered = COSPackage::getPackage(name);
        return registered && !registered->info().onlyHoldsOthers();
    }

    /// Whether the class of that dotted name would be in it, or in a package inside it.
    bool mayHold(std::string_view className) const {
        std::string_view const packageName = name.view();
        return className.size() > packageName.size() && className.starts_with(packageName) &&
               className[packageName.size()] == '.';
    }
};

/// A package stays on the list once it has come: if a failure takes it back, the next need registers it again.
auto& waitingPackages() {
    static kz::zero::NeverDestroyed<std::vector<WaitingPackage>> waiting;
    return *waiting;
}

/// Of the packages that wait to bring the class and have not come, the outermost whose name is longer than
/// `longerThan`: its index, or none.
std::optional<std::size_t> nextToBring(std::string_view className, std::size_t longerThan) {
    auto const& waiting = waitingPackages();
    std::optional<std::size_t> next;
    for (std::size_t index = 0; index < waiting.size(); ++index) {
        WaitingPackage const& package = waiting[index];
        std::size_t const length = package.name.view().size();
        if (length <= longerThan || (next && length >= waiting[*next].name.view().size())) continue;
        if (!package.running && package.mayHold(className) && !package.hasCome()) next = index;
    }
    return next;
}

/// Where the registries stand: a registration that fails is taken back to here, whole. Taking the mark may allocate,
/// before anything is registered.
class RegistryMark {
public:
    RegistryMark()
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

/// By index, as the registration may add to the list. While it runs, a need of its own classes does not start it again.
void bring(std::size_t index) {
    auto& waiting = waitingPackages();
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
}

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
    // Outermost first, as a registration reuses the parents that it finds: a package that another library of the
    // family brings comes before the packages inside it, whose registrations would otherwise make an empty one of its
    // name. Each comes at most once here, and the innermost is the one that holds the class. A parent that fails keeps
    // nothing inside it away: its failure leaves only where the class does not come. A class that is there came with
    // its package, conversions and all, and needs none of those that wait outside it.
    auto const& classes = NameTable<COSClass>::instance();
    if (classes.find(className)) return false;
    bool brought = false;
    std::exception_ptr parentFailure;
    std::size_t longerThan = 0;
    while (auto const next = nextToBring(className.view(), longerThan)) {
        longerThan = waitingPackages()[*next].name.view().size();
        try {
            bring(*next);
        } catch (...) {
            if (!nextToBring(className.view(), longerThan)) throw;
            if (!parentFailure) parentFailure = std::current_exception();
            continue;
        }
        brought = true;
        if (classes.find(className)) return true;
    }
    if (parentFailure) std::rethrow_exception(parentFailure);
    return brought;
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
