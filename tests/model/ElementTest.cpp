// What is particular to each kind of property. PropertyTest.cpp has what they all share.

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <unordered_map>

#include "model/Reflection.h"

namespace test {
namespace {

using namespace std::string_literals;
using kz::zero::Transaction;
using kz::zero::ValueFlags;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The suites below are aliases of this fixture, so each test starts with a fresh model and
// recorder, and with a second model for cross-model cases.
class Elements : public ModelFixture {
protected:
    /// What is reported of one transaction.
    std::vector<std::string> reportsOf(auto edit) {
        // Reports left over from the setup are dropped first. An edit that dooms the transaction
        // shows up as an exception from the commit.
        recorder.take();
        Transaction transaction = model->beginTransaction();
        edit();
        transaction.commit();
        return recorder.take();
    }

    /// Expects a refusal that changes nothing, and so does not doom an enclosing transaction either.
    void expectRefusal(std::string const& message, auto action) {
        // Two checks in one: the report list must be empty, and the commit inside reportsOf would
        // raise if the action had doomed the transaction.
        EXPECT_THAT(reportsOf([&] { EXPECT_RAISES(message, action()); }), IsEmpty());
    }

    /// What a link holds, without resolving it.
    static ModelElement stored(ModelElement const& owner, std::u16string_view name) {
        // An ordinary read would replace a stored proxy by its target and so change what the test
        // wants to look at.
        return owner->getPropertyValue(owner->getMetaClass()->findProperty(name), AccessTag::NO_PROXY_RESOLVE)
            .getValue<ModelElement>();
    }

