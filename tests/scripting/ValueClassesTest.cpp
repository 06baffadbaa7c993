/*
 * Checks how enumerations and datatypes cross between scripts and C++, both through script calls
 * and through the marshalers directly. Names and enumerators go in as arrays, become C++ values,
 * and come back as enumerators whose literals are compared. The refusal tests also check that a
 * rejected value changes no property and reaches no listener. All three suite names are aliases of
 * one fixture, so each test has the library loaded and a model of its own.
 */
#include <map>

#include "scripting/ScriptingTest.h"
#include "zorvapp_form_datamodel/platform/host/lq/Registrar.h"

namespace test {
namespace {

using Enumerations = Scripting;
using Datatypes = Scripting;
using Marshalers = Scripting;

kz::zero::lq::ValueMarshaler const& marshalerOf(std::string_view type) {
    return kz::zero::lq::EmptyParentPackage::Registrar::getTypeMarshaler(
        kz::zero::internal::registeredType(dotted(type)));
}

// Every literal is followed by a space, the last one too, which is why the expected lists end in a
// space.
std::string literals(Value const& enumerators) {
    std::string list;
    for (Value const& one : enumerators.split()) list += literal(one) + ' ';
    return list;
}

TEST_F(Enumerations, AnEnumeratorIsAnInt32ThatKnowsItsLiteral) {
    std::string members;
    for (auto const& member :
         omGetClass(script::enumerator(dotted("LabelPosition"), "TOP").array())->definition().enumMembers()) {
        // Joins name and number without a separator: LEFT with value 1 adds LEFT1.
        members += std::string(member.name) + std::to_string(Value(member.info->getValueArray()).as<int>());
    }
    EXPECT_EQ(members, "NONE0LEFT1TOP2");

    // A script's plain number is a double; 3.0 becomes the int32 enumerator BOTTOM.
    Value const bottom = script::construct(dotted("TabPosition"), 3.0);
    EXPECT_TRUE(ryIsA(bottom.array(), tesk::makeInternedName("int32")));
    EXPECT_EQ(bottom.call("getValue").as<int>(), 3);
    EXPECT_EQ(text(bottom.call("getPublicIdentifier")), "BOTTOM");
    // The method can be called, as literal() does, yet it is not listed as visible.
    EXPECT_FALSE(omGetClass(bottom.array())->getMethod("getLiteral").isVisible());

    // Construction accepts a number that no enumerator has; only the literal shows it, by being
    // empty.
    EXPECT_EQ(literal(script::construct(dotted("TabPosition"), 7)), "");
    // The class named in the call decides the literal, not the class of the argument. 3 is BOTTOM
    // as a TabPosition, but LabelPosition ends at 2 and answers NONE.
    EXPECT_EQ(text(script::call(dotted("LabelPosition"), "getLiteral", bottom)), "NONE");
    EXPECT_RAISES("InvalidValue", script::construct(dotted("TabPosition")));
    EXPECT_RAISES("InvalidValue", script::call(dotted("TabPosition"), "getValue"));
    EXPECT_RAISES("NoSuchProperty", script::enumerator(dotted("TabPosition"), "MIDDLE"));
}

TEST_F(Datatypes, EachFieldIsAPropertyOfItsOwn) {
    for (auto const& [type, fields] : std::map<std::string, std::vector<std::string>>{
             {"Icon", {"SmallIconClass", "IconClass", "SmallIconBytes", "IconBytes"}},
             {"LinkParam", {"Param", "Value"}}}) {
        Value value = script::construct(dotted(type));
        // All fields are set before any is read, each to its own name. If two fields shared
        // storage, the later one would overwrite the earlier and the second loop would find the
        // wrong name.
        for (auto const& field : fields) value.set(field, fl::i18n::utf8_to_ustring(field));
        for (auto const& field : fields) EXPECT_EQ(text(value.get(field)), field);
    }

    Value message = script::construct(dotted("UiMessage"));
    EXPECT_EQ(literal(message.get("Type")), "INFO");
    // The setter takes the enumerator's name as text and stores the enumerator.
    message.set("Type", u"ERROR");
    EXPECT_EQ(literal(message.get("Type")), "ERROR");
}

TEST_F(Datatypes, ComparisonsNeedTwoValuesOfTheClass) {
    Value const a = datatype(dotted("LinkParam"), "Value", u"a");
    Value const b = datatype(dotted("LinkParam"), "Value", u"b");
    // Yields eq, ne and lt in that order. For a before b this is false, true, true; with the sides
    // swapped only lt changes, to false.
    auto const compare = [](Value const& left, Value const& right) {
        return std::array{left.call("eq", right).as<bool>(), left.call("ne", right).as<bool>(),
                          left.call("lt", right).as<bool>()};
    };
    EXPECT_EQ(compare(a, a), (std::array{true, false, false}));
    EXPECT_EQ(compare(a, b), (std::array{false, true, true}));
    EXPECT_EQ(compare(b, a), (std::array{false, true, false}));

    EXPECT_RAISES("CannotCastIncompatibleTypes(zorvgui.internal.form.model.LinkParam)", a.call("eq", Value()));
    EXPECT_RAISES("CannotCastIncompatibleTypes", a.call("lt", script::construct(dotted("Icon"))));
    // An empty value is refused differently by position: on the right it fails the cast to the
    // class, on the left there is no object to call.
    EXPECT_RAISES("InvalidHandle", script::call(dotted("LinkParam"), "eq", Value(), a));
}

TEST_F(Marshalers, AnEnumerationConvertsNamesAndRefusesWhatItCannotRead) {
    auto const& marshaler = marshalerOf("TabPosition");
    Value const names = cell({u"RIGHT", u"TOP", u"RIGHT"});
    EXPECT_EQ(marshaler.arrayToValue(Value(u"RIGHT").array()).getValue<int>(), 4);
    // A sequence keeps order and duplicates. The set made from the same three names holds RIGHT
    // once, and puts TOP first although RIGHT led the input.
    EXPECT_EQ(literals(marshaler.toRyArray(marshaler.toUnmanagedSequenceValue(names.array()))), "RIGHT TOP RIGHT ");
    EXPECT_EQ(literals(marshaler.toRyArray(marshaler.toUnmanagedSetValue(names.array()))), "TOP RIGHT ");
    EXPECT_TRUE(marshaler.isCorrectType(names.array()));
    // A bare number is no enumerator to the marshaler, although construct would take it.
    EXPECT_FALSE(marshaler.isCorrectType(Value(4).array()));

    std::string const refusal = "CannotCastIncompatibleTypes(" + dotted("TabPosition") + ')';
    // The three names that were fine as a sequence are refused where a single value is wanted.
    EXPECT_RAISES(refusal, marshaler.arrayToValue(names.array()));
    // In the third case one empty member beside a valid name is enough to refuse the whole list.
    for (Value const& wrong : {Value(4), Value(u"MIDDLE"), cell({u"TOP", Value()}), make("Button")}) {
        EXPECT_RAISES(refusal, marshaler.arrayToValue(wrong.array()));
        EXPECT_RAISES(refusal, marshaler.toValueVector(wrong.array()));
    }
    // On the way out, the message names the type of the value handed in, not the enumeration.
    EXPECT_RAISES("CannotCastIncompatibleTypes(Boolean)", marshaler.valueToArray(kz::zero::Value::of(true)));
}

TEST_F(Marshalers, ARowThatNamesAnEnumerationButHoldsNoEnumeratorIsRefused) {
    // Only a row of enumerators holds values; a row of objects may name any class.
    auto const named = [&](std::string_view enumeration) {
        // The array claims the enumeration as its class, but its one element is a Panel object, so
        // a check of the class name alone would let it through.
        return Value(ryArray(ryArray::Objects{tesk::makeInternedName(dotted(enumeration)),
                                              {omGetArrayElement(make("Panel").array(), 0)}}));
    };
    auto const refusal = [](std::string_view enumeration) {
        return "CannotCastIncompatibleTypes(" + dotted(enumeration) + ')';
    };
    Value label = make("Label");
    // A valid value set beforehand, so that the check after the loop can tell a refused setter
    // from one that cleared or replaced the property.
    label.set("Alignment", u"RIGHT");
    Value const emphasize = make("Label").get("emphasize");
    bool heard = false;
    emphasize.call("connect", script::listener([&](Value const&, std::vector<Value> const&) { heard = true; }));

    struct Case {
        char const* route;
        std::function<void()> action;
        std::string expected;
    };
    // Each route into C++ must refuse by itself. The event case passes a proper ResultHolder, so
    // only its first argument can be at fault.
    for (Case const& attempt : {
             Case{"a setter", [&] { label.set("Alignment", named("Alignment")); }, refusal("Alignment")},
             {"the marshaler", [&] { marshalerOf("Alignment").fromRyArray(named("Alignment").array()); },
              refusal("Alignment")},
             {"the marshaler of a list",
              [&] { marshalerOf("TabPosition").toValueVector(named("TabPosition").array()); }, refusal("TabPosition")},
             {"an event's argument", [&] { emphasize.call("raise", named("Emphasis"), make("ResultHolder")); },
              refusal("Emphasis")},
         }) {
        EXPECT_RAISES(attempt.expected, attempt.action()) << attempt.route;
    }
    EXPECT_EQ(literal(label.get("Alignment")), "RIGHT");
    EXPECT_FALSE(heard);
}

TEST_F(Marshalers, TheEmptyArrayIsTheAbsentValueOfEveryType) {
    // The span below only views this vector, so it needs a name to outlive the loop.
    auto const classes = formClasses();
    // Skips the 32 element classes, which are registered first and match the rows of classRows. Of
    // 44 classes, the remaining 12 are the enumerations and datatypes.
    for (auto const* type : std::span(classes).subspan(32)) {
        auto const& marshaler = marshalerOf(type->info().getName());
        kz::zero::Value const absent = marshaler.arrayToValue({});
        Value const array = marshaler.valueToArray(absent);
        EXPECT_EQ(absent.kind, kz::zero::ValueFlags::Optional);
        EXPECT_TRUE(array.empty());
        // Even without an element the array still carries its class, so an absent value keeps its
        // type on the way back to a script.
        EXPECT_EQ(array.className(), type->info().getDescription());
        // Only an empty array means absent; an object of an unrelated class is still refused.
        EXPECT_RAISES("CannotCastIncompatibleTypes", marshaler.arrayToValue(model.array()));
    }
}

}  // namespace
}  // namespace test
