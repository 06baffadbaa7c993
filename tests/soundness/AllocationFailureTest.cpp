// Lets memory run out at each allocation of an edit in turn. It stays exhausted until the edit has ended, so an undo
// that allocated would end the process.

#include "ModelImage.h"
#include "support/AllocationFailure.h"
#include "support/FormPackage.h"
#include "support/FreshProcesses.h"
#include "support/ModelFixture.h"
#include "support/Sanitized.h"
#include "zorvapp_form_datamodel/platform/host/Script.h"
#include "zorvapp_form_datamodel/platform/host/factory/ClassOf.h"
#include "zorvapp_form_datamodel/platform/host/factory/NonHandleClassInfo.h"
#include "zorvapp_form_datamodel/platform/host/lq/EmptyParentPackage.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSType.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSTypeRepository.h"
#include "zorvapp_form_datamodel/platform/host/tesk/NameTable.h"
#include "zorvapp_form_datamodel/scripting/EntryPoints.h"

namespace test {
namespace {

std::u16string const longText = u"long enough to need an allocation";

struct Scene {
    Model model = Model::create();
    kz::zero::ModelObserver observer{model};
    Panel left = Panel::Builder(model).addChildren(Label::Builder()).create();
    Panel right = Panel::create(model);
    MultiTextField field = MultiTextField::cast(
        left->createIntoChildren(MultiTextField::Builder().setLabel(Text::Builder()).addValues({longText, u"b"})));
    KeyValuePair pair = field->createIntoMetadata(KeyValuePair::Builder().setKey(u"a").setStringValue(longText));
    int heard = 0;
};

struct Edit {
    char const* name;
    void (*apply)(Scene&);
    bool (*isApplied)(Scene const&);
};

void PrintTo(Edit const& edit, std::ostream* out) { *out << edit.name; }

constexpr Edit edits[] = {
    {"builder run",
     [](Scene& s) {
         s.right->createIntoChildren(ComboBox::Builder()
                                         .setWidgetTag(longText)
                                         .addItems(Item::Builder().setName(PlainText::Builder().addHighlights({1, 2})))
                                         .addOuterStyles(KeyValuePair::Builder().setKey(longText).setIntValue(1)));
     },
     [](Scene const& s) { return s.right->hasChildren() && s.model->size() == 10; }},
    {"set", [](Scene& s) { s.field->setWidgetTag(longText); },
     [](Scene const& s) { return s.field->getWidgetTag() == longText; }},
    {"move", [](Scene& s) { s.field->setParent(s.right); },
     [](Scene const& s) { return s.field->getParent() == s.right; }},
    {"re-key", [](Scene& s) { s.pair->setKey(longText); },
     [](Scene const& s) { return (*s.field->getMetadata())[longText] == s.pair; }},
    {"destroy", [](Scene& s) { s.left->destroy(); }, [](Scene const& s) { return s.model->size() == 1; }},
    {"transaction",
     [](Scene& s) {
         auto transaction = s.model->beginTransaction();
         s.pair->setStringValue(boost::none);
         s.field->getValues()->clear();
         s.right->setPropertyValue(ContainerProperties::Children::property(), s.left->getChildren()->asValue());
         s.field->setLabel(Text::create(s.model));
         transaction.commit();
     },
     [](Scene const& s) { return !s.pair->hasStringValue() && !s.field->hasValues() && !s.left->hasChildren(); }},
    {"queued event",
     [](Scene& s) {
         s.field->commit.connect(meta::makeHandler([&s](auto const&, auto const&) { ++s.heard; }));
         auto transaction = s.model->beginTransaction();
         s.field->setWidgetTag(longText);
         s.field->invoke(s.field->commit.getOperation(), {Value::of(ResultHolder::create(s.model))});
         transaction.commit();
     },
     [](Scene const& s) { return s.heard == 1 && s.field->getWidgetTag() == longText; }},
};

/// True when the edit got by with that many allocations.
bool succeedsWith(long allocations, Edit const& edit) {
    Scene scene;
    ModelImage const before = imageOf(scene.model);
    bool const succeeded = getsBy(allocations, [&] { edit.apply(scene); });

    EXPECT_TRUE(succeeded ? edit.isApplied(scene) : imageOf(scene.model) == before) << "with " << allocations;
    EXPECT_EQ(findBreach(scene.model), "");
    EXPECT_FALSE(scene.model->isInTransaction());
    return succeeded;
}

class OutOfMemory : public testing::TestWithParam<Edit> {};

TEST_P(OutOfMemory, LeavesTheModelUnchangedOrFullyChangedAndLeaksNothing) {
    ASSERT_TRUE(succeedsWith(1'000'000, GetParam()));  // this also makes what is made once per process
    long const liveBefore = liveAllocations;

    long allocations = 0;
    while (!succeedsWith(allocations, GetParam())) ++allocations;
    long const leaked = liveAllocations - liveBefore;
    EXPECT_GT(allocations, 0);
    EXPECT_EQ(leaked, 0);
}

INSTANTIATE_TEST_SUITE_P(Edits, OutOfMemory, testing::ValuesIn(edits));

// The scripting classes come when a program first names one. Memory that runs out meanwhile must leave no class
// behind, and the next need must bring them all.
TEST(OutOfMemoryInAFirstNeed, LeavesNothingRegisteredAndTheNextNeedRegistersTheWholePackage) {
    std::string const package = "zorvgui.internal.form.model";
    auto const name = [&](std::string_view type) { return package + '.' + std::string(type); };
    auto const& packages = tesk::NameTable<tesk::COSPackage>::instance();
    auto const& classes = tesk::NameTable<tesk::COSClass>::instance();
    auto const hasConversion = [&] {
        return tesk::COSTypeRepository::getConversion(tesk::makeInternedName(tesk::types::any),
                                                      tesk::makeInternedName(name("Alignment"))) != nullptr;
    };
    auto const whole = [&] {
        auto const* const registered = tesk::COSPackage::getPackage(tesk::makeInternedName(package));
        return registered && registered->classes().size() == 44;
    };
    script::Value const model = script::construct("kz.zero.Model");
    ASSERT_EQ(tesk::COSPackage::getPackage(tesk::makeInternedName(package)), nullptr);
    std::size_t const packagesBefore = packages.size(), classesBefore = classes.size();
    ASSERT_FALSE(hasConversion());

    long withoutPackage = 0;
    for (long allocations = 0;; ++allocations) {
        if (getsBy(allocations, [&] { script::construct(name("Button"), model); })) break;
        // Memory may also run out once the package has come, while the button is made.
        if (whole()) continue;
        ++withoutPackage;
        ASSERT_EQ(packages.size(), packagesBefore) << "with " << allocations;
        ASSERT_EQ(classes.size(), classesBefore) << "with " << allocations;
        ASSERT_FALSE(hasConversion()) << "with " << allocations;
    }
    EXPECT_GT(withoutPackage, 100);
    EXPECT_TRUE(whole());

    script::Value button = script::construct(name("Button"), model, script::record({{"Text", u"Save"}}));
    button.set("Enabled", false);  // a property of the superclass
    EXPECT_FALSE(button.as<Button>()->getEnabled());
    EXPECT_EQ(script::Value(u"RIGHT").as<Alignment>(), Alignment::RIGHT);
}

// A host calls the entry point again, as when it loads the library anew, and memory runs out meanwhile: the package,
// its classes and its conversions stay as the earlier call left them.
TEST(OutOfMemoryInACallOfTheEntryPoint, LeavesTheEarlierRegistrationAsItWasAndTheNextCallRegistersAnew) {
    auto const& packages = tesk::NameTable<tesk::COSPackage>::instance();
    auto const& classes = tesk::NameTable<tesk::COSClass>::instance();
    auto const any = tesk::makeInternedName(tesk::types::any);
    auto const alignment = tesk::makeInternedName(dotted("Alignment"));
    script::Value const model = script::construct("kz.zero.Model");
    script::construct(dotted("Button"), model);
    auto const* const earlier = tesk::COSPackage::getPackage(tesk::makeInternedName(formPackage));
    ASSERT_TRUE(earlier);
    std::vector<tesk::COSClass const*> const earlierClasses = earlier->classes();
    auto const* const earlierConversion = tesk::COSTypeRepository::getConversion(any, alignment);
    std::size_t const packagesBefore = packages.size(), classesBefore = classes.size();

    long allocations = 0;
    for (;; ++allocations) {
        if (getsBy(allocations, TXInitialize_zorvapp_form_datamodel)) break;
        ASSERT_EQ(tesk::COSPackage::getPackage(tesk::makeInternedName(formPackage)), earlier) << "with " << allocations;
        ASSERT_EQ(earlier->classes(), earlierClasses) << "with " << allocations;
        ASSERT_EQ(packages.size(), packagesBefore) << "with " << allocations;
        ASSERT_EQ(classes.size(), classesBefore) << "with " << allocations;
        ASSERT_EQ(tesk::COSTypeRepository::getConversion(any, alignment), earlierConversion) << "with " << allocations;
        for (auto const* type : earlierClasses) ASSERT_EQ(classes.find(type->getInternedName()), type);
    }
    EXPECT_GT(allocations, 100);
    EXPECT_NE(tesk::COSPackage::getPackage(tesk::makeInternedName(formPackage)), earlier);
    EXPECT_TRUE(wholePackage());
    script::Value button = script::construct(dotted("Button"), model);
    button.set("Enabled", false);
    EXPECT_FALSE(button.as<Button>()->getEnabled());
}

// A library adds a class to a package of its own, with no registration around it to take it back.
struct Gadget {};

TEST(OutOfMemoryInAClassRegistration, ListsTheClassInItsPackageExactlyWhereItIsFound) {
    auto& package = kz::zero::lq::EmptyParentPackage::registerPackage(
        std::make_unique<kz::zero::lq::EmptyParentPackage>("gadgets"));
    auto const name = tesk::makeInternedName("gadgets.Gadget");
    long allocations = 0;
    for (;; ++allocations) {
        auto info = std::make_unique<tesk::factory::ClassOf<tesk::factory::NonHandleClassInfo<Gadget>>>(
            "gadgets.Gadget", tesk::factory::noMembers);
        if (getsBy(allocations, [&] { package.addClass(std::move(info)); })) break;
        ASSERT_EQ(tesk::COSClass::getClass(name), nullptr) << "with " << allocations;
        ASSERT_TRUE(package.classes().empty()) << "with " << allocations;
    }
    EXPECT_GT(allocations, 0);
    ASSERT_EQ(package.classes().size(), 1U);
    EXPECT_EQ(package.classes().front(), tesk::COSClass::getClass(name));
}

// The same in a process that has touched nothing of the host yet, so that what the host builds once for all is built
// inside the need too: each count of allocations in a process of its own. A host's first call of the entry point is
// such a need too, and after it fails, the next call or the next need must bring the package whole.
struct FirstNeed {
    char const* name;
    void (*need)();
    /// What the next try does before it needs a class of the package: by default the same again.
    void (*again)() = nullptr;
};

void PrintTo(FirstNeed const& road, std::ostream* out) { *out << road.name; }

/// The children of a panel that hold children of their own: unwinding a refused construction releases copies of these,
/// cells of records in records. Seven elements in all.
script::Value nestedChildren() {
    using script::cell;
    using script::record;
    script::Value const button = record({{"Class", u"Button"}, {"Text", u"Save"}});
    script::Value const inner =
        record({{"Class", u"Panel"}, {"Children", cell({button, record({{"Class", u"Label"}})})}});
    return cell({inner, record({{"Class", u"Panel"}, {"Children", cell({inner})}})});
}

script::Value nestedPanel() { return script::record({{"Children", nestedChildren()}}); }

constexpr FirstNeed firstNeeds[] = {
    {"construct", [] { script::construct("zorvgui.internal.form.model.Alignment", 1); }},
    {"conversion", [] { (void)script::Value(u"RIGHT").as<Alignment>(); }},
    {"handed to a script",
     [] {
         auto model = Model::create();
         (void)script::Value(Button::create(model)).get("Enabled");
     }},
    {"entry point", TXInitialize_zorvapp_form_datamodel},
    {"entry point, then a need", TXInitialize_zorvapp_form_datamodel, [] {}},
    {"construct with nested records",
     [] { script::construct("zorvgui.internal.form.model.Panel", script::construct("kz.zero.Model"), nestedPanel()); }},
};

Outcome firstNeedWith(long allocations, FirstNeed const& road) {
    auto const& packages = tesk::NameTable<tesk::COSPackage>::instance();
    auto const& classes = tesk::NameTable<tesk::COSClass>::instance();
    std::size_t const packagesBefore = packages.size(), classesBefore = classes.size();
    try {
        if (getsBy(allocations, road.need)) return Outcome::Succeeded;
    } catch (...) {
        return Outcome::OtherError;
    }
    bool const converts = tesk::COSTypeRepository::getConversion(tesk::makeInternedName(tesk::types::any),
                                                                 tesk::makeInternedName(dotted("Alignment")));
    // Memory may also run out once the package has come, while the need does its own work.
    bool const none = packages.size() == packagesBefore && classes.size() == classesBefore && !converts;
    if (!none && !(wholePackage() && converts)) return Outcome::LeftPart;
    try {
        (road.again ? road.again : road.need)();
        if (script::construct(dotted("Alignment"), 1).call("getLiteral").as<std::u16string>() != u"LEFT" ||
            !wholePackage()) {
            return Outcome::NextNeedFailed;
        }
    } catch (...) {
        return Outcome::NextNeedFailed;
    }
    return Outcome::Refused;
}

class OutOfMemoryInTheFirstNeedOfAProcess : public testing::TestWithParam<FirstNeed> {};

TEST_P(OutOfMemoryInTheFirstNeedOfAProcess, LeavesNothingRegisteredAndTheNextNeedRegistersTheWholePackage) {
    // Its children alone need the classes. Looking for the package builds nothing that the need builds.
    if (tesk::COSPackage::getPackage(tesk::makeInternedName("zorvgui.internal.form.model"))) {
        GTEST_SKIP() << "an earlier test of this process has brought the classes";
    }
    EXPECT_GT(countsInFreshProcesses([&](long allocations) { return firstNeedWith(allocations, GetParam()); }), 100);
}

INSTANTIATE_TEST_SUITE_P(Roads, OutOfMemoryInTheFirstNeedOfAProcess, testing::ValuesIn(firstNeeds));

// A model whose making runs out of memory leaves nothing: no memory, and no id in the directory of models that a proxy
// could name, to find a freed model or one made later in its place.
struct Making {
    char const* name;
    void (*make)();
};

void PrintTo(Making const& making, std::ostream* out) { *out << making.name; }

constexpr Making makings[] = {
    {"create", [] { (void)Model::create(); }},
    {"a script's construct", [] { (void)script::construct("kz.zero.Model"); }},
};

std::uint64_t serialOf(Model const& model) { return std::stoull(fl::i18n::ustring_to_utf8(model->getId())); }

class OutOfMemoryInTheMakingOfAModel : public testing::TestWithParam<Making> {};

TEST_P(OutOfMemoryInTheMakingOfAModel, KeepsNoMemoryAndLeavesNoIdThatResolves) {
    GetParam().make();  // what is made once per process
    Model const before = Model::create();
    long const liveBefore = liveAllocations;
    long allocations = 0;
    for (; !getsBy(allocations, GetParam().make); ++allocations)
        ASSERT_EQ(liveAllocations, liveBefore) << "with " << allocations;
    EXPECT_GT(allocations, 2);

    // The memory of the models that failed now serves others: one of them holds the element that the proxies name. Each
    // id handed out in between, if any was, names a model that has gone.
    Model const after = Model::create();
    Button const target = Button::create(after);
    for (std::uint64_t serial = serialOf(before) + 1; serial < serialOf(after); ++serial) {
        kz::zero::ProxyId id = target->getPersistentProxyId(false);
        id.model = fl::i18n::utf8_to_ustring(std::to_string(serial));
        EXPECT_FALSE(before->resolveProxy(before->createProxy(Button::metaClass(), id))) << "model " << serial;
    }
}

INSTANTIATE_TEST_SUITE_P(Makings, OutOfMemoryInTheMakingOfAModel, testing::ValuesIn(makings));

// An event raised while memory runs short is refused before any listener hears of it, or reaches every listener that is
// connected: listeners disconnected before the raise, or by a listener during it, need no memory to pass over. Each
// count of allocations runs in a process of its own, as a failure where nothing may throw would end the process.
struct Raise {
    char const* name;
    bool inTransaction;
    int listeners;
    int disconnectedBefore;  ///< the first so many
    bool firstDisconnectsTheRest = false;
};

void PrintTo(Raise const& raise, std::ostream* out) { *out << raise.name; }

constexpr Raise raises[] = {
    {"three of four disconnected", false, 4, 3},
    {"three of four disconnected, in a transaction", true, 4, 3},
    {"forty of forty-one disconnected", false, 41, 40},
    {"forty of forty-one disconnected, in a transaction", true, 41, 40},
    {"the first disconnects the other three", false, 4, 0, true},
    {"the first disconnects the other three, in a transaction", true, 4, 0, true},
};

Outcome raiseWith(long allocations, Raise const& raise) {
    Model const model = Model::create();
    Button const button = Button::create(model);
    std::vector const arguments{Value::of(ResultHolder::create(model))};
    std::vector<int> heard(static_cast<std::size_t>(raise.listeners));
    std::vector<boost::signals2::connection> connections;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        connections.push_back(button->fire.connect(meta::makeHandler([&, i](ModelElement const&, auto const&) {
            ++heard[i];
            if (i == 0 && raise.firstDisconnectsTheRest)
                for (auto& connection : connections) connection.disconnect();
        })));
    }
    std::vector<int> everyone(heard.size());  ///< what a delivery tells each
    for (int i = 0; i < raise.listeners; ++i) {
        bool const disconnected = i < raise.disconnectedBefore;
        if (disconnected) connections[static_cast<std::size_t>(i)].disconnect();
        everyone[static_cast<std::size_t>(i)] = raise.firstDisconnectsTheRest ? i == 0 : !disconnected;
    }

