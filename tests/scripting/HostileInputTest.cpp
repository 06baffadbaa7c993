// Every kind of array, offered wherever a script can offer one. `raisedBy` lets only messages count as refusals: any
// other exception fails the test, and so does anything that the sanitizers see.

#include "scripting/ScriptingTest.h"
#include "scripting/Vocabulary.h"

namespace test {
namespace {

/// A row of the class that holds a null object, as a program may make one.
Value nullObjectOf(std::string_view className) {
    return ryArray(ryArray::Objects{tesk::makeInternedName(className), {nullptr}});
}

// The first two tests take the list from `everyKindOfArray` once and pass their actions through
// `refuses`, which accepts a result as well as a refusal by message, but no element left over from
// a refusal.
class HostileInput : public Scripting {
protected:
    std::vector<Value> everyKindOfArray() const {
        // One live panel serves several entries: as itself, as the owner of a collection and of an
        // event, and, in the last entry, as an object whose row claims the class Alignment though
        // its element is a panel. Other entries are wrong in a single respect, such as an unpaired
        // surrogate as text, an empty array of a class that does not exist, or an element that is
        // destroyed.
        Value const panel = make("Panel");
        return {
            Value(),
            true,
            -1,
            7u,
            0.5,
            1e300,
            ryCreateNumericMatrix<std::int32_t>({1, 2, 3}),
            ryCreateNumericMatrix<bool>({}),
            u"",
            u"LEFT",
            u"\xD800",
            ryArray(ryArray::Strings{}),
            ryArray(ryArray::Strings{u"LEFT", u""}),
            cell({}),
            cell({Value()}),
            cell({cell({u"TOP"}), 1}),
            cell({panel, record({})}),
            record({}),
            record({{"Class", 1}}),
            record({{"", record({})}}),
            ryArray(ryArray::Structs(0)),
            ryArray(ryArray::Structs(2)),
            script::enumerator(dotted("Alignment"), "LEFT"),
            script::construct(dotted("Syntax"), Value()),
            script::construct(dotted("Icon")),
            script::construct(dotted("UiMessage")),
            script::construct("zorvapp.internal.util.Range"),
            omCreateTESKEmpty(tesk::makeInternedName(dotted("Icon"))),
            omCreateTESKEmpty(tesk::makeInternedName("no.such.Class")),
            panel,
            make("Text"),
            make("Item"),
            make("KeyValuePair"),
            destroyed("Text"),
            script::construct(dotted("Text"), otherModel),
            otherModel,
            panel.call("StaticMetaClass"),
            panel.get("Children"),
            make("Text").get("Highlights"),
            panel.get("emphasize"),
            script::listener([](auto const&, auto const&) {}),
            nullObjectOf(dotted("Panel")),
            nullObjectOf(dotted("Alignment")),
            nullObjectOf(dotted("Icon")),
            nullObjectOf("kz.zero.Listener"),
            ryArray(
                ryArray::Objects{tesk::makeInternedName(dotted("Alignment")), {omGetArrayElement(panel.array(), 0)}}),
        };
    }

    /// Whether the action was refused, in which case it must not have left an element behind.
    bool refuses(auto action) const {
        std::size_t const before = elementCount();
        std::string const raised = raisedBy(action);
        // "nothing" is what `raisedBy` answers when the action went through, and then the number
        // of elements may change. A refusal for uniqueness is exempt from the count too, yet still
        // returns true.
        if (raised != "nothing" && raised != "UniquenessConstraint") {
            EXPECT_EQ(elementCount(), before) << raised;
        }
        return raised != "nothing";
    }

