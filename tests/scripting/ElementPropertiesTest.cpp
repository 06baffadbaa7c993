/*
 * Holds the form classes, as scripts see them, against the tables `classRows` and `propertyRows`,
 * then tries single rules of conversion, refusal and lifetime by hand. One table test compares the
 * declarations; the other writes a new value into each property that is not a collection and reads
 * it back. `another` supplies that value, `equal` compares the scripting values, and `reflect`
 * asks the model element itself, so that the scripting side is not its own witness. Later tests
 * often follow a refused write with a read, which shows that the earlier value stayed.
 */
#include <cmath>

#include "scripting/ScriptingTest.h"
#include "scripting/Vocabulary.h"

namespace test {
namespace {

std::string fullName(std::string_view type) {
    return type.starts_with('.') ? dotted(type.substr(1)) : std::string(type);
}

void append(std::string& list, std::string_view word) { list.append(list.empty() ? "" : " ").append(word); }

kz::zero::Value reflect(Value const& object, std::string_view property) {
    auto const element = object.as<ModelElement>();
    return element->getPropertyValue(element->getMetaClass()->findProperty(fl::i18n::utf8_to_ustring(property)));
}

class ElementProperties : public Scripting {
protected:
    /// A value of the declared type that differs from `current`, and from what any other row is given.
    Value another(std::string const& type, Value const& current) {
        if (type == flag) return !current.as<bool>();
        // Unlike a flag, this does not look at `current`: false counts as a change only where the
        // field did not hold false before.
        if (type == "logical") return false;
        if (type == someText) return std::u16string(++m_serial, u'x');
        if (type.starts_with("double")) return ++m_serial + 0.5;
        if (type == "int32") return -++m_serial;
        // Above the largest int32: a serial of 1 gives 2147483649, which a way through a signed
        // type would not carry.
        if (type == "uint32") return ++m_serial + 0x8000'0000u;

        auto const& declared = tesk::COSClass::named(tesk::makeInternedName(type));
        if (declared.info().isHandle()) return makeSome(declared.info().getName());
        // What is left is a datatype or an enumeration. A datatype differs by its first property,
        // which has to exist and take a text, since the nested call makes one.
        if (!declared.info().isEnumeration()) {
            return datatype(type, declared.definition().properties().front().name, another(std::string(someText), {}));
        }
        auto const& members = declared.definition().enumMembers();
        // The comparison serves as an index: if `current` is the first member it yields 1, the
        // second member, otherwise 0, the first. The enumeration needs at least two members.
        return script::enumerator(type, members[members[0].name == literal(current)].name);
    }

