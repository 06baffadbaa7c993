/*
 * Checks how `script::Value` turns scripting arrays into C++ values and back: a number converts
 * just when the target type holds it exactly, and anything else raises instead of rounding or
 * wrapping. Text, absent values and splitting follow rules of their own.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "support/Raised.h"
#include "zorvapp_form_datamodel/platform/host/Script.h"

namespace {

using script::Value;

template <class T>
Value row(std::vector<T> const& numbers) {
    return ryCreateNumericMatrix<T>(numbers);
}

TEST(Conversion, NumbersConvertWithoutLoss) {
    EXPECT_EQ(Value(3.0).as<int>(), 3);
    EXPECT_EQ(Value(-2147483648.0).as<int>(), std::numeric_limits<int>::min());
    EXPECT_EQ(Value(4294967295.0).as<unsigned>(), 4294967295u);
    EXPECT_EQ(Value(4294967295u).as<double>(), 4294967295.0);
    EXPECT_EQ(Value(true).as<unsigned>(), 1u);
    EXPECT_EQ(row<double>({7, 8}).as<int>(), 7);

    // Adding 0.0 turns the float NAN into a double. The row {1, 1.5} is refused though its first
    // element would fit: all elements are checked, even where just the first is returned, as 7 is
    // from {7, 8}.
    for (Value const& lossy :
         {Value(0.5), Value(NAN + 0.0), Value(HUGE_VAL), Value(2147483648u), row<double>({1, 1.5})}) {
        EXPECT_RAISES("CannotCastIncompatibleTypes", lossy.as<int>());
    }
    for (Value const& lossy : {Value(-1), Value(-1.0), Value(4294967296.0)}) {
        EXPECT_RAISES("CannotCastIncompatibleTypes", lossy.as<unsigned>());
    }
}

TEST(Conversion, AnyNumberIsALogicalAndNothingElseIs) {
    EXPECT_TRUE(Value(0.25).as<bool>());
    // The low byte of 256 is zero, so cutting the number down to a byte would wrongly give false.
    EXPECT_TRUE(Value(256).as<bool>());
    EXPECT_FALSE(Value(0u).as<bool>());
    for (Value const& other : {Value(u"1"), script::cell({true}), script::record({}), Value()}) {
        EXPECT_RAISES("CannotCastIncompatibleTypes", other.as<bool>());
    }
}

TEST(Conversion, TextKeepsItsLengthAndComesFromStringObjects) {
    // The length is given because the text holds a zero character, at which a plain literal would
    // end.
    std::u16string const text(u"a\0b", 3);
    EXPECT_EQ(Value(text).as<std::u16string>(), text);
    EXPECT_EQ(Value(ryArray(ryArray::Strings{u"first", u"second"})).as<std::u16string>(), u"first");
    EXPECT_EQ(Value().as<std::u16string>(), u"");
    EXPECT_RAISES("CannotCastIncompatibleTypes(TeskFactoryString scalar)", Value(65).as<std::u16string>());
}

TEST(Conversion, AnAbsentValueIsAnEmptyArrayOfItsClass) {
    Value const absent = boost::optional<unsigned>();
    EXPECT_TRUE(absent.empty());
    EXPECT_EQ(absent.className(), "uint32");
    EXPECT_FALSE(script::cell({}).as<boost::optional<double>>());
    // Zero and empty text are values that are present; an empty cell reads as absent.
    EXPECT_TRUE(Value(0).as<boost::optional<double>>() == 0.0);
    EXPECT_TRUE(Value(u"").as<boost::optional<std::u16string>>() == std::u16string());
}

TEST(Conversion, SplittingKeepsTextsWhole) {
    EXPECT_EQ(Value(u"abc").split().size(), 1u);
    EXPECT_EQ(row<int>({4, 5, 6}).split().at(2).as<int>(), 6);
    EXPECT_EQ(script::cell({1, u"two"}).split().at(1).as<std::u16string>(), u"two");
}

}  // namespace
