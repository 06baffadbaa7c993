// Every property of every class, through each of its named members and through reflection.

#include <map>
#include <set>

#include "model/Reflection.h"

namespace test {
namespace {

using namespace std::string_literals;
using Builder = ModelElement::Builder;
using Names = std::set<std::string>;

// ---- The named members of a property, behind one untyped face. Those that its kind lacks are null. ----

struct Row {
    // The class that declares the property, so a property has one row even when many classes
    // inherit it.
    meta::Class owner;
    std::u16string name;
    std::size_t index;
    // What a new element holds, in the form that itemsOf gives: empty when the property starts
    // without a value, one entry when its default counts as a value.
    Values initial;
    /// Differs from the initial value.
    Value (*sample)(Model const&);

    Values (*get)(ModelElement const&);
    /// Sets the property, or adds to it.
    void (*put)(ModelElement const&, Value const&);
    // Stays null for a plain scalar such as Button.Text; expectOnlyChange then leaves out this way
    // of reading.
    bool (*has)(ModelElement const&) = nullptr;
    void (*basicSet)(ModelElement const&, Value const&) = nullptr;
    ModelElement (*createInto)(ModelElement const&, Builder&) = nullptr;

    /// The class of the builders that the members below take.
    meta::Class built = {};
    // Builder members that store the value and also flag the property as set. Each entry is one
    // way to pass the value: rows made by VALUES have two, a single value and a braced list.
    std::vector<void (*)(Builder&, Value const&)> chained = {};
    // The same stores without the flag. The created element ignores such a value until markSet is
    // called with the property's index.
    std::vector<void (*)(Builder&, Value const&)> unflagged = {};
    // Reads the value back from the builder. Null for the list rows, which have doClear in its
    // place.
    Values (*drafted)(Builder&) = nullptr;
    void (*doClear)(Builder&) = nullptr;

