#include <optional>

#include "CollectionFixture.h"

namespace test {
namespace {

/// Walks over collections whose members leave as the walk goes, through every kind of edit that takes one out.
class Walk : public CollectionFixture {
protected:
    /// A walk over `collection` that calls `step` on each member in turn and counts the steps that it began.
    template <class C, class Step>
    static std::function<void(std::size_t&)> over(C* collection, Step step) {
        return [collection, step](std::size_t& steps) {
            for (auto const member : *collection) {
                ++steps;
                step(member);
            }
        };
    }

    /// The same over a collection that the walk keeps alive.
    template <class C, class Step>
    static std::function<void(std::size_t&)> over(std::shared_ptr<C> const& collection, Step step) {
        return [collection, walk = over(collection.get(), step)](std::size_t& steps) { walk(steps); };
    }

    PairMap* twoPairs(PairMap* map) {
        for (char16_t const* key : {u"a", u"b"}) map->insert(makePair(key));
        return map;
    }

    /// A set that the factory made for a new tabbed pane, of two tabs and a proxy that waits.
    std::shared_ptr<UnorderedElementSet<Tab>> twoTabs() {
        std::shared_ptr<UnorderedElementSet<Tab>> const set =
            attach<UnorderedElementSet<Tab>>(make<TabbedPane>(), Slot::TabbedPane_Tabs);
        for (Tab const& tab : {make<Tab>(), make<Tab>(), danglingProxy<Tab>()}) set->add(tab);
        return set;
    }
};

// A list refuses to read a position beyond its end, so such a walk over two members is refused at its second step. A
// set or map, whose positions stand on the nodes of a table, refuses to read or move one that it may have let go of,
// and so refuses the same walk at the same step: neither reads what the collection no longer holds.
TEST_F(Walk, ThatTakesTheMemberInHandOutIsRefusedAtItsNextStep) {
    struct Road {
        char const* what;
        std::function<std::function<void(std::size_t&)>()> walk;
    };
    Road const roads[] = {
        {"Metadata, each pair destroyed",
         [&] { return over(twoPairs(make<Button>()->getMetadata()), [](KeyValuePair const& p) { p->destroy(); }); }},
        {"OuterStyles, each pair removed",
         [&] {
             PairMap* const styles = twoPairs(make<Panel>()->getOuterStyles());
             return over(styles, [styles](KeyValuePair const& p) { styles->remove(p); });
         }},
        {"InnerStyles, each pair moved to another owner",
         [&] {
             return over(twoPairs(make<Label>()->getInnerStyles()),
                         [this](KeyValuePair const& p) { make<Button>()->getInnerStyles()->insert(p); });
         }},
        {"Metadata, each pair given another key",
         [&] {
             return over(twoPairs(make<Button>()->getMetadata()),
                         [](KeyValuePair const& p) { p->setKey(p->getKey() + u"'"); });
         }},
        {"Metadata, each pair turned into a proxy",
         [&] {
             Button const owner = make<Button>();
             return over(twoPairs(owner->getMetadata()), [owner](KeyValuePair const& p) {
                 owner->convertToProxy(property(Slot::Widget_Metadata), p->getPersistentProxyId(true), p);
             });
         }},
        {"a factory-made set beside a proxy, each tab destroyed",
         [&] { return over(twoTabs(), [](Tab const& tab) { tab->destroy(); }); }},
        {"a factory-made set beside a proxy, each tab removed through its generic interface",
         [&] {
             auto const set = twoTabs();
             return over(set, [set = set.get()](Tab const& tab) { set->genericRemove(tab); });
         }},
        {"a list, each child destroyed",
         [&] { return over(panelOf(model, 2)->getChildren(), [](Widget const& child) { child->destroy(); }); }},
        {"the tabs among a pane's children, each tab destroyed",
         [&] {
             TabbedPane const pane = make<TabbedPane>();
             for (Tab const& tab : {make<Tab>(), make<Tab>()}) pane->getChildren()->add(tab);
             return over(pane->getTabs(), [](Tab const& tab) { tab->destroy(); });
         }},
    };
    for (bool const inTransaction : {false, true}) {
        for (Road const& road : roads) {
            SCOPED_TRACE(std::string(road.what) + (inTransaction ? ", in a transaction" : ""));
            auto const walk = road.walk();
            std::optional<kz::zero::Transaction> transaction;
            if (inTransaction) transaction.emplace(model->beginTransaction());
            std::size_t steps = 0;
            EXPECT_RAISES("InvalidValue", walk(steps));
            EXPECT_EQ(steps, 1);
            if (transaction) {
                EXPECT_RAISES("nothing", transaction->commit());
            }
        }
    }
}

// Only a position that may stand on what is gone is refused: the end stays good, and so does the position that an
// erasure gives back, so that a walk may erase as it goes; one that adds to a map, or changes its members, finishes.
TEST_F(Walk, ThatErasesThroughItsOwnPositionOrLeavesTheMembersInPlaceFinishes) {
    PairMap* const map = twoPairs(make<Button>()->getMetadata());
    auto const set = twoTabs();
    std::size_t steps = 0;
    over(map, [&](KeyValuePair const& p) {
        p->setStringValue(std::u16string(u"walked"));
        if (steps == 1) map->insert(makePair(u"c"));
    })(steps);
    EXPECT_EQ(steps, 3);
    over(set, [](Tab const& tab) { tab->setEnabled(false); })(steps);
    EXPECT_EQ(steps, 5);

    auto const end = map->end();
    map->remove((*map)[u"c"]);
    map->erase(map->begin(), end);
    EXPECT_TRUE(map->empty());
    for (auto position = set->begin(); position != set->end();) position = set->erase(position);
    EXPECT_TRUE(set->empty());
    EXPECT_EQ(stored(set.get()).size(), 1);

    // A position taken before a member left, or before an undo, is refused without being read.
    twoPairs(map);
    auto const first = map->begin();
    map->remove((*map)[u"b"]);
    EXPECT_RAISES("InvalidValue", *first);
    EXPECT_RAISES("InvalidValue", map->erase(first));
    std::optional<PairMap::iterator> added;
    abandon([&] {
        map->insert(makePair(u"c"));
        added = map->find((*map)[u"c"]);
    });
    EXPECT_RAISES("InvalidValue", **added);
}

}  // namespace
}  // namespace test
