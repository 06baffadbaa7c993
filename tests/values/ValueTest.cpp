/*
 * Runs a typed, copyable value container through its life: payloads are wrapped with Value::of or
 * built for a model property, then read back, compared, hashed, split and refused. A read depends
 * on three things held together, the type, the kind (single, optional, sequence) and the payload,
 * and the cases vary one of them at a time. Refusals are checked by the text of the raised error,
 * which comes from raisedBy or the cannotCast helper of the fixture. The last tests leave the
 * container and check the ordering of the data types it carries and the reading of UUID text.
 */
#include <cmath>

#include "values/ValuesFixture.h"
#include "zorvapp_form_datamodel/platform/framework/ReflectiveDataType.h"

namespace test {
namespace {

using kz::zero::ReflectiveDataType;
using testing::ElementsAre;
using zorvapp::internal::util::DocRef;
using zorvapp::internal::util::FileType;
using zorvapp::internal::util::Range;

class Values : public ValuesFixture {
protected:
    /// Which of some telling C++ types the value passes for.
    static std::string readableAs(Value const& value) {
        std::string names;
        // The second argument serves only to deduce T; its value is ignored. Names are joined by
        // one space in the order of the calls below, so the expected strings in the table must
        // keep that order.
        auto const attempt = [&]<class T>(std::string const& name, T const&) {
            if (raisedBy([&] { value.checkCompatible<T>(); }) == "nothing") names += (names.empty() ? "" : " ") + name;
        };
        attempt("bool", false);
        attempt("bool?", optional<bool>());
        attempt("int", 0);
        attempt("int?", optional<int>());
        attempt("unsigned", 0U);
        attempt("unsigned?", optional<unsigned>());
        attempt("Alignment", Alignment());
        attempt("Alignment?", optional<Alignment>());
        attempt("Alignment[]", std::vector<Alignment>());
        attempt("Alignment{}", std::set<Alignment>());
        attempt("Icon", Icon());
        attempt("ModelElement", ModelElement());
        attempt("Widget", Widget());
        attempt("Container", Container());
        return names;
    }

