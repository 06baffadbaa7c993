// Lets memory run out at each allocation of an edit in turn. It stays exhausted until the edit has ended, so an undo
// that allocated would end the process.

#include <cstdlib>
#include <new>
#include <optional>

#include "ModelImage.h"
#include "support/ModelFixture.h"

namespace {

std::optional<long> allocationsLeft;
long liveAllocations = 0;

}  // namespace

// Not inlined, or the compiler takes the `free` below for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    void* const memory = allocationsLeft && --*allocationsLeft < 0 ? nullptr : std::malloc(size + !size);
    if (!memory) throw std::bad_alloc();
    ++liveAllocations;
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    liveAllocations -= memory != nullptr;
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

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
    bool succeeded = true;
    try {
        allocationsLeft = allocations;
        edit.apply(scene);
    } catch (std::bad_alloc const&) {
        succeeded = false;
    }
    allocationsLeft.reset();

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

}  // namespace
}  // namespace test
