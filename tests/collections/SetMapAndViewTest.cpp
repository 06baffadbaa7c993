#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "CollectionFixture.h"

namespace test {
namespace {

using testing::UnorderedElementsAre;

class Set : public CollectionFixture {
protected:
    TabbedPane pane = make<TabbedPane>();
    Tab first = make<Tab>(), second = make<Tab>();
    std::unique_ptr<UnorderedElementSet<Tab>> set = attach<UnorderedElementSet<Tab>>(pane, Slot::TabbedPane_Tabs);
};

TEST_F(Set, HoldsEachElementOnceAndContainsIt) {
    children->add(first);
    auto const [position, added] = set->add(first);
    EXPECT_TRUE(added);
    EXPECT_EQ(*position, first);
    EXPECT_TRUE(set->add(first) == std::pair(position, false));
    EXPECT_TRUE(set->add(destroyed<Tab>()) == std::pair(set->end(), false));
    set->getGenericInterface()->genericEnsureAt(second, 7);

    EXPECT_THAT(set->getAllValues(), UnorderedElementsAre(first, second));
    EXPECT_EQ(stored(children), (Elements{a, b, c}));
    EXPECT_TRUE(first->isContainedBy(pane.get(), property(Slot::TabbedPane_Tabs)));

    set->genericRemove(first);
    EXPECT_EQ(set->erase(set->find(second)), set->end());
    EXPECT_TRUE(set->empty() && first->isTopLevel() && second->isTopLevel());
}

TEST_F(Set, ForgetsAMemberThatMovesOrIsDestroyed) {
    set->add(first);
    set->add(second);

    pane->getChildren()->add(first);
    second->destroy();

    EXPECT_TRUE(set->empty());
    EXPECT_EQ(first->getParent(), pane);
}

TEST_F(Set, Refusals) {
    first->getChildren()->add(pane);

    EXPECT_RAISES("InvalidValue", set->add(first));
    EXPECT_RAISES("InvalidValue", set->erase(set->end()));
    EXPECT_RAISES("InvalidValue", set->copyContents(UnorderedElementSet<Widget>()));
    EXPECT_RAISES("CannotCreateCrossModelAssociation", set->add(Tab::create(otherModel)));
    EXPECT_RAISES("CannotAddIncompatibleTypes", set->genericAdd(a));
    EXPECT_RAISES("CannotAddIncompatibleTypes", set->genericRemove(a));
    EXPECT_FALSE(set->getGenericInterface()->genericContains(a));
    EXPECT_TRUE(set->empty());
}

TEST_F(Set, OnlyTheFullClearReleasesMembersAndDropsProxies) {
    Tab const proxy = danglingProxy<Tab>();
    set->add(proxy);
    set->add(first);
    set->getGenericInterface()->genericBasicClear();
    EXPECT_EQ(stored(set.get()), Elements{proxy});
    EXPECT_EQ(first->container(), pane);

    set->add(second);
    set->getGenericInterface()->genericClear();
    EXPECT_THAT(stored(set.get()), IsEmpty());
    EXPECT_TRUE(second->isTopLevel());
}

/// Lists what a set of tabs and a map of pairs hold, in their order: each member by its UUID, each proxy by the id that
/// it stands for. Their elements are made in the given order, with UUIDs numbered alike whatever the order; they are
/// then added in the order of their numbers, the even ones as members and the odd ones through proxies. A transaction
/// that adds and removes more, as many as make both grow, is then undone.
std::vector<std::vector<std::string>> listingsAfterMaking(bool reversed) {
    constexpr std::size_t count = 64;
    Model const model = Model::create();
    TabbedPane const pane = TabbedPane::create(model);
    Panel const panel = Panel::create(model);
    auto const set = attach<UnorderedElementSet<Tab>>(pane, Slot::TabbedPane_Tabs);
    PairMap* const metadata = panel->getMetadata();

    std::vector<Tab> tabs(count);
    std::vector<KeyValuePair> pairs(count);
    for (std::size_t step = 0; step < count; ++step) {
        std::size_t const number = reversed ? count - 1 - step : step;
        boost::uuids::uuid uuid{};  // never nil, which would ask for a fresh one
        *uuid.begin() = std::uint8_t(number);
        *(uuid.begin() + 8) = 0x80;
        tabs[number] = Tab::create(model, uuid);
        *(uuid.end() - 1) = 1;
        pairs[number] = KeyValuePair::cast(
            KeyValuePair::Builder(model).setKey(u"key" + std::u16string(1, char16_t(u'A' + number))).create(uuid));
    }
    auto const proxyFor = [&]<class X>(X const& target) {
        return X::cast(model->createProxy(X::metaClass(), target->getPersistentProxyId(true)));
    };
    auto const listings = [&] {
        std::vector<std::vector<std::string>> all;
        for (ReferenceCollection const* const collection :
             {static_cast<ReferenceCollection const*>(set.get()), static_cast<ReferenceCollection const*>(metadata)}) {
            std::vector<std::string>& listing = all.emplace_back();
            for (ModelElement const& held : stored(collection))
                listing.push_back(held->isProxy() ? fl::i18n::ustring_to_utf8(held->getProxyId()->value)
                                                  : kz::zero::formatUuid(held->getUuid()));
        }
        return all;
    };

    // What a standard set and table hashed alike list after the same insertions.
    std::unordered_set<ModelElement> members;
    std::unordered_map<kz::zero::ProxyId, ModelElement> setProxies, mapProxies;
    for (std::size_t number = 0; number < count / 2; number += 2) {
        set->add(tabs[number]);
        members.insert(tabs[number]);
        metadata->insert(pairs[number]);
        Tab const tabProxy = proxyFor(tabs[number + 1]);
        set->add(tabProxy);
        setProxies.emplace(*tabProxy->getProxyId(), tabProxy);
        KeyValuePair const pairProxy = proxyFor(pairs[number + 1]);
        metadata->insert(pairProxy);
        mapProxies.emplace(*pairProxy->getProxyId(), pairProxy);
    }
    Elements expected(members.begin(), members.end());
    for (auto const& [id, proxy] : setProxies) expected.push_back(proxy);
    EXPECT_EQ(stored(set.get()), expected);
    Elements const filed = metadata->getAllValues();
    expected.assign(filed.begin(), filed.end());
    for (auto const& [id, proxy] : mapProxies) expected.push_back(proxy);
    EXPECT_EQ(stored(metadata), expected);

    auto const before = listings();
    {
        kz::zero::Transaction const transaction = model->beginTransaction();
        for (std::size_t number = count / 2; number < count; ++number) {
            set->add(number % 2 ? proxyFor(tabs[number]) : tabs[number]);
            metadata->insert(number % 2 ? proxyFor(pairs[number]) : pairs[number]);
        }
        for (std::size_t number = 0; number < count; number += 3) {
            set->remove(tabs[number]);
            metadata->remove(pairs[number]);
        }
    }
    auto const after = listings();
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_THAT(after[i], testing::UnorderedElementsAreArray(before[i]));
    }
    return {before[0], before[1], after[0], after[1]};
}

TEST(Order, OfASetAndOfProxyTablesFollowsTheHashesOfTheIdsWhereverTheElementsLie) {
    EXPECT_EQ(listingsAfterMaking(false), listingsAfterMaking(true));
}

TEST_F(Set, MayOutliveItsOwnerAndItsModel) {
    auto const orphan = attach<UnorderedElementSet<Tab>>(TabbedPane::create(otherModel), Slot::TabbedPane_Tabs);
    orphan->add(Tab::create(otherModel));
    otherModel = {};

    EXPECT_EQ(orphan->getOwner(), nullptr);
    EXPECT_TRUE(orphan->empty());
}

using Map = CollectionFixture;

TEST_F(Map, FilesPairsInTheOrderOfTheirCodeUnits) {
    KeyValuePair const lower = makePair(u"a"), upper = makePair(u"B"), longer = makePair(u"ab");
    auto* const untyped = metadata->getGenericInterface();
    for (KeyValuePair const& added : {lower, upper, longer}) untyped->genericEnsureAt(added, 9);

    std::vector<std::u16string> keys;
    for (Value const& key : untyped->genericKeys()) keys.push_back(key.getValue<std::u16string>());
    EXPECT_EQ(keys, (std::vector<std::u16string>{u"B", u"a", u"ab", u"key"}));
    EXPECT_EQ(metadata->getAllValues(), (Elements{upper, lower, longer, pair}));
    EXPECT_EQ(untyped->genericGet(Value::of(u"ab")), longer);
    EXPECT_TRUE(untyped->genericGet(Value::of(u"b")).isEmpty());
    EXPECT_RAISES("CannotCastIncompatibleTypes", untyped->genericGet(Value::of(true)));
    EXPECT_EQ(untyped->getQualifierType(), meta::StandardTypes::stringMeta);
    EXPECT_EQ(PairMap({}, &KeyValuePair::Impl::getKey).getGenericInterface()->getQualifierType(),
              meta::StandardTypes::stringMeta);

    EXPECT_EQ(*metadata->erase(metadata->find(lower)), longer);
    untyped->genericBasicClear();
    EXPECT_TRUE(metadata->empty() && lower->isTopLevel() && upper->isTopLevel());
}

TEST_F(Map, ATakenKeyIsReportedKeptOrReplaced) {
    KeyValuePair const rival = makePair(u"key");
    recorder.take();

    EXPECT_RAISES("UniquenessConstraint", metadata->genericAdd(rival));
    EXPECT_RAISES("UniquenessConstraint", metadata->insert(rival, static_cast<CollisionResolution>(7)));
    metadata->insert(rival, CollisionResolution::KeepExisting);
    metadata->insert(pair);
    metadata->remove(rival);
    EXPECT_FALSE(metadata->contains(rival));
    EXPECT_THAT(recorder.take(), IsEmpty());

    metadata->insert(rival, CollisionResolution::ReplaceExisting);
    EXPECT_EQ((*metadata)[u"key"], rival);
    EXPECT_EQ(rival->container(), panel);
    EXPECT_TRUE(pair && pair->isTopLevel());
    EXPECT_EQ(recorder.take(), Reports{"Panel.Metadata"});
}

TEST_F(Map, FollowsAPairThatChangesItsKeyOrMoves) {
    metadata->insert(loosePair);
    EXPECT_RAISES("UniquenessConstraint", pair->setKey(u"loose"));
    pair->setKey(u"z");
    EXPECT_EQ(stored(metadata), (Elements{loosePair, pair}));

    panel->getInnerStyles()->insert(pair);
    loosePair->destroy();
    EXPECT_TRUE(metadata->empty());
    EXPECT_EQ((*panel->getInnerStyles())[u"z"], pair);
}

// A collection that the factory made for the same owner and property is another collection: an element is listed by
// one alone.
TEST_F(Map, ShareItsPropertyWithAFactoryMadeCollectionButNoElement) {
    auto const set = attach<UnorderedElementSet<KeyValuePair>>(panel, Slot::Widget_Metadata);
    set->add(loosePair);
    loosePair->setKey(u"re-keyed");
    EXPECT_EQ(stored(metadata), Elements{pair});
    set->remove(loosePair);
    EXPECT_EQ(stored(metadata), Elements{pair});
    EXPECT_TRUE(loosePair->isTopLevel());

    set->add(pair);
    EXPECT_TRUE(metadata->empty());
    EXPECT_EQ(stored(set.get()), Elements{pair});
    metadata->insert(pair);
    EXPECT_TRUE(set->empty());
    EXPECT_EQ(stored(metadata), Elements{pair});
    EXPECT_TRUE(pair->isContainedBy(panel.get(), property(Slot::Widget_Metadata)));

    // So it is with a list, and with the owner's own children.
    auto const widgets = attach<ElementSequence<Widget>>(panel, Slot::Container_Children);
    recorder.take();
    widgets->add(a);
    widgets->add(loose);
    EXPECT_EQ(stored(children), (Elements{b, c}));
    EXPECT_EQ(stored(widgets.get()), (Elements{a, loose}));
    // The new parent of `loose` is heard of, as it is when the panel's own children take it.
    EXPECT_THAT(recorder.take(), UnorderedElementsAre("Panel.Children", "Button.Parent"));
    EXPECT_EQ(loose->getParent(), panel);
    widgets->remove(loose);
    EXPECT_THAT(recorder.take(), testing::Contains("Button.Parent"));
    // The panel's own children take back what the other lists, though its container record is the same for both.
    children->add(a);
    EXPECT_EQ(stored(children), (Elements{b, c, a}));
    EXPECT_TRUE(widgets->empty());
    children->remove(a);
    widgets->add(a);

    // Nor does a proxy resolve to what another of them lists.
    Button const proxy = proxyFor<Button>(b);
    widgets->add(proxy);
    EXPECT_EQ(widgets->getAllValues(), Elements{a});
    EXPECT_EQ(stored(widgets.get()), (Elements{a, proxy}));
    EXPECT_EQ(stored(children), (Elements{b, c}));
    panel->destroy();
    EXPECT_FALSE(a || pair);
}

TEST_F(Map, CopiesOnlyFromItsOwnKindAndSurvivesACopyOfItself) {
    KeyValuePair const proxy = danglingProxy<KeyValuePair>();
    metadata->insert(proxy);
    metadata->copyContents(*metadata);
    EXPECT_RAISES("InvalidValue", metadata->copyContents(UnorderedElementSet<KeyValuePair>()));

    otherPanel->getMetadata()->copyContents(*metadata);
    metadata->clear();
    EXPECT_EQ(stored(otherPanel->getMetadata()), (Elements{pair, proxy}));
}

/// What a collection holds, as a walk reads it and as stored, with the container of each: an erasure that goes wrong
/// changes one or the other.
using Holdings = std::vector<std::pair<ModelElement, ModelElement>>;

template <class C>
Holdings holdings(C const& collection) {
    Holdings held;
    for (ModelElement const& member : Elements(collection.begin(), collection.end()))
        held.emplace_back(member, member->container());
    for (ModelElement const& entry : stored(&collection)) held.emplace_back(entry, entry->container());
    return held;
}

struct Misuse {
    std::string what;
    std::function<void()> run;
};

/// The misuses of positions that a collection refuses with "InvalidValue": a position of another collection of the same
/// kind, one never taken, and ranges that do not run forward within it. Every collection refuses to read a position
/// never taken, and one whose positions only step forward, a set, a map or the tab view, also to move it.
template <class C>
std::vector<Misuse> misusesOf(C& mine, C& other) {
    using Position = typename C::iterator;
    std::vector<Misuse> misuses = {
        {"a reversed range", [&] { mine.erase(std::next(mine.begin()), mine.begin()); }},
        {"a range from the end to the first", [&] { mine.erase(mine.end(), mine.begin()); }},
        {"a range to another collection's end", [&] { mine.erase(mine.begin(), other.end()); }},
        {"a range from another collection's first", [&] { mine.erase(other.begin(), mine.end()); }},
        {"another collection's range", [&] { mine.erase(other.begin(), other.end()); }},
        {"a range to a position never taken", [&] { mine.erase(mine.begin(), Position()); }},
        {"a range of positions never taken", [&] { mine.erase(Position(), Position()); }},
    };
    if constexpr (requires { mine.erase(mine.begin()); }) {
        misuses.push_back({"another collection's first", [&] { mine.erase(other.begin()); }});
        misuses.push_back({"a position never taken", [&] { mine.erase(Position()); }});
    }
    misuses.push_back({"reading a position never taken", [] { *Position(); }});
    if constexpr (!std::random_access_iterator<Position>) {
        misuses.push_back({"moving on from a position never taken", [] {
                               Position never;
                               ++never;
                           }});
    }
    return misuses;
}

// A list and the tab view refuse a position that is not their own, and so do a set and a map, outside a transaction and
// inside one: nothing changes, in the collection nor in the other one whose positions were handed over, and both can
// still be read.
TEST_F(Map, AndSetsRefuseAPositionThatIsNotTheirOwnAsAListDoes) {
    auto const run = [this](auto& mine, auto& other) {
        for (bool const inTransaction : {false, true})
            for (Misuse const& misuse : misusesOf(mine, other)) {
                SCOPED_TRACE(misuse.what + (inTransaction ? ", in a transaction" : ""));
                Holdings const before = holdings(mine), otherBefore = holdings(other);
                std::optional<kz::zero::Transaction> transaction;
                if (inTransaction) transaction.emplace(model->beginTransaction());
                EXPECT_RAISES("InvalidValue", misuse.run());
                if (transaction) {
                    EXPECT_RAISES("nothing", transaction->commit());
                }
                EXPECT_EQ(holdings(mine), before);
                EXPECT_EQ(holdings(other), otherBefore);
            }
    };
    auto const fill = [this](PairMap* map) {
        for (char16_t const* key : {u"a", u"b"}) map->insert(makePair(key));
        return map;
    };
    auto const setOf = [this](Widget const& owner) {
        auto set = attach<UnorderedElementSet<KeyValuePair>>(owner, Slot::Widget_Metadata);
        for (char16_t const* key : {u"a", u"b"}) set->add(makePair(key));
        return set;
    };

    {
        SCOPED_TRACE("a widget's metadata");
        run(*fill(metadata), *fill(otherPanel->getMetadata()));
    }
    {
        SCOPED_TRACE("a set that the factory made for a widget's metadata");
        auto const mine = setOf(a), other = setOf(b);
        run(*mine, *other);
        EXPECT_EQ(mine->getGenericInterface()->genericSize(), 2);
        EXPECT_TRUE(other->getGenericInterface()->genericContains(*other->begin()));
    }
    {
        SCOPED_TRACE("a list");
        for (Button const& child : {make<Button>(), make<Button>()}) otherPanel->getChildren()->add(child);
        run(*children, *otherPanel->getChildren());
    }
    {
        SCOPED_TRACE("the tab view");
        TabbedPane const pane = make<TabbedPane>(), otherPane = make<TabbedPane>();
        for (TabbedPane const& owner : {pane, otherPane})
            for (Tab const& tab : {make<Tab>(), make<Tab>()}) owner->getChildren()->add(tab);
        run(*pane->getTabs(), *otherPane->getTabs());
    }
    EXPECT_EQ(metadata->getGenericInterface()->genericKeys().size(), 3);
}

class TabView : public CollectionFixture {
protected:
    TabView() {
        for (Widget const& child : std::vector<Widget>{loose, first, otherPanel, second}) all->add(child);
        recorder.take();
    }