    auto const fire = [&] {
        if (!raise.inTransaction) {
            button->invoke(button->fire.getOperation(), arguments);
            return;
        }
        auto transaction = model->beginTransaction();
        button->invoke(button->fire.getOperation(), arguments);
        transaction.commit();
    };
    try {
        if (getsBy(allocations, fire)) return heard == everyone ? Outcome::Succeeded : Outcome::HalfDone;
    } catch (...) {
        return Outcome::OtherError;
    }
    if (heard != std::vector<int>(heard.size())) return Outcome::HalfDone;
    fire();
    return heard == everyone ? Outcome::Refused : Outcome::NextNeedFailed;
}

class OutOfMemoryInARaise : public testing::TestWithParam<Raise> {};

TEST_P(OutOfMemoryInARaise, IsRefusedBeforeAnyListenerHearsOrReachesEveryConnectedOne) {
    long const allocations =
        countsInFreshProcesses([](long allocations) { return raiseWith(allocations, GetParam()); });
    // In a transaction, the queue needs memory of its own, and the raise is refused while there is none.
    EXPECT_GT(allocations, GetParam().inTransaction ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(Raises, OutOfMemoryInARaise, testing::ValuesIn(raises));

// Where the classes are there already, calls of a script that change the model: each count is refused with the model
// as it was, or succeeds whole.
struct ScriptScene {
    script::Value model = script::construct("kz.zero.Model");
    script::Value panel = script::construct(dotted("Panel"), model);
    script::Value fire = script::construct(dotted("Button"), model).get("fire");
    script::Value heardAlready = script::construct(dotted("Button"), model).get("fire");
    script::Value holder = script::construct(dotted("ResultHolder"), model);
    int heard = 0;
    script::Value listener =
        script::listener([this](script::Value const&, std::vector<script::Value> const&) { ++heard; });

    ScriptScene() { heardAlready.call("connect", listener); }
    ScriptScene(ScriptScene const&) = delete;

    std::size_t elements() const { return model.as<Model>()->size(); }
    std::int32_t children() const { return panel.get("Children").call("size").as<std::int32_t>(); }

    /// How many listeners the events of both buttons reach.
    int listeners() {
        heard = 0;
        fire.call("raise", holder);
        heardAlready.call("raise", holder);
        return heard;
    }
};

struct ScriptCall {
    char const* name;
    void (*apply)(ScriptScene&);
    bool (*isApplied)(ScriptScene&, std::size_t elementsBefore);
};

void PrintTo(ScriptCall const& call, std::ostream* out) { *out << call.name; }

constexpr ScriptCall scriptCalls[] = {
    {"construct from nested records",
     [](ScriptScene& s) { s.panel = script::construct(dotted("Panel"), s.model, nestedPanel()); },
     [](ScriptScene& s, std::size_t before) { return s.children() == 2 && s.elements() == before + 8; }},
    {"createInto from nested records",
     [](ScriptScene& s) {
         s.panel.call("createIntoChildren", script::record({{"Class", u"Panel"}, {"Children", nestedChildren()}}));
     },
     [](ScriptScene& s, std::size_t before) { return s.children() == 1 && s.elements() == before + 8; }},
    {"connect the first listener", [](ScriptScene& s) { (void)s.fire.call("connect", s.listener); },
     [](ScriptScene& s, std::size_t) { return s.listeners() == 2; }},
    {"connect another listener", [](ScriptScene& s) { (void)s.heardAlready.call("connect", s.listener); },
     [](ScriptScene& s, std::size_t) { return s.listeners() == 2; }},
};

/// True when the call got by with that many allocations.
bool succeedsWith(long allocations, ScriptCall const& call) {
    ScriptScene scene;
    std::size_t const before = scene.elements();
    bool const succeeded = getsBy(allocations, [&] { call.apply(scene); });
    bool const unchanged = scene.elements() == before && scene.children() == 0 && scene.listeners() == 1;
    EXPECT_TRUE(succeeded ? call.isApplied(scene, before) : unchanged) << "with " << allocations;
    return succeeded;
}

class OutOfMemoryInAScriptCall : public testing::TestWithParam<ScriptCall> {};

TEST_P(OutOfMemoryInAScriptCall, ChangesAllOrNothingAndLeaksNothing) {
    ASSERT_TRUE(succeedsWith(1'000'000, GetParam()));  // brings the classes, and what is made once per process
    long const liveBefore = liveAllocations;

    long allocations = 0;
    while (!succeedsWith(allocations, GetParam())) ++allocations;
    EXPECT_GT(allocations, 10);
    EXPECT_EQ(liveAllocations - liveBefore, 0);
}

INSTANTIATE_TEST_SUITE_P(Calls, OutOfMemoryInAScriptCall, testing::ValuesIn(scriptCalls));

// A refusal copies its arguments into its message, and the message into the exception: memory that runs out there
// raises std::bad_alloc, and nothing else. Each argument is long enough that its copy allocates.
struct Refusal {
    char const* raised;  ///< with its arguments
    void (*refuse)(Scene&);
};

void PrintTo(Refusal const& refusal, std::ostream* out) { *out << refusal.raised; }

constexpr Refusal refusals[] = {
    {"CannotCastIncompatibleTypes(zorvgui.internal.form.model.LinkParam)",
     [](Scene&) { Value::of(LinkParam()).checkCompatible<bool>(); }},
    {"CannotAddIncompatibleTypes(zorvgui.internal.form.model.KeyValuePair, zorvgui.internal.form.model.Widget)",
     [](Scene& s) { s.right->getChildren()->genericAdd(s.pair); }},
    {"NoSuchProperty(Key, zorvgui.internal.form.model.Panel)",
     [](Scene& s) { (void)s.right->getPropertyValue(KeyValuePairProperties::Key::property()); }},
    {"NoSuchMethod(noSuchMethodOfAnyPanel, zorvgui.internal.form.model.Panel)",
     [](Scene& s) { (void)script::Value(s.right).call("noSuchMethodOfAnyPanel"); }},
};

class OutOfMemoryInARefusal : public testing::TestWithParam<Refusal> {};

TEST_P(OutOfMemoryInARefusal, RaisesBadAllocAndNothingElse) {
    Scene scene;
    EXPECT_EQ(raisedBy([&] { GetParam().refuse(scene); }), GetParam().raised);  // also what is made once per process
    long const liveBefore = liveAllocations;

    for (long allocations = 0;; ++allocations) {
        bool ranOut = false;
        std::string const raised = raisedBy([&] { ranOut = !getsBy(allocations, [&] { GetParam().refuse(scene); }); });
        if (!ranOut) {
            EXPECT_EQ(raised, GetParam().raised) << "with " << allocations;
            EXPECT_GT(allocations, 2);
            break;
        }
        EXPECT_EQ(liveAllocations, liveBefore) << "with " << allocations;
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, OutOfMemoryInARefusal, testing::ValuesIn(refusals));

// Releasing a value needs no memory, however deep its cells and records nest and whatever its objects kept alive.
struct Release {
    char const* name;
    script::Value (*make)();
};

void PrintTo(Release const& release, std::ostream* out) { *out << release.name; }

constexpr Release releases[] = {
    {"a cell that holds one record",
     [] {
         return script::cell({script::record({{"Text", u"x"}})});
     }},
    {"records in records", nestedPanel},
    {"a struct whose first elements have no fields",
     [] {
         ryArray::Structs structs(2);
         structs.push_back({{"Children", nestedPanel().array()}, {"Text", ryCreateString_UTF16(longText)}});
         return script::Value(ryArray(std::move(structs)));
     }},
    {"a deep chain of cells",
     [] {
         ryArray chain = nestedPanel().array();
         for (int level = 0; level < 10'000; ++level) {
             ryArray::Cells cells;
             cells.push_back(std::move(chain));
             cells.push_back(ryCreateString_UTF16(u"x"));
             chain = ryArray(std::move(cells));
         }
         return script::Value(std::move(chain));
     }},
    {"the last references to a model and its elements",
     [] {
         script::Value const model = script::construct("kz.zero.Model");
         script::Value const panel = script::construct("zorvgui.internal.form.model.Panel", model, nestedPanel());
         return script::cell({panel, panel.get("Children"), panel.get("Children").call("at", 0)});
     }},
};

class OutOfMemoryInARelease : public testing::TestWithParam<Release> {};

TEST_P(OutOfMemoryInARelease, FreesEverything) {
    (void)GetParam().make();  // what is made once per process
    long const liveBefore = liveAllocations;
    std::optional<script::Value> value = GetParam().make();
    {
        Exhausted const exhausted(0);
        value.reset();
    }
    EXPECT_EQ(liveAllocations, liveBefore);
}

INSTANTIATE_TEST_SUITE_P(Values, OutOfMemoryInARelease, testing::ValuesIn(releases));

// A builder that holds builders, as a refused construction from nested records releases it: deeper than a call stack
// could follow, and with two children at each level, the deep one last.
TEST(OutOfMemoryInABuilderRelease, TakesNoStackForDepthAndFreesEverything) {
    constexpr int depth = sanitized ? 40'000 : 100'000;
    long const liveBefore = liveAllocations;
    std::unique_ptr<Panel::Builder> comb;
    for (int level = 0; level < depth; ++level) {
        auto outer = std::make_unique<Panel::Builder>();
        outer->addChildren(Label::Builder());
        if (comb) outer->addChildren(std::move(comb));
        comb = std::move(outer);
    }
    {
        Exhausted const exhausted(0);
        comb.reset();
    }
    EXPECT_EQ(liveAllocations, liveBefore);
}

}  // namespace
}  // namespace test
