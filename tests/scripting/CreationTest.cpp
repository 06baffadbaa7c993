#include "scripting/ScriptingTest.h"

namespace test {
namespace {

using Creation = Scripting;

constexpr char16_t const* uuid = u"0a0b0c0d-0102-4304-8506-0708090a0b0c";

Value structs(std::initializer_list<Value> records) {
    ryArray::Structs elements;
    for (Value const& one : records) elements.push_back(one.array().as<ryArray::Structs>()->front());
    return ryArray(elements);
}

std::string identifier(Value const& object) { return object.as<ModelElement>()->identifier(); }

TEST_F(Creation, AStructDescribesAWholeForm) {
    Value const item = record({{"Value", u"pdf"}, {"Name", record({{"Class", u"Text"}, {"Html", 1}})}});
    Value const range = datatype("zorvapp.internal.util.Range", "Length", 3);
    Value const children = cell({
        record({{"Class", u"ComboBox"}, {"Items", structs({item, item})}}),
        record({{"Values", cell({u"a", u""})},
                {"Width", u"NARROW"},
                {"Class", u"zorvgui.internal.form.model.MultiTextField"}}),
        record({{"Class", u"Spinner"}, {"Min", 2}, {"Max", Value()}, {"Metadata", record({{"Key", u"unit"}})}}),
    });
    Value const name = record({{"Content", u"Export"}, {"Highlights", range}});
    Value const form = make("Form", record({{"Panels", record({{"Name", name}, {"Children", children}})}}));

    Value const panel = form.get("Panels").call("at", 0);
    auto const child = [&](int position) { return panel.get("Children").call("at", position); };
    EXPECT_EQ(text(panel.get("Name").get("Content")), "Export");
    EXPECT_EQ(panel.get("Name").get("Highlights").call("at", 0).get("Length").as<int>(), 3);
    EXPECT_TRUE(child(0).get("Items").call("at", 1).get("Name").get("Html").as<bool>());
    EXPECT_EQ(child(1).get("Values").call("size").as<int>(), 2);
    EXPECT_EQ(literal(child(1).get("Width")), "NARROW");
    EXPECT_EQ(child(2).get("Min").as<double>(), 2.0);
    EXPECT_TRUE(child(2).get("Max").empty());
    EXPECT_FALSE(child(2).get("Metadata").call("getByKey", u"unit").empty());
    EXPECT_TRUE(sameObject(child(2).get("Parent"), panel));
}

TEST_F(Creation, AStructMayReferToAnExistingElement) {
    Value const item = make("Item");
    EXPECT_TRUE(sameObject(make("ComboBox", record({{"Selected", item}})).get("Selected"), item));
}

TEST_F(Creation, AnElementOfAnotherModelIsRefusedBeforeAnythingIsMade) {
    Value const other = script::construct("kz.zero.Model");
    Value const foreign = script::construct(dotted("Item"), other);
    Value panel = make("Panel");
    Value const selecting = record({{"Class", u"ComboBox"}, {"Selected", foreign}});
    struct Road {
        std::string by;  ///< a constructor, or a method of the panel
        Value values;
    };
    Road const roads[] = {
        {"createIntoChildren", selecting},
        {"ComboBox", record({{"Selected", foreign}})},
        {"Tab", record({{"Children", record({{"Class", u"Panel"}, {"Children", selecting}})}})},
        {"createIntoChildren", record({{"Class", u"Tab"}, {"Children", cell({selecting})}})},
    };
    for (Road const& road : roads) {
        std::u16string const tag = fl::i18n::utf8_to_ustring(road.by + std::to_string(&road - roads));
        kz::zero::Transaction transaction = model.as<kz::zero::Model>()->beginTransaction();
        panel.set("WidgetTag", tag);
        bool const isMethod = road.by.starts_with("createInto");
        EXPECT_RAISES("CannotCreateCrossModelAssociation",
                      isMethod ? panel.call(road.by, road.values) : make(road.by, road.values))
            << road.by;
        EXPECT_RAISES("nothing", transaction.commit()) << road.by;
        EXPECT_EQ(elementCount(), 1u) << road.by;
        EXPECT_EQ(panel.get("WidgetTag").as<std::u16string>(), tag) << road.by;
    }
}

TEST_F(Creation, AConstructorTakesValuesAndAUuidInEitherOrder) {
    Value const values = record({{"Class", u"Button"}, {"Text", u"Save"}});
    for (bool const uuidFirst : {false, true}) {
        Value const button = uuidFirst ? make("Button", uuid, values, u"ignored") : make("Button", values, uuid);
        EXPECT_EQ(identifier(button), text(uuid));
        EXPECT_EQ(text(button.get("Text")), "Save");
        EXPECT_RAISES("UniquenessConstraint", make("Button", uuid));
        button.as<ModelElement>()->destroy();
    }
}

TEST_F(Creation, ARefusedConstructorCreatesNothing) {
    Value const other = make("Button");
    Value const none = record({});
    EXPECT_RAISES("CannotCreateWithoutModel", script::construct(dotted("Button")));
    EXPECT_RAISES("CannotCreateWithoutModel", script::construct(dotted("Button"), Value()));
    EXPECT_RAISES("CannotCreateWithoutModel", script::construct(dotted("Button"), other));
    EXPECT_RAISES("NoConstructor", make("Widget"));
    EXPECT_RAISES("InvalidValue", make("Button", uuid, uuid));
    EXPECT_RAISES("InvalidValue", make("Button", none, none));
    EXPECT_RAISES("InvalidValue", make("Button", structs({none, none})));
    EXPECT_RAISES("InvalidValue", make("Button", u"not a UUID"));
    for (char16_t const* const named : {u"Hyperlink", u"Label", u"Widget", u"Icon", u"Nothing"}) {
        EXPECT_RAISES("InvalidValue", make("Button", record({{"Class", named}})));
    }
    EXPECT_RAISES("NoSuchProperty(Colour, zorvgui.internal.form.model.Button)",
                  make("Button", record({{"Colour", 1}})));
    EXPECT_RAISES("CannotCastIncompatibleTypes", make("Button", record({{"Text", 1}})));
    EXPECT_RAISES("InvalidValue", make("Label", record({{"Text", structs({none, none})}})));
    EXPECT_RAISES("InvalidValue", make("Panel", record({{"Children", none}})));
    EXPECT_RAISES("CannotAddIncompatibleTypes", make("Panel", record({{"Children", record({{"Class", u"Item"}})}})));
    EXPECT_RAISES("UniquenessConstraint", make("Panel", record({{"Metadata", structs({none, none})}})));
    EXPECT_EQ(elementCount(), 1u);
}

TEST_F(Creation, EveryCreateIntoMethodPutsANewElementIntoItsProperty) {
    struct Case {
        std::string owner, property, created;
    };
    for (auto const& [owner, property, created] : {Case{"Checkbox", "Text", "PlainText"},
                                                   {"ComboBox", "Items", "Item"},
                                                   {"Container", "Children", "Button"},
                                                   {"Field", "Description", "Text"},
                                                   {"FormPanel", "Name", "PlainText"},
                                                   {"Form", "Panels", "FormPanel"},
                                                   {"Item", "Name", "Text"},
                                                   {"Item", "Description", "Text"},
                                                   {"Label", "Text", "PlainText"},
                                                   {"LabeledField", "Label", "PlainText"},
                                                   {"Styled", "OuterStyles", "KeyValuePair"},
                                                   {"Styled", "InnerStyles", "KeyValuePair"},
                                                   {"Widget", "Metadata", "KeyValuePair"}}) {
        SCOPED_TRACE(owner + '.' + property);
        Value const object = makeSome(owner);
        Value const child =
            object.call("createInto" + property, record({{"Class", fl::i18n::utf8_to_ustring(created)}}));
        Value const held = object.get(property);
        EXPECT_EQ(child.className(), dotted(created));
        EXPECT_TRUE(sameObject(held.className().starts_with("kz.zero") ? held.call("at", 0) : held, child));
        EXPECT_TRUE(child.as<ModelElement>()->container() == object.as<ModelElement>());
    }
}

TEST_F(Creation, CreateIntoReplacesASingleChild) {
    Value const label = make("Label");
    Value const first = label.call("createIntoText", uuid);
    EXPECT_EQ(identifier(first), text(uuid));
    first.as<ModelElement>()->destroy();

    Value const second = label.call("createIntoText", structs({record({{"Content", u"used"}}), record({})}), uuid);
    EXPECT_EQ(identifier(second), text(uuid));
    EXPECT_EQ(text(label.get("Text").get("Content")), "used");
    label.call("createIntoText");
    EXPECT_TRUE(second.as<ModelElement>()->isTopLevel());
}

TEST_F(Creation, ARefusedCreateIntoCreatesNothingAndKeepsTheOldChild) {
    Value const item = make("Item", record({{"Description", record({})}}));
    Value const panel = make("Panel");
    EXPECT_RAISES("InvalidHandle", script::call(dotted("Item"), "createIntoName"));
    EXPECT_RAISES("InvalidHandle", script::call(dotted("Item"), "createIntoName", panel));
    EXPECT_RAISES("InvalidValue", item.call("createIntoDescription", record({{"Class", u"PlainText"}})));
    EXPECT_RAISES("InvalidValue", item.call("createIntoDescription", structs({})));
    EXPECT_RAISES("InvalidValue", item.call("createIntoDescription", record({}), 42));
    EXPECT_RAISES("InvalidValue", item.call("createIntoDescription", uuid, record({})));
    EXPECT_RAISES("InvalidValue", panel.call("createIntoChildren"));
    EXPECT_RAISES("InvalidValue", panel.call("createIntoChildren", record({})));
    EXPECT_FALSE(item.get("Description").empty());
    EXPECT_EQ(elementCount(), 3u);
}

TEST_F(Creation, ACreateIntoThatAProxyRefusesLeavesTheModelAsItWas) {
    struct Case {
        char const* owner;
        char const* method;
        Value values;
    };
    Case const cases[] = {
        {"ComboBox", "createIntoItems", record({{"Name", record({})}, {"Description", record({})}})},
        {"Button", "createIntoMetadata", record({{"Key", u"k"}})},
        {"Spinner", "createIntoLabel", record({})},
        {"TextField", "createIntoDescription", record({})},
        {"Panel", "createIntoChildren",
         record({{"Class", u"Panel"}, {"Children", structs({record({{"Class", u"Button"}})})}})},
    };
    for (Case const& each : cases) {
        auto const target = make(each.owner).as<ModelElement>();
        Value const proxy = target->getModel()->createProxy(target->getMetaClass(), target->getPersistentProxyId(true));
        std::size_t const count = elementCount();

        kz::zero::Transaction transaction = model.as<kz::zero::Model>()->beginTransaction();
        EXPECT_RAISES("CannotModifyProxy", proxy.call(each.method, each.values)) << each.method;
        EXPECT_RAISES("CannotModifyProxy", proxy.call(each.method)) << each.method;
        EXPECT_RAISES("nothing", transaction.commit()) << each.method;
        EXPECT_EQ(elementCount(), count) << each.method;
    }
}

TEST_F(Creation, AKeyThatTheMapHoldsIsRefusedBeforeTheNewElementIsMade) {
    Value const button = make("Button");
    Value const pair = button.call("createIntoMetadata");

    kz::zero::Transaction transaction = model.as<kz::zero::Model>()->beginTransaction();
    Value const kept = make("Label");
    EXPECT_RAISES("UniquenessConstraint", button.call("createIntoMetadata"));
    EXPECT_RAISES("UniquenessConstraint", button.call("createIntoMetadata", record({{"Key", u""}})));
    EXPECT_RAISES("nothing", transaction.commit());

    EXPECT_TRUE(sameObject(button.get("Metadata").call("getByKey", u""), pair));
    EXPECT_EQ(elementCount(), 3u);
    EXPECT_FALSE(kept.empty());
}

}  // namespace
}  // namespace test
