/*
 * Loads each plugin that `PLUGINS` lists, has it read four positions never taken, closes it, and
 * then reads such positions from here. A library that still held anything of the closed plugin
 * would reach into unmapped code in the second half.
 */
#include <dlfcn.h>

#include "support/Raised.h"
#include "zorvapp_form_datamodel/FormModel.h"

namespace test {
namespace {

using namespace zorvgui::internal::form::model;
using kz::zero::PrimitiveSequence;

class Plugins : public testing::TestWithParam<char const*> {};

TEST_P(Plugins, APluginThatTookPositionsNeverTakenLeavesNothingOfItsOwnInTheLibrary) {
    void* const plugin = dlopen(GetParam(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(plugin) << dlerror();
    auto* const readPositions = reinterpret_cast<int (*)()>(dlsym(plugin, "readPositionsNeverTaken"));
    ASSERT_TRUE(readPositions) << dlerror();
    EXPECT_EQ(readPositions(), 4);
    ASSERT_EQ(dlclose(plugin), 0);
    // With `RTLD_NOLOAD` nothing is loaded: a handle comes back only if the plugin is still in the
    // process, so null proves that it went.
    ASSERT_FALSE(dlopen(GetParam(), RTLD_NOW | RTLD_NOLOAD)) << "the plugin stayed loaded";

    // Positions of the types that the plugin took, and of some that nobody took before.
    EXPECT_RAISES("InvalidValue", *PrimitiveSequence<int>::iterator());
    EXPECT_RAISES("InvalidValue", *PrimitiveSequence<std::u16string>::iterator());
    EXPECT_RAISES("InvalidValue", *PrimitiveSequence<double>::iterator());
    EXPECT_RAISES("InvalidValue", *PrimitiveSequence<Alignment>::iterator());
    EXPECT_RAISES("InvalidValue", *kz::zero::ElementSequence<Widget>::iterator());
    EXPECT_RAISES("InvalidValue", *kz::zero::ElementMap<std::u16string, KeyValuePair>::iterator());
}

INSTANTIATE_TEST_SUITE_P(EachCompiler, Plugins, testing::Values(PLUGINS), [](auto const& plugin) {
    // The text between the last underscore and the last dot: "dir/plugin_abc.so" gives "abc".
    // googletest wants these names unique within the suite.
    std::string const path = plugin.param;
    return path.substr(path.rfind('_') + 1, path.rfind('.') - path.rfind('_') - 1);
});

}  // namespace
}  // namespace test