    /// Two different payloads survive reading, copying, moving and assigning, and tell each other apart.
    template <class T>
    static void expectValueSemantics(T const& one, T const& other) {
        SCOPED_TRACE(typeid(T).name());
        // The original lives on the heap so that it can be destroyed before the copy is read. A
        // copy that merely pointed into the original would then dangle.
        auto original = std::make_unique<Value>(Value::of(one));
        Value copy = *original;
        EXPECT_TRUE(copy == *original);
        EXPECT_EQ(copy.hash(), original->hash());
        original.reset();
        EXPECT_TRUE(copy.getValue<T>() == one);

        Value target = Value::of(other);
        EXPECT_FALSE(target == copy);
        // Unequal values may share a hash in general, so a pair passed here must be one whose
        // hashes are known to differ.
        EXPECT_NE(target.hash(), copy.hash());
        // The target already owns a payload of the same type, so the move has to replace it and
        // not just fill an empty value.
        target = std::move(copy);
        EXPECT_TRUE(target.getValue<T>() == one);
    }
};

TEST_F(Values, EveryKindOfPayloadIsReadCopiedComparedAndHashed) {
    // Forty code units exceed the in-place buffer of the common standard libraries, so the text
    // owns heap memory and a shallow copy of it would show.
    std::u16string const longText(40, u'x');
    expectValueSemantics(true, false);
    expectValueSemantics(-1, 1);
    expectValueSemantics(4000000000U, 1U);
    expectValueSemantics(0.5, 0.25);
    expectValueSemantics(longText, std::u16string());
    expectValueSemantics(Alignment{-7}, Alignment::LEFT);
    expectValueSemantics(Icon().setIconBytes(longText), Icon());
    // The pair differs in its second field only, so equality and hash must both reach that field.
    expectValueSemantics(FileType{u"*.csv", u"Table"}, FileType{u"*.csv", u"Text"});
    // The same two numbers swapped: a hash that ignored the order of the fields would give both
    // ranges the same result.
    expectValueSemantics(Range{1, 2}, Range{2, 1});
    expectValueSemantics(optional<DocRef>(DocRef{u"guide", u"top"}), optional<DocRef>());
    // Two buttons made alike are still different values, because an element is compared by
    // identity and hashed by its UUID.
    expectValueSemantics(make<Button>(), make<Button>());
    expectValueSemantics(std::vector{Syntax::C, Syntax::CPP}, std::vector{Syntax::CPP, Syntax::C});
    expectValueSemantics(std::set{LinkParam().setParam(longText)}, std::set<LinkParam>());

    EXPECT_FALSE(Value::of(Alignment::LEFT) == Value::of(Emphasis::LOW));
    // Doubles compare as in C++: NaN differs even from itself, and the two zeros are equal. Equal
    // values need equal hashes, so the hash of -0.0 has to be that of 0.0.
    EXPECT_FALSE(Value::of(std::nan("")) == Value::of(std::nan("")));
    EXPECT_TRUE(Value::of(0.0) == Value::of(-0.0));
}

TEST_F(Values, KindAndTypeDecideWhatAValuePassesFor) {
    Value managedList = Value::of(std::vector{Alignment::LEFT});
    managedList.managed = true;
    // The elements are buttons, which singly would pass for Widget; as a sequence they pass for
    // none of the types tried.
    Value elementList(ValueMeta(Button::metaClass(), ValueFlags::Sequence));
    elementList.setUnmanaged();

    // The kind counts as much as the type. A plain bool also passes for an optional one, but an
    // optional bool does not pass for a plain one. An enumerator passes for int and unsigned, yet
    // not for their optionals or for another enumeration. Elements differ: an optional Panel still
    // passes for its class's bases, since an empty handle can stand for absence.
    std::pair<Value, std::string> const cases[] = {
        {Value::of(true), "bool bool?"},
        {Value::of(optional<bool>()), "bool?"},
        {Value::of(1), "int int?"},
        {Value::of(1U), "unsigned unsigned?"},
        {Value::of(Alignment::LEFT), "int unsigned Alignment Alignment?"},
        {Value::of(Emphasis::LOW), "int unsigned"},
        {Value::of(optional<Alignment>()), "Alignment?"},
        {Value::of(std::vector{Alignment::LEFT}), "Alignment[]"},
        {Value::of(std::set{Alignment::LEFT}), "Alignment{}"},
        {Value::of(std::vector{Emphasis::LOW}), ""},
        {managedList, ""},
        {Value::of(Icon()), "Icon"},
        {Value::of(make<Button>()), "ModelElement Widget"},
        {Value(ValueMeta(Panel::metaClass(), ValueFlags::Optional)), "ModelElement Widget Container"},
        {elementList, ""},
        {Value(), ""},
        {Value(meta::Type(), 1), ""},
    };
    // The pointer difference is the row's index from zero, so "case 10" means managedList.
    for (auto const& row : cases) EXPECT_EQ(readableAs(row.first), row.second) << "case " << &row - cases;
}

TEST_F(Values, ARefusalNamesTheOfferedType) {
    EXPECT_RAISES(cannotCast("Emphasis"), Value::of(Emphasis::LOW).getValue<Alignment>());
    EXPECT_RAISES(cannotCast("Button"), Value::of(make<Button>()).getValue<Container>());
    // The name reported is that of the property's type, Boolean, and not Real, the type of the
    // number passed in.
    EXPECT_RAISES("CannotCastIncompatibleTypes(Boolean)",
                  Value::createPrimitiveValue(property(Slot::Widget_Enabled), 1.0));
    // A default value has no type, hence the empty parentheses.
    EXPECT_RAISES("CannotCastIncompatibleTypes()", Value().getValue<Icon>());
    EXPECT_RAISES("CannotCastIncompatibleTypes()", Value().getValue<Widget>());
    EXPECT_RAISES("CannotCastIncompatibleTypes()", Value().getValue<std::set<Icon>>());
}

TEST_F(Values, APayloadThatBeliesItsTypeIsRefusedNotRead) {
    // The declared type matches the request here, so a check of the type alone would let a double
    // be read as a string. The payload must be checked too.
    EXPECT_RAISES("CannotCastIncompatibleTypes(String)",
                  Value(typeOf<std::u16string>(), 1.0).getValue<std::u16string>());
    EXPECT_RAISES(cannotCast("Panel"), Value(Panel::metaClass(), make<Item>()).getValue<Widget>());
}

TEST_F(Values, AValueWithoutPayloadReadsAsTheDefault) {
    auto const bare = [](meta::Type const& type) { return Value(ValueMeta(type, ValueFlags::Single)); };
    EXPECT_EQ(bare(typeOf<std::u16string>()).getValue<std::u16string>(), u"");
    EXPECT_EQ(bare(typeOf<Alignment>()).getValue<Alignment>(), Alignment{0});
    EXPECT_EQ(bare(typeOf<UiMessage>()).getValue<UiMessage>().getType(), MessageType::INFO);
    EXPECT_TRUE(bare(Item::metaClass()).getValue<Item>().isEmpty());
    EXPECT_FALSE(bare(typeOf<bool>()).getValue<optional<bool>>().has_value());
    // The kind decides before the payload: marked Optional but holding a bare bool, the value
    // reads as an empty optional although true was passed in.
    EXPECT_FALSE(Value(typeOf<bool>(), true, ValueFlags::Optional).getValue<optional<bool>>().has_value());

    using List = std::vector<Icon>;
    Value list(ValueMeta(typeOf<Icon>(), ValueFlags::Sequence));
    list.setUnmanaged();
    EXPECT_TRUE(list.getValue<List>().empty());
    EXPECT_TRUE(Value::typeMapperBasedExtractor<List>(list).empty());
    // Zero is also the hash of a list that is present but empty.
    EXPECT_EQ(list.hash(), 0U);

    List const empty;
    EXPECT_EQ(Value::genericHasher<List>(nullptr), 0U);
    EXPECT_EQ(Value::genericHasher<Icon>(nullptr), 0U);
    EXPECT_EQ(Value::genericCloner<List>(nullptr), nullptr);
    // Two null payloads are equal, but null and an empty list are not, even though both hash to
    // zero.
    EXPECT_TRUE(Value::genericComparator<List>(nullptr, nullptr));
    EXPECT_FALSE(Value::genericComparator<List>(&empty, nullptr));
}

TEST_F(Values, OnlyAnOptionalPropertyMayBeAbsent) {
    // An empty optional leaves a value that still knows its type but has no payload.
    Value const absent = Value::createPrimitiveValue(property(Slot::Field_Message), optional<UiMessage>());
    EXPECT_EQ(absent.kind, ValueFlags::Optional);
    EXPECT_TRUE(absent.type == typeOf<UiMessage>());
    EXPECT_EQ(absent.data(), nullptr);
    // An engaged optional is unwrapped and stored as a plain value. Presence decides, not the
    // number, so 0.0 is kept as a Single.
    EXPECT_EQ(Value::createPrimitiveValue(property(Slot::Spinner_Min), optional<double>(0.0)).kind, ValueFlags::Single);

    EXPECT_RAISES("InvalidValue",
                  Value::createPrimitiveValue(property(Slot::DecoratedMessage_Message), optional<UiMessage>()));
    EXPECT_RAISES("InvalidValue", Value::createPrimitiveValue(meta::Property(), true));
}

// An old value is read as the property's value is: an absent optional is no plain value, but an empty optional.
TEST_F(Values, TheOldValueOfAnUnsetOptionalReadsOnlyAsAnOptional) {
    Spinner const spinner = make<Spinner>();
    ResultHolder const holder = make<ResultHolder>();
    std::vector<std::string> heard;
    // The callback keeps a reference to heard, which is declared first and therefore outlives it.
    // A change to either property adds two entries: the error of a plain read, then the state of
    // an optional read.
    OnChange const observer(model, [&](auto const&, meta::Property const& changed, Element::Storage const& before) {
        Value const old = before.getOldValue(changed);
        if (changed == property(Slot::Spinner_Min)) {
            heard.push_back(raisedBy([&] { old.getValue<double>(); }));
            heard.push_back(old.getValue<optional<double>>() ? "engaged" : "empty");
        } else if (changed == property(Slot::ResultHolder_Passed)) {
            heard.push_back(raisedBy([&] { old.getValue<bool>(); }));
            heard.push_back(old.getValue<optional<bool>>() ? "engaged" : "empty");
        }
    });
    // The first setting of each property finds nothing before it, giving a refusal and "empty".
    // The second finds 2.0 or true, giving "nothing" and "engaged". The changes alternate between
    // the properties, so the entries do too.
    spinner->setMin(2.0);
    holder->setPassed(true);
    spinner->setMin(3.0);
    holder->setPassed(false);
    EXPECT_THAT(heard, ElementsAre("CannotCastIncompatibleTypes(Real)", "empty", "CannotCastIncompatibleTypes(Boolean)",
                                   "empty", "nothing", "engaged", "nothing", "engaged"));
}

TEST_F(Values, ANumberForAnEnumerationIsWidenedLikeAnEnumerator) {
    meta::Property const& alignment = property(Slot::Label_Alignment);
    // As 32-bit numbers, -2 and ~1U have the same bits, 0xFFFFFFFE. All three inputs must be
    // sign-extended to ~1UL; widening ~1U with zeros would give 4294967294 and make it unequal to
    // Alignment{-2}.
    for (Value const& value : {Value::createPrimitiveValue(alignment, -2), Value::createPrimitiveValue(alignment, ~1U),
                               Value::createPrimitiveValue(alignment, Alignment{-2})}) {
        EXPECT_EQ(*static_cast<unsigned long const*>(value.data()), ~1UL);
        EXPECT_TRUE(value == Value::of(Alignment{-2}));
        EXPECT_EQ(value.getValue<int>(), -2);
    }
}

TEST_F(Values, AnElementValueHasTheClassOfItsElementWhileThatIsValid) {
    meta::Property const& name = property(Slot::Item_Name);
    PlainText const text = make<Text>();
    auto const references = text->referenceCount();
    {
        // The handle is a PlainText, but the value takes the actual class of the element, Text. It
        // holds one reference of its own and gives it back at the end of the block.
        Value const valid = Value::createElementValue(name, text);
        EXPECT_TRUE(valid.type == Text::metaClass());
        EXPECT_TRUE(valid.getValue<Text>() == text);
        EXPECT_EQ(valid.hash(), kz::zero::services::hashers::KZ0Hasher<boost::uuids::uuid>()(text->getUuid()));
        EXPECT_EQ(text->referenceCount(), references + 1);
    }
    EXPECT_EQ(text->referenceCount(), references);

    // A destroyed element and an empty handle have no class to ask for, so the value falls back on
    // the class of the handle, PlainText, and still returns an equal handle.
    text->destroy();
    for (PlainText const& handle : {text, PlainText()}) {
        Value const value = Value::createElementValue(name, handle);
        EXPECT_TRUE(value.type == PlainText::metaClass());
        EXPECT_EQ(value.kind, ValueFlags::Single);
        EXPECT_TRUE(value.getValue<PlainText>() == handle);
    }
    // Even an empty handle is refused when its class does not fit the property.
    EXPECT_RAISES(cannotCast("PlainText"), Value::createElementValue(name, Item()));
}

TEST_F(Values, AReflectivePayloadIsConvertedWhenItIsRead) {
    auto const generic = [](meta::Type const& type, ReflectiveDataType::Fields fields) {
        return Value(ReflectiveDataType(meta::DataType::cast(type), std::move(fields)));
    };
    // Only one field is given; the others take the defaults of UiMessage in the conversion.
    Value const message = generic(typeOf<UiMessage>(), {{property(Slot::UiMessage_Html), Value::of(true)}});
    EXPECT_TRUE(message.getValue<UiMessage>() == UiMessage().setHtml(true));
    // The value is copied after it has been read once, so reading must leave it convertible, here
    // to an optional.
    EXPECT_TRUE(Value(message).getValue<optional<UiMessage>>() == UiMessage().setHtml(true));

    EXPECT_RAISES("CannotCastIncompatibleTypes(zorvapp.internal.util.Range)",
                  generic(typeOf<Range>(), {}).getValue<Range>());
    EXPECT_RAISES("NoSuchProperty",
                  generic(typeOf<Icon>(), {{property(Slot::UiMessage_Html), Value::of(true)}}).getValue<Icon>());
}

TEST_F(Values, ACollectionValueSplitsIntoScalarsOfItsType) {
    auto const split = [](Value const& whole) { return whole.callbacks()->extractor(whole); };
    Value const c = Value::of(Syntax::C);
    Value const text = Value::of(Syntax::TEXT);
    EXPECT_THAT(split(Value::of(std::vector{Syntax::C, Syntax::C, Syntax::TEXT})), ElementsAre(c, c, text));
    // A set yields its items in its own order, not the order written: TEXT sorts before C. The
    // list above keeps its order and its duplicate.
    EXPECT_THAT(split(Value::of(std::set{Syntax::C, Syntax::TEXT})), ElementsAre(text, c));
    // The type promises icons while the payload holds Syntax items, so splitting has to check the
    // payload as reading does.
    EXPECT_RAISES(cannotCast("Icon"), split(Value(typeOf<Icon>(), std::vector{Syntax::C}, ValueFlags::Sequence)));
}

TEST_F(Values, HashesFollowTheFixedFormula) {
    // The expected hashes are literals, so any change of the formula shows. An int is
    // sign-extended first: -1 becomes ~0UL.
    EXPECT_EQ(Value::of(-1).hash(), ~0UL);
    EXPECT_EQ(Value::of(-0.0).hash(), 0U);
    EXPECT_EQ(Value::of(Item()).hash(), 0U);
    EXPECT_EQ(Value::of(std::vector<Syntax>()).hash(), 0U);
    EXPECT_EQ(Value::of(std::vector{LabelPosition::NONE}).hash(), 0xe6546b64U);
    EXPECT_EQ(Value::of(std::set{Syntax{2}, Syntax{-1}}).hash(), 0x657916717c553ff9U);

    using kz::zero::combineHash;
    std::size_t const textHash = std::hash<std::u16string>()(u"a");
    // Fields are folded in one after another, starting from 0: the text, then html as 1, then the
    // type -1 widened to ~0UL. Swapping two steps changes the result.
    EXPECT_EQ(std::hash<UiMessage>()(UiMessage().setMessage(u"a").setHtml(true).setType(MessageType{-1})),
              combineHash(combineHash(combineHash(0, textHash), 1), ~0UL));
}

// Expects strictly ascending input without duplicates and compares each pair both ways. The
// comparison must return exactly -1, 0 or 1: for i = 2 and j = 0, (i > j) - (i < j) is 1 - 0 = 1.
template <class X>
void expectAscending(std::vector<X> const& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = 0; j < values.size(); ++j) {
            SCOPED_TRACE(testing::Message() << typeid(X).name() << ' ' << i << ' ' << j);
            EXPECT_EQ(values[i].compareWith(values[j]), (i > j) - (i < j));
            EXPECT_EQ(values[i] < values[j], i < j);
            EXPECT_EQ(values[i] == values[j], i == j);
        }
    }
}

