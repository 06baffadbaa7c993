// A struct that describes a chain of panels, one inside the other, deeper than any call stack could follow. Reading
// it, copying it and freeing it may take no stack in proportion to its depth.

#include "scripting/ScriptingTest.h"
#include "support/Sanitized.h"

namespace test {
namespace {

using DeepStruct = Scripting;

// Deep enough to have exhausted the stack of the main thread in each build when these walks were recursive. The build
// with sanitizers takes many times the stack per call, and many times the time.
constexpr std::size_t depth = sanitized ? 40'000 : 100'000;

ryArray one(ryArray::Struct fields) {
    ryArray::Structs structs;
    structs.push_back(std::move(fields));
    return ryArray(std::move(structs));
}

/// A struct of `levels` elements, each a panel that holds the next but the last, whose fields are `bottom`.
ryArray chain(std::size_t levels, ryArray::Struct bottom) {
    ryArray described = one(std::move(bottom));
    for (std::size_t level = 1; level < levels; ++level) {
        ryArray::Struct fields;
        fields.push_back({"Class", ryCreateString_UTF16(u"Panel")});
        fields.push_back({"Children", std::move(described)});
        described = one(std::move(fields));
    }
    return described;
}

ryArray::Struct fields(std::initializer_list<ryArray::Field> named) { return named; }

ryArray const button = ryCreateString_UTF16(u"Button");

TEST_F(DeepStruct, DescribesAChainOfAnyDepth) {
    Value const top = make("Panel", Value(chain(depth, fields({{"Class", button}}))));

    std::size_t levels = 1;
    ModelElement link = top.as<ModelElement>();
    for (std::vector<ModelElement> contents; !(contents = link->getContents()).empty(); ++levels) {
        ASSERT_EQ(contents.size(), 1U);
        link = contents.front();
    }
    EXPECT_EQ(levels, depth);
    EXPECT_EQ(link->getMetaClass()->getName(), u"Button");
    EXPECT_EQ(elementCount(), depth);
}

TEST_F(DeepStruct, IsRefusedForWhatItsDeepestFieldSaysAndCreatesNothing) {
    struct Case {
        ryArray::Struct bottom;
        std::string raised;
    };
    for (Case const& deepest :
         {Case{fields({{"Class", button}, {"Nonsense", ryCreateNumericScalar(1.0)}}), "NoSuchProperty"},
          Case{fields({{"Class", ryCreateString_UTF16(u"Nothing")}}), "InvalidValue"},
          Case{fields({{"Class", ryCreateNumericScalar(1.0)}}), "InvalidValue"}}) {
        SCOPED_TRACE(deepest.raised);
        EXPECT_RAISES(deepest.raised, make("Panel", Value(chain(depth, deepest.bottom))));
        EXPECT_EQ(elementCount(), 0U);
    }
}

}  // namespace
}  // namespace test