    // Lives as long as the fixture, so the element made in it for the list is a live one that
    // belongs to another model than the rest.
    Value const otherModel = script::construct("kz.zero.Model");
};

TEST_F(HostileInput, ASetterOrAStructFieldStoresOrRefuses) {
    auto const arrays = everyKindOfArray();
    for (PropertyRow const& row : propertyRows) {
        SCOPED_TRACE(std::string(row.owner) + '.' + std::string(row.name));
        Value object = makeSome(row.owner);
        auto const element = object.as<ModelElement>();
        auto const property = element->getMetaClass()->findProperty(fl::i18n::utf8_to_ustring(row.name));

        for (Value const& array : arrays) {
            // Read again for each array, since the object stays the same and an array accepted
            // earlier may have changed the value.
            auto const before = element->getPropertyValue(property);
            if (refuses([&] { object.set(row.name, array); })) {
                EXPECT_TRUE(element->getPropertyValue(property) == before) << array.className();
            }
            // Outside `refuses`, so the read has to succeed whether the array was stored or not.
            object.get(row.name);
            refuses([&] { script::construct(object.className(), model, record({{row.name, array}})); });
        }
    }
}

TEST_F(HostileInput, AConstructorOrAMethodAnswersOrRefuses) {
    auto classes = formClasses();
    for (char const* const package : {"kz.zero", "zorvapp.internal.util"}) {
        auto const more = tesk::COSPackage::getPackage(tesk::makeInternedName(package))->classes();
        classes.insert(classes.end(), more.begin(), more.end());
    }

    // Made once and shared by all classes and methods, so a call that changes an element leaves it
    // changed for the calls after it.
    auto const arrays = everyKindOfArray();
    for (auto const* type : classes) {
        auto const name = type->getInternedName().view();
        SCOPED_TRACE(name);
        for (Value const& array : arrays) {
            refuses([&] { script::construct(name, array); });
            refuses([&] { script::construct(name, model, array); });
            refuses([&] { script::construct(name, model, record({}), array); });
        }
        for (auto const& method : type->definition().methods()) {
            refuses([&] { script::call(name, method.name); });
            for (Value const& self : arrays) {
                refuses([&] { script::call(name, method.name, self); });
                // Stays false if `ryIsA` itself refuses. Only an array that is of the class goes
                // on to the inner loop, where the whole list is offered again as arguments to a
                // call on that object.
                bool isA = false;
                if (refuses([&] { isA = ryIsA(self.array(), type->getInternedName()); }) || !isA) continue;
                for (Value const& array : arrays) {
                    refuses([&] { self.call(method.name, array); });
                    refuses([&] { self.call(method.name, array, array); });
                    refuses([&] { self.call(method.name, array, 0); });
                }
            }
        }
    }
}

TEST_F(HostileInput, ANullObjectStandsForNothingWhereverAClassIsWanted) {
    Value button = make("Button");
    Value panel = make("FormPanel");
    Value label = make("Label");
    // Its class fits the places where it is offered, `Parent` and `Children`, so the null object
    // is the one reason left to refuse it.
    Value const none = nullObjectOf(dotted("Panel"));
    Value const fields = record({{"Parent", none}});
    // Counted after the three elements above are made, so the last check shows that the refused
    // `make("Button", fields)` left no button behind.
    std::size_t const elements = elementCount();
    struct Route {
        char const* what;
        std::function<void()> action;
    };
    // The first six routes offer a null object as a value; the last two call and read on one. The
    // checks after the loop cover the routes together.
    for (Route const& route : std::initializer_list<Route>{
             {"an element", [&] { button.set("Parent", none); }},
             {"an enumeration", [&] { label.set("Alignment", nullObjectOf(dotted("Alignment"))); }},
             {"a datatype", [&] { panel.set("Icon", nullObjectOf(dotted("Icon"))); }},
             {"a struct field", [&] { make("Button", fields); }},
             {"a member", [&] { panel.get("Children").call("add", none); }},
             {"a listener", [&] { button.get("fire").call("connect", nullObjectOf("kz.zero.Listener")); }},
             {"the object of a call", [&] { none.call("StaticMetaClass"); }},
             {"the object of a read", [&] { none.get("Enabled"); }},
         }) {
        EXPECT_RAISES("InvalidHandle", route.action()) << route.what;
    }
    EXPECT_TRUE(button.get("Parent").empty());
    EXPECT_EQ(panel.get("Children").call("size").as<int>(), 0);
    EXPECT_EQ(elementCount(), elements);
}

}  // namespace
}  // namespace test