    TabbedPane pane = make<TabbedPane>();
    Tab first = make<Tab>(), second = make<Tab>(), third = make<Tab>();
    ElementSequence<Widget>* all = pane->getChildren();
    kz::zero::SubsettedElementSet<Tab, ElementSequence<Widget>>* tabs = pane->getTabs();
    kz::zero::GenericCollectionInterface* untyped = tabs->getGenericInterface();
};

TEST_F(TabView, ShowsTheTabsAmongTheChildrenAsTheyAreNow) {
    all->insert(all->begin(), third);
    first->destroy();

    EXPECT_EQ(Elements(tabs->begin(), tabs->end()), (Elements{third, second}));
    EXPECT_EQ(untyped->genericSize(), 2);
    EXPECT_EQ(*tabs->find(second), second);
    EXPECT_FALSE(untyped->genericContains(loose));
    EXPECT_FALSE(untyped->genericContains(make<Tab>()));
}

TEST_F(TabView, EditsTheChildren) {
    untyped->genericEnsureAt(third, 0);
    untyped->genericAdd(second);
    untyped->genericRemove(first);
    EXPECT_RAISES("CannotAddIncompatibleTypes", untyped->genericAdd(a));
    EXPECT_RAISES("CannotAddIncompatibleTypes", untyped->genericRemove(loose));
    EXPECT_EQ(stored(all), (Elements{loose, otherPanel, second, third}));
    EXPECT_EQ(third->getParent(), pane);

    recorder.take();
    untyped->genericClear();
    EXPECT_EQ(stored(all), (Elements{loose, otherPanel}));
    EXPECT_TRUE(tabs->empty());
    EXPECT_EQ(recorder.take(), (Reports{"TabbedPane.Children", "Tab.Parent", "Tab.Parent"}));  // in one change
}

TEST_F(TabView, HasNoStorageOfItsOwn) {
    tabs->basicAdd(third);
    tabs->basicRemove(first);
    tabs->copyContents(*children);
    untyped->genericBasicClear();

    EXPECT_EQ(stored(tabs), (Elements{first, second}));
    EXPECT_THAT(recorder.take(), IsEmpty());
}

TEST_F(TabView, AFilterNarrowsIt) {
    kz::zero::SubsettedElementSet<Tab, ElementSequence<Widget>> view(
        {}, *all, [this](ModelElement const& tab) { return tab == second; });

    EXPECT_EQ(stored(&view), Elements{second});
    EXPECT_FALSE(view.contains(first));
    EXPECT_RAISES("CannotAddIncompatibleObjectSubset", view.genericAdd(third));
    view.genericRemove(first);
    view.clear();
    EXPECT_EQ(stored(tabs), Elements{first});
}

// A view over the same children that shows fewer tabs hands out positions that stand where its own filter stops: the
// tab view takes no range of them, since all the tabs between them would go.
TEST_F(TabView, ErasesOnlyARangeOfItsOwnPositions) {
    all->add(third);
    kz::zero::SubsettedElementSet<Tab, ElementSequence<Widget>> onlyFirst(
        {}, *all, [this](ModelElement const& tab) { return tab == first; });
    ASSERT_EQ(Elements(onlyFirst.begin(), onlyFirst.end()), Elements{first});
    recorder.take();

    for (auto const& range : {std::pair{onlyFirst.begin(), onlyFirst.end()},
                              {tabs->begin(), onlyFirst.end()},
                              {onlyFirst.begin(), tabs->end()}})
        EXPECT_RAISES("InvalidValue", tabs->erase(range.first, range.second));
    EXPECT_RAISES("InvalidValue", onlyFirst.erase(tabs->begin(), tabs->end()));
    EXPECT_EQ(stored(all), (Elements{loose, first, otherPanel, second, third}));
    EXPECT_THAT(recorder.take(), IsEmpty());

    onlyFirst.erase(onlyFirst.begin(), onlyFirst.end());
    tabs->erase(tabs->find(third), tabs->end());
    EXPECT_EQ(stored(all), (Elements{loose, otherPanel, second}));
}

// A change of the children may leave a position of the view standing on another kind of child, or on a tab: it reads
// the tab that stands there, or is refused, and never hands out another child as a tab.
TEST_F(TabView, APositionThatTheChildrenMovedUnderReadsATabOrIsRefused) {
    using Position = decltype(tabs->begin());
    all->add(make<Button>());  // loose, first, otherPanel, second, a button
    struct Case {
        char const* what;
        std::function<Position()> edit;  ///< takes a position, changes the children and gives the position
        ModelElement reads;              ///< empty where the read is refused
    };
    Case const cases[] = {
        {"a button inserted before it",
         [&] {
             Position const position = tabs->find(second);
             all->insert(all->begin(), make<Button>());
             return position;
         },
         {}},
        {"a tab inserted where it stands",
         [&] {
             Position const position = tabs->find(second);
             all->insert(all->begin() + 3, third);
             return position;
         },
         third},
        {"a child before it erased",
         [&] {
             Position const position = tabs->find(second);
             all->erase(all->begin());
             return position;
         },
         {}},
        {"its tab replaced by a button",
         [&] {
             Position const position = tabs->find(second);
             all->replace(all->begin() + 3, make<Button>());
             return position;
         },
         {}},
        {"the tabs before it erased through the view",
         [&] {
             Position const position = tabs->find(second);
             tabs->erase(tabs->begin(), position);
             return position;
         },
         {}},
        {"a button added where its end stood",
         [&] {
             Position const position = std::next(tabs->find(second));
             all->add(make<Button>());
             return position;
         },
         {}},
    };
    for (auto const& [what, edit, reads] : cases) {
        SCOPED_TRACE(what);
        kz::zero::Transaction const undone = model->beginTransaction();
        Position const position = edit();
        if (reads)
            EXPECT_EQ(*position, reads);
        else
            EXPECT_RAISES("InvalidValue", *position);
    }
    ASSERT_EQ(stored(tabs), (Elements{first, second}));

    // An undo moves the children as much as an edit does.
    Position undoneFirst;
    abandon([&] {
        all->insert(all->begin(), third);
        undoneFirst = tabs->begin();
    });
    EXPECT_RAISES("InvalidValue", *undoneFirst);

    // A proxy that the view shows as a tab may stand for a button, which takes its slot when a read resolves it.
    Button const gone = make<Button>();
    Tab const proxy = proxyFor<Tab>(gone);
    boost::uuids::uuid const id = gone->getUuid();
    gone->destroy();
    all->add(proxy);
    Position const onProxy = tabs->find(proxy);
    Button const back = Button::Builder(model).create(id);
    EXPECT_RAISES("InvalidValue", *onProxy);
    EXPECT_EQ(all->peek(5), back);

    // A walk whose every step adds a child: the view's end moves on, but its positions stop where their end stood.
    Elements walked;
    auto const walk = [&] {
        for (auto position = tabs->begin(); position != tabs->end(); ++position) {
            walked.push_back(*position);
            all->add(make<Button>());
        }
    };
    EXPECT_RAISES("InvalidValue", walk());
    EXPECT_EQ(walked, (Elements{first, second}));
}

TEST_F(TabView, ListsAnUnresolvedTabAndCountsPositionsAmongAllChildren) {
    Tab const proxy = danglingProxy<Tab>();
    all->add(proxy);
    EXPECT_EQ(tabs->getAllValues(), (Elements{first, second}));
    EXPECT_EQ(stored(tabs), (Elements{first, second, proxy}));

    tabs->replaceProxy(third, 4);
    EXPECT_EQ(tabs->getAllValues(), (Elements{first, second, third}));
    EXPECT_RAISES("CannotAddIncompatibleTypes", tabs->replaceProxy(a, 0));
    // A child that the view does not show is not its to replace.
    EXPECT_RAISES("InvalidValue", tabs->replaceProxy(make<Tab>(), 0));
    EXPECT_RAISES("InvalidValue", tabs->replaceProxy(make<Tab>(), 2));
    EXPECT_EQ(loose->getParent(), pane);
    EXPECT_EQ(stored(all), (Elements{loose, first, otherPanel, second, third}));
}

// As `Children` reads: what is stored, proxies and all, and what a walk resolves, without what stays a proxy.
TEST_F(TabView, ReadsItsProxiesAsStoredWithoutResolvingThemAndItsMembersWithoutThoseThatStayProxies) {
    Tab const proxy = proxyFor<Tab>(third), dangling = danglingProxy<Tab>();
    Button const button = proxyFor<Button>(make<Button>());
    for (Widget const& child : std::vector<Widget>{proxy, button, dangling}) all->add(child);
    Elements const slots = stored(all);
    recorder.take();

    EXPECT_EQ(stored(tabs), (Elements{first, second, proxy, dangling}));
    EXPECT_EQ(stored(all), slots);
    EXPECT_TRUE(third->isTopLevel());

    EXPECT_EQ(tabs->getAllValues(), (Elements{first, second, third}));
    EXPECT_EQ(third->getParent(), pane);
    EXPECT_EQ(stored(tabs), (Elements{first, second, third, dangling}));
    EXPECT_EQ(tabs->getAllValues(), (Elements{first, second, third}));
    EXPECT_THAT(all->getAllValues(), testing::IsSupersetOf(tabs->getAllValues()));
    EXPECT_THAT(recorder.take(), IsEmpty());  // a resolution is heard of by nobody
}

TEST_F(TabView, PresentsAsASetWhereTheOthersNameTheirKind) {
    auto const kind = [](kz::zero::GenericCollectionInterface const* face) {
        return std::array{face->isSequenceInterface(), face->isMapInterface(), face->isMultimapInterface()};
    };
    EXPECT_EQ(kind(untyped), (std::array{false, false, false}));
    EXPECT_EQ(kind(generic), (std::array{true, false, false}));
    EXPECT_EQ(kind(metadata->getGenericInterface()), (std::array{false, true, false}));
}

using Assignment = TabView;

TEST_F(Assignment, RefusesWholeContentsBeforeAnythingChanges) {
    Form const form = make<Form>();
    ComboBox const bare = make<ComboBox>();
    ElementSequence<KeyValuePair> rivals;
    for (KeyValuePair const& rival : {loosePair, makePair(u"twin"), makePair(u"twin")}) rivals.add(rival);
    kz::zero::SubsettedElementSet<Tab, ElementSequence<Widget>> onlySecond(
        {}, *all, [this](ModelElement const& tab) { return tab == second; });
    ElementSequence<Tab> thirdAlone;
    thirdAlone.add(third);
    auto const set = attach<UnorderedElementSet<Tab>>(pane, Slot::TabbedPane_Tabs);
    set->add(first);
    recorder.take();

    struct {
        char const* what;
        ReferenceCollection& target;
        std::function<void()> assign;
        char const* refusal;
    } const cases[] = {
        {"metadata from empty children", *metadata,
         [&] { panel->setPropertyValue(property(Slot::Widget_Metadata), otherPanel->getChildren()->asValue()); },
         "CannotCastIncompatibleTypes(zorvgui.internal.form.model.Widget)"},
        {"children from empty metadata", *children,
         [&] { panel->setPropertyValue(property(Slot::Container_Children), otherPanel->getMetadata()->asValue()); },
         "CannotCastIncompatibleTypes(zorvgui.internal.form.model.KeyValuePair)"},
        {"panels from children of a superclass", *form->getPanels(),
         [&] { form->setPropertyValue(property(Slot::Form_Panels), otherPanel->getChildren()->asValue()); },
         "CannotCastIncompatibleTypes(zorvgui.internal.form.model.Widget)"},
        {"a set from empty items", *set, [&] { set->assign(bare->getItems()->asValue()); },
         "CannotCastIncompatibleTypes(zorvgui.internal.form.model.Item)"},
        {"metadata with two pairs of one key", *metadata,
         [&] { panel->setPropertyValue(property(Slot::Widget_Metadata), rivals.asValue()); }, "UniquenessConstraint"},
        {"a filtered view with a tab that it rejects", onlySecond, [&] { onlySecond.assign(thirdAlone.asValue()); },
         "CannotAddIncompatibleObjectSubset"},
    };
    for (auto const& attempt : cases) {  // no structured binding: clang 14 lets no lambda capture one
        SCOPED_TRACE(attempt.what);
        Elements const before = stored(&attempt.target);
        kz::zero::Transaction transaction = model->beginTransaction();
        EXPECT_RAISES(attempt.refusal, attempt.assign());
        EXPECT_RAISES("nothing", transaction.commit());
        EXPECT_EQ(stored(&attempt.target), before);
        EXPECT_THAT(recorder.take(), IsEmpty());
    }

    // A value of a subclass, or with one pair twice, is fine.
    tabs->assign(thirdAlone.asValue());
    EXPECT_EQ(stored(all), (Elements{loose, otherPanel, third}));
    rivals.remove(rivals[1]);
    rivals.add(loosePair);
    panel->getInnerStyles()->assign(rivals.asValue());
    EXPECT_EQ(stored(panel->getInnerStyles()), (Elements{loosePair, rivals[1]}));
}

}  // namespace
}  // namespace test
