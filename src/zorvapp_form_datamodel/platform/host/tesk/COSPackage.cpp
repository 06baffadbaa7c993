#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"

#include <exception>
#include <list>
#include <string_view>
#include <utility>

#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSTypeRepository.h"
#include "zorvapp_form_datamodel/platform/host/tesk/NameTable.h"

namespace tesk {
namespace {

/// Whether the dotted name `name` lies inside the package `packageName`, at any depth.
bool liesIn(std::string_view name, std::string_view packageName) {
    return name.size() > packageName.size() && name.starts_with(packageName) && name[packageName.size()] == '.';
}

using FirstNeed = COSPackage::FirstNeed;

/// The registrations that wait to bring a package at its first need, the first to wait first. A package stays on the
/// list once it has come: if a failure takes it back, the next need registers it again. Constant-initialized, so that
/// a library's static initializer can wait before or after those of this library have run.
constinit FirstNeed* firstWaiting = nullptr;
constinit FirstNeed* lastWaiting = nullptr;
constinit std::size_t waitingSoFar = 0;

template <class Visit>
void forEachWaiting(Visit visit) {
    for (FirstNeed* need = firstWaiting; need; need = need->next) visit(*need);
}

/// Whether the class of that dotted name would be in its package, or in a package inside it.
bool mayHold(FirstNeed const& need, std::string_view className) { return liesIn(className, need.name); }

COSInterned internedName(FirstNeed& need) {
    if (need.interned == COSInterned()) need.interned = makeInternedName(need.name);
    return need.interned;
}

/// Through its registration, at an earlier need or by its entry point. A package of its name that its library
/// registered by other means counts too, unless another registration waits with that name, which may be the one that
/// made it, or the package was made only to hold another: a library of the family that brings it is still to come.
bool hasCome(FirstNeed& need) {
    if (need.cameWith) return true;
    COSPackage const* const registered = COSPackage::getPackage(internedName(need));
    if (!registered || registered->info().onlyHoldsOthers()) return false;
    std::size_t sameName = 0;
    forEachWaiting([&](FirstNeed const& other) { sameName += other.name == need.name; });
    return sameName == 1;
}

/// Of the registrations that wait to bring a package that would hold the class and have not come, the next after
/// `after`: outermost first, and of one name the first to wait. Null if there is none.
FirstNeed* nextToBring(std::string_view className, FirstNeed const* after) {
    auto const order = [](FirstNeed const& need) { return std::pair(need.name.size(), need.order); };
    FirstNeed* next = nullptr;
    forEachWaiting([&](FirstNeed& need) {
        if ((after && order(need) <= order(*after)) || (next && order(need) >= order(*next))) return;
        if (!need.running && mayHold(need, className) && !hasCome(need)) next = &need;
    });
    return next;
}

/// Where the registries stand: a registration that fails is taken back to here, whole. Taking the mark may allocate,
/// before anything is registered; withdrawing allocates nothing.
class RegistryMark {
public:
    RegistryMark()
        : m_packages(NameTable<COSPackage>::instance().size()),
          m_classes(NameTable<COSClass>::instance().size()),
          m_conversions(COSTypeRepository::added()),
          m_serial(++taken) {}

    /// What tells the registrations that came after it from those that came before.
    std::size_t serial() const noexcept { return m_serial; }

    void withdraw() const noexcept {
        NameTable<COSPackage>::instance().withdrawSince(m_packages);
        NameTable<COSClass>::instance().withdrawSince(m_classes);
        COSTypeRepository::withdrawSince(m_conversions);
        // Marks nest: every registration that came since this one was taken came inside it.
        forEachWaiting([this](FirstNeed& need) {
            if (need.cameWith >= m_serial) need.cameWith = 0;
        });
    }

private:
    static inline std::size_t taken = 0;

    std::size_t m_packages;
    std::size_t m_classes;
    std::size_t m_conversions;
    std::size_t m_serial;
};

/// While the registration runs, a need of the classes of the packages that wait with it does not start it again; once
/// it has succeeded, they have come.
void bring(void (*registration)()) {
    auto const forEachWaitingWith = [registration](auto change) {
        forEachWaiting([&](FirstNeed& need) {
            if (need.registration == registration) change(need);
        });
    };
    RegistryMark const before;
    forEachWaitingWith([](FirstNeed& need) { need.running = true; });
    try {
        registration();
    } catch (...) {
        before.withdraw();
        forEachWaitingWith([](FirstNeed& need) { need.running = false; });
        throw;
    }
    forEachWaitingWith([&](FirstNeed& need) {
        need.running = false;
        need.cameWith = before.serial();
    });
}

}  // namespace

COSPackage* COSPackage::getPackage(COSInterned name) { return NameTable<COSPackage>::instance().find(name); }

COSPackage& COSPackage::addPackage(std::unique_ptr<COSPackageInfo> info) {
    auto const name = makeInternedName(info->getName());
    return add(name, std::move(info));
}

void COSPackage::registerOnFirstNeed(COSInterned name, void (*registration)()) {
    // Never destroyed: each waits as long as the process lives, as a library's own does.
    static kz::zero::NeverDestroyed<std::list<FirstNeed>> const made;
    FirstNeed& need = (*made).emplace_back(name.view(), registration);
    need.interned = name;
    registerOnFirstNeed(need);
}

void COSPackage::registerOnFirstNeed(FirstNeed& need) noexcept {
    if (need.order) return;  // waits already
    need.order = ++waitingSoFar;
    (lastWaiting ? lastWaiting->next : firstWaiting) = &need;
    lastWaiting = &need;
}

void COSPackage::registerNow(void (*registration)()) { bring(registration); }

bool COSPackage::registerForClass(COSInterned className) {
    // Outermost first, as a registration reuses the parents that it finds: a package that another library of the
    // family brings comes before the packages inside it, whose registrations would otherwise make an empty one of its
    // name. Each comes at most once here, and the innermost, the one that holds the class, comes last; of one name, any
    // may hold it. One that fails keeps nothing after it away: its failure leaves only where the class does not come.
    // A class that is there came with its package, conversions and all, and needs none of those that wait.
    auto const& classes = NameTable<COSClass>::instance();
    if (classes.find(className)) return false;
    bool brought = false;
    std::exception_ptr failure;
    FirstNeed const* tried = nullptr;
    while (FirstNeed* const next = nextToBring(className.view(), tried)) {
        tried = next;
        try {
            bring(next->registration);
        } catch (...) {
            if (!nextToBring(className.view(), tried)) throw;
            if (!failure) failure = std::current_exception();
            continue;
        }
        brought = true;
        if (classes.find(className)) return true;
    }
    if (failure) std::rethrow_exception(failure);
    return brought;
}

COSPackage& COSPackage::addSubPackage(std::unique_ptr<COSPackageInfo> info) {
    auto const name = qualify(info->getName());
    return add(name, std::move(info));
}

COSClass const& COSPackage::addClass(std::unique_ptr<COSClassInfo> info) {
    auto const name = qualify(info->getName());
    return COSClass::addClass(name, std::move(info));
}

std::vector<COSClass const*> COSPackage::classes() const {
    auto const& table = NameTable<COSClass>::instance();
    std::string_view const prefix = m_name.view();
    std::vector<COSClass const*> found;
    table.forEach([&](COSClass const& type) {
        std::string_view const name = type.getInternedName().view();
        // Its own classes, not those of the packages inside it.
        bool const held = liesIn(name, prefix) && name.find('.', prefix.size() + 1) == std::string_view::npos;
        if (held && table.find(type.getInternedName()) == &type) found.push_back(&type);
    });
    return found;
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