TEST(Datatypes, AreOrderedFieldByFieldAndTextsByCodeUnit) {
    // The texts run backwards from z to w, so the order can come only from the rank of the fields:
    // smallIconClass weighs most and iconBytes least.
    expectAscending<Icon>({Icon(), Icon().setIconBytes(u"z"), Icon().setSmallIconBytes(u"y"), Icon().setIconClass(u"x"),
                           Icon().setSmallIconClass(u"w")});
    // The message outweighs html, and html outweighs the type, which decides only between messages
    // otherwise equal.
    expectAscending<UiMessage>({UiMessage().setType(MessageType{-1}), UiMessage(),
                                UiMessage().setType(MessageType::ERROR), UiMessage().setHtml(true),
                                UiMessage().setMessage(u"a")});

    // This one has a value but no param, and sorts first because param is compared before value.
    std::vector params{LinkParam().setValue(u"z")};
    // In UTF-16, U+1F600 starts with the unit 0xD83D and so sorts before 0xFFFF, though its code
    // point is higher. A prefix such as "ab" comes before "abc".
    for (auto const* const text : {u"Z", u"ab", u"abc", u"b", u"\U0001F600", u"\uFFFF"})
        params.push_back(LinkParam().setParam(text));
    expectAscending(params);
}

TEST(Uuids, OnlyTheStandardTextIsRead) {
    auto const fresh = kz::zero::generateUuid();
    EXPECT_EQ(fresh.version(), boost::uuids::uuid::version_random_number_based);
    EXPECT_TRUE(fresh != kz::zero::generateUuid());
    EXPECT_TRUE(kz::zero::parseUuid(kz::zero::formatUuid(fresh)) == fresh);

    std::string const sound = "df8e936f-c263-37c6-b607-92f7b82a3b25";
    // Each of the 36 positions is spoiled in turn: by a letter just past the hex digits, by a sign
    // and a space, which lenient number parsers accept, and by a dash in place of a digit or a
    // digit in place of a dash.
    for (std::size_t i = 0; i < sound.size(); ++i)
        for (char const wrong : {'g', '+', ' ', sound[i] == '-' ? '0' : '-'})
            EXPECT_FALSE(kz::zero::parseUuid(std::string(sound).replace(i, 1, 1, wrong))) << wrong << " at " << i;
    EXPECT_FALSE(kz::zero::parseUuid(sound + '0'));
    EXPECT_FALSE(kz::zero::parseUuid(sound.substr(0, 35)));
}

}  // namespace
}  // namespace test
