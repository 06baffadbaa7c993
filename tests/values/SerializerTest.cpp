/*
 * Checks the serializers that the registry gives for enumerations, as text in three forms, and for
 * datatypes, field by field. The fixture's templates hold the round trips and take the expected
 * names or contents from each test; the later tests cover strict reading, the order in which
 * errors are found, and combining scalars into collections. Values are compared as `Value`, so a
 * right content under a wrong type fails too.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "values/ValuesFixture.h"

namespace test {
namespace {

using testing::ElementsAre;

class Serializers : public ValuesFixture {
protected:
    template <class E>
    static auto textForm(std::string const& key) {
        // The key chooses the form: "" and "PublicID" write a literal's name, "ID" its number.
        return meta::PropertySerializerRegistry::getInstance().getPropertySerializer(typeOf<E>(), key);
    }

    template <class X>
    static auto fieldsOf() {
        return meta::PropertySerializerRegistry::getInstance().getDatatypeSerializer(typeOf<X>());
    }

    /// Each enumerator is written and read back in all three forms.
    template <class E>
    static void expectRoundTrips(std::map<E, std::u16string> const& names) {
        meta::Type const type = typeOf<E>();
        // A literal that the caller's map leaves out shows up here, since the loop only visits the
        // names given.
        EXPECT_EQ(meta::Enum::cast(type)->getLiterals().size(), names.size());
        for (auto const& [enumerator, name] : names) {
            for (std::string const key : {"", "ID", "PublicID"}) {
                SCOPED_TRACE(nameOf(type) + ' ' + fl::i18n::ustring_to_utf8(name) + ' ' + key);
                // Builds a single digit, so it holds for enumerators from 0 to 9 only: 2 gives
                // "2".
                auto const text = key == "ID" ? std::u16string(1, u'0' + static_cast<int>(enumerator)) : name;
                Value const value = Value::of(enumerator);
                EXPECT_EQ(textForm<E>(key)->serializeValue(value), text);
                EXPECT_TRUE(textForm<E>(key)->parseValue(text, type) == value);
                // The result equals the plain enumerator's value, not one that wraps an
                // `optional<E>`.
                EXPECT_TRUE(textForm<E>(key)->parseOptionalValue(text, type) == value);
            }
        }
    }

    /// The fields of `whole`, in declaration order, are read one by one, and make an equal value when written.
    template <class X>
    static void expectRoundTrip(X const& whole, std::vector<Value> const& contents) {
        auto const serializer = fieldsOf<X>();
        auto const fields = meta::DataType::cast(typeOf<X>())->getProperties();
        // Asserted rather than expected, because the loop below indexes `contents` by the fields'
        // positions.
        ASSERT_EQ(fields.size(), contents.size());

        Value rebuilt = serializer->createDefaultValue();
        EXPECT_TRUE(rebuilt == Value::of(X()));
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_TRUE(serializer->getPropertyValue(Value::of(whole), fields[i]) == contents[i]) << nameOf(fields[i]);
            // The serializer hands back the changed value, so the result is carried from one field
            // to the next, beginning with the default value.
            rebuilt = serializer->setPropertyValue(rebuilt, fields[i], contents[i]);
        }
        EXPECT_TRUE(rebuilt == Value::of(whole));
        EXPECT_TRUE(serializer->createEmptyOptionalValue() == Value::of(optional<X>()));
    }

    template <class T>
    static void expectCombines(auto const& serializer, T const& low, T const& high) {
        meta::Type const type = typeOf<T>();
        // `low` must sort before `high`. The sequence keeps order and repetition, high, low, high;
        // the set gives low, high.
        std::vector const items{Value::of(high), Value::of(low), Value::of(high)};
        Value const sequence = serializer->combineAsUnmanagedSequenceValue(type, items);
        Value const set = serializer->combineAsUnmanagedSetValue(type, items);
        EXPECT_THAT(sequence.getValue<std::vector<T>>(), ElementsAre(high, low, high));
        EXPECT_THAT(set.getValue<std::set<T>>(), ElementsAre(low, high));
        EXPECT_TRUE(serializer->combineAsUnmanagedSetValue(type, {}) == Value::of(std::set<T>()));

        // One item of another type is enough to refuse the whole list, and the message names that
        // item's type.
        EXPECT_RAISES("CannotCastIncompatibleTypes(Integer)",
                      serializer->combineAsUnmanagedSequenceValue(type, {Value::of(low), Value::of(1)}));
        // The items agree with one another here; what is refused is the class asked for.
        EXPECT_RAISES(cannotCast("Item"), serializer->combineAsUnmanagedSetValue(Item::metaClass(), items));
    }
};

TEST_F(Serializers, EveryLiteralRoundTripsByNameByValueAndByPublicId) {
    expectRoundTrips<AccessoryPosition>({{AccessoryPosition::RIGHT, u"RIGHT"}, {AccessoryPosition::BOTTOM, u"BOTTOM"}});
    expectRoundTrips<Alignment>(
        {{Alignment::LEFT, u"LEFT"}, {Alignment::CENTER, u"CENTER"}, {Alignment::RIGHT, u"RIGHT"}});
    expectRoundTrips<Emphasis>({{Emphasis::LOW, u"LOW"}, {Emphasis::MEDIUM, u"MEDIUM"}, {Emphasis::HIGH, u"HIGH"}});
    expectRoundTrips<FieldWidth>({{FieldWidth::NARROWEST, u"NARROWEST"},
                                  {FieldWidth::NARROW, u"NARROW"},
                                  {FieldWidth::NORMAL, u"NORMAL"},
                                  {FieldWidth::WIDE, u"WIDE"}});
    expectRoundTrips<HeadingLevel>({{HeadingLevel::H1, u"H1"},
                                    {HeadingLevel::H2, u"H2"},
                                    {HeadingLevel::H3, u"H3"},
                                    {HeadingLevel::H4, u"H4"},
                                    {HeadingLevel::H5, u"H5"},
                                    {HeadingLevel::H6, u"H6"}});
    expectRoundTrips<LabelPosition>(
        {{LabelPosition::NONE, u"NONE"}, {LabelPosition::LEFT, u"LEFT"}, {LabelPosition::TOP, u"TOP"}});
    expectRoundTrips<MessageType>(
        {{MessageType::INFO, u"INFO"}, {MessageType::WARNING, u"WARNING"}, {MessageType::ERROR, u"ERROR"}});
    expectRoundTrips<Syntax>(
        {{Syntax::TEXT, u"TEXT"}, {Syntax::TARNEX, u"TARNEX"}, {Syntax::C, u"C"}, {Syntax::CPP, u"CPP"}});
    expectRoundTrips<TabPosition>({{TabPosition::TOP, u"TOP"},
                                   {TabPosition::LEFT, u"LEFT"},
                                   {TabPosition::BOTTOM, u"BOTTOM"},
                                   {TabPosition::RIGHT, u"RIGHT"}});
}

TEST_F(Serializers, AValueWithoutALiteralIsWrittenButNeverReadBack) {
    meta::Type const type = typeOf<Alignment>();
    for (std::string const key : {"", "ID", "PublicID"}) {
        SCOPED_TRACE(key);
        auto const form = textForm<Alignment>(key);
        // An enumerator with no literal has no name to write, so two forms give empty text, while
        // "ID" still gives the number.
        EXPECT_EQ(form->serializeValue(Value::of(Alignment{-7})), key == "ID" ? u"-7" : u"");

        // The default value is number 0, which `Alignment` has no literal for, so what was just
        // written fails to parse.
        std::u16string const zero = form->serializeValue(form->createDefaultValue(type));
        EXPECT_EQ(zero, key == "ID" ? u"0" : u"");
        EXPECT_THROW(form->parseValue(zero, type), boost::bad_lexical_cast);
        // Empty text doesn't stand for an empty optional: it is refused like any unknown name, and
        // the empty optional comes from its own call below.
        EXPECT_THROW(form->parseOptionalValue(u"", type), boost::bad_lexical_cast);
        EXPECT_TRUE(form->createEmptyOptionalValue(type) == Value::of(optional<Alignment>()));
    }
}

TEST_F(Serializers, EnumerationTextIsReadStrictly) {
    // What is read, or which of the two failures it is: text that is no number has a target type to name.
    auto const read = [](std::string const& key, std::u16string const& text) -> std::string {
        try {
            return std::to_string(
                textForm<LabelPosition>(key)->parseValue(text, typeOf<LabelPosition>()).getValue<int>());
        } catch (boost::bad_lexical_cast const& error) {
            // A `bad_lexical_cast` made without types reports `void` as its target; one from a
            // failed conversion to a number reports `int`.
            return error.target_type() == typeid(int) ? "no number" : "no literal";
        }
    };
    // Case, blanks and cut names all count. "2" is refused although it is the number of TOP, so
    // the name forms don't fall back on numbers.
    for (auto const* const text : {u"top", u" TOP", u"TOP ", u"TO", u"2"}) {
        EXPECT_EQ(read("", text), "no literal");
        EXPECT_EQ(read("PublicID", text), "no literal");
    }
    // 2147483648 is one more than the largest 32-bit `int`. The low byte of U+0132 is 0x32, the
    // digit "2", so cutting characters down to a byte would wrongly read a number.
    for (auto const* const text : {u" 2", u"2 ", u"2.0", u"0x2", u"+", u"", u"2147483648", u"TOP", u"\u0132"})
        EXPECT_EQ(read("ID", text), "no number") << fl::i18n::ustring_to_utf8(text);
    // These two do convert, the second being the smallest `int`, and fail only in the search for a
    // literal.
    EXPECT_EQ(read("ID", u"3"), "no literal");
    EXPECT_EQ(read("ID", u"-2147483648"), "no literal");
    // A sign and leading zeros are accepted, so several texts may read as the same literal.
    EXPECT_EQ(read("ID", u"+002"), "2");
    EXPECT_EQ(read("ID", u"-0"), "0");
}

TEST_F(Serializers, AnEnumerationSerializerRefusesOtherTypesOnceTheTextIsRead) {
    auto const form = textForm<Alignment>("");
    EXPECT_RAISES(cannotCast("Emphasis"), form->serializeValue(Value::of(Emphasis::LOW)));
    EXPECT_RAISES(cannotCast("Alignment"), form->serializeValue(Value::of(optional<Alignment>())));
    // "LEFT" is a name in `Alignment`, so reading succeeds and the type is refused after it. "LOW"
    // below belongs to `Emphasis` alone, so the text fails first, with the other kind of
    // exception.
    EXPECT_RAISES(cannotCast("Emphasis"), form->parseValue(u"LEFT", typeOf<Emphasis>()));
    EXPECT_RAISES(cannotCast("Emphasis"), form->createDefaultValue(typeOf<Emphasis>()));
    EXPECT_THROW(form->parseValue(u"LOW", typeOf<Emphasis>()), boost::bad_lexical_cast);
}

TEST_F(Serializers, EveryDatatypeRoundTripsFieldByField) {
    // The expected values follow the order in which the datatype declares its fields, not that of
    // the setters' names. All four differ, so two fields swapped would be noticed.
    expectRoundTrip(Icon().setSmallIconClass(u"a").setIconClass(u"b").setSmallIconBytes(u"c").setIconBytes(u"d"),
                    {Value::of(u"a"), Value::of(u"b"), Value::of(u"c"), Value::of(u"d")});
    expectRoundTrip(LinkParam().setParam(u"a").setValue(u"b"), {Value::of(u"a"), Value::of(u"b")});
    expectRoundTrip(UiMessage().setMessage(u"a").setHtml(true).setType(MessageType::ERROR),
                    {Value::of(u"a"), Value::of(true), Value::of(MessageType::ERROR)});
}

TEST_F(Serializers, ADatatypeSerializerTestsTheValueThenTheFieldThenTheContent) {
    auto const serializer = fieldsOf<Icon>();
    Value const icon = Value::of(Icon());
    Value const wrong = Value::of(true);
    meta::Property const& foreign = property(Slot::LinkParam_Value);

    // Value, field and content are all wrong here, and the value is reported. Each call below puts
    // one more of them right, so the next test in line answers.
    EXPECT_RAISES(cannotCast("LinkParam"), serializer->setPropertyValue(Value::of(LinkParam()), foreign, wrong));
    EXPECT_RAISES("NoSuchProperty(Value, zorvgui.internal.form.model.Icon)",
                  serializer->setPropertyValue(icon, foreign, wrong));
    // An empty property has no name, which leaves the first argument of the message blank.
    EXPECT_RAISES("NoSuchProperty(, zorvgui.internal.form.model.Icon)", serializer->getPropertyValue(icon, {}));
    EXPECT_RAISES("CannotCastIncompatibleTypes(Boolean)",
                  serializer->setPropertyValue(icon, property(Slot::Icon_IconClass), wrong));
}

TEST_F(Serializers, ScalarsCombineIntoSequencesAndSets) {
    // -1 has no literal and sorts below `Syntax::C`: combining goes by type and order alone.
    // Datatypes below combine the same way, the message without HTML sorting first.
    expectCombines(textForm<Syntax>("ID"), Syntax{-1}, Syntax::C);
    expectCombines(fieldsOf<UiMessage>(), UiMessage(), UiMessage().setHtml(true));
}

}  // namespace
}  // namespace test
