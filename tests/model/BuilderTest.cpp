/*
 * Each test stages values and child builders, runs some form of create, then checks the resulting
 * elements, the model's size and the change reports. Setters only stage: a model gains elements
 * when create, createDeferred, a createInto method or an orchestrator run puts them there. The
 * fixture's model and recorder are shared by the steps of a test, and recorder.take() hands over
 * the reports gathered so far, so it is called after setup to drop those. Refusals are often
 * raised inside an open transaction whose commit must still succeed, which shows that they came
 * before any change.
 */
#include <functional>

#include "model/Reflection.h"

namespace test {
namespace {

using kz::zero::ValueFlags;
using testing::ElementsAre;
using testing::IsEmpty;
using Builder = ModelElement::Builder;

// Hides the builder's class behind the base pointer. The typed setters then cannot reject it at
// compile time, and its class is checked at run time instead.
template <class X>
std::unique_ptr<Builder> untyped() {
    return std::make_unique<typename X::Builder>();
}

// Has a key but no value and no model. It therefore builds only as part of a parent, which
// supplies the model.
KeyValuePair::Builder entry(std::u16string const& key) { return KeyValuePair::Builder().setKey(key); }

class Builders : public ModelFixture {
protected:
    /// Expects a refusal that comes before any change, and so does not doom an enclosing transaction.
    void expectHarmlessRefusal(std::string const& message, auto action) {
        // Opened outside the refused action on purpose. A failure after a partial change would
        // doom it, and the commit would then raise too.
        kz::zero::Transaction transaction = model->beginTransaction();
        EXPECT_RAISES(message, action());
        EXPECT_RAISES("nothing", transaction.commit());
    }
};

// The setters are called roughly from the base class outwards, the reverse of the expected order,
// so the reports cannot simply follow the order of the calls.
TEST_F(Builders, CreateDepthFirstAndTheMostDerivedClassFirstAndReportOnlyCreations) {
    Item const outside = make<Item>();
    recorder.take();
    boost::uuids::uuid const uuid = kz::zero::generateUuid();

    ComboBox const box = RadioButtonGroup::Builder(model)
                             .addInnerStyles(entry(u"inner").setIntValue(3))
                             .addChildren(Label::Builder().setText(Text::Builder().addHighlights({1, 2})))
                             .addChildren(FormPanel::Builder(model))
                             .setDescription(Text::Builder())
                             .setLabel(PlainText::Builder())
                             .addItems(Item::Builder().setValue(u"first"))
                             .addItems(Item::Builder().setValue(u"second"))
                             .setSelected(outside)
                             .create(uuid);

    // A child's own contents come before its next sibling: the Label is followed by its Text and
    // only then by the FormPanel. Setting Selected and linking the children yield no reports of
    // their own, because the owner is itself new.
    EXPECT_THAT(recorder.take(), ElementsAre("+RadioButtonGroup", "+Item", "+Item", "+PlainText", "+Text", "+Label",
                                             "+Text", "+FormPanel", "+KeyValuePair"));
    EXPECT_EQ(model->findElement(uuid), box);
    EXPECT_EQ((*box->getItems())[1]->getValue(), u"second");
    EXPECT_EQ((*box->getChildren())[0]->getParent(), box);
    EXPECT_EQ((*box->getInnerStyles())[u"inner"]->getIntValue().value(), 3);
}

// The starting value of Indent depends on whether the builder is constructed with a model, not on
// where the panel ends up.
TEST_F(Builders, IndentAFormPanelExceptWhenTheyStartWithoutAModel) {
    Form const form = make<Form>();
    recorder.take();
    EXPECT_TRUE(make<FormPanel>()->getIndent());
    EXPECT_THAT(recorder.take(), ElementsAre("+FormPanel"));
    EXPECT_TRUE(FormPanel::Builder(model).create()->getIndent());
    EXPECT_FALSE(FormPanel::Builder(model).setIndent(false).create()->getIndent());
    // The form supplies its model only when the panel is created, which is too late to turn the
    // indent on.
    EXPECT_FALSE(form->createIntoPanels(FormPanel::Builder())->getIndent());
}

TEST_F(Builders, ReplaceSingleValuesAndChildrenAndAppendToLists) {
    MultiTextField::Builder builder(model);
    builder.setMessage(UiMessage()).setLabel(PlainText::Builder()).addValues({u"a", u"b"});
    // An optional value without content takes back the staged message, so no UiMessage is built.
    builder.setOrAdd(propertyOf<Field>(u"Message"), hollow<UiMessage>(ValueFlags::Optional));
    // For a list, setOrAdd appends one item and keeps duplicates: a, b becomes a, b, a.
    builder.setOrAdd(propertyOf<MultiTextField>(u"Values"), Value::of(u"a"));
    auto label = untyped<Text>();
    // An accepted child builder is taken over, which leaves the caller's pointer null. It replaces
    // the PlainText staged before, so the one Text reported below is the label.
    builder.setOrAdd(propertyOf<LabeledField>(u"Label"), label);
    EXPECT_EQ(label, nullptr);
    // A null builder withdraws a single child, whereas a list refuses one.
    builder.setDescription(Text::Builder()).setDescription(std::unique_ptr<Builder>());

    MultiTextField const field = builder.create();
    EXPECT_THAT(recorder.take(), ElementsAre("+MultiTextField", "+Text"));
    EXPECT_FALSE(field->getMessage());
    EXPECT_THAT(field->getValues()->values(), ElementsAre(u"a", u"b", u"a"));
}

// Each row offers a property first a value and then a child builder, and names the refusal
// expected for each.
TEST_F(Builders, RefuseByReflectionWhatTheyCannotUse) {
    TabbedPane::Builder pane(model);
    MultiTextField::Builder field(model);
    // The rows cover a property of another class, a read-only one, the parent link, null, and
    // wrong types. The vector for Values is refused because setOrAdd takes one item of a list at a
    // time.
    struct {
        Builder& builder;
        meta::Property property;
        Value value;
        std::unique_ptr<Builder> child;
        char const* forValue;
        char const* forChild;
    } cases[] = {
        {pane, propertyOf<Panel>(u"Indent"), Value::of(true), untyped<Tab>(), "NoSuchProperty", "NoSuchProperty"},
        {pane, propertyOf<TabbedPane>(u"Tabs"), Value::of(make<Tab>()), untyped<Tab>(), "CannotSetReadOnlyProperty",
         "CannotSetReadOnlyProperty"},
        {pane, propertyOf<Widget>(u"Parent"), Value::of(make<Panel>()), untyped<Panel>(), "InvalidValue",
         "CannotAddIncompatibleTypes"},
        {pane, propertyOf<Container>(u"Children"), Value::of(make<Tab>()), nullptr, "InvalidValue", "InvalidValue"},
        {pane, propertyOf<Widget>(u"Enabled"), Value::of(u"yes"), untyped<Text>(), "CannotCastIncompatibleTypes",
         "CannotAddIncompatibleTypes"},
        {field, propertyOf<Field>(u"Description"), Value::of(u"text"), untyped<PlainText>(), "InvalidValue",
         "CannotAddIncompatibleTypes"},
        {field, propertyOf<MultiTextField>(u"Values"), Value::of(std::vector<std::u16string>{u"a"}), untyped<Text>(),
         "CannotCastIncompatibleTypes", "CannotAddIncompatibleTypes"},
    };
    for (auto& [builder, property, value, child, forValue, forChild] : cases) {
        SCOPED_TRACE(nameOf(property));
        Builder const* const offered = child.get();
        auto const refusal = [](Builder& refusing, meta::Property const& which, auto& argument) {
            return comparable(raisedBy([&] { refusing.setOrAdd(which, argument); }), "");
        };
        EXPECT_EQ(refusal(builder, property, value), forValue);
        EXPECT_EQ(refusal(builder, property, child), forChild);
        // Ownership passes only on success, so a refused builder must still be in the caller's
        // hands.
        EXPECT_EQ(child.get(), offered);
    }
    // A refusal must stage nothing. Indices 0 to 23 are probed on both builders, which are shared
    // by all the rows.
    for (std::size_t index = 0; index < 24; ++index) EXPECT_FALSE(pane.isSet(index) || field.isSet(index)) << index;
}

TEST_F(Builders, RefuseAChildBuilderOfTheWrongClassOrANullOneInAList) {
    // A typed builder of the wrong class does not even compile as a child, whether temporary or
    // named. The run-time refusals below therefore need an untyped one.
    static_assert(!std::is_convertible_v<Item::Builder, ChildBuilder<Widget>>);
    static_assert(!std::is_convertible_v<Item::Builder&, ChildBuilder<Widget>>);

    Panel::Builder builder(model);
    auto item = untyped<Item>();
    EXPECT_RAISES("CannotAddIncompatibleTypes", builder.addChildren(std::move(item)));
    // The setter was given an rvalue, but it moves from it only after the class check has passed.
    ASSERT_NE(item, nullptr);
    EXPECT_RAISES("InvalidValue", builder.addChildren(std::unique_ptr<Builder>()));
    // The two refused additions left the builder usable. It makes one bare panel, and the refused
    // createIntoChildren adds nothing, hence a size of 1.
    EXPECT_RAISES("CannotAddIncompatibleTypes", builder.create()->createIntoChildren(*item));
    EXPECT_EQ(model->size(), 1u);
}

// A temporary is handed on by value, so that a reference bound to the end of a chain keeps it alive.
static_assert(std::is_same_v<decltype(Button::Builder().setText(u"")), Button::Builder>);
// On a named builder the chain continues by reference, so the later calls stage on that same
// object and no copy is made.
static_assert(std::is_same_v<decltype(std::declval<Button::Builder&>().setText(u"")), Button::Builder&>);

// Every route hands its named builders to two parents. Had the first parent emptied a builder, the
// second panel would lack the contents checked below.
TEST_F(Builders, CopyANamedBuilderGivenToAParentSoThatItBuildsTheSameElementAgain) {
    Button::Builder caption;
    caption.setText(u"caption").addMetadata(entry(u"kept"));
    PlainText::Builder name;
    name.setContent(u"name");
    KeyValuePair::Builder pair = entry(u"pair");
    Panel::Builder inner;
    inner.addChildren(Label::Builder().setText(name));

    Panel::Builder first(model), second(model);
    struct {
        char const* route;
        std::function<void(Panel::Builder&)> give;
    } const routes[] = {
        {"a list setter", [&](Panel::Builder& parent) { parent.addChildren(caption); }},
        {"a list setter at the end of a chain",
         [&](Panel::Builder& parent) { parent.addChildren(caption.setVisible(false)); }},
        {"a single child setter", [&](Panel::Builder& parent) { parent.addChildren(Label::Builder().setText(name)); }},
        {"a map setter", [&](Panel::Builder& parent) { parent.addMetadata(pair.setIntValue(7)); }},
        {"a list setter, with children of its own", [&](Panel::Builder& parent) { parent.addChildren(inner); }},
    };
    // The routes form the outer loop, so both parents receive the visible caption before the
    // second route hides it. Child 0 staying visible while child 1 is hidden shows that the copy
    // is taken when the builder is given, not when the parent is created.
    for (auto const& [route, give] : routes) {
        give(first);
        give(second);
    }

    for (Panel const& panel : {first.create(), second.create()}) {
        auto const& children = *panel->getChildren();
        // Four of the five routes add a child. The map route adds a metadata pair instead.
        ASSERT_EQ(children.size(), 4u);
        for (std::size_t index : {0u, 1u}) {
            Button const button = Button::cast(children[index]);
            EXPECT_EQ(button->getText(), u"caption");
            EXPECT_EQ(button->getVisible(), index == 0);
            EXPECT_TRUE((*button->getMetadata())[u"kept"]);
        }
        EXPECT_EQ(Label::cast(children[2])->getText()->getContent(), u"name");
        auto const& nested = *Panel::cast(children[3])->getChildren();
        ASSERT_EQ(nested.size(), 1u);
        EXPECT_EQ(Label::cast(nested[0])->getText()->getContent(), u"name");
        EXPECT_EQ((*panel->getMetadata())[u"pair"]->getIntValue().value(), 7);
    }

    // The builders given are untouched, and build apart from the parent.
    for (ModelElement::Builder* given : std::initializer_list<ModelElement::Builder*>{&caption, &name, &pair, &inner})
        given->setModel(model);
    // These builders were made without a model, so each needs setModel before it can create on its
    // own.
    EXPECT_EQ(caption.create()->getText(), u"caption");
    EXPECT_EQ(name.create()->getContent(), u"name");
    EXPECT_EQ(pair.create()->getIntValue().value(), 7);
    EXPECT_EQ(inner.create()->getChildren()->size(), 1u);
}

TEST_F(Builders, MoveFromATemporaryAndKeepTheEndOfAChainAlive) {
    auto&& bound = Button::Builder(model).setText(u"go").setVisible(false);
    EXPECT_EQ(bound.create()->getText(), u"go");

    Button::Builder named;
    named.setText(u"moved");
    // The moved builder is not used again afterwards; only what the parent builds from it is
    // checked.
    Panel const panel = Panel::Builder(model).addChildren(std::move(named)).create();
    EXPECT_EQ(Button::cast((*panel->getChildren())[0])->getText(), u"moved");
}

TEST_F(Builders, NeedAModelAndAFreeUuid) {
    EXPECT_RAISES("CannotCreateWithoutModel", Button::Builder().create());
    EXPECT_RAISES("CannotCreateWithoutModel", Button::create(Model()));

    // The holder occupies the uuid, so each way of creating with it must be refused until the
    // holder is destroyed.
    Panel const holder = make<Panel>();
    boost::uuids::uuid const uuid = holder->getUuid();
    expectHarmlessRefusal("UniquenessConstraint", [&] { Button::Builder(model).create(uuid); });
    expectHarmlessRefusal("UniquenessConstraint", [&] { Button::create(model, uuid); });
    expectHarmlessRefusal("UniquenessConstraint", [&] { holder->createIntoChildren(Tab::Builder(), uuid); });
    EXPECT_EQ(model->findElement(uuid), holder);

    holder->destroy();
    // Destroying an element frees its uuid at once, even though the holder handle still exists.
    EXPECT_EQ(Button::create(model, uuid)->getUuid(), uuid);
}

TEST_F(Builders, CanBeUsedAgainInAnyModelAlsoAfterAFailedRun) {
    Model const other = Model::create();
    Panel::Builder builder(model);
    // The child builder names another model, but a child is built in its parent's model, so that
    // other model is still empty after the runs below.
    builder.addChildren(Button::Builder(other)).addMetadata(entry(u"twice")).addMetadata(entry(u"twice"));
    EXPECT_RAISES("UniquenessConstraint", builder.create());
    EXPECT_EQ(model->size(), 0u);
    EXPECT_THAT(recorder.take(), IsEmpty());

    // Dropping the clashing pairs leaves the staged button in place. Two runs then make two panels
    // with a button each, so 4 elements.
    builder.doClearMetadata();
    EXPECT_NE(builder.create(), builder.create());
    EXPECT_EQ(model->size(), 4u);
    EXPECT_EQ(other->size(), 0u);

    builder.setModel(other);
    builder.create();
    EXPECT_EQ(other->size(), 2u);
}

TEST_F(Builders, RefuseASelectionFromAnotherModelBeforeMakingAnything) {
    Model const other = Model::create();
    Item const foreign = Item::create(other);
    Panel const panel = make<Panel>();
    // Without a model of its own, the box can be compared with the selection's model only once its
    // parent or target supplies one.
    auto const box = [&] { return ComboBox::Builder().setSelected(foreign); };
    struct Road {
        char const* name;
        std::function<void()> create;
    };
    Road const roads[] = {
        {"create", [&] { ComboBox::Builder(model).setSelected(foreign).create(); }},
        {"deferred", [&] { ComboBox::Builder(model).setSelected(foreign).createDeferred(); }},
        {"createInto", [&] { panel->createIntoChildren(box()); }},
        {"nested", [&] { Panel::Builder(model).addChildren(Tab::Builder().addChildren(box())).create(); }},
        {"nested createInto", [&] { panel->createIntoChildren(Panel::Builder().addChildren(box())); }},
    };
    // Five ways of creating, including the deferred one and two nested ones, must refuse before
    // the first element is made.
    for (Road const& road : roads) {
        recorder.take();
        kz::zero::Transaction transaction = model->beginTransaction();
        // A real change made ahead of the refusal acts as a witness. It must survive the commit
        // and be the only thing reported.
        panel->setWidgetTag(fl::i18n::utf8_to_ustring(road.name));
        EXPECT_RAISES("CannotCreateCrossModelAssociation", road.create()) << road.name;
        EXPECT_RAISES("nothing", transaction.commit()) << road.name;
        EXPECT_THAT(recorder.take(), ElementsAre("Panel.WidgetTag")) << road.name;
        EXPECT_EQ(model->size(), 1u) << road.name;
    }
    EXPECT_EQ(other->size(), 1u);
}

TEST_F(Builders, MakeOneElementPerRunAndChildrenOnlyWithinOne) {
    Label::Builder builder(model);
    EXPECT_TRUE(builder.getText().isEmpty());
    builder.setText(PlainText::Builder());
    // A staged child is still a builder at this point, so the getter has no element to return and
    // raises rather than making one.
    EXPECT_RAISES("InvalidValue", builder.getText());

    // While a run is open, create returns the run's one element however often it is called, and
    // reports wait for the commit.
    Builder::Orchestrator run(builder);
    EXPECT_EQ(builder.create(), builder.create());
    EXPECT_THAT(recorder.take(), IsEmpty());
    run.commit();
    EXPECT_THAT(recorder.take(), ElementsAre("+Label", "+PlainText"));
    // The child made by the finished run is not kept, so the getter refuses again although the run
    // object still exists.
    EXPECT_RAISES("InvalidValue", builder.getText());
}

TEST_F(Builders, NeverCommitAnElementThatFailedHalfway) {
    Panel::Builder builder(model);
    builder.addChildren(Button::Builder()).addMetadata(entry(u"twice")).addMetadata(entry(u"twice"));

    Builder::Orchestrator run(builder);
    EXPECT_RAISES("UniquenessConstraint", builder.create());
    // Catching the error from create does not rescue the run: the commit refuses, so no half-built
    // panel can get into the model.
    EXPECT_RAISES("TransactionUndone", run.commit());
    EXPECT_EQ(model->size(), 0u);
}

TEST_F(Builders, RefuseTwoPairsOfOneKeyBeforeMakingAnything) {
    Panel const panel = Panel::Builder(model).addMetadata(entry(u"taken")).create();
    recorder.take();

    kz::zero::Transaction transaction = model->beginTransaction();
    // Made in the same transaction as the refusals, this button would vanish if one of them had
    // doomed it.
    Button const kept = make<Button>();
    EXPECT_RAISES("UniquenessConstraint",
                  Panel::Builder(model).addMetadata(entry(u"twice")).addMetadata(entry(u"twice")).create());
    // Here the clash lies one level down, in the child's metadata, so staged children have to be
    // checked before their parent is made.
    EXPECT_RAISES("UniquenessConstraint",
                  Panel::Builder(model)
                      .addChildren(Button::Builder().addMetadata(entry(u"")).addMetadata(KeyValuePair::Builder()))
                      .create());
    EXPECT_RAISES("UniquenessConstraint", panel->createIntoMetadata(entry(u"taken")));
    EXPECT_RAISES("nothing", transaction.commit());
    EXPECT_TRUE(kept->isValid());
    // The panel, its pair and the kept button make 3. The three refused attempts add nothing.
    EXPECT_EQ(model->size(), 3u);
    EXPECT_THAT(recorder.take(), ElementsAre("+Button"));

    Panel const two = Panel::Builder(model).addMetadata(entry(u"a")).addMetadata(entry(u"b")).create();
    EXPECT_EQ(two->getMetadata()->size(), 2u);
}

TEST_F(Builders, GiveADeferredElementItsValuesButNoContentsAndNoReport) {
    TextField::Builder builder(model);
    builder.setValue(u"kept").setLabel(PlainText::Builder()).addMetadata(entry(u"key"));
    // Undoing a deferred creation must take its element out again, so only the second one is
    // counted below.
    abandon([&] { builder.createDeferred(); });

    EXPECT_EQ(TextField::cast(builder.createDeferred())->getValue(), u"kept");
    // A size of 1 means that neither the label nor the metadata pair was made, though both were
    // staged.
    EXPECT_EQ(model->size(), 1u);
    EXPECT_THAT(recorder.take(), IsEmpty());
}

TEST_F(Builders, CreateIntoAPropertyInOneTransactionAndReleaseTheOldChild) {
    TextField const field = TextField::Builder(model).setDescription(Text::Builder()).create();
    Text const old = field->getDescription();
    recorder.take();

    boost::uuids::uuid const uuid = kz::zero::generateUuid();
    // The builder's own model is ignored in favour of the field's, which is why the uuid is found
    // in the fixture's model.
    Text const text = field->createIntoDescription(Text::Builder(Model::create()), uuid);
    EXPECT_THAT(recorder.take(), ElementsAre("+Text", "TextField.Description"));
    EXPECT_EQ(model->findElement(uuid), text);
    // A replaced child is released, not destroyed: it stays valid without an owner.
    EXPECT_TRUE(old && old->isTopLevel());
}

TEST_F(Builders, LeaveNothingBehindWhenCreatingIntoAPropertyIsRefused) {
    Panel const panel = Panel::Builder(model).addMetadata(entry(u"taken")).create();
    Panel const proxy = proxyFor<Panel>(panel), destroyed = make<Panel>();
    destroyed->destroy();
    recorder.take();

    expectHarmlessRefusal("UniquenessConstraint", [&] { panel->createIntoMetadata(entry(u"taken")); });
    expectHarmlessRefusal("CannotModifyProxy", [&] { proxy->createIntoChildren(Button::Builder()); });
    expectHarmlessRefusal("InvalidValue", [&] { destroyed->createIntoChildren(Button::Builder()); });
    // What is left is the panel, its pair and the proxy. The destroyed panel no longer counts.
    EXPECT_EQ(model->size(), 3u);
    EXPECT_THAT(recorder.take(), IsEmpty());
}

}  // namespace
}  // namespace test
