// Writes and reads each class-wide table of the library both through the program's own inline code, the typed setters
// and getters of the headers, and through the library, its scripting host and its reflection by name: a program whose
// compiler names a table apart from the library's would hold a table of its own, and read back here what the library
// never saw. A pair freed by an undo stands beside a new one, at the same address where the allocator gives it. Each
// class's identity and meta-object are asked by its slot, as the inline code of the headers asks them: a library that
// read more of the argument than a program of the other compiler passes would answer for another slot, or none.
#include <cstdint>
#include <dlfcn.h>
#include <iostream>
#include <set>
#include <sstream>
#include <vector>

#include <zorvapp_form_datamodel/FormModel.h>
#include <zorvapp_form_datamodel/platform/host/Script.h>
#include <zorvapp_form_datamodel/platform/host/tesk/COSPackage.h>
#include <zorvapp_form_datamodel/platform/host/tesk/NameTable.h>

using namespace zorvgui::internal::form::model;
using Impl = TransportableValue::Impl;

namespace {

int failures = 0;

void expect(bool holds, std::string_view table, std::string_view what) {
    if (holds) return;
    ++failures;
    std::cout << table << ": " << what << '\n';
}

template <class T>
std::string shown(boost::optional<T> const& value) {
    if (!value) return "unset";
    std::ostringstream text;
    if constexpr (std::is_same_v<T, std::u16string>)
        text << '"' << std::string(value->begin(), value->end()) << '"';
    else
        text << std::boolalpha << *value;
    return text.str();
}

/// One table: `Typed` reaches it through the inline code of the headers, the rest through the library.
template <class Typed>
void check(char const* name, typename Typed::Value const& first, typename Typed::Value const& second) {
    using Optional = boost::optional<typename Typed::Value>;
    Typed const typed;
    kz::zero::Model const model = kz::zero::Model::create();
    kz::zero::meta::Property const property = KeyValuePair::metaClass()->findProperty(typed.property());

    auto const byHost = [&](KeyValuePair const& pair) -> Optional {
        script::Value const read = script::Value(pair).get(name);
        if (read.empty()) return boost::none;
        return read.as<typename Typed::Value>();
    };
    auto const byReflection = [&](KeyValuePair const& pair) {
        return pair->getPropertyValue(property).template getValue<Optional>();
    };
    auto const readsEverywhere = [&](KeyValuePair const& pair, Optional const& expected, std::string const& when) {
        expect(typed.get(pair) == expected, name, when + ", the typed getter reads " + shown(typed.get(pair)));
        expect(typed.has(pair) == bool(expected), name, when + ", the typed presence test disagrees");
        expect(byHost(pair) == expected, name, when + ", the scripting host reads " + shown(byHost(pair)));
        expect(byReflection(pair) == expected, name, when + ", reflection reads " + shown(byReflection(pair)));
        expect(pair->hasPropertyValue(property) == bool(expected), name, when + ", reflection's presence disagrees");
        expect(typed.library().contains(&*pair) == bool(expected), name, when + ", the library's table disagrees");
    };

    KeyValuePair const written = KeyValuePair::create(model);
    expect(&typed.get(written) == &typed.unset(), name, "the typed getter's unset value is not the library's");
    expect(&typed.inlineTable() == &typed.library(), name, "the headers reach a table other than the library's");
    readsEverywhere(written, boost::none, "new");

    typed.set(written, first);
    readsEverywhere(written, first, "set by the typed setter");

    KeyValuePair const scripted = KeyValuePair::create(model);
    script::Value(scripted).set(name, second);
    readsEverywhere(scripted, second, "set through the scripting host");
    scripted->setPropertyValue(property, kz::zero::Value::createPrimitiveValue(property, first));
    readsEverywhere(scripted, first, "set by reflection");

    // Changes of a pair that stays, undone.
    {
        kz::zero::Transaction const undone = model->beginTransaction();
        script::Value(written).set(name, second);
    }
    readsEverywhere(written, first, "set through the scripting host and undone");
    {
        kz::zero::Transaction const undone = model->beginTransaction();
        typed.set(written, second);
    }
    readsEverywhere(written, first, "set by the typed setter and undone");

    // Pairs made, written and freed by an undo, each beside a new pair that may take its address.
    for (bool const byTypedSetter : {true, false}) {
        std::string const how = byTypedSetter ? "the typed setter" : "the scripting host";
        void const* freed = nullptr;
        {
            kz::zero::Transaction const undone = model->beginTransaction();
            KeyValuePair const doomed = KeyValuePair::create(model);
            if (byTypedSetter)
                typed.set(doomed, second);
            else
                script::Value(doomed).set(name, second);
            freed = &*doomed;
        }
        auto const* const key = static_cast<Impl const*>(freed);
        expect(!typed.inlineTable().contains(key), name, "a pair written by " + how + " and freed by an undo stays");
        expect(!typed.library().contains(key), name, "a pair written by " + how + " and freed by an undo stays");
        std::vector<KeyValuePair> made;
        while (made.size() < 64 && (made.empty() || &*made.back() != freed))
            made.push_back(KeyValuePair::create(model));
        readsEverywhere(made.back(), boost::none,
                        std::string(&*made.back() == freed ? "at" : "beside") + " the address of a pair written by " +
                            how + " and undone");
    }
    readsEverywhere(written, first, "at the end, the pair first set by the typed setter");
    readsEverywhere(scripted, first, "at the end, the pair first set through the scripting host");
}

/// The inline code of the headers for each table, and the library's exported names of it.
struct StringValue {
    using Value = std::u16string;
    static constexpr std::u16string_view property() { return u"StringValue"; }
    static void set(KeyValuePair const& pair, Value const& value) { pair->setStringValue(value); }
    static auto const& get(KeyValuePair const& pair) { return pair->getStringValue(); }
    static bool has(KeyValuePair const& pair) { return pair->hasStringValue(); }
    static auto& inlineTable() { return Impl::Own::StringValue::table(); }
    static auto& library() { return Impl::sparse_StringValue; }
    static auto const& unset() { return Impl::default_StringValue; }
};
struct IntValue {
    using Value = int;
    static constexpr std::u16string_view property() { return u"IntValue"; }
    static void set(KeyValuePair const& pair, Value value) { pair->setIntValue(value); }
    static auto const& get(KeyValuePair const& pair) { return pair->getIntValue(); }
    static bool has(KeyValuePair const& pair) { return pair->hasIntValue(); }
    static auto& inlineTable() { return Impl::Own::IntValue::table(); }
    static auto& library() { return Impl::sparse_IntValue; }
    static auto const& unset() { return Impl::default_IntValue; }
};
struct DoubleValue {
    using Value = double;
    static constexpr std::u16string_view property() { return u"DoubleValue"; }
    static void set(KeyValuePair const& pair, Value value) { pair->setDoubleValue(value); }
    static auto const& get(KeyValuePair const& pair) { return pair->getDoubleValue(); }
    static bool has(KeyValuePair const& pair) { return pair->hasDoubleValue(); }
    static auto& inlineTable() { return Impl::Own::DoubleValue::table(); }
    static auto& library() { return Impl::sparse_DoubleValue; }
    static auto const& unset() { return Impl::default_DoubleValue; }
};
struct BooleanValue {
    using Value = bool;
    static constexpr std::u16string_view property() { return u"BooleanValue"; }
    static void set(KeyValuePair const& pair, Value value) { pair->setBooleanValue(value); }
    static auto const& get(KeyValuePair const& pair) { return pair->getBooleanValue(); }
    static bool has(KeyValuePair const& pair) { return pair->hasBooleanValue(); }
    static auto& inlineTable() { return Impl::Own::BooleanValue::table(); }
    static auto& library() { return Impl::sparse_BooleanValue; }
    static auto const& unset() { return Impl::default_BooleanValue; }
};

/// Each class's identity is eight zeroed bytes of the library's own, apart from every other class's, and the package
/// object gives its meta-object in its slot.
template <class... X>
void checkClasses(ClassList<X...>) {
    auto const& package = MetaPackageZorvapp_form_datamodel::getInstance();
    Dl_info library{};
    dladdr(&package, &library);
    std::set<void const*> identities;
    auto const check = [&]<class Y>(std::type_identity<Y>) {
        std::u16string const& name = Y::metaClass()->getName();
        std::string const table = "the class " + std::string(name.begin(), name.end());
        void const* const identity = Y::Uuid();
        Dl_info holder{};
        bool const held = dladdr(identity, &holder) && holder.dli_fbase == library.dli_fbase;
        expect(held, table, "Uuid() lies outside the library");
        // Only an address within the library is read: another may lie where nothing is mapped.
        if (held) expect(*static_cast<std::uint64_t const*>(identity) == 0, table, "Uuid() points at bytes not zeroed");
        expect(identities.insert(identity).second, table, "Uuid() is another class's too");
        expect(package[Y::slot] == Y::metaClass(), table, "the package object gives another meta-object in its slot");
    };
    (check(std::type_identity<X>()), ...);
}

}  // namespace