    Model other = Model::create();
};

// ---- Values ----

using Attributes = Elements;

TEST_F(Attributes, CompareBeforeTheyChangeButRefuseAProxyFirst) {
    Spinner const spinner = make<Spinner>();
    // Negative zero compares equal to the 0.0 already held, so the write is dropped and the sign
    // bit is not stored.
    EXPECT_THAT(reportsOf([&] { spinner->setValue(-0.0); }), IsEmpty());
    EXPECT_FALSE(std::signbit(spinner->getValue()));
    spinner->setMin(std::nan(""));
    // NaN is unequal even to itself, so writing it a second time still counts as a change.
    EXPECT_THAT(reportsOf([&] { spinner->setMin(std::nan("")); }), ElementsAre("Spinner.Min"));

    // Enabled is already true, so a comparison made first would let this call pass unnoticed.
    EXPECT_RAISES("CannotModifyProxy", proxyFor<Spinner>(spinner)->setEnabled(true));

    // Replacing the fixture's handle leaves the spinner without a live model. Writing the value it
    // already holds still passes, since nothing has to change, but a real change is refused.
    model = Model::create();
    EXPECT_RAISES("nothing", spinner->setEnabled(true));
    EXPECT_RAISES("InvalidValue", spinner->setEnabled(false));
}

TEST_F(Attributes, AreWrittenByTheKindOfTheValue) {
    TextField const field = make<TextField>();
    auto const write = [&](std::u16string_view name, Value const& value) {
        field->setPropertyValue(propertyOf<TextField>(name), value);
    };

    // A single value without content writes its type's default: false, enumerator 0 or the number
    // 0.
    write(u"Enabled", hollow<bool>(ValueFlags::Single));
    EXPECT_FALSE(field->getEnabled());
    write(u"Width", hollow<FieldWidth>(ValueFlags::Single));
    EXPECT_EQ(field->getWidth(), FieldWidth(0));
    write(u"CaretIndex", hollow<unsigned>(ValueFlags::Single));
    EXPECT_EQ(field->getCaretIndex().value(), 0u);
    // An enumerator is accepted for an unsigned property by its number, here 4.
    write(u"CaretIndex", Value::of(Syntax::CPP));
    EXPECT_EQ(field->getCaretIndex().value(), 4u);
    // The flag decides, not the payload: the 5 is ignored and the property is cleared.
    write(u"CaretIndex", Value(kz::zero::typeOf<unsigned>(), 5u, ValueFlags::Optional));
    EXPECT_FALSE(field->getCaretIndex());

    // Refused are a list for a single property, an empty optional of the wrong type, an empty
    // optional for a property that must have a value, and an enumerator of another enumeration. In
    // the last case the message names the type that was offered.
    EXPECT_RAISES("CannotCastIncompatibleTypes", write(u"CaretIndex", Value::of(std::vector{1u})));
    EXPECT_RAISES("CannotCastIncompatibleTypes", write(u"CaretIndex", hollow<bool>(ValueFlags::Optional)));
    EXPECT_RAISES("CannotCastIncompatibleTypes", write(u"Enabled", hollow<bool>(ValueFlags::Optional)));
    EXPECT_RAISES("CannotCastIncompatibleTypes(zorvgui.internal.form.model.Syntax)",
                  write(u"Width", Value::of(Syntax::C)));
}

TEST_F(Attributes, OfAnotherClassAreRefusedThoughTheirIndexFits) {
    Checkbox const box = make<Checkbox>();
    // The second case is a default-constructed property, which belongs to no class at all.
    for (meta::Property const& foreign : {propertyOf<LabeledField>(u"ShowLabel"), meta::Property()}) {
        EXPECT_RAISES("NoSuchProperty", box->hasPropertyValue(foreign));
        EXPECT_RAISES("NoSuchProperty", box->getPropertyValue(foreign));
        EXPECT_RAISES("NoSuchProperty", box->setPropertyValue(foreign, Value::of(true)));
        EXPECT_RAISES("NoSuchProperty", box->inverseAdd(make<PlainText>(), foreign));
        EXPECT_RAISES("NoSuchProperty", box->inverseRemove(make<PlainText>(), foreign));
    }
    // Going by the index alone, the write of true could have landed in one of the box's own
    // properties.
    EXPECT_FALSE(box->getValue());
    // Index 0 is refused like 14 and NO_INDEX, so it does not stand for a first property.
    for (std::size_t const index : {std::size_t{0}, std::size_t{14}, Element::NO_INDEX})
        EXPECT_RAISES("InvalidValue", make<TabbedPane>()->getPropertyByIndex(index));
}

// ---- Sparse values ----

using SparseValues = Elements;

TEST_F(SparseValues, TakeAnEntryWhileTheyAreSetAndTheirObjectLives) {
    using Tables = TransportableValue::Impl;
    // Other libraries name these tables by their exported types.
    static_assert(std::is_same_v<decltype(Tables::sparse_StringValue),
                                 std::unordered_map<Tables const*, boost::optional<std::u16string>>&>);
    static_assert(std::is_same_v<decltype(Tables::sparse_BooleanValue),
                                 std::unordered_map<Tables const*, boost::optional<bool>>&>);
    // The counts come in the order string, int, double, boolean, which the expectations below rely
    // on.
    auto const entries = [] {
        return std::vector{Tables::sparse_StringValue.size(), Tables::sparse_IntValue.size(),
                           Tables::sparse_DoubleValue.size(), Tables::sparse_BooleanValue.size()};
    };
    // Setting a value to none takes no entry, so only the int table grows.
    KeyValuePair const first = KeyValuePair::Builder(model).setIntValue(1).setStringValue(boost::none).create();
    EXPECT_THAT(entries(), ElementsAre(0, 1, 0, 0));
    // The addresses are compared, not the contents: an unset value is returned as a reference to
    // the one shared default.
    EXPECT_EQ(&first->getStringValue(), &Tables::default_StringValue);

    // The tables are shared by all models, so this pair from the other model raises the int count
    // to 2. False and an empty string take entries as well, because being set is distinct from
    // holding a default.
    KeyValuePair second = KeyValuePair::Builder(other)
                              .setStringValue(u""s)
                              .setIntValue(2)
                              .setDoubleValue(0.5)
                              .setBooleanValue(false)
                              .create();
    second->destroy();
    EXPECT_THAT(entries(), ElementsAre(1, 2, 1, 1));
    // Destroying the pair left its entries in place, since the handle still kept the object alive.
    // Releasing the last handle removes them.
    second = {};
    EXPECT_THAT(entries(), ElementsAre(0, 1, 0, 0));
    EXPECT_EQ(first->getIntValue().value(), 1);

    // An entry also goes when its value is set to none, and when the creation of its object is
    // undone.
    first->setIntValue(boost::none);
    abandon([&] { KeyValuePair::Builder(model).setIntValue(3).create(); });
    EXPECT_THAT(entries(), ElementsAre(0, 0, 0, 0));
}

TEST_F(SparseValues, AreUndoneWithoutGrowingTheirTable) {
    auto const& table = TransportableValue::Impl::sparse_IntValue;
    // One pair has an entry to lose and the other has none yet. The loop then fills the table
    // until it has as many entries as buckets.
    KeyValuePair const loses = KeyValuePair::Builder(model).setIntValue(1).create(), gains = make<KeyValuePair>();
    while (table.size() < table.bucket_count()) KeyValuePair::Builder(model).setIntValue(0).create();
    // With the standard maximum load factor of 1, one more entry would now force a rehash and so
    // an allocation.
    std::size_t const buckets = table.bucket_count();

    // The first edit frees an entry and the second takes one, so the table is full again. An undo
    // that put the old entry back before removing the new one would exceed the bucket count and
    // rehash.
    abandon([&] {
        loses->setIntValue(boost::none);
        gains->setIntValue(2);
    });
    EXPECT_EQ(table.bucket_count(), buckets) << "an undo must not allocate";
    EXPECT_TRUE(loses->hasIntValue() && !gains->hasIntValue());
}

/// Uses the tables at a time when every static of the library that has a destructor has been destroyed.
void releaseAfterAllStatics() {
    constexpr auto text = u"too long to be stored within the string object";
    // A raw pointer has no destructor to run at exit, so the pair lives on until the callback
    // deletes it. The text is long enough to need storage outside the string object.
    static KeyValuePair* const pair =
        new KeyValuePair(KeyValuePair::Builder(Model::create()).setStringValue(std::u16string(text)).create());
    // The C library flushes its streams last of all.
    auto const onFlush = [](void*, char const*, std::size_t) -> ssize_t {
        // The callback has to convert to a plain C function pointer, so it captures nothing and
        // reaches only the static pair and the constant text.
        bool const intact = (*pair)->getStringValue() == std::u16string(text);
        // Deleting the last handle removes the pair's entry, so the tables must still be usable at
        // this point, not just readable.
        delete pair;
        // Ends the process from within the flush, and its status replaces the one passed to exit.
        std::_Exit(intact ? 0 : 1);
    };
    // The character stays in the stream's buffer, so there is something to flush at exit and the
    // callback gets called.
    std::fputc('.', fopencookie(nullptr, "w", {nullptr, onFlush, nullptr, nullptr}));
    // Status 2 gets through only if the callback never ran, which tells that case apart from a
    // damaged string.
    std::exit(2);
}

// A death test runs its statement in a child process, so the exit does not end the test program
// itself.
TEST(SparseValuesDeathTest, OutliveAnElementThatIsReleasedAtExit) {
    EXPECT_EXIT(releaseAfterAllStatics(), testing::ExitedWithCode(0), "");
}

// ---- Keys ----

using Keys = Elements;

// A pair's key is also its place in the map, so changing the key must move the entry, or be
// refused if the new place is taken.
TEST_F(Keys, RefileTheirPairInTheMapThatHoldsIt) {
    Button const button = make<Button>();
    std::pair<char const*, kz::zero::ElementMap<std::u16string, KeyValuePair>*> const maps[] = {
        {"Button.InnerStyles", button->getInnerStyles()},
        {"Button.OuterStyles", button->getOuterStyles()},
        {"Button.Metadata", button->getMetadata()}};
    for (auto const& [report, map] : maps) {
        KeyValuePair const pair = makePair(u"a");
        map->add(pair);
        map->add(makePair(u"taken"));
        expectRefusal("UniquenessConstraint", [&] { pair->setKey(u"taken"); });
        // The undo has to restore both the key and the entry; a lookup under a would fail if only
        // the key came back.
        abandon([&] { pair->setKey(u"c"); });
        EXPECT_EQ(pair->getKey(), u"a");
        EXPECT_EQ((*map)[u"a"], pair);

        // Renaming by reflection must refile the pair just as setKey does. Both the pair and its
        // map are reported, and repeating the same key reports nothing.
        auto const rename = [&] { pair->setPropertyValue(propertyOf<KeyValuePair>(u"Key"), Value::of(u"b")); };
        EXPECT_THAT(reportsOf(rename), UnorderedElementsAre("KeyValuePair.Key", report));
        EXPECT_THAT(reportsOf(rename), IsEmpty());
        EXPECT_EQ((*map)[u"b"], pair);
        EXPECT_EQ(map->size(), 2u);
        // Refiling takes the pair out of its entry and puts it back, and it must end up contained
        // by the same map, not merely by the same button.
        EXPECT_TRUE(pair->isContainedBy(button.get(), map->getCollectionProperty()));
    }
}

TEST_F(Keys, AreTakenByAnEntryWhosePairIsNoLongerValid) {
    Button const button = make<Button>();
    KeyValuePair const pair = makePair(u"a"), stale = makePair(u"b");
    button->getMetadata()->add(pair);
    stale->destroy();
    // basicAdd files the pair although it is already destroyed, which an ordinary add is not
    // relied on to do here.
    button->getMetadata()->basicAdd(stale);

    // The stale pair still occupies b. Treating that place as free would replace an entry that the
    // map still holds.
    expectRefusal("UniquenessConstraint", [&] { pair->setKey(u"b"); });
    EXPECT_EQ((*button->getMetadata())[u"a"], pair);
}

// ---- Owned children ----

using OwnedChildren = Elements;

TEST_F(OwnedChildren, LeaveTheirPreviousOwnerAndReleaseTheChildThatTheyReplace) {
    Item const item = Item::Builder(model).setName(Text::Builder()).setDescription(Text::Builder()).create();
    Text const name = Text::cast(item->getName()), description = item->getDescription();
    Label const label = make<Label>();

    // An undone move must restore both sides: the item's link and the child's container.
    abandon([&] { label->setText(name); });
    EXPECT_EQ(item->getName(), name);
    EXPECT_EQ(name->container(), item);

    // Moving within one owner still empties the old property first, so both are reported, in that
    // order. The description that gives way becomes top-level and is not destroyed.
    EXPECT_THAT(reportsOf([&] { item->setDescription(name); }), ElementsAre("Item.Name", "Item.Description"));
    EXPECT_FALSE(item->hasName());
    EXPECT_TRUE(description && description->isTopLevel());

    EXPECT_THAT(reportsOf([&] { label->setText(name); }), UnorderedElementsAre("Item.Description", "Label.Text"));
    EXPECT_FALSE(item->hasDescription());
    // Destroying a child clears the link of its owner too, and the destruction is reported first.
    EXPECT_THAT(reportsOf([&] { name->destroy(); }), ElementsAre("-Text", "Label.Text"));
    EXPECT_TRUE(label->getText().isEmpty());
}

TEST_F(OwnedChildren, MoveFromMapToMap) {
    Button const from = make<Button>(), to = make<Button>();
    KeyValuePair const pair = from->createIntoMetadata(KeyValuePair::Builder());
    // Inserting into one map takes the pair out of the map that held it, even one of another kind
    // on another button. No explicit removal is needed.
    EXPECT_THAT(reportsOf([&] { to->getInnerStyles()->insert(pair); }),
                UnorderedElementsAre("Button.Metadata", "Button.InnerStyles"));
    EXPECT_FALSE(from->hasMetadata());
}

TEST_F(OwnedChildren, AreDestroyedWithTheirOwnerTheMostDerivedClassFirst) {
    Item const outside = make<Item>();
    ComboBox const box = ComboBox::Builder(model)
                             .addMetadata(KeyValuePair::Builder())
                             .addChildren(Button::Builder())
                             .setDescription(Text::Builder())
                             .setLabel(PlainText::Builder())
                             .addItems(Item::Builder())
                             .setSelected(outside)
                             .create();
    // A proxy in a list is treated unlike one in a single link: it is released when its owner
    // goes, not destroyed with it.
    Label const listedProxy = danglingProxy<Label>();
    box->getChildren()->add(listedProxy);

    // Contents go before their owner, whereas creation reports the owner first. The selected item
    // is only referred to, not contained, so it survives.
    EXPECT_THAT(reportsOf([&] { box->destroy(); }),
                ElementsAre("-Item", "-PlainText", "-Text", "-Button", "-KeyValuePair", "-ComboBox"));
    EXPECT_THAT(model->getElements(), UnorderedElementsAre(outside, listedProxy));
    EXPECT_TRUE(listedProxy->isTopLevel());
}

TEST_F(OwnedChildren, ThatAreStaleAreForgottenOnlyWhenTheyAreOfAnotherModel) {
    Label const label = make<Label>();
    PlainText const own = make<PlainText>(), foreign = PlainText::create(other);
    expectRefusal("CannotCreateCrossModelAssociation", [&] { label->setText(foreign); });

    // basicSetText skips the check that refused the foreign text above. Once destroyed, neither
    // text counts as present, but the getter still returns the one of the label's own model and
    // gives an empty handle for the other.
    for (PlainText const& text : {own, foreign}) {
        label->basicSetText(text);
        text->destroy();
        EXPECT_FALSE(label->hasText());
        EXPECT_EQ(label->getText(), text == own ? own : PlainText());
    }
}

// ---- Proxies ----

using Proxies = Elements;

TEST_F(Proxies, InALinkAreResolvedByAnOrdinaryReadUnannounced) {
    Label const label = make<Label>();
    Text const target = make<Text>();
    PlainText const proxy = proxyFor<PlainText>(target);
    label->setText(proxy);
    EXPECT_TRUE(label->hasText());

    // Resolving on read is itself a change that can be undone: the link goes back to the proxy and
    // the target loses its container again.
    abandon([&] { label->getText(); });
    EXPECT_EQ(stored(label, u"Text"), proxy);
    EXPECT_TRUE(target->isTopLevel());

    // The read swaps the target in and releases the proxy, yet nothing is reported, since to an
    // observer the link's meaning is the same.
    EXPECT_THAT(reportsOf([&] { EXPECT_EQ(label->getPropertyValue(propertyOf<Label>(u"Text")), Value::of(target)); }),
                IsEmpty());
    EXPECT_EQ(stored(label, u"Text"), target);
    EXPECT_EQ(target->container(), label);
    EXPECT_TRUE(proxy->isTopLevel());
}

TEST_F(Proxies, StayWhenTheirTargetIsMissingOrCannotBeTheChild) {
    TextField const field = make<TextField>();
    // In turn: no target at all, a target that is not a Text, one in another model, and one that
    // is itself a proxy. The getter returns the proxy in each case and does not raise.
    for (Text const& proxy : {danglingProxy<Text>(), proxyFor<Text>(make<PlainText>()),
                              proxyFor<Text>(Text::create(other)), proxyFor<Text>(proxyFor<Text>(make<Text>()))}) {
        field->setDescription(proxy);
        EXPECT_EQ(field->getDescription(), proxy);
    }
}

TEST_F(Proxies, InALinkAreDestroyedWithTheirOwnerButTheirTargetIsNot) {
    Label const label = make<Label>();
    PlainText const target = make<PlainText>();
    label->setText(proxyFor<PlainText>(target));
    label->destroy();
    // The label and the proxy are both gone. Destroying the owner must not follow the proxy to an
    // element that it never contained.
    EXPECT_THAT(model->getElements(), ElementsAre(target));
}

TEST_F(Proxies, SurviveAnUnresolvingWriteThatIsRefusedOrUndone) {
    // Neither tag resolves the proxy before the write, so after a refusal or an undo the link must
    // hold the very same proxy as before.
    for (AccessTag const tag : {AccessTag::NO_PROXY_RESOLVE, AccessTag::IN_MEMORY_ONLY}) {
        Label const label = make<Label>();
        PlainText const target = make<PlainText>(), proxy = proxyFor<PlainText>(target), next = make<PlainText>();
        label->setText(proxy);
        auto const write = [&](PlainText const& text) {
            label->setPropertyValue(propertyOf<Label>(u"Text"), Value::of(text), tag);
        };

        expectRefusal("CannotCreateCrossModelAssociation", [&] { write(PlainText::create(other)); });
        abandon([&] { write(next); });
        EXPECT_EQ(stored(label, u"Text"), proxy);
        EXPECT_EQ(proxy->container(), label);

        // Because the old proxy is not resolved for the comparison, writing its own target still
        // counts as a change and is reported.
        EXPECT_THAT(reportsOf([&] { write(target); }), ElementsAre("Label.Text"));
        EXPECT_EQ(target->container(), label);
    }
}

TEST_F(Proxies, InACollectionAreResolvedByAMapGetterOrAnOrdinaryReflectiveRead) {
    Panel const panel = make<Panel>();
    Button const button = make<Button>();
    panel->getChildren()->add(proxyFor<Button>(button));
    panel->getMetadata()->add(proxyFor<KeyValuePair>(makePair(u"key")));
    {
        // While the hold lasts, even the map getter leaves proxies alone, and a map that holds
        // nothing but proxies looks empty.
        Model::ResolutionHold const hold(model);
        EXPECT_TRUE(panel->getMetadata()->empty());
    }
    for (auto const* const name : {u"Children", u"Metadata"})
        panel->getPropertyValue(propertyOf<Panel>(name), AccessTag::IN_MEMORY_ONLY);
    // Reads with IN_MEMORY_ONLY must not have resolved anything. Both checks look without
    // resolving: hasMetadata sees no real pair, and peek returns the proxy.
    EXPECT_FALSE(panel->hasMetadata());
    EXPECT_TRUE(panel->getChildren()->peek(0)->isProxy());

    // The map getter resolves, since a pair can be found by its key only once the real pair is
    // filed. The list getter does not, so the children need the reflective read below.
    EXPECT_TRUE((*panel->getMetadata())[u"key"]);
    panel->getPropertyValue(propertyOf<Panel>(u"Children"));
    EXPECT_EQ(panel->getChildren()->peek(0), button);
    EXPECT_EQ(button->getParent(), panel);
}

TEST_F(Proxies, TakeThePlaceOfAnElementThatIsConverted) {
    Label const label =
        Label::Builder(model).setText(PlainText::Builder()).addMetadata(KeyValuePair::Builder()).create();
    // The text sits in a single link and the pair in a map, so both kinds of property are
    // converted.
    for (ModelElement const& child : label->getContents()) {
        meta::Property const property = child->containmentFeature();
        kz::zero::ProxyId const id = child->getPersistentProxyId(true);
        // The label is not what this property holds, so there is nothing whose place the proxy
        // could take.
        expectRefusal("InvalidValue", [&] { label->convertToProxy(property, id, label); });

        label->convertToProxy(property, id, child);
        Values const held = itemsOf(label->getPropertyValue(property, AccessTag::NO_PROXY_RESOLVE));
        // The proxy left behind carries the child's own id, which is how the ordinary read at the
        // end finds the child and puts it back.
        EXPECT_TRUE(held.at(0).getValue<ModelElement>()->getProxyId() == id);
        EXPECT_TRUE(child->isTopLevel());
        EXPECT_THAT(itemsOf(label->getPropertyValue(property)), ElementsAre(Value::of(child)));
    }
}

TEST_F(Proxies, HandOutNoListOrMapOfElementsButAnswerOtherReads) {
    TabbedPane const pane = danglingProxy<TabbedPane>();
    // These collections could be changed through the pointer handed out, so a proxy refuses them
    // outright. The read-only tabs and the list of plain strings are answered as empty.
    EXPECT_RAISES("CannotModifyProxy", pane->getChildren());
    EXPECT_RAISES("CannotModifyProxy", pane->getMetadata());
    EXPECT_FALSE(pane->hasChildren() || pane->hasMetadata() || pane->hasTabs());
    EXPECT_TRUE(pane->getTabs()->empty());
    EXPECT_TRUE(danglingProxy<MultiTextField>()->getValues()->empty());
}

// ---- The plain reference ----

class Selection : public Elements {
protected:
    // The box must be declared before the item, because members are initialised in that order and
    // the item is created inside the box.
    ComboBox const box = make<ComboBox>();
    Item const item = box->createIntoItems(Item::Builder());
};

TEST_F(Selection, OutlastsTheMoveAndTheDestructionOfItsItem) {
    expectRefusal("CannotCreateCrossModelAssociation", [&] { box->setSelected(Item::create(other)); });
    box->setSelected(item);
    // Adding the item to another box takes it from this one, but the selection only refers to it
    // and is left as it was.
    make<ComboBox>()->getItems()->add(item);
    EXPECT_FALSE(box->hasItems());
    EXPECT_TRUE(box->hasSelected());

    item->destroy();
    // A destroyed item no longer counts as selected, though the getter still returns its handle. A
    // caller that needs a live item has to ask hasSelected.
    EXPECT_FALSE(box->hasSelected());
    EXPECT_EQ(box->getSelected(), item);
}

TEST_F(Selection, IsClearedAloudOrInSilenceAndLeavesTheContentsAlone) {
    PlainText const label = box->createIntoLabel(PlainText::Builder());
    box->setSelected(item);
    // The two calls clear the same reference; disassociateIncoming reports it and
    // convertReferencesToProxies does not. Neither touches the contained label and item.
    EXPECT_THAT(reportsOf([&] { box->disassociateIncoming(); }), ElementsAre("ComboBox.Selected"));
    EXPECT_FALSE(box->hasSelected());

    box->setSelected(item);
    EXPECT_THAT(reportsOf([&] { box->convertReferencesToProxies(); }), IsEmpty());
    EXPECT_TRUE(stored(box, u"Selected").isEmpty());
    EXPECT_THAT(box->getContents(), UnorderedElementsAre(label, item));

    box->setSelected(item);
    // Clears the box's own side only, contents included. The item still names the box as its
    // container, so the two sides no longer agree.
    box->basicDisassociateAll();
    EXPECT_FALSE(box->hasSelected() || box->hasItems() || box->hasLabel());
    EXPECT_EQ(item->container(), box);
}

TEST_F(Selection, ResolvesAProxyOnlyForItsTargetAlsoInAnotherModel) {
    Item const target = Item::create(other), proxy = proxyFor<Item>(target);
    box->setSelected(proxy);
    // Asking about an element that is not the target must leave the proxy in place. Asking about
    // the target answers yes and, as a side effect, puts the target into the link.
    EXPECT_FALSE(box->inverseContainsProxyTo(item, propertyOf<ComboBox>(u"Selected")));
    EXPECT_EQ(stored(box, u"Selected"), proxy);
    EXPECT_TRUE(box->inverseContainsProxyTo(target, propertyOf<ComboBox>(u"Selected")));
    EXPECT_EQ(stored(box, u"Selected"), target);
    // A plain reference does not contain its target, so resolving it gives the target no owner.
    EXPECT_TRUE(target->isTopLevel());

    // Dropping the last handle to the other model ends it, and the selection then reads as empty
    // although the target handle is still held.
    other = {};
    EXPECT_TRUE(box->getSelected().isEmpty());
}

// ---- Parent ----

using Parent = Elements;

TEST_F(Parent, AndChildrenStayInStep) {
    Panel const from = make<Panel>();
    Tab const to = Tab::Builder(model).addChildren(Label::Builder()).create();
    Widget const widget = from->createIntoChildren(Button::Builder());
    EXPECT_THAT(reportsOf([&] { widget->setParent(from); }), IsEmpty());

    // The move touches three places: the parent link and both lists of children. The undo must put
    // all three back.
    abandon([&] { widget->setParent(to); });
    EXPECT_THAT(from->getChildren()->getAllValues(), ElementsAre(widget));
    EXPECT_EQ(to->getChildren()->size(), 1u);

    EXPECT_THAT(reportsOf([&] { widget->setParent(to); }),
                UnorderedElementsAre("Button.Parent", "Panel.Children", "Tab.Children"));
    EXPECT_FALSE(from->hasChildren());
    // A moved widget goes to the end of its new parent's list, after the label that was there
    // already.
    EXPECT_EQ((*to->getChildren())[1], widget);

    EXPECT_THAT(reportsOf([&] { widget->setParent({}); }), UnorderedElementsAre("Button.Parent", "Tab.Children"));
    EXPECT_TRUE(widget && widget->isTopLevel());
}

TEST_F(Parent, IsLeftInOneChangeThatAnObserverWhichThrowsCannotCutShort) {
    Panel const panel = make<Panel>();
    Widget const button = panel->createIntoChildren(Button::Builder());
    recorder.take();
    std::vector<bool> heldWhenHeard;
    // Notes whether the parent is still set each time it is told of a change, and then throws.
    OnChange const throwing(model, [&](auto const&...) {
        heldWhenHeard.push_back(button->hasParent());
        throw std::runtime_error("observer");
    });

    EXPECT_THROW(button->makeUncontained(), std::runtime_error);
    EXPECT_THAT(recorder.take(), UnorderedElementsAre("Button.Parent", "Panel.Children"));
    // Each(false) would also pass on an empty list, so it is first made sure that the observer was
    // called at all.
    EXPECT_FALSE(heldWhenHeard.empty());
    // Reports go out only once the whole change is made, so none of them finds the button half
    // detached.
    EXPECT_THAT(heldWhenHeard, testing::Each(false));
    EXPECT_TRUE(button->isTopLevel());
    EXPECT_FALSE(panel->hasChildren());

    // The observer is still registered. The exception reaches the caller, but the addition stands,
    // so a throw from here does not mean that nothing happened.
    EXPECT_THROW(panel->getChildren()->add(button), std::runtime_error);
    EXPECT_EQ(button->getParent(), panel);
    EXPECT_THAT(panel->getChildren()->getAllValues(), ElementsAre(button));
}

TEST_F(Parent, RefusesAContainerThatCannotHoldTheWidget) {
    Panel const home = make<Panel>(), destroyed = make<Panel>(), proxy = danglingProxy<Panel>();
    // The nesting is home, panel, inner. Making panel a child of itself or of inner would close a
    // loop.
    Container const panel = Container::cast(home->createIntoChildren(Panel::Builder()));
    Container const inner = Container::cast(panel->createIntoChildren(Tab::Builder()));
    destroyed->destroy();

    expectRefusal("InvalidValue", [&] { panel->setParent(panel); });
    expectRefusal("InvalidValue", [&] { panel->setParent(inner); });
    expectRefusal("CannotCreateCrossModelAssociation", [&] { panel->setParent(Panel::create(other)); });
    expectRefusal("CannotAddNonExistentObject", [&] { panel->setParent(destroyed); });
    expectRefusal("CannotModifyProxy", [&] { panel->setParent(proxy); });
    EXPECT_EQ(panel->getParent(), home);
}

TEST_F(Parent, IsOnlyAValidContainerThatHoldsTheWidgetAsAChild) {
    Form const form = make<Form>();
    // The form holds the page in its panels, not as a child, so the page has an owner but no
    // parent.
    FormPanel const page = form->createIntoPanels(FormPanel::Builder());
    EXPECT_FALSE(page->hasParent());
    EXPECT_TRUE(page->getParent().isEmpty());
    // With no parent to leave, clearing it must not pull the page out of the form.
    EXPECT_THAT(reportsOf([&] { page->setParent({}); }), IsEmpty());

    Panel const panel = make<Panel>();
    EXPECT_THAT(reportsOf([&] { page->setParent(panel); }),
                UnorderedElementsAre("Form.Panels", "FormPanel.Parent", "Panel.Children"));
    // Adding the page back to the form ends its membership of the panel, so the same three places
    // change in the other direction.
    EXPECT_THAT(reportsOf([&] { form->getPanels()->add(page); }),
                UnorderedElementsAre("Form.Panels", "FormPanel.Parent", "Panel.Children"));

    Button const button = make<Button>();
    // Sets only the button's side of the link, so destroying the panel does not clear it.
    button->basicSetParent(panel);
    panel->destroy();
    // hasParent sees the stale link, while the getter and the reflective query also require a live
    // container. They can therefore disagree here.
    EXPECT_TRUE(button->hasParent());
    EXPECT_TRUE(button->getParent().isEmpty());
    EXPECT_FALSE(button->hasPropertyValue(propertyOf<Widget>(u"Parent")));
}

// ---- Collections, as their owner sees them ----

using OwnedCollections = Elements;

TEST_F(OwnedCollections, CountAsUnchangedOnlyInTheCheapCases) {
    MultiTextField const field = make<MultiTextField>();
    // Every addition is taken back within the same transaction, so the contents end up as they
    // began. The question is whether a change is reported all the same.
    auto const addAndRemove = [&] {
        field->createIntoChildren(Button::Builder())->destroy();
        field->createIntoMetadata(KeyValuePair::Builder())->destroy();
        field->getValues()->push_back(u"passing");
        field->getValues()->genericRemove(Value::of(u"passing"));
    };
    auto const grow = [&](std::u16string const& key) {
        field->createIntoChildren(Label::Builder());
        field->getMetadata()->add(makePair(key));
        field->getValues()->push_back(key);
    };

    grow(u"first");
    // With one entry each, the children and the metadata are recognised as unchanged, but the
    // values are not. With a second entry in each, all three are reported despite equal contents.
    EXPECT_THAT(reportsOf(addAndRemove), ElementsAre("MultiTextField.Values"));
    grow(u"second");
    EXPECT_THAT(reportsOf(addAndRemove),
                ElementsAre("MultiTextField.Metadata", "MultiTextField.Children", "MultiTextField.Values"));
}

TEST_F(OwnedCollections, AreEachShownToTheHookWhenTheirOwnerBecomesInvalid) {
    // The hook captures nothing, so it writes to a static list, which has to be cleared in case
    // the test runs more than once.
    static std::vector<std::string> shown;
    shown.clear();
    TabbedPane const pane = make<TabbedPane>();
    Element::m_callback = [](Element*, kz::zero::AbstractOwnedCollection* collection) {
        shown.push_back(nameOf(collection->getCollectionProperty()));
    };
    pane->destroy();
    // The hook is shared by all elements, so leaving it set would let later tests call it.
    Element::m_callback = nullptr;
    // The pane is empty, so collections without entries are shown as well. The order runs from the
    // most derived class to the base.
    EXPECT_THAT(shown, ElementsAre("Tabs", "Children", "Metadata", "OuterStyles", "InnerStyles"));
}

TEST_F(OwnedCollections, TabsAreTheChildrenThatAreTabs) {
    // Index 5 is accepted although the pane has no tab yet; it is not checked against the number
    // of tabs.
    TabbedPane const pane = TabbedPane::Builder(model).addChildren(Label::Builder()).setSelectedIndex(5u).create();
    EXPECT_FALSE(pane->hasTabs());
    Widget const tab = pane->createIntoChildren(Tab::Builder());
    EXPECT_THAT(pane->getTabs()->getAllValues(), ElementsAre(tab));
    // The tab appears both in the tabs and in the children but counts once, giving 2 with the
    // label.
    EXPECT_EQ(pane->getContents().size(), 2u);
    // Only the children are reported, since the tabs are a view of them. The selected index is not
    // adjusted when a tab goes.
    EXPECT_THAT(reportsOf([&] { tab->destroy(); }), ElementsAre("-Tab", "TabbedPane.Children"));
    EXPECT_EQ(pane->getSelectedIndex().value(), 5u);
}

}  // namespace
}  // namespace test
