#include "scripting/ScriptingTest.h"
#include "zorvapp_form_datamodel/platform/framework/AbstractEvent.h"
#include "zorvapp_form_datamodel/platform/host/lq/EventClasses.h"

namespace test {
namespace {

using Collections = Scripting;
using Events = Scripting;

/// The texts in a collection, or one text property of its members.
std::string listed(Value const& collection, std::string_view property = {}) {
    std::string list;
    for (int i = 0; i < collection.call("size").as<int>(); ++i) {
        Value const item = collection.call("at", i);
        list += text(property.empty() ? item : item.get(property));
    }
    return list;
}

TEST_F(Collections, ASequenceIsEditedWithItsUpkeep) {
    Value const pane = make("TabbedPane");
    Value const children = pane.get("Children");
    Value const tabs = pane.get("Tabs");
    auto const tagged = [&](char const* type, char16_t const* tag) { return make(type, record({{"WidgetTag", tag}})); };
    Value const first = tagged("Tab", u"a");
    EXPECT_EQ(children.className(), "kz.zero.Sequence");

    children.call("add", first);
    tabs.call("add", tagged("Tab", u"c"));
    children.call("insert", tagged("Button", u"b"), 1.0);
    EXPECT_EQ(listed(children, "WidgetTag"), "abc");
    EXPECT_EQ(listed(tabs, "WidgetTag"), "ac");
    EXPECT_TRUE(sameObject(first.get("Parent"), pane));

    EXPECT_RAISES("CannotAddIncompatibleTypes", children.call("add", make("Item")));
    EXPECT_RAISES("InvalidHandle", children.call("add", destroyed("Tab")));
    EXPECT_RAISES("InvalidValue", children.call("at", 3));
    EXPECT_RAISES("InvalidValue", tabs.call("at", 2));
    EXPECT_RAISES("InvalidValue", children.call("insert", first, -1));
    EXPECT_RAISES("CannotCastIncompatibleTypes", script::call("kz.zero.Sequence", "at", tabs, 0));

    children.call("remove", first);
    EXPECT_TRUE(first.get("Parent").empty());
    tabs.call("clear");
    EXPECT_EQ(listed(children, "WidgetTag"), "b");
}

TEST_F(Collections, AMapIsReadByKey) {
    Value const styles = make("Button").get("OuterStyles");
    Value const pair = make("KeyValuePair", record({{"Key", u"z"}}));
    EXPECT_EQ(styles.className(), "kz.zero.Map");
    styles.call("add", pair);
    styles.call("add", make("KeyValuePair", record({{"Key", u"y"}})));
    EXPECT_EQ(listed(styles, "Key"), "yz");
    EXPECT_TRUE(sameObject(styles.call("getByKey", u"z"), pair));
    styles.call("remove", pair);
    EXPECT_TRUE(styles.call("getByKey", u"z").empty());
}

// A script walks a collection by position. Whatever its kind, a walk that takes each member out as it goes, by
// removing or destroying it, runs past the end and is refused there, at its second step of two.
TEST_F(Collections, AWalkByPositionThatTakesMembersOutIsRefusedWhereItRunsPastTheEnd) {
    Value const pane = make("TabbedPane");
    int made = 0;
    for (char const* name : {"Metadata", "OuterStyles", "InnerStyles", "Children", "Tabs"}) {
        for (bool const destroying : {false, true}) {
            SCOPED_TRACE(std::string(name) + (destroying ? ", destroying" : ", removing"));
            Value const collection = pane.get(name);
            bool const pairs = name[0] != 'C' && name[0] != 'T';
            for (int i = 0; i < 2; ++i, ++made) {
                pane.get(pairs ? name : "Children")
                    .call("add", pairs
                                     ? make("KeyValuePair", record({{"Key", std::u16string(1, char16_t(u'a' + made))}}))
                                     : make("Tab"));
            }
            int steps = 0;
            EXPECT_RAISES("InvalidValue", [&] {
                for (int i = 0; i < 2; ++i, ++steps) {
                    Value const member = collection.call("at", i);
                    destroying ? member.as<ModelElement>()->destroy() : void(collection.call("remove", member));
                }
            }());
            EXPECT_EQ(steps, 1);
            collection.call("clear");
        }
    }
}

TEST_F(Collections, APrimitiveSequenceConvertsItsValues) {
    Value const selector = make("MultiFileSelector");
    Value const values = selector.get("Values");
    EXPECT_EQ(values.className(), "kz.zero.PrimitiveSequence");
    values.call("add", u"b");
    values.call("add", ryArray(ryArray::Strings{u"c"}));
    values.call("insert", u"a", 0);
    values.call("remove", u"b");
    EXPECT_RAISES("CannotCastIncompatibleTypes", values.call("add", 1));
    EXPECT_EQ(listed(values), "ac");
    values.call("clear");
    EXPECT_EQ(listed(values), "");

    selector.get("AllowedFileTypes").call("add", datatype("zorvapp.internal.util.FileType", "Pattern", u"*.csv"));
    EXPECT_EQ(listed(selector.get("AllowedFileTypes"), "Pattern"), "*.csv");
}

TEST_F(Events, EveryEventReachesItsOwnListenerWithItsArguments) {
    struct Case {
        char const* owner;
        char const* event;
        std::vector<Value> arguments;
    };
    Value const holder = make("ResultHolder");
    for (auto const& [owner, event, arguments] :
         {Case{"Hyperlink", "fire", {holder}},
          {"Spinner", "commit", {holder}},
          {"Spinner", "validate", {true, holder}},
          {"Form", "commit", {}},
          {"Form", "cancel", {}},
          {"Form", "goTo", {make("Button"), holder}},
          {"Label", "emphasize", {script::enumerator(dotted("Emphasis"), "HIGH"), holder}},
          {"Label", "linkFired", {u"open", cell({})}}}) {
        SCOPED_TRACE(event);
        Value const object = make(owner);
        std::vector<Value> heard;
        object.get(event).call("connect", script::listener([&](Value const& source, std::vector<Value> const& values) {
                                   heard = values;
                                   heard.push_back(source);
                               }));

        // Connecting and raising go through the same object, so they cannot tell that it is the wrong event.
        auto const element = object.as<ModelElement>();
        auto const* member = static_cast<kz::zero::meta::AbstractEvent*>(
            omGetBoundObject(object.get(event).array(), tesk::makeInternedName("kz.zero.Event")));
        EXPECT_TRUE(member->getOperation() == element->getMetaClass()->findOperation(fl::i18n::utf8_to_ustring(event)));

        std::vector<ryArray> arrays;
        for (Value const& argument : arguments) arrays.push_back(argument.array());
        omCallMethod(object.get(event).array(), "raise", arrays, {});

        ASSERT_EQ(heard.size(), arguments.size() + 1);
        EXPECT_TRUE(sameObject(heard.back(), object));
        for (std::size_t i = 0; i < arguments.size(); ++i) EXPECT_EQ(heard[i].className(), arguments[i].className());
    }
}

TEST_F(Events, AListenerAnswersThroughTheResultHolderUntilItIsDisconnected) {
    Value const emphasize = make("Label").get("emphasize");
    Value holder = make("ResultHolder");
    Value const connection = emphasize.call("connect", script::listener([](Value const&, std::vector<Value> arguments) {
                                                arguments[1].set("Passed", literal(arguments[0]) == "LOW");
                                            }));
    emphasize.call("raise", u"LOW", holder);
    EXPECT_TRUE(holder.get("Passed").as<bool>());

    EXPECT_RAISES("InvalidValue", emphasize.call("raise", u"HIGH"));
    EXPECT_RAISES("CannotCastIncompatibleTypes", emphasize.call("raise", u"HIGH", make("Item")));
    EXPECT_RAISES("CannotCastIncompatibleTypes", emphasize.call("connect", holder));
    connection.call("disconnect");
    emphasize.call("raise", u"HIGH", holder);
    EXPECT_TRUE(holder.get("Passed").as<bool>());
}

TEST_F(Events, AListenerWithoutAFunctionIsRefused) {
    Value const fire = make("Button").get("fire");
    std::vector<std::string> heard;
    auto const made = tesk::COSInterface::create(tesk::COSClass::named(tesk::makeInternedName("kz.zero.Listener")));
    EXPECT_RAISES("InvalidValue", fire.call("connect", omCreateArray(made)));
    EXPECT_RAISES("InvalidValue", kz::zero::lq::makeListener({}));
    EXPECT_RAISES("InvalidValue", script::listener({}));

    fire.call("connect", script::listener([&](Value const&, std::vector<Value> const&) { heard.push_back("heard"); }));
    fire.call("raise", make("ResultHolder"));
    EXPECT_EQ(heard, std::vector<std::string>{"heard"});
}

TEST_F(Events, AListOfDatatypeValuesArrivesAsCells) {
    Value const linkFired = make("Hyperlink").get("linkFired");
    std::string heard;
    linkFired.call("connect", script::listener([&](Value const&, std::vector<Value> const& arguments) {
                       for (Value const& parameter : arguments[1].split()) heard += text(parameter.get("Param"));
                   }));
    auto const parameter = [](char16_t const* name) { return datatype(dotted("LinkParam"), "Param", name); };
    linkFired.call("raise", u"open", cell({parameter(u"b"), parameter(u"a")}));
    EXPECT_EQ(heard, "ba");
}

}  // namespace
}  // namespace test
