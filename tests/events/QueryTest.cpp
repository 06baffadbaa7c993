/*
 * Checks the descriptors by which queries name the properties of model classes. Each property is
 * reached in two ways, by a static accessor of its class and by a field of the class's
 * Constrainables companion, and both must lead to the same metamodel property. Static assertions
 * fix the exact types at compile time, a table of names is compared with what the metamodel lists,
 * and the last tests check that descriptors belong to the class or companion through which they
 * were reached. No query is run.
 */
#include <set>

#include "support/ModelFixture.h"

namespace test {
namespace {

namespace query = kz::zero::query;
using Mode = query::SearchClassMatchMode;

// True for the exact type alone, including the const reference, so an accessor that returned its
// descriptor by value would fail. The flag tells whether the attribute is optional.
template <class Descriptor, class T, class X, bool Optional>
constexpr bool describesAttribute =
    std::is_same_v<Descriptor, query::ConstrainableWithAttachment<T, query::MetaclassAttachment<X>, Optional> const&>;

// The counterpart for properties whose values are model elements; T is the class of the element,
// and there is no flag for optional ones.
template <class Descriptor, class T, class X>
constexpr bool describesRelation =
    std::is_same_v<Descriptor, query::ConstrainableRelationWithAttachment<T, query::MetaclassAttachment<X>> const&>;

// An inherited accessor is checked as well as declared ones: metadata is declared by Widget but
// attached here to MultiFileSelector. The same name may also differ in kind, as text is a string
// attribute of Hyperlink but a relation to PlainText on Heading.
static_assert(describesAttribute<decltype(TextEditor::width()), FieldWidth, TextEditor, false>);
static_assert(describesAttribute<decltype(TextField::caretIndex()), unsigned, TextField, true>);
static_assert(describesAttribute<decltype(KeyValuePair::intValue()), int, KeyValuePair, true>);
static_assert(describesAttribute<decltype(Text::content()), std::u16string, Text, false>);
static_assert(describesAttribute<decltype(Hyperlink::text()), std::u16string, Hyperlink, false>);
static_assert(describesRelation<decltype(Heading::text()), PlainText, Heading>);
static_assert(describesRelation<decltype(RadioButtonGroup::selected()), Item, RadioButtonGroup>);
static_assert(describesRelation<decltype(Form::panels()), FormPanel, Form>);
static_assert(describesRelation<decltype(Tab::parent()), Container, Tab>);
static_assert(describesRelation<decltype(MultiFileSelector::metadata()), KeyValuePair, MultiFileSelector>);

/// One name, as an accessor of a class and as a field of its companion.
struct Named {
    // Both properties are kept beside the name, so that a mismatch can be traced to the accessor
    // or to the field.
    meta::Class owner;
    std::string name;
    meta::Property ofAccessor;
    meta::Property ofField;
};

// Shared by all the companions below. They refer to this very object, as the last test checks by
// its address, so it has to outlive them.
query::AbstractQuery anyQuery;

// A macro because the one name serves as a string, as a static function and as a data member. A
// missing accessor or field therefore stops the build. The companion is a temporary; just the
// property is taken from it.
#define NAMED(X, name)                                                         \
    {                                                                          \
        X::metaClass(), #name, X::name().getProperty(),                        \
            X::Constrainables({anyQuery, Mode::ExactClass}).name.getProperty() \
    }

/// Datatypes, lists of values and derived views cannot be constrained.
template <class... X>
std::multiset<std::u16string> queryablePropertiesOf(ClassList<X...>) {
    // A multiset, so that a property listed twice, or left out in favour of a repeated one, makes
    // the comparison fail.
    std::multiset<std::u16string> names;
    for (meta::Class const& owner : {X::metaClass()...}) {
        for (meta::Property const& property : owner->getProperties()) {
            bool const isAttribute = !meta::DataType::cast(property->getType()) && property->getUpper() == 1;
            // A property typed by a class counts unless it is derived, however many elements it
            // holds, so Form.Panels is in. Any other counts if it has an upper bound of 1 and its
            // type is not a DataType.
            if (meta::Class::cast(property->getType()) ? !property->isDerived() : isAttribute)
                names.insert(property->getQualifiedName());
        }
    }
    return names;
}

TEST(Queries, NameEveryQueryablePropertyByAnAccessorAndAField) {
    // clang-format off
    Named const all[] = {
        NAMED(AbstractFileSelector, allowFolders), NAMED(AbstractFileSelector, allowMultiSelect),
        NAMED(AbstractFileSelector, initialDir), NAMED(AbstractFileSelector, width),
        NAMED(Button, text), NAMED(Button, description),
        NAMED(Checkbox, text), NAMED(Checkbox, value),
        NAMED(ComboBox, items), NAMED(ComboBox, selected),
        NAMED(Container, children),
        NAMED(ContentPanel, dijitModule), NAMED(ContentPanel, html),
        NAMED(DecoratedMessage, sticky),
        NAMED(Field, description), NAMED(Field, editing), NAMED(Field, busy), NAMED(Field, validationEnabled),
        NAMED(Field, validateOnCommit), NAMED(Field, modified), NAMED(Field, accessoryPosition),
        NAMED(FileSelector, value),
        NAMED(Form, panels), NAMED(Form, busy),
        NAMED(FormPanel, name), NAMED(FormPanel, showHeader), NAMED(FormPanel, headerLevel),
        NAMED(Heading, level),
        NAMED(Item, name), NAMED(Item, description), NAMED(Item, value), NAMED(Item, selectable),
        NAMED(KeyValuePair, key),
        NAMED(Label, text), NAMED(Label, alignment),
        NAMED(LabeledField, label), NAMED(LabeledField, showLabel),
        NAMED(MultiTextField, width),
        NAMED(Panel, fieldLabelPosition), NAMED(Panel, fieldLabelAlignment), NAMED(Panel, indent),
        NAMED(PlainText, content),
        NAMED(ResultHolder, passed),
        NAMED(Spinner, value), NAMED(Spinner, min), NAMED(Spinner, includeMin), NAMED(Spinner, max),
        NAMED(Spinner, includeMax), NAMED(Spinner, stepSize), NAMED(Spinner, numberFormat),
        NAMED(Styled, outerStyles), NAMED(Styled, innerStyles),
        NAMED(Tab, name),
        NAMED(TabbedPane, tabPosition), NAMED(TabbedPane, selectedIndex), NAMED(TabbedPane, resizable),
        NAMED(Text, html),
        NAMED(TextEditor, syntax), NAMED(TextEditor, resizable),
        NAMED(TextField, value), NAMED(TextField, selectionStart), NAMED(TextField, selectionEnd),
        NAMED(TextField, caretIndex), NAMED(TextField, width),
        NAMED(TransportableValue, stringValue), NAMED(TransportableValue, intValue),
        NAMED(TransportableValue, doubleValue), NAMED(TransportableValue, booleanValue),
        NAMED(Widget, parent), NAMED(Widget, enabled), NAMED(Widget, visible), NAMED(Widget, focused),
        NAMED(Widget, highlighted), NAMED(Widget, widgetTag), NAMED(Widget, metadata),
    };
    // clang-format on

    std::multiset<std::u16string> listed;
    // Unpacks a copy of each row, which lets the name be changed below. The trace is built first
    // and so keeps the spelling of the accessor.
    for (auto [owner, name, ofAccessor, ofField] : all) {
        SCOPED_TRACE(nameOf(owner) + "::" + name);
        // Metamodel names begin with a capital: caretIndex is looked up as CaretIndex.
        name[0] = static_cast<char>(std::toupper(name[0]));
        EXPECT_EQ(ofAccessor, owner->findProperty(fl::i18n::utf8_to_ustring(name)));
        EXPECT_EQ(ofField, ofAccessor);
        listed.insert(ofAccessor->getQualifiedName());
    }
    // A fixed number also catches a property that disappears from the table and from the classes
    // together, which the comparison below would let pass.
    EXPECT_EQ(listed.size(), 75u);
    EXPECT_EQ(listed, queryablePropertiesOf(AllClasses()));
}

// Run for each model class. The companion must derive from that of the superclass, and must search
// for its own class when none is given.
template <class X>
void expectOwnDescriptors() {
    SCOPED_TRACE(nameOf(X::metaClass()));
    static_assert(std::derived_from<typename X::Constrainables, typename X::Superclass::Constrainables>);
    EXPECT_EQ(typename X::Constrainables({anyQuery, Mode::ExactClass}).getSearchClass(), X::metaClass());
    // Classes outside Styled have no such accessor, so the branch must be discarded at compile
    // time for them.
    if constexpr (kz::zero::isSubclass<X, Styled>) {
        // The attachment names the class through which the accessor was called, while the property
        // remains the one that Styled declares.
        EXPECT_EQ(X::outerStyles().getAttachment().metaClass(), X::metaClass());
        EXPECT_EQ(X::outerStyles().getProperty(), Styled::outerStyles().getProperty());
    }
}

TEST(Queries, GiveEachClassDescriptorsOfItsOwn) {
    // The lambda's template parameters unpack the list of classes, and the fold calls the check
    // once for each.
    []<class... X>(ClassList<X...>) { (expectOwnDescriptors<X>(), ...); }(AllClasses());
    // Two calls must return the same object, not equal ones, so that a reference to a descriptor
    // stays good after the call.
    EXPECT_EQ(&Field::enabled(), &Field::enabled());
}

TEST(Queries, AttachTheFieldsOfACompanionToIt) {
    // Names a search class wider than the companion's own, which must be kept as given and not
    // replaced by Spinner.
    Spinner::Constrainables const companion(anyQuery, Widget::metaClass(), Mode::IncludeSubclasses);
    EXPECT_EQ(&companion.getQuery(), &anyQuery);
    EXPECT_EQ(companion.getSearchClass(), Widget::metaClass());
    EXPECT_EQ(companion.getMatchMode(), Mode::IncludeSubclasses);
    EXPECT_EQ(companion.min.getAttachment().companion, &companion);
    // This field comes from a base of the companion, yet it must point to the same companion as
    // the field that Spinner adds.
    EXPECT_EQ(companion.outerStyles.getAttachment().companion, &companion);
}

}  // namespace
}  // namespace test
