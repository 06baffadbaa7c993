#include <iterator>
#include <type_traits>
#include <utility>

#include "CollectionFixture.h"
#include "zorvapp_form_datamodel/values/PrimitiveSequence.h"

namespace test {
namespace {

using Sequence = CollectionFixture;

TEST_F(Sequence, AddingMovesTheElementAndReportsBothEnds) {
    otherPanel->getChildren()->add(b);

    EXPECT_EQ(stored(children), (Elements{a, c}));
    EXPECT_EQ(stored(otherPanel->getChildren()), Elements{b});
    EXPECT_EQ(b->getParent(), otherPanel);
    EXPECT_FALSE(children->contains(b));
    EXPECT_TRUE(otherPanel->getChildren()->contains(b));
    EXPECT_THAT(recorder.take(), testing::UnorderedElementsAre("Panel.Children", "Panel.Children", "Button.Parent"));
}

TEST_F(Sequence, PassesOverFalseHandlesMembersAndStrangers) {
    Elements const falseHandles{{}, destroyed<Button>(), destroyed<Item>()};
    recorder.take();

    for (ModelElement const& element : falseHandles) {
        generic->genericAdd(element);
        generic->genericRemove(element);
        generic->genericInsert(element, 9);
        generic->genericEnsureAt(element, 9);
        generic->genericReplace(element, 9);
        children->replaceProxy(element, 9);
        EXPECT_EQ(children->insert(children->begin(), Widget::cast(element)), children->end());
        EXPECT_FALSE(generic->genericContains(element));
        EXPECT_EQ(generic->genericIndexOf(element), -1);
    }
    children->add(a);
    EXPECT_EQ(children->insert(children->begin(), c), children->begin() + 2);
    children->replace(children->begin(), a);
    children->remove(loose);
    children->basicRemove(loose);

    EXPECT_EQ(stored(children), (Elements{a, b, c}));
    EXPECT_THAT(recorder.take(), IsEmpty());
}

TEST_F(Sequence, EditsByPosition) {
    EXPECT_EQ(children->insert(children->begin() + 1, loose), children->begin() + 1);
    EXPECT_EQ(stored(children), (Elements{a, loose, b, c}));
    EXPECT_EQ(generic->genericIndexOf(b), 2);

    EXPECT_EQ(*children->erase(children->begin()), loose);
    generic->genericReplace(a, 2);
    EXPECT_EQ(stored(children), (Elements{loose, b, a}));
    EXPECT_EQ(a->getParent(), panel);

    generic->genericInsert(c, 3);
    generic->genericRemoveAt(0);
    children->erase(children->begin(), children->begin() + 2);
    EXPECT_EQ(stored(children), Elements{c});
    for (Button const& removed : {a, b, loose}) EXPECT_TRUE(removed && removed->isTopLevel());
}

using Tabs = kz::zero::SubsettedElementSet<Tab, ElementSequence<Widget>>;
using Lines = kz::zero::PrimitiveSequence<std::u16string>;

/// Whether the standard library takes `C`'s positions for what they are, under its concepts and its legacy traits.
template <class C, class Tag>
constexpr bool steps = std::derived_from<typename std::iterator_traits<typename C::iterator>::iterator_category, Tag>&&
    std::is_same_v<std::ranges::range_value_t<C>, typename C::value_type>;

// A list's positions, of elements or of values, step both ways and by any distance; those of the tab view, a set and a
// map step forward, however far the positions beneath them go.
static_assert(std::ranges::random_access_range<ElementSequence<Widget>> &&
              steps<ElementSequence<Widget>, std::random_access_iterator_tag>);
static_assert(std::ranges::random_access_range<Lines> && steps<Lines, std::random_access_iterator_tag>);
static_assert(
    std::ranges::forward_range<Tabs> && !std::ranges::bidirectional_range<Tabs> &&
    steps<Tabs, std::forward_iterator_tag> &&
    !std::derived_from<std::iterator_traits<Tabs::iterator>::iterator_category, std::bidirectional_iterator_tag>);
static_assert(std::ranges::forward_range<UnorderedElementSet<Tab>> &&
              steps<UnorderedElementSet<Tab>, std::forward_iterator_tag>);
static_assert(std::ranges::forward_range<PairMap> && steps<PairMap, std::forward_iterator_tag>);

/// Whether a member can be written through what a position of `C` reads, by assignment, moved from or not, or as the
/// standard library's algorithms write. A read gives a copy of the handle, and a write into it would change nothing.
template <class C, class Position = typename C::iterator, class T = typename C::value_type>
constexpr bool writesThrough = std::is_assignable_v<decltype(*std::declval<Position>()), T> ||
                               std::is_assignable_v<decltype(std::move(*std::declval<Position>())), T> ||
                               std::indirectly_writable<Position, T> || std::output_iterator<Position, T>;

// None can be written through: each collection is edited through its own operations, as a list of values is.
static_assert(!writesThrough<ElementSequence<Widget>>);
static_assert(!writesThrough<ElementSequence<Item>>);
static_assert(!writesThrough<Tabs>);
static_assert(!writesThrough<UnorderedElementSet<Tab>>);
static_assert(!writesThrough<PairMap>);
static_assert(!writesThrough<Lines>);
static_assert(!std::is_assignable_v<decltype(std::declval<ElementSequence<Widget>::iterator>()[0]), Widget>);

TEST_F(Sequence, TheStandardLibraryStepsThePositionsAsTheCollectionDoes) {
    for (auto const& [child, tag] : {std::pair{a, u"2"}, {b, u"3"}, {c, u"1"}}) child->setWidgetTag(tag);
    auto const byTag = [](Widget const& one, Widget const& other) {
        return one->getWidgetTag() < other->getWidgetTag();
    };
    auto const end = children->end();

    EXPECT_EQ(std::prev(end), children->begin() + 2);
    EXPECT_EQ(*std::prev(end), c);
    EXPECT_EQ(*std::next(end, -2), b);
    EXPECT_EQ(*std::ranges::prev(end), c);
    EXPECT_EQ(*std::ranges::prev(end, 3), a);
    EXPECT_EQ(std::distance(children->begin(), end), 3);
    EXPECT_EQ(*std::ranges::max_element(*children, byTag), b);
    EXPECT_EQ(*std::ranges::min_element(*children, byTag), c);
    EXPECT_EQ(std::ranges::adjacent_find(*children), end);
    EXPECT_EQ(Elements(std::make_reverse_iterator(end), std::make_reverse_iterator(children->begin())),
              (Elements{c, b, a}));
    EXPECT_EQ(children->begin()[1], b);
    EXPECT_EQ(children->begin()->get(), a.get());

    items->add(y);  // a list that may repeat an element holds x, y, y
    EXPECT_EQ(std::ranges::adjacent_find(*items), items->begin() + 1);

    Lines& lines = *MultiTextField::Builder(model).addValues({u"b", u"c", u"a"}).create()->getValues();
    EXPECT_EQ(*std::prev(lines.end()), u"a");
    EXPECT_EQ(*std::next(lines.end(), -2), u"c");
    EXPECT_EQ(*std::ranges::max_element(lines), u"c");
    EXPECT_EQ(lines.begin()->size(), 1);

    TabbedPane const pane = make<TabbedPane>();
    for (char16_t const* name : {u"b", u"c", u"a"}) {
        pane->getChildren()->add(make<Button>());
        pane->getChildren()->add(Tab::Builder(model).setName(name).create());
    }
    Tabs& tabs = *pane->getTabs();
    auto const byName = [](Tab const& one, Tab const& other) { return one->getName() < other->getName(); };
    EXPECT_EQ((*std::ranges::max_element(tabs, byName))->getName(), u"c");
    EXPECT_EQ(std::ranges::adjacent_find(tabs), tabs.end());
    EXPECT_EQ(std::ranges::distance(tabs), 3);
}

TEST_F(Sequence, EnsureAtSwapsAMemberAndInsertsAnythingElse) {
    generic->genericEnsureAt(c, 0);
    EXPECT_EQ(stored(children), (Elements{c, b, a}));
    EXPECT_EQ(recorder.take(), Reports{"Panel.Children"});

    generic->genericEnsureAt(loose, 1);
    EXPECT_EQ(stored(children), (Elements{c, loose, b, a}));

    items->getGenericInterface()->genericEnsureAt(x, 2);
    EXPECT_EQ(stored(items), (Elements{x, y, x}));
}

TEST_F(Sequence, RefusalsComeBeforeAnyChange) {
    auto const mismatch =
        "CannotAddIncompatibleTypes(zorvgui.internal.form.model.Item, zorvgui.internal.form.model.Widget)";
    Button const foreign = Button::create(otherModel);
    auto transaction = model->beginTransaction();  // a refusal after a change would doom it

    EXPECT_RAISES(mismatch, children->genericAdd(x));
    EXPECT_RAISES(mismatch, children->genericRemove(x));
    EXPECT_RAISES(mismatch, generic->genericInsert(x, 9));
    EXPECT_RAISES(mismatch, generic->genericEnsureAt(x, 9));
    EXPECT_RAISES(mismatch, generic->genericReplace(x, 9));
    EXPECT_RAISES(mismatch, children->replaceProxy(x, 9));
    EXPECT_FALSE(generic->genericContains(x));

    EXPECT_RAISES("CannotCreateCrossModelAssociation", children->add(foreign));
    EXPECT_RAISES("CannotCreateCrossModelAssociation", generic->genericInsert(foreign, 0));
    EXPECT_RAISES("CannotCreateCrossModelAssociation", generic->genericReplace(foreign, 0));
    EXPECT_RAISES("CannotAddNonExistentObject", children->replace(children->begin(), Widget()));
    EXPECT_RAISES("CannotAddSecondObject", children->replace(children->begin(), b));
    EXPECT_RAISES("CannotAddSecondObject", children->replaceProxy(b, 0));

    EXPECT_RAISES("InvalidValue", children->at(children->end()));
    EXPECT_RAISES("InvalidValue", generic->genericAt(3));
    EXPECT_RAISES("InvalidValue", generic->genericInsert(loose, 4));
    EXPECT_RAISES("InvalidValue", generic->genericEnsureAt(loose, 4));
    EXPECT_RAISES("InvalidValue", generic->genericEnsureAt(a, 3));
    EXPECT_RAISES("InvalidValue", generic->genericReplace(loose, 3));
    EXPECT_RAISES("InvalidValue", generic->genericRemoveAt(3));
    EXPECT_RAISES("InvalidValue", children->replaceProxy(loose, 3));
    EXPECT_RAISES("InvalidValue", children->erase(children->end()));
    EXPECT_RAISES("InvalidValue", children->erase(children->end(), children->begin()));
    EXPECT_RAISES("InvalidValue", children->erase(otherPanel->getChildren()->begin()));

    transaction.commit();
    EXPECT_EQ(stored(children), (Elements{a, b, c}));
    EXPECT_THAT(recorder.take(), IsEmpty());
}

TEST_F(Sequence, AContainerCannotComeToContainItself) {
    Tab const outer = make<Tab>();
    TabbedPane const pane = make<TabbedPane>();
    outer->getChildren()->add(panel);
    children->add(pane);
    recorder.take();

    for (Widget const& ancestor : {Widget(panel), Widget(outer)}) {
        EXPECT_RAISES("InvalidValue", children->add(ancestor));
        EXPECT_RAISES("InvalidValue", children->insert(children->begin(), ancestor));
        EXPECT_RAISES("InvalidValue", children->replace(children->begin(), ancestor));
        EXPECT_RAISES("InvalidValue", children->replaceProxy(ancestor, 0));
    }
    EXPECT_RAISES("InvalidValue", pane->getTabs()->add(outer));
    EXPECT_THAT(recorder.take(), IsEmpty());
}

TEST_F(Sequence, ARepeatedElementKeepsItsContainerUntilItsLastSlotGoes) {
    for (Item const& item : {x, y, x, x}) items->add(item);
    EXPECT_EQ(items->getGenericInterface()->genericIndexOf(y), 1);

    items->remove(x);
    EXPECT_EQ(stored(items), (Elements{y, x, y, x, x}));
    items->erase(items->begin(), items->begin() + 3);
    EXPECT_TRUE(y->isTopLevel());
    items->replace(items->begin(), y);
    EXPECT_EQ(x->container(), combo);
    items->replace(items->begin() + 1, y);
    EXPECT_TRUE(x->isTopLevel());
    EXPECT_EQ(y->container(), combo);
}

// Once asked, a list counts the slots of each element and keeps the counts in step; an undo must leave none behind.
TEST_F(Sequence, ARepeatedElementIsCountedRightAfterAnUndo) {
    items->add(x);
    items->replace(items->begin() + 1, looseItem);
    EXPECT_TRUE(y->isTopLevel());
    abandon([&] { items->add(x); });

    items->replace(items->begin(), y);
    EXPECT_EQ(x->container(), combo);
    items->erase(items->begin() + 2);
    EXPECT_EQ(stored(items), (Elements{y, looseItem}));
    EXPECT_TRUE(x->isTopLevel());
}

TEST_F(Sequence, ARepeatedElementLeavesAllItsSlotsAtOnceAndIsDestroyedOnce) {
    for (Item const& item : {x, y, looseItem, looseItem}) items->add(item);

    make<ComboBox>()->getItems()->add(x);
    y->destroy();
    EXPECT_EQ(stored(items), (Elements{looseItem, looseItem}));

    recorder.take();
    combo->destroy();
    EXPECT_THAT(recorder.take(), testing::UnorderedElementsAre("-Item", "-ComboBox"));
}

TEST_F(Sequence, AChildThatABasicOperationRepeatedLeavesAllItsSlotsToo) {
    children->basicAdd(a);
    children->basicAdd(loose);
    c->destroy();
    a->destroy();
    EXPECT_EQ(stored(children), (Elements{b, loose}));

    children->add(loose);  // it does not name the panel yet, and so is stored again
    loose->destroy();
    EXPECT_EQ(stored(children), Elements{b});
}

TEST_F(Sequence, AnArgumentMayComeFromTheSlotThatMoves) {
    auto* const target = otherPanel->getChildren();
    target->add(*children->begin());
    target->genericAdd(*children->begin().base());  // the untyped position gives the slot itself
    target->getGenericInterface()->genericReplace(*children->begin().base(), 0);

    EXPECT_EQ(stored(target), (Elements{c, b}));
    EXPECT_TRUE(children->empty());
}

TEST_F(Sequence, BasicOperationsLeaveTheOtherEndAlone) {
    children->basicRemove(a);
    children->basicAdd(loose);
    EXPECT_EQ(stored(children), (Elements{b, c, loose}));
    EXPECT_EQ(recorder.take(), (Reports{"Panel.Children", "Panel.Children"}));

    generic->genericBasicClear();
    EXPECT_TRUE(children->empty());
    EXPECT_EQ(a->getParent(), panel);
    EXPECT_EQ(b->getParent(), panel);
    EXPECT_TRUE(loose->isTopLevel());
}

TEST_F(Sequence, CopiesOnlyFromItsOwnKindAndSurvivesACopyOfItself) {
    children->copyContents(*children);
    EXPECT_RAISES("InvalidValue", children->copyContents(*items));
    EXPECT_RAISES("InvalidValue", children->copyContents(UnorderedElementSet<Widget>()));
    EXPECT_RAISES("InvalidValue", children->copyContents(*make<MultiTextField>()->getValues()));

    otherPanel->getChildren()->copyContents(*children);
    EXPECT_EQ(stored(otherPanel->getChildren()), (Elements{a, b, c}));
    EXPECT_EQ(a->getParent(), panel);
}

TEST_F(Sequence, AssigningThePropertyReplacesTheContentsWithUpkeep) {
    ElementSequence<Widget> contents;
    for (Button const& child : {c, loose}) contents.add(child);

    panel->setPropertyValue(property(Slot::Container_Children), contents.asValue());
    EXPECT_EQ(stored(children), (Elements{c, loose}));
    EXPECT_THAT(recorder.take(),
                testing::UnorderedElementsAre("Panel.Children", "Button.Parent", "Button.Parent", "Button.Parent"));

    panel->setPropertyValue(property(Slot::Container_Children), children->asValue());
    EXPECT_EQ(stored(children), (Elements{c, loose}));
    EXPECT_EQ(c->getParent(), panel);
}

TEST_F(Sequence, AssigningTheListOfAnotherOwnerMovesItsMembersInOrder) {
    items->add(x);
    ComboBox const otherCombo = make<ComboBox>();
    auto const moveAll = [&] {
        otherPanel->setPropertyValue(property(Slot::Container_Children), children->asValue());
        otherCombo->setPropertyValue(property(Slot::ComboBox_Items), items->asValue());
    };
    recorder.take();
    abandon(moveAll);
    EXPECT_EQ(stored(children), (Elements{a, b, c}));
    EXPECT_EQ(a->getParent(), panel);

    moveAll();
    EXPECT_EQ(stored(otherPanel->getChildren()), (Elements{a, b, c}));
    EXPECT_EQ(stored(otherCombo->getItems()), (Elements{x, y, x}));
    EXPECT_THAT(stored(children), IsEmpty());
    EXPECT_THAT(stored(items), IsEmpty());
    EXPECT_EQ(a->getParent(), otherPanel);
    EXPECT_EQ(x->container(), otherCombo);
    EXPECT_THAT(recorder.take(),
                testing::UnorderedElementsAre("Panel.Children", "Panel.Children", "Button.Parent", "Button.Parent",
                                              "Button.Parent", "ComboBox.Items", "ComboBox.Items"));
}

TEST_F(Sequence, OneFromTheFactoryFollowsItsProperty) {
    ComboBox const otherCombo = make<ComboBox>();
    auto const references = attach<ElementSequence<Item>>(otherPanel, Slot::ComboBox_Selected);
    auto const owned = attach<ElementSequence<Item>>(otherCombo, Slot::ComboBox_Items);
    for (Item const& item : {x, x}) references->add(item);
    for (Item const& item : {y, y}) owned->add(item);

    EXPECT_EQ(stored(references.get()), Elements{x});
    EXPECT_EQ(stored(owned.get()), (Elements{y, y}));
    EXPECT_EQ(stored(items), Elements{x});

    otherPanel->destroy();
    otherCombo->destroy();
    EXPECT_TRUE(x);
    EXPECT_FALSE(y);
    EXPECT_RAISES("InvalidValue", owned->add(x));
}

TEST_F(Sequence, OneFromTheFactoryTakesNothingForAContainmentThatItsOwnersClassLacks) {
    Form const form = make<Form>();
    Button const proxy = proxyFor<Button>(loose);
    auto const widgets = attach<ElementSequence<Widget>>(form, Slot::Container_Children);
    auto const itemsOfPanel = attach<ElementSequence<Item>>(otherPanel, Slot::ComboBox_Items);
    auto const pairsOfItem = attach<UnorderedElementSet<KeyValuePair>>(x, Slot::Widget_Metadata);
    widgets->basicAdd(proxy);
    pairsOfItem->basicAddWithProxy(proxyFor<KeyValuePair>(loosePair));
    auto transaction = model->beginTransaction();  // a refusal after a change would doom it

    auto* const untyped = widgets->getGenericInterface();
    EXPECT_RAISES("InvalidValue", widgets->add(a));
    EXPECT_RAISES("InvalidValue", untyped->genericInsert(loose, 0));
    EXPECT_RAISES("InvalidValue", untyped->genericEnsureAt(a, 0));
    EXPECT_RAISES("InvalidValue", untyped->genericReplace(a, 0));
    EXPECT_RAISES("InvalidValue", widgets->replaceProxy(loose, 0));
    EXPECT_RAISES("InvalidValue", itemsOfPanel->add(y));
    EXPECT_RAISES("InvalidValue", pairsOfItem->add(pair));
    EXPECT_RAISES("InvalidValue", pairsOfItem->replaceProxy(loosePair, 0));
    widgets->resolveAll();
    pairsOfItem->resolveAll();
    transaction.commit();

    EXPECT_EQ(stored(widgets.get()), Elements{proxy});
    EXPECT_THAT(itemsOfPanel->getAllValues(), IsEmpty());
    EXPECT_THAT(pairsOfItem->getAllValues(), IsEmpty());
    EXPECT_EQ(a->getParent(), panel);
    EXPECT_EQ(y->container(), combo);
    EXPECT_EQ(pair->container(), panel);
    EXPECT_TRUE(loose->isTopLevel() && loosePair->isTopLevel());
}

}  // namespace
}  // namespace test