int main() {
    // These stand on statics that the library holds too: the check of the installed copy looks that the program defines
    // none of them itself.
    checkClasses(AllClasses());
    auto const refusesToRead = [](auto const& nowhere, std::string_view collection) {
        bool refused = false;
        try {
            static_cast<void>(*nowhere);
        } catch (std::exception const&) {
            refused = true;
        }
        expect(refused, collection, "a position never taken was read");
    };
    refusesToRead(kz::zero::ElementMap<std::u16string, KeyValuePair>::iterator(), "a map");
    refusesToRead(kz::zero::ElementSequence<Widget>::iterator(), "a list");
    refusesToRead(kz::zero::PrimitiveSequence<std::u16string>::iterator(), "a list of values");

    check<StringValue>("StringValue", u"typed", u"scripted");
    check<IntValue>("IntValue", 7, 11);
    check<DoubleValue>("DoubleValue", 0.25, 2.5);
    check<BooleanValue>("BooleanValue", true, false);
    // The scripting host has brought the package: the table of packages is the host's own, through the headers too.
    auto const package = tesk::makeInternedName("zorvgui.internal.form.model");
    expect(tesk::COSPackage::getPackage(package) &&
               tesk::NameTable<tesk::COSPackage>::instance().find(package) == tesk::COSPackage::getPackage(package),
           "the host's packages", "the table that the headers reach lacks the form package");
    if (failures) return 1;
    std::cout << "4 class-wide tables, the host's packages and the classes' identities, each one\n";
}