    static bool equal(Value const& a, Value const& b) {
        if (a.className() != b.className() || a.size() != b.size()) return false;
        if (a.className() == "char") return text(a) == text(b);
        // An array without an object at index 0 is compared as a number, and a double holds int32
        // and uint32 values exactly. Objects of handle classes are compared by identity, the
        // others by their own `eq`.
        if (!omGetArrayElement(a.array(), 0)) return a.as<double>() == b.as<double>();
        return omGetClass(a.array())->info().isHandle() ? sameObject(a, b) : a.call("eq", b).as<bool>();
    }

private:
    // Grows with each value that uses it, so two rows of one numeric type get different values.
    // GoogleTest makes a new fixture for each test, which starts it at 0 again.
    int m_serial = 0;
};

TEST_F(ElementProperties, EveryClassDeclaresItsVocabularyInOrder) {
    auto const classes = formClasses();
    ASSERT_EQ(classes.size(), 44u);
    // Moves on once for each row, so `classRows` has to list the classes in the order of
    // `formClasses`. The ASSERT on the name ends the test at the first row out of step, as later
    // comparisons would concern two different classes.
    auto type = classes.begin();
    for (ClassRow const& row : classRows) {
        SCOPED_TRACE(row.name);
        auto const& info = (*type)->info();
        auto const& definition = (*type++)->definition();
        ASSERT_EQ(info.getDescription(), dotted(row.name));
        EXPECT_EQ(definition.superclass()->getInternedName().view(), fullName(row.superclass));
        // A class that can be made lists its constructor, named like the class, as its first
        // method; a list that begins otherwise marks an abstract class.
        EXPECT_EQ(info.isAbstract(), !row.methods.starts_with(row.name));

        std::string methods;
        for (auto const& method : definition.methods()) append(methods, method.name);
        EXPECT_EQ(methods, row.methods);

        std::string expected, properties, events;
        for (PropertyRow const& own : propertyRows) {
            if (own.owner != row.name) continue;
            append(expected, std::string(own.name) + ':' + fullName(own.type) + (isCollection(own) ? "!" : ""));
        }
        for (auto const& [name, declared, property] : definition.properties()) {
            // Events are declared as properties too. Only read-only ones are set apart, so a
            // writable one would turn up among the properties.
            if (declared.name().view() == "kz.zero.Event" && property->isReadOnly()) {
                append(events, name);
            } else {
                append(properties,
                       std::string(name) + ':' + declared.name().str() + (property->isReadOnly() ? "!" : ""));
            }
        }
        EXPECT_EQ(properties, expected);
        EXPECT_EQ(events, row.events);
    }
}

TEST_F(ElementProperties, EveryPropertyReadsAndWritesItsOwnFieldOfTheModel) {
    for (PropertyRow const& row : propertyRows) {
        SCOPED_TRACE(std::string(row.owner) + '.' + std::string(row.name));
        Value object = makeSome(row.owner);
        if (isCollection(row)) {
            Value const collection = object.get(row.name);
            EXPECT_EQ(omGetBoundObject(collection.array(), tesk::makeInternedName(row.type)),
                      reflect(object, row.name).viewedCollection());
            EXPECT_RAISES("CannotSetReadOnlyProperty", object.set(row.name, Value()));
            continue;
        }
        // Taken before the write, for the last check: a getter and a setter that share a wrong
        // field would agree with each other, but leave the right one as it was.
        auto const before = reflect(object, row.name);
        Value const value = another(fullName(row.type), object.get(row.name));
        object.set(row.name, value);
        EXPECT_TRUE(equal(object.get(row.name), value));
        EXPECT_FALSE(reflect(object, row.name) == before);
    }
}

TEST_F(ElementProperties, AnAbsentValueIsAnEmptyArrayOfTheDeclaredClass) {
    struct Case {
        char const* owner;
        char const* property;
        // Set first, so that the empty read follows from the clearing. It also names the class
        // that the empty array must keep: 0u asks for that of an unsigned number.
        Value present;
    };
    for (auto const& [owner, property, present] :
         {Case{"TabbedPane", "SelectedIndex", 0u},
          {"KeyValuePair", "IntValue", 0},
          {"Spinner", "Min", 0.0},
          {"ResultHolder", "Passed", false},
          {"TextField", "Message", script::construct(dotted("UiMessage"))},
          {"DecoratedMessage", "Help", script::construct("zorvapp.internal.util.DocRef")},
          {"Label", "Text", make("PlainText")}}) {
        SCOPED_TRACE(property);
        Value object = make(owner);
        object.set(property, present);
        EXPECT_EQ(object.get(property).size(), 1u);
        object.set(property, Value());
        EXPECT_TRUE(object.get(property).empty());
        EXPECT_EQ(object.get(property).className(), present.className());
    }
}

TEST_F(ElementProperties, AnOptionalTextCannotBeUnset) {
    Value pair = make("KeyValuePair");
    EXPECT_EQ(pair.get("StringValue").className(), "char");
    EXPECT_FALSE(reflect(pair, "StringValue").data());
    // Until now the model holds no data for the text. An empty value stores u"" rather than taking
    // the text away, so a script cannot get back to the first state.
    pair.set("StringValue", Value());
    EXPECT_EQ(reflect(pair, "StringValue").getValue<std::u16string>(), u"");
}

TEST_F(ElementProperties, ValuesCrossWithoutLoss) {
    Value spinner = make("Spinner");
    std::u16string const withNull(u"a\0b", 3);
    spinner.set("WidgetTag", withNull);
    EXPECT_EQ(spinner.get("WidgetTag").as<std::u16string>(), withNull);
    spinner.set("Value", std::nan(""));
    EXPECT_TRUE(std::isnan(spinner.get("Value").as<double>()));

    Value field = make("TextField");
    // Of several values the first is taken. The 3 read at the end shows this, and also that the
    // refused -1 changed nothing.
    field.set("CaretIndex", ryCreateNumericMatrix<double>({3, 4, 5}));
    EXPECT_RAISES("CannotCastIncompatibleTypes(uint32)", field.set("CaretIndex", -1));
    EXPECT_EQ(field.get("CaretIndex").as<int>(), 3);
}

TEST_F(ElementProperties, ASetterItselfRefusesAnArrayThatWasNotConverted) {
    Value const field = make("TextField");
    auto const self = omGetArrayElement(field.array(), 0);
    for (char const* const name : {"CaretIndex", "Width", "Message", "Parent", "Value"}) {
        // The property's own setter is called on the object, past `Value::set` and what that
        // converts. A logical array fits none of the five properties.
        auto const& property = *self->getClass().getProperty(name).info;
        EXPECT_RAISES("CannotCastIncompatibleTypes", property.set(*self, tesk::COSValue::lending(Value(true).array())));
    }
}

TEST_F(ElementProperties, AnEnumerationTakesTheNamesOfItsLiterals) {
    Value field = make("TextField");
    field.set("Width", u"NARROW");
    EXPECT_EQ(literal(field.get("Width")), "NARROW");
    field.set("Width", cell({u"WIDE", u"NORMAL"}));
    for (Value const& wrong : {Value(u"wide"), Value(2), script::enumerator(dotted("Alignment"), "LEFT")}) {
        EXPECT_RAISES("CannotCastIncompatibleTypes(zorvgui.internal.form.model.FieldWidth)", field.set("Width", wrong));
    }
    EXPECT_EQ(literal(field.get("Width")), "WIDE");
    // An empty value does not leave an enumeration empty, as it does an optional property, but
    // puts it back to 0.
    field.set("Width", Value());
    EXPECT_EQ(field.get("Width").as<int>(), 0);
}

TEST_F(ElementProperties, ADatatypeReadIsACopy) {
    Value decorated = make("DecoratedMessage");
    Value message = decorated.get("Message");
    message.set("Html", true);
    EXPECT_FALSE(decorated.get("Message").get("Html").as<bool>());
    decorated.set("Message", message);
    // Comes after the message was stored, so the true read at the end shows that the setter copied
    // it too.
    message.set("Html", false);
    EXPECT_RAISES("CannotCastIncompatibleTypes", decorated.set("Message", Value()));
    EXPECT_TRUE(decorated.get("Message").get("Html").as<bool>());
}

TEST_F(ElementProperties, AnElementReadsAsItsOwnClassAndOnlyALiveOneOfTheRightClassIsAssigned) {
    Value button = make("Button");
    button.set("Parent", make("FormPanel"));
    EXPECT_RAISES("CannotCastIncompatibleTypes(zorvgui.internal.form.model.Container)",
                  button.set("Parent", make("Label")));
    EXPECT_RAISES("InvalidHandle", button.set("Parent", destroyed("Panel")));
    EXPECT_EQ(button.get("Parent").className(), dotted("FormPanel"));
}

TEST_F(ElementProperties, ADestroyedElementCanBeReadAndNotChanged) {
    Value button = make("Button", record({{"Text", u"Save"}}));
    // Fetched while the element lives, like `fire` below: afterwards the event reads as empty, and
    // only one already held can show that raising it is refused.
    Value const metadata = button.get("Metadata");
    Value const fire = button.get("fire");
    model = Value();  // the last reference: every element goes with it

    EXPECT_EQ(text(button.get("Text")), "Save");
    EXPECT_EQ(metadata.call("size").as<int>(), 0);
    EXPECT_TRUE(button.get("fire").empty());
    EXPECT_RAISES("InvalidHandle", button.set("Text", u"Save"));
    EXPECT_RAISES("InvalidHandle", button.call("createIntoMetadata"));
    EXPECT_RAISES("InvalidHandle", metadata.call("clear"));
    EXPECT_RAISES("InvalidHandle", fire.call("raise", Value()));
}

TEST_F(ElementProperties, TheRefusalsOfTheModelPassThrough) {
    auto const target = make("TabbedPane").as<ModelElement>();
    Value proxy = target->getModel()->createProxy(target->getMetaClass(), target->getPersistentProxyId(true));
    EXPECT_RAISES("CannotModifyProxy", proxy.set("Enabled", false));
    EXPECT_RAISES("CannotModifyProxy", proxy.get("Children"));
    EXPECT_RAISES("CannotModifyProxy", proxy.call("createIntoMetadata"));
    EXPECT_EQ(proxy.get("Tabs").className(), "kz.zero.Set");

    Value const button = make("Button");
    button.call("createIntoMetadata", record({{"Key", u"taken"}}));
    // The second entry is made without a key, so that the refusal comes from the write and not
    // from the creation.
    EXPECT_RAISES("UniquenessConstraint", button.call("createIntoMetadata").set("Key", u"taken"));
}

TEST_F(ElementProperties, EachScriptingObjectHoldsOneReference) {
    auto const element = make("MultiTextField").as<ModelElement>();
    auto const unbound = element->referenceCount();
    {
        std::vector<Value> held;
        for (int round = 0; round < 2; ++round) {
            Value const object = element;
            held.insert(held.end(), {object, object.get("Children"), object.get("Values"), object.get("commit")});
            // Four objects, the element, two collections and an event, add one reference each. The
            // second round brings the list to eight values but the count stays at four more, since
            // it gets the same objects again.
            EXPECT_EQ(element->referenceCount(), unbound + 4);
        }
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(sameObject(held[i], held[i + 4]));
    }
    EXPECT_EQ(element->referenceCount(), unbound);
}

TEST_F(ElementProperties, StaticMetaClassIsThatOfTheClassAsked) {
    Value const metaClass = script::call(dotted("Widget"), "StaticMetaClass");
    EXPECT_EQ(metaClass.className(), "kz.zero.meta.Class");
    EXPECT_EQ(metaClass.as<kz::zero::meta::Class>()->getDottedName(), dotted("Widget"));
    EXPECT_TRUE(sameObject(make("Tab").call("StaticMetaClass"), script::call(dotted("Tab"), "StaticMetaClass")));
    EXPECT_RAISES("NoSuchMethod", make("Spinner").call("getValue"));
}

}  // namespace
}  // namespace test
