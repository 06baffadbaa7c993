#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "zorvapp_form_datamodel/platform/host/tesk/COSClassInfo.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSInterned.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSPackageInfo.h"

namespace tesk {

class COSClass;

/// A registered package. It lives as long as the process: one that is registered again takes over the name, and the
/// classes, objects and sub-packages of the earlier one go on working.
class COSPackage {
public:
    /// Null if no package has this dotted name.
    static COSPackage* getPackage(COSInterned name);

    /// Registers a top-level package and initialises it.
    static COSPackage& addPackage(std::unique_ptr<COSPackageInfo> info);

    class FirstNeed;

    /// Lets a library's package come when one of its classes is first wanted and it is not registered yet, so that a
    /// program that uses the classes without a scripting environment need not call the library's entry point first.
    /// `registration` is what the entry point runs, through `registerNow`. Several libraries may wait to bring classes
    /// into packages of one name: each comes.
    static void registerOnFirstNeed(COSInterned name, void (*registration)());
    /// The same for a wait that the library keeps in its own static storage: this allocates nothing, so a static
    /// initializer may do it while memory runs out. `need` must live as long as the process.
    static void registerOnFirstNeed(FirstNeed& need) noexcept;

    /// Runs a library's registration at once, as its entry point does. If it fails, it is withdrawn whole, as at a
    /// first need, and its exception leaves from here; once it has succeeded, the packages that wait with it have come.
    static void registerNow(void (*registration)());

    /// Unless the class `className` is there, runs the registrations that wait to bring a package that would hold it
    /// and have not come, outermost first, until it is: so a parent package that another library of the family brings
    /// comes before the packages inside it, and the innermost, the one that holds the class, comes too. Of packages of
    /// one name, those that waited first come first. Each runs at most once here. Whether one ran. A registration that
    /// fails is withdrawn whole, the packages, classes and conversions that it added, and its exception leaves from
    /// here, only where the class does not come: the next need runs it again. What it withdraws stays alive for the
    /// objects made meanwhile.
    static bool registerForClass(COSInterned className);

    COSPackage(COSInterned name, std::unique_ptr<COSPackageInfo> info) : m_name(name), m_info(std::move(info)) {}

    COSPackage& addSubPackage(std::unique_ptr<COSPackageInfo> info);
    COSClass const& addClass(std::unique_ptr<COSClassInfo> info);

    COSPackageInfo const& info() const noexcept { return *m_info; }

    /// The classes in it that `getClass` finds, in the order of their registration: not those that a failed
    /// registration withdrew, nor those that a later one of the same name replaced.
    std::vector<COSClass const*> classes() const;

private:
    static COSPackage& add(COSInterned name, std::unique_ptr<COSPackageInfo> info);

    COSInterned qualify(std::string_view member) const;

    COSInterned m_name;
    std::unique_ptr<COSPackageInfo> m_info;
};

/// A registration that waits to bring a package at its first need. A library makes one; the rest is the host's.
class COSPackage::FirstNeed {
public:
    /// `packageName` is the dotted name of the package, whose text lives as long as the process.
    constexpr FirstNeed(std::string_view packageName, void (*registerPackage)()) noexcept
        : name(packageName), registration(registerPackage) {}
    FirstNeed(FirstNeed const&) = delete;
    FirstNeed& operator=(FirstNeed const&) = delete;

    std::string_view const name;
    void (*const registration)();

    // What the host keeps of it.
    COSInterned interned;  ///< of `name`, from its first need on
    bool running = false;
    std::size_t cameWith = 0;  ///< the mark of the run that brought it, while what it registered stands; or 0
    std::size_t order = 0;     ///< its place among those that wait: the first to wait has 1
    FirstNeed* next = nullptr;
};

}  // namespace tesk