    meta::Property property() const { return owner->findProperty(name); }
};

/// A class that has the properties of `X`, and a builder.
template <class X>
using Concrete =
    std::conditional_t<!X::isAbstract, X,
                       std::conditional_t<std::is_same_v<X, TransportableValue>, KeyValuePair, FileSelector>>;

// Brings the result of any typed getter into the one form that the checks compare. A getter that
// returns a pointer gives its value through asValue; any other result is wrapped in a Value first.
template <class T>
Values asItems(T const& got) {
    if constexpr (std::is_pointer_v<T>)
        return itemsOf(got->asValue());
    else
        return itemsOf(Value::of(got));
}

// A blank builder of the element's class, with nothing copied from the element. What it creates is
// therefore a different object, and the checks can compare only its type with the sample's. The
// value must hold an element, since its type is cast to a class.
std::unique_ptr<Builder> builderLike(Value const& element) {
    return meta::Class::cast(element.type)->instantiateBuilder({});
}

// clang-format off
#define READER(X, call) [](ModelElement const& element) { return asItems(X::cast(element)->call); }
// The parameter names are part of the contract: the call passed in refers to `value`, for instance
// by way of LIKE. The lambda captures nothing, so it converts to the plain function pointer that
// Row stores.
#define WRITER(X, call) [](ModelElement const& element, Value const& value) { X::cast(element)->call; }
#define HAS(X, P) .has = [](ModelElement const& element) { return X::cast(element)->has##P(); }
#define CREATE_INTO(X, P) \
    .createInto = [](ModelElement const& element, Builder& child) -> ModelElement { \
        return X::cast(element)->createInto##P(child); }
// A reference cast, so a builder of the wrong class throws std::bad_cast instead of being misread.
// For an abstract X it expects the builder of the class that Concrete picks.
#define TYPED(X) dynamic_cast<Concrete<X>::Builder&>(builder)
#define DRAFTER(X, call) [](Builder& builder, Value const& value) { TYPED(X).call; }
#define DRAFTERS(X, set, doSet, argument) \
    .built = Concrete<X>::metaClass(), .chained = {DRAFTER(X, set(argument))}, .unflagged = {DRAFTER(X, doSet(argument))}
#define DRAFTED(X, P) .drafted = [](Builder& builder) { return asItems(TYPED(X).get##P()); }
#define DO_CLEAR(X, P) .doClear = [](Builder& builder) { TYPED(X).doClear##P(); }
// Leaves the initializer open for the macros that follow. Designators must come in the order in
// which Row declares its fields, so the pieces have a fixed order too: put, has, basicSet,
// createInto, then the builder members. A field left out keeps its default.
#define HEAD(X, P, at, first, other) \
    .owner = X::metaClass(), .name = u"" #P, .index = at, .initial = first, \
    .sample = []([[maybe_unused]] Model const& model) { return Value::of(other); }, .get = READER(X, get##P())
// Reads `value` with the type of the sample, which is not evaluated here. The literal in the table
// thus chooses the type: 9u reads an unsigned int and 0.0 a double, so it has to match what the
// setter takes.
#define LIKE(sample) value.getValue<std::decay_t<decltype(sample)>>()

// The extra arguments are designators that belong between put and built, as HAS does for SPARSE.
// __VA_OPT__ adds their comma only when there are some.
#define SCALAR(X, P, at, first, other, ...) \
    Row{HEAD(X, P, at, first, other), .put = WRITER(X, set##P(LIKE(other))), __VA_ARGS__ __VA_OPT__(,) \
        DRAFTERS(X, set##P, doSet##P, LIKE(other)), DRAFTED(X, P)}
// The default goes through asItems, so the property starts with one entry and hasPropertyValue is
// expected to be true from the start.
#define VALUE(X, P, at, first, other) SCALAR(X, P, at, asItems(first), other)
#define FLAG(X, P, at, first) VALUE(X, P, at, first, !first)
#define TEXT(X, P, at) VALUE(X, P, at, u""s, u"sample"s)
// Starts with no entry at all. Several rows use a zero or false as the sample, such as 0.0 for
// Spinner.Min, to show that a value set to zero differs from an absent one.
#define OPTIONAL(X, P, at, other) SCALAR(X, P, at, {}, other)
#define SPARSE(P, at, other) SCALAR(TransportableValue, P, at, {}, other, HAS(TransportableValue, P))
// There is no setter for the whole list: put appends to the mutable collection, which gives
// exactly one entry because a new element starts with none.
#define VALUES(X, P, at, other) \
    Row{HEAD(X, P, at, {}, other), .put = WRITER(X, get##P##Mutable()->push_back(LIKE(other))), HAS(X, P), \
        .built = Concrete<X>::metaClass(), \
        .chained = {DRAFTER(X, add##P(LIKE(other))), DRAFTER(X, add##P({LIKE(other)}))}, \
        .unflagged = {DRAFTER(X, doAdd##P(LIKE(other))), DRAFTER(X, doAdd##P({LIKE(other)}))}, DO_CLEAR(X, P)}
// Like HEAD, this leaves the initializer open, so a row can stop here, as Widget.Parent does, or
// go on with builder members, as ComboBox.Selected does.
#define LINK(X, P, at, Y) \
    HEAD(X, P, at, {}, Y::create(model)), .put = WRITER(X, set##P(value.getValue<Y>())), HAS(X, P), \
    .basicSet = WRITER(X, basicSet##P(value.getValue<Y>()))
// An element takes the child itself, but its builder takes a builder of the child. So put passes
// the sample on, while the drafters pass builderLike(value).
#define CHILD(X, P, at, Y) \
    Row{LINK(X, P, at, Y), CREATE_INTO(X, P), DRAFTERS(X, set##P, doSet##P, builderLike(value)), DRAFTED(X, P)}
// Used without builder members for TabbedPane.Tabs, whose `built` then stays null, so both builder
// tests pass it over.
#define MEMBERS(X, P, at, Y) \
    HEAD(X, P, at, {}, Y::create(model)), .put = WRITER(X, get##P##Mutable()->add(value.getValue<Y>())), HAS(X, P)
#define CHILDREN(X, P, at, Y) \
    Row{MEMBERS(X, P, at, Y), CREATE_INTO(X, P), DRAFTERS(X, add##P, doAdd##P, builderLike(value)), DO_CLEAR(X, P)}
// clang-format on

UiMessage warning() { return UiMessage().setMessage(u"careful").setType(MessageType::WARNING); }
// This sample and the next two live at namespace scope because the lambdas that use them capture
// nothing and can name only objects of static storage.
util::FileType const tables{u"*.csv", u"Tables"};
util::DocRef const manual{u"manual", u"forms"};
util::Range const stretch{2, 3};

// One row for each declared property, with its index, default and sample. Inherited properties are
// not repeated: forEachElement applies a Widget row to each concrete class that conforms to
// Widget. A new property needs a row here, or CoverEveryPropertyOfEveryClass fails. The table is
// built on the first call and then shared, so a check that needs another default changes its own
// copy.
std::vector<Row> const& rows() {
    static std::vector<Row> const all{
        VALUES(AbstractFileSelector, AllowedFileTypes, 22, tables),
        FLAG(AbstractFileSelector, AllowFolders, 23, false),
        FLAG(AbstractFileSelector, AllowMultiSelect, 24, false),
        TEXT(AbstractFileSelector, InitialDir, 25),
        VALUE(AbstractFileSelector, Width, 26, FieldWidth::WIDE, FieldWidth::NARROW),
        TEXT(Button, Text, 10),
        TEXT(Button, Description, 11),
        CHILD(Checkbox, Text, 20, PlainText),
        FLAG(Checkbox, Value, 21, false),
        CHILDREN(ComboBox, Items, 22, Item),
        Row{LINK(ComboBox, Selected, 23, Item), DRAFTERS(ComboBox, setSelected, doSetSelected, value.getValue<Item>())},
        CHILDREN(Container, Children, 10, Button),
        TEXT(ContentPanel, DijitModule, 11),
        TEXT(ContentPanel, Html, 12),
        VALUE(DecoratedMessage, Message, 1, UiMessage(), warning()),
        OPTIONAL(DecoratedMessage, Help, 2, manual),
        FLAG(DecoratedMessage, Sticky, 3, false),
        CHILD(Field, Description, 11, Text),
        OPTIONAL(Field, Message, 12, warning()),
        OPTIONAL(Field, InlineMessage, 13, warning()),
        FLAG(Field, Editing, 14, false),
        FLAG(Field, Busy, 15, false),
        FLAG(Field, ValidationEnabled, 16, false),
        FLAG(Field, ValidateOnCommit, 17, true),
        FLAG(Field, Modified, 18, false),
        VALUE(Field, AccessoryPosition, 19, AccessoryPosition::RIGHT, AccessoryPosition::BOTTOM),
        TEXT(FileSelector, Value, 27),
        CHILDREN(Form, Panels, 1, FormPanel),
        FLAG(Form, Busy, 2, false),
        CHILD(FormPanel, Name, 14, Text),
        VALUE(FormPanel, Icon, 15, Icon(), Icon().setIconBytes(u"AAEC")),
        FLAG(FormPanel, ShowHeader, 16, true),
        VALUE(FormPanel, HeaderLevel, 17, HeadingLevel::H4, HeadingLevel::H1),
        VALUE(Heading, Level, 12, HeadingLevel::H4, HeadingLevel::H2),
        CHILD(Item, Name, 1, PlainText),
        CHILD(Item, Description, 2, Text),
        TEXT(Item, Value, 3),
        FLAG(Item, Selectable, 4, true),
        TEXT(KeyValuePair, Key, 5),
        CHILD(Label, Text, 10, PlainText),
        VALUE(Label, Alignment, 11, Alignment::LEFT, Alignment::RIGHT),
        CHILD(LabeledField, Label, 20, PlainText),
        FLAG(LabeledField, ShowLabel, 21, true),
        VALUES(MultiFileSelector, Values, 27, u"a.csv"s),
        VALUES(MultiTextField, Values, 22, u""s),
        VALUE(MultiTextField, Width, 23, FieldWidth::WIDE, FieldWidth::NORMAL),
        VALUE(Panel, FieldLabelPosition, 11, LabelPosition::LEFT, LabelPosition::NONE),
        VALUE(Panel, FieldLabelAlignment, 12, Alignment::LEFT, Alignment(-7)),  // a number that no literal has
        FLAG(Panel, Indent, 13, false),
        TEXT(PlainText, Content, 1),
        VALUES(PlainText, Highlights, 2, stretch),
        OPTIONAL(ResultHolder, Passed, 1, false),
        OPTIONAL(ResultHolder, Message, 2, UiMessage()),
        VALUE(Spinner, Value, 22, 0.0, 2.5),
        OPTIONAL(Spinner, Min, 23, 0.0),
        FLAG(Spinner, IncludeMin, 24, true),
        OPTIONAL(Spinner, Max, 25, -1.0),
        FLAG(Spinner, IncludeMax, 26, true),
        VALUE(Spinner, StepSize, 27, 1.0, -0.5),
        OPTIONAL(Spinner, NumberFormat, 28, u""s),
        CHILDREN(Styled, OuterStyles, 1, KeyValuePair),
        CHILDREN(Styled, InnerStyles, 2, KeyValuePair),
        TEXT(Tab, Name, 11),
        Row{MEMBERS(TabbedPane, Tabs, Element::NO_INDEX, Tab)},
        VALUE(TabbedPane, TabPosition, 11, TabPosition::TOP, TabPosition::BOTTOM),
        OPTIONAL(TabbedPane, SelectedIndex, 12, 9u),
        FLAG(TabbedPane, Resizable, 13, true),
        FLAG(Text, Html, 3, false),
        VALUE(TextEditor, Syntax, 27, Syntax::TEXT, Syntax::CPP),
        FLAG(TextEditor, Resizable, 28, true),
        TEXT(TextField, Value, 22),
        OPTIONAL(TextField, SelectionStart, 23, 7u),
        OPTIONAL(TextField, SelectionEnd, 24, 0u),
        OPTIONAL(TextField, CaretIndex, 25, 4'000'000'000u),
        VALUE(TextField, Width, 26, FieldWidth::NORMAL, FieldWidth::WIDE),
        SPARSE(StringValue, 1, u""s),
        SPARSE(IntValue, 2, -5),
        SPARSE(DoubleValue, 3, 0.0),
        SPARSE(BooleanValue, 4, false),
        Row{LINK(Widget, Parent, 3, Panel)},
        FLAG(Widget, Enabled, 4, true),
        FLAG(Widget, Visible, 5, true),
        FLAG(Widget, Focused, 6, false),
        FLAG(Widget, Highlighted, 7, false),
        TEXT(Widget, WidgetTag, 8),
        CHILDREN(Widget, Metadata, 9, KeyValuePair),
    };
    return all;
}

// ---- The classes ----

struct ClassRow {
    meta::Class metaClass;
    void const* identity;
    // Null for an abstract class, which forEachElement takes as the sign to skip it.
    ModelElement (*create)(Model const&) = nullptr;
};

// The create call sits in an `if constexpr`, so it is not instantiated for an abstract X.
template <class X>
ClassRow classRow() {
    ClassRow row{X::metaClass(), X::Uuid()};
    if constexpr (!X::isAbstract) row.create = [](Model const& model) -> ModelElement { return X::create(model); };
    return row;
}

// The argument serves only to deduce the pack; the rows come in the order of the list.
template <class... X>
std::vector<ClassRow> classRows(ClassList<X...>) {
    return {classRow<X>()...};
}

// Multisets are needed here: with plain sets, a property listed twice in the table would go
// unnoticed. Qualified names keep properties of the same name apart, such as Button.Text and
// Label.Text. The identities are in a set instead, so two classes that shared one would bring the
// count below 32.
TEST(PropertyRows, CoverEveryPropertyOfEveryClass) {
    std::multiset<std::u16string> declared, listed;
    std::set<void const*> identities;
    for (ClassRow const& row : classRows(AllClasses())) {
        identities.insert(row.identity);
        for (meta::Property const& own : row.metaClass->getProperties()) declared.insert(own->getQualifiedName());
    }
    for (Row const& row : rows()) listed.insert(row.property()->getQualifiedName());

    EXPECT_EQ(identities.size(), 32u);
    EXPECT_EQ(declared.size(), 86u);
    EXPECT_EQ(listed, declared);
}

// ---- The checks, for each row ----

using State = std::map<std::string, Values>;

// Reads own and inherited properties through reflection alone, so it also serves as a second
// opinion on the named getters.
State stateOf(ModelElement const& element) {
    State state;
    for (meta::Property const& property : element->getMetaClass()->getAllProperties())
        state[nameOf(property)] = itemsOf(element->getPropertyValue(property));
    return state;
}

// The names of the properties whose items are no longer those in `before`. The element has to be
// of the class that `before` was taken from: a property unknown there makes at() throw.
Names differences(State const& before, ModelElement const& element) {
    Names names;
    for (auto const& [name, items] : stateOf(element))
        if (items != before.at(name)) names.insert(name);
    return names;
}

// Runs a check on one element and one property at a time. select fills the members below for each
// case, the check changes `element`, and the observer gathers the old values that the model
// reports for it. The helpers compare against `before`, so they hold only for the case selected
// last.
class EveryProperty : public ModelFixture {
protected:
    /// Runs `check` for each row on a new element of each concrete class that has the property, own or inherited.
    void forEachElement(std::function<void()> const& check) {
        for (ClassRow const& holder : classRows(AllClasses())) {
            for (Row const& each : rows()) {
                if (!holder.create || !holder.metaClass->conformsTo(each.owner)) continue;
                // Adds the class and property to the failure messages of this round, since the
                // checks themselves do not say which case they run on.
                SCOPED_TRACE(nameOf(holder.metaClass) + '.' + nameOf(each.property()));
                // A new element for each row keeps the changes of one check out of the next.
                select(each, holder.create(model));
                check();
            }
        }
    }

    // The order matters. The row is copied first, because its default may be replaced; the
    // snapshot comes after the sample is made; and the reports are cleared last, so that nothing
    // done while setting up counts as a change.
    void select(Row const& selected, ModelElement const& fresh) {
        row = selected;
        property = row.property();
        element = fresh;
        sample = row.sample(model);
        // FormPanel starts with Indent true, unlike the other panels. The row says initial {false}
        // and sample true; the exchange moves that true into `initial` and leaves false as the
        // sample, so the two still differ.
        if (FormPanel::cast(element) && row.name == u"Indent") row.initial = {std::exchange(sample, Value::of(false))};
        before = stateOf(element);
        oldValues.clear();
    }

    /// Where the property's changes are stored and reported: a derived view has its own only by way of `Children`.
    std::string storedIn() const { return property->isDerived() ? "Children" : nameOf(property); }

    /// The property holds `item`, by every way of reading it, and the element is otherwise as it was.
    void expectOnlyChange(ModelElement const& changed, Value const& item) const {
        // For most rows the two names are equal and the set has one entry. For TabbedPane.Tabs it
        // has two, Tabs and Children, because a tab added through the view is stored in Children.
        EXPECT_EQ(differences(before, changed), (Names{nameOf(property), storedIn()}));
        EXPECT_EQ(row.get(changed), Values{item});
        EXPECT_EQ(itemsOf(changed->getPropertyValue(property)), Values{item});
        EXPECT_TRUE(changed->hasPropertyValue(property));
        EXPECT_TRUE(!row.has || row.has(changed));
        // A composite property owns its value, so the child must also name the changed element as
        // its container.
        if (property->isComposite()) {
            EXPECT_EQ(item.getValue<ModelElement>()->container(), changed);
        }
    }

    // The old value has to be the default, so this fits only the first change after select. Taking
    // the map with exchange empties it, so a later check sees only later reports.
    void expectOneReport() { EXPECT_EQ(std::exchange(oldValues, {}), (State{{storedIn(), row.initial}})); }

    /// A builder makes a child of its own, of the sample's class; any other sample it takes as it is.
    void expectBuiltWithSample(Builder& builder) const {
        ModelElement const built = builder.create();
        Values const items = row.get(built);
        // Guards items[0] below. A failure leaves this helper only; the calling test goes on.
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].type, sample.type);
        // The child was made by the builder and is not the sample, so a composite is compared with
        // the child found in the element itself.
        expectOnlyChange(built, property->isComposite() ? items[0] : sample);
    }

    // Creates its element in the fixture's model, unlike builderLike, which is given no model.
    std::unique_ptr<Builder> newBuilder() const { return element->getMetaClass()->instantiateBuilder(model); }

    // A copy of the table's row, because select may replace its default.
    Row row;
    meta::Property property;
    ModelElement element;
    Value sample;
    State before;
    State oldValues;  ///< of the reported changes of `element`

    // Declared after `element` and `oldValues`, which its callback uses, so it is destroyed before
    // them.
    OnChange<std::function<void(ModelElement const&, meta::Property const&, Element::Storage const&)>> observer{
        model, [this](ModelElement const& changed, meta::Property const& which, Element::Storage const& old) {
            // Samples, sources and built elements live in the same model, and their changes must
            // not count as reports of `element`.
            if (changed == element) oldValues[nameOf(which)] = itemsOf(old.getOldValue(which));
        }};
};

TEST_F(EveryProperty, StartsAtItsDefault) {
    forEachElement([&] {
        EXPECT_EQ(row.get(element), row.initial);
        EXPECT_EQ(before.at(nameOf(property)), row.initial);
        // A builder on which nothing was set has to give the same defaults as create.
        EXPECT_EQ(row.get(newBuilder()->create()), row.initial);
        EXPECT_EQ(element->hasPropertyValue(property), !row.initial.empty());
        // The named has-member is false on a new element.
        EXPECT_FALSE(row.has && row.has(element));
        EXPECT_EQ(property->getIndex(), row.index);
        // A derived property has no index of its own to be found by, so the lookup is left out for
        // it.
        EXPECT_TRUE(property->isDerived() || element->getPropertyByIndex(row.index) == property);
    });
}

TEST_F(EveryProperty, IsChangedReportedAndUndoneThroughItsNamedMembers) {
    forEachElement([&] {
        // Whatever abandon ran must leave neither a difference nor, as checked further down, a
        // report.
        abandon([&] { row.put(element, sample); });
        EXPECT_EQ(differences(before, element), Names{});

        if (row.basicSet) {
            // Compared inside the abandoned change, while the value is still there. Only the
            // property itself is expected to differ; the container is not looked at.
            abandon([&] {
                row.basicSet(element, sample);
                EXPECT_EQ(differences(before, element), Names{nameOf(property)});
            });
        }
        if (row.createInto) {
            // createInto returns the child that it made, so that child is the expected item, not
            // the sample.
            abandon([&] { expectOnlyChange(element, Value::of(row.createInto(element, *builderLike(sample)))); });
        }
        EXPECT_EQ(differences(before, element), Names{});
        EXPECT_EQ(oldValues, State{});

        row.put(element, sample);
        expectOnlyChange(element, sample);
        expectOneReport();

        // Undoing the destruction must bring the element back with the value it had, and the same
        // handle must work again.
        abandon([&] { element->destroy(); });
        expectOnlyChange(element, sample);
    });
}

TEST_F(EveryProperty, IsWrittenAndResetByReflection) {
    forEachElement([&] {
        // Two donors of values: one gets the sample, the other keeps the default and so serves to
        // reset the property.
        ModelElement const source = newBuilder()->create(), untouched = newBuilder()->create();
        row.put(source, sample);
        auto const copyFrom = [&](ModelElement const& other) {
            element->setPropertyValue(property, other->getPropertyValue(property));
        };
        if (property->isDerived()) {
            // A derived view can be read but not assigned. The return ends only this case; the
            // next element is still checked.
            EXPECT_RAISES("CannotSetReadOnlyProperty(zorvgui.internal.form.model.TabbedPane.Tabs)", copyFrom(source));
            return;
        }

        // No property here has the type LinkParam. The check after the copy shows that the refused
        // value left no trace.
        EXPECT_RAISES("CannotCastIncompatibleTypes", element->setPropertyValue(property, Value::of(LinkParam())));
        // For a composite this moves the child: the sample sits in `source` before and must have
        // `element` as its container afterwards.
        copyFrom(source);
        expectOnlyChange(element, sample);
        expectOneReport();

        abandon([&] { copyFrom(untouched); });
        expectOnlyChange(element, sample);
        copyFrom(untouched);
        EXPECT_EQ(differences(before, element), Names{});
        // This time the sample is the old value, since the property went from the sample back to
        // its default.
        EXPECT_EQ(std::exchange(oldValues, {}), (State{{storedIn(), {sample}}}));

        // Set and reset within one transaction cancel out: the property ends where it began, so
        // the commit must report nothing.
        kz::zero::Transaction thereAndBack = model->beginTransaction();
        row.put(element, sample);
        copyFrom(untouched);
        thereAndBack.commit();
        EXPECT_EQ(oldValues, State{});
    });
}

TEST_F(EveryProperty, RefusesToChangeInAProxyOrADestroyedElement) {
    forEachElement([&] {
        // The proxy stands for an element by its id and has the same class, so the refusal comes
        // from its being a proxy.
        ModelElement const proxy = model->createProxy(element->getMetaClass(), element->getPersistentProxyId(true));
        EXPECT_RAISES("CannotModifyProxy", row.put(proxy, sample));
        element->destroy();
        EXPECT_RAISES("InvalidValue", row.put(element, sample));
        // A destroyed element can still be read and shows the state that it had.
        EXPECT_EQ(differences(before, element), Names{});
    });
}

TEST_F(EveryProperty, IsTakenByABuilderThroughReflection) {
    forEachElement([&] {
        // Rows without builder members, Widget.Parent and TabbedPane.Tabs, have nothing to check
        // here.
        if (!row.built) return;
        auto const builder = newBuilder();
        if (auto child = property->isComposite() ? builderLike(sample) : nullptr)
            builder->setOrAdd(property, child);
        else
            builder->setOrAdd(property, sample);
        EXPECT_TRUE(builder->isSet(row.index));
        expectBuiltWithSample(*builder);
    });
}

// Goes through the rows and not through forEachElement, because the named members are bound to one
// builder class, `built`. Inherited properties are therefore tried on that class alone.
TEST_F(EveryProperty, IsTakenByTheNamedMembersOfABuilder) {
    for (Row const& each : rows()) {
        if (!each.built) continue;
        SCOPED_TRACE(nameOf(each.owner) + '.' + nameOf(each.property()));
        select(each, each.built->instantiateBuilder(model)->create());

        for (auto const set : row.chained) {
            // A new builder for each way of setting, so that an earlier value cannot make a later
            // one pass.
            auto const builder = newBuilder();
            set(*builder, sample);
            expectBuiltWithSample(*builder);
            if (row.drafted) {
                Builder::Orchestrator const run(*builder);
                // Read before the element is created; the element must then hold that same value.
                // `run` stays alive across both steps.
                Values const drafted = row.drafted(*builder);
                EXPECT_EQ(drafted, row.get(builder->create()));
            }
            // Clearing removes the items but not the flag, so the builder still counts the
            // property as set while the created element shows the default.
            if (row.doClear) {
                row.doClear(*builder);
                EXPECT_TRUE(builder->isSet(row.index));
                EXPECT_EQ(differences(before, builder->create()), Names{});
            }
        }

        for (auto const doSet : row.unflagged) {
            auto const builder = newBuilder();
            doSet(*builder, sample);
            // The value is stored but not flagged, so the created element has to look untouched.
            EXPECT_EQ(differences(before, builder->create()), Names{});
            if (row.drafted && !property->isComposite()) {
                EXPECT_EQ(row.drafted(*builder), row.initial);
            }
            // Setting the flag by hand makes the same builder deliver the sample, which shows that
            // doSet had stored it all along.
            static_cast<BuilderImpl&>(*builder).markSet(row.index);
            expectBuiltWithSample(*builder);
        }
    }
}

}  // namespace
}  // namespace test
