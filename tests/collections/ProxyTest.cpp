/*
 * Pins down when a proxy gives way to the element behind it, and what becomes of both. One fixture
 * serves under three names: `ProxySlot` mostly for lists, `ProxyTable` for maps and sets, `Proxy`
 * for single values and rules that cut across. Expectations lean on `stored`, which shows the
 * slots as they are, because several reads change them: in a list `getAllValues` and `[]` resolve,
 * and `basicContainsProxyTo` does so when it answers yes. The order of statements therefore
 * matters, and moving a read can change what the next expectation sees.
 */
#include "CollectionFixture.h"

namespace test {
namespace {

using testing::UnorderedElementsAre;

using ProxySlot = CollectionFixture;

TEST_F(ProxySlot, IsResolvedByAReadWhichGivesTheTargetItsContainerUnannounced) {
    Button const proxy = proxyFor<Button>(loose);
    children->insert(children->begin(), proxy);
    recorder.take();
    // Neither `peek` nor `contains` resolves, which leaves `genericAt` below as the read that
    // does.
    EXPECT_EQ(children->peek(0), proxy);
    EXPECT_TRUE(children->contains(proxy));

    EXPECT_EQ(generic->genericAt(0), loose);
    EXPECT_EQ(loose->getParent(), panel);
    EXPECT_TRUE(proxy->isTopLevel());
    // `loose` became a member by the resolution, so this add finds it and changes nothing. The
    // recorder stays empty for the read and the add alike.
    children->add(loose);
    EXPECT_EQ(stored(children), (Elements{loose, a, b, c}));
    EXPECT_THAT(recorder.take(), IsEmpty());
}

TEST_F(ProxySlot, StaysWhenNothingSuitableStandsBehindIt) {
    // Puts `panel` inside `otherPanel`, so that taking `otherPanel` in as a child would close a
    // circle.
    otherPanel->getChildren()->add(panel);
    Elements const proxies{
        danglingProxy<Button>(),
        proxyFor<Button>(looseItem),                   // another class
        proxyFor<Button>(proxyFor<Button>(loose)),     // a proxy itself
        proxyFor<Button>(Button::create(otherModel)),  // containment across models
        proxyFor<Panel>(otherPanel),                   // a circle
    };
    // Leaves the five proxies alone in the list, so that their indexes there match those in
    // `proxies`.
    children->clear();
    for (ModelElement const& proxy : proxies) children->genericAdd(proxy);

    children->resolveAll();
    // A proxy with this id is in the list, but as a `Button`; the answer is no because it cannot
    // become the item.
    EXPECT_FALSE(children->basicContainsProxyTo(looseItem));
    EXPECT_THAT(children->getAllValues(), IsEmpty());
    // Iteration and `genericSize` count unresolved proxies, five here, while `getAllValues` leaves
    // them out.
    EXPECT_EQ(Elements(children->begin(), children->end()), proxies);
    EXPECT_EQ(generic->genericSize(), proxies.size());
    EXPECT_EQ(generic->genericIndexOf(proxies[1]), 1);
    EXPECT_TRUE(looseItem->isTopLevel());
}

TEST_F(ProxySlot, NeverResolvesToAnElementThatAnotherOwnerContainsAndSoNeverRepeatsIt) {
    auto* const borrower = otherPanel->getChildren();
    Elements const proxies{proxyFor<Button>(a), proxyFor<Button>(b), proxyFor<Button>(c)};
    for (ModelElement const& proxy : proxies) borrower->genericAdd(proxy);
    borrower->resolveAll();
    EXPECT_THAT(borrower->getAllValues(), IsEmpty());
    EXPECT_FALSE(borrower->contains(a));

    // Each of the ways in moves the element, and the list holds it once.
    borrower->add(a);
    // With pa, pb, pc for the proxies, the slots go from {pa, pb, pc, a} to {pa, pb, pc, a, b},
    // and the replacement at 0 then gives {c, pb, pc, a, b}. The proxies of b and c stay although
    // their elements have arrived.
    b->setParent(otherPanel);
    borrower->getGenericInterface()->genericReplace(c, 0);
    EXPECT_EQ(stored(borrower), (Elements{c, proxies[1], proxies[2], a, b}));
    EXPECT_THAT(stored(children), IsEmpty());

    // The elements belong to their new owner now and die with it: the condition is false only if
    // all three handles are empty.
    otherPanel->destroy();
    EXPECT_FALSE(a || b || c);
}

TEST_F(ProxySlot, AUniqueListPassesOverAProxyThatItHoldsOrWhoseElementItHolds) {
    Button const proxy = proxyFor<Button>(loose), twin = proxyFor<Button>(loose);
    // Only the first add takes effect and gives {a, b, c, proxy}. The insert at 0 and the proxies
    // of a and b are passed over as well, and `insert` returns the position of b, which is 1.
    for (int n = 0; n < 3; ++n) children->add(proxy);
    generic->genericInsert(proxy, 0);
    children->add(proxyFor<Button>(a));
    EXPECT_EQ(children->insert(children->begin(), proxyFor<Button>(b)), children->begin() + 1);
    // A second proxy of `loose` is let in, since the list holds neither this proxy nor `loose`
    // itself.
    children->add(twin);
    generic->genericEnsureAt(proxyFor<Button>(c), 0);
    EXPECT_RAISES("InvalidValue", generic->genericEnsureAt(proxyFor<Button>(a), 5));
    EXPECT_EQ(stored(children), (Elements{c, b, a, proxy, twin}));
    EXPECT_TRUE(children->contains(twin) && children->contains(proxyFor<Button>(c)));

    // The first proxy to be read brings its element in; the other stays, as the element is here already.
    EXPECT_EQ(children->getAllValues(), (Elements{c, b, a, loose}));
    EXPECT_EQ(stored(children), (Elements{c, b, a, loose, twin}));
    // Replacing is stricter than adding: where an add is silently passed over, a replacement that
    // would repeat a member raises. `loose` is at 3 and `twin` at 4 by now.
    EXPECT_RAISES("CannotAddSecondObject", generic->genericReplace(twin, 0));
    EXPECT_RAISES("CannotAddSecondObject", children->replaceProxy(loose, 4));

    loose->setParent(otherPanel);
    EXPECT_EQ(stored(children), (Elements{c, b, a, twin}));
}

TEST_F(ProxySlot, IsKnownToAUniqueListByItsContainerAsAMemberIsAndSoLeavesAllItsSlots) {
    // Nothing reads the slots: a proxy that a storage-level add put here names no container, and so is stored again.
    Button const proxy = proxyFor<Button>(loose);
    children->basicAdd(proxy);
    EXPECT_FALSE(children->contains(proxy));
    children->add(proxy);
    EXPECT_EQ(stored(children), (Elements{a, b, c, proxy, proxy}));
    EXPECT_TRUE(children->contains(proxy));

    // Resolved in one slot, it still names the panel, since it fills the other.
    EXPECT_EQ((*children)[3], loose);
    EXPECT_EQ(proxy->container(), panel);
    // Destruction reaches the list through the container that the proxy still names, and so clears
    // the slot at 4.
    proxy->destroy();
    EXPECT_EQ(stored(children), (Elements{a, b, c, loose}));
}

TEST_F(ProxySlot, AUniqueListThatHoldsTheElementKeepsAProxyOfItWhenAskedForOne) {
    Button const proxy = proxyFor<Button>(loose);
    children->add(proxy);
    // The element is added beside its proxy, not in place of it, so `held` is {a, b, c, proxy,
    // loose}.
    children->add(loose);
    Elements const held = stored(children);

    EXPECT_FALSE(children->basicContainsProxyTo(loose));
    EXPECT_EQ(stored(children), held);
    // Takes out the element's own slot and leaves the proxy, because the list held `loose` itself.
    // Had there been only the proxy, the removal would have resolved it, as the next test shows
    // for items.
    children->remove(loose);
    EXPECT_TRUE(loose->isTopLevel());
    EXPECT_EQ(stored(children), (Elements{a, b, c, proxy}));
}

TEST_F(ProxySlot, IsResolvedByRemovalButNotByBasicRemovalOrDestruction) {
    Item const proxy = proxyFor<Item>(looseItem);
    items->add(proxy);
    // Works on what is stored: the item itself is not there, so the proxy stays. The plain
    // `remove` after it resolves the proxy first and then finds the item.
    items->basicRemove(looseItem);
    EXPECT_EQ(stored(items), (Elements{x, y, proxy}));
    items->remove(looseItem);
    EXPECT_EQ(stored(items), (Elements{x, y}));

    items->add(proxy);
    // The combo box held only the proxy, so the item behind it survives.
    combo->destroy();
    EXPECT_TRUE(looseItem && looseItem->isTopLevel());
}

TEST_F(ProxySlot, IsResolvedOneAtATimeAndARepeatedProxyKeepsItsContainerUntilTheLast) {
    Item const proxy = proxyFor<Item>(looseItem);
    items->add(proxy);
    items->add(proxy);

    EXPECT_FALSE(items->basicContainsProxyTo(x));
    // A question that changes the list: of {x, y, proxy, proxy} it resolves the slot at 2 and
    // stops there. The proxy keeps its container for the slot at 3, until the read of that slot
    // ends the last use.
    EXPECT_TRUE(items->basicContainsProxyTo(looseItem));
    EXPECT_EQ(stored(items), (Elements{x, y, looseItem, proxy}));
    EXPECT_EQ(proxy->container(), combo);

    EXPECT_EQ((*items)[3], looseItem);
    EXPECT_TRUE(proxy->isTopLevel());
}

TEST_F(ProxySlot, ReplaceProxyMovesTheElementHere) {
    Button const proxy = danglingProxy<Button>();
    otherPanel->getChildren()->add(proxy);
    // In a list the index picks the slot: the proxy there is dangling and has nothing to do with
    // b. The element leaves its former list, as with any other move.
    otherPanel->getChildren()->replaceProxy(b, 0);

    EXPECT_EQ(stored(otherPanel->getChildren()), Elements{b});
    EXPECT_EQ(stored(children), (Elements{a, c}));
    EXPECT_EQ(b->getParent(), otherPanel);
    EXPECT_TRUE(proxy->isTopLevel());
}

TEST_F(ProxySlot, ReplaceProxyReleasesALiveOccupantAsItWouldAProxy) {
    // Items may repeat, so the list is now {x, y, x}. Replacing slot 0 leaves x one slot and with
    // it its container, while y loses its only one.
    items->add(x);
    children->replaceProxy(loose, 1);
    items->replaceProxy(looseItem, 0);
    items->replaceProxy(looseItem, 1);
    EXPECT_EQ(stored(children), (Elements{a, loose, c}));
    EXPECT_EQ(stored(items), (Elements{looseItem, looseItem, x}));
    EXPECT_TRUE(b->isTopLevel() && y->isTopLevel());
    EXPECT_EQ(x->container(), combo);  // it still fills a slot

    // b was fully released, so it can come back as an ordinary new member at the end.
    children->add(b);
    EXPECT_EQ(stored(children), (Elements{a, loose, c, b}));
    // y no longer belongs to the combo box and outlives it; x still does and goes with it.
    combo->destroy();
    EXPECT_TRUE(y && y->isTopLevel());
    EXPECT_FALSE(x);
}

TEST_F(ProxySlot, OfAPlainReferenceWaitsForTheOppositeEndToAgree) {
    // A free-standing list that plays a's end of the parent link. `panel` holds a and `otherPanel`
    // does not, so only the proxy of `panel` may resolve.
    ElementSequence<Container> parents(
        {.owner = a.get(), .property = property(Slot::Widget_Parent), .opposite = property(Slot::Container_Children)});
    Panel const denied = proxyFor<Panel>(otherPanel);
    parents.basicAdd(denied);
    parents.basicAdd(proxyFor<Panel>(panel));

    parents.resolveAll();
    EXPECT_EQ(stored(&parents), (Elements{denied, panel}));
}

// The owner is a button that `panel` holds, and the collection is the button's end of the link to its parent: a proxy
// may take in only a panel that holds the button, in a local resolution as in the full one, in a set as in a list.
TEST_F(ProxySlot, OfAPlainReferenceWaitsForTheOppositeEndToAgreeInALocalResolutionToo) {
    CollectionPlace const place{
        .owner = a.get(), .property = property(Slot::Widget_Parent), .opposite = property(Slot::Container_Children)};
    for (bool const local : {true, false}) {
        // New collections for each mode, since the first pass would leave the second nothing to
        // resolve.
        ElementSequence<Container> list(place);
        UnorderedElementSet<Container> set(place);
        for (ReferenceCollection* const references : std::array<ReferenceCollection*, 2>{&list, &set}) {
            SCOPED_TRACE(std::string(local ? "local, " : "full, ") + (references == &set ? "a set" : "a list"));
            Panel const denied = proxyFor<Panel>(otherPanel);
            references->basicAddWithProxy(denied);
            references->basicAddWithProxy(proxyFor<Panel>(panel));

            local ? references->resolveLocal() : references->resolveAll();
            EXPECT_THAT(stored(references), UnorderedElementsAre(denied, panel));
            // Resolving must not create the missing half of the link: a keeps its parent, and
            // `otherPanel` gains no child.
            EXPECT_EQ(a->getParent(), panel);
            EXPECT_THAT(stored(otherPanel->getChildren()), IsEmpty());
        }
    }
}

using ProxyTable = CollectionFixture;

/// The id with its letters in capitals, which the resolution reads as it reads the id itself.
kz::zero::ProxyId inCapitals(kz::zero::ProxyId id) {
    // Touches a to z alone, so "0f1e" becomes "0F1E", and digits and hyphens stay. `id` is a copy,
    // so the caller's id is unchanged.
    for (char16_t& unit : id.value)
        if (unit >= u'a' && unit <= u'z') unit = char16_t(unit - u'a' + u'A');
    return id;
}

TEST_F(ProxyTable, FindsAProxyWhoseIdIsWrittenInCapitalsAsTheResolutionFindsItsElement) {
    TabbedPane const pane = make<TabbedPane>();
    auto const set = attach<UnorderedElementSet<Tab>>(pane, Slot::TabbedPane_Tabs);
    // UUIDs with letters, so that their texts in capitals differ.
    KeyValuePair const lettered =
        KeyValuePair::cast(KeyValuePair::Builder(model)
                               .setKey(u"lettered")
                               .create(*kz::zero::parseUuid("0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0ff")));
    Tab const letteredTab = Tab::create(model, *kz::zero::parseUuid("abcdef01-2345-4678-9abc-def012345678"));
    struct Case {
        char const* name;
        ReferenceCollection* collection;
        ModelElement owner, target;
    };
    for (auto const& [name, collection, owner, target] :
         {Case{"a map", metadata, panel, lettered}, Case{"a set", set.get(), pane, letteredTab}}) {
        SCOPED_TRACE(name);
        kz::zero::ProxyId const written = inCapitals(target->getPersistentProxyId(true));
        auto const proxyOf = [&, &of = target](kz::zero::ProxyId const& id) {
            return model->createProxy(of->getMetaClass(), id);
        };
        ModelElement const proxy = proxyOf(written);
        EXPECT_EQ(model->resolveProxy(proxy), target);
        Elements const before = stored(collection);

        Model::ResolutionHold const hold(model);
        collection->genericAdd(proxy);
        // One entry for the element, however its id is written.
        collection->genericAdd(proxyOf(written));
        collection->basicAddWithProxy(proxyOf(target->getPersistentProxyId(true)));
        // Three proxies of one element were added, two in capitals and one not, yet the collection
        // grew by one entry, the first.
        Elements waiting = before;
        waiting.push_back(proxy);
        EXPECT_EQ(stored(collection), waiting);

        // Passes the element, whose own id is not in capitals, and must still find the entry. The
        // proxy is swapped for it, so the count stays one above `before`: 2 for the map, 1 for the
        // set.
        collection->replaceProxy(target, 0);
        EXPECT_THAT(stored(collection), testing::Contains(target));
        EXPECT_THAT(stored(collection), testing::Not(testing::Contains(proxy)));
        EXPECT_EQ(stored(collection).size(), before.size() + 1);
        EXPECT_EQ(target->container(), owner);
        EXPECT_TRUE(proxy->isTopLevel());
    }
}

// Such an id names no other model, and so is that of a proxy into its own.
TEST_F(ProxyTable, TakesAProxyWhoseIdNamesItsOwnModelAsALocalOne) {
    auto const named = [&](KeyValuePair const& target) {
        // Passes `false` where the other tests pass `true`, which gives an id that includes the
        // model.
        return KeyValuePair::cast(model->createProxy(KeyValuePair::metaClass(), target->getPersistentProxyId(false)));
    };
    KeyValuePair const proxy = named(loosePair);
    EXPECT_EQ(model->resolveProxy(proxy), loosePair);
    metadata->insert(proxy);
    metadata->resolveLocal();
    EXPECT_EQ(stored(metadata), (Elements{pair, loosePair}));

    KeyValuePair const other = makePair(u"other");
    PairMap* const styles = panel->getInnerStyles();
    styles->insert(named(other));
    // Finds the waiting entry by comparing ids, so the form that names the model must match here
    // as well.
    styles->replaceProxy(other, 0);
    EXPECT_EQ(stored(styles), Elements{other});
    EXPECT_EQ(other->container(), panel);
}

TEST_F(ProxyTable, KeepsOneProxyPerIdApartFromTheMembers) {
    KeyValuePair const proxy = proxyFor<KeyValuePair>(loosePair), twin = proxyFor<KeyValuePair>(loosePair);
    metadata->insert(proxy);
    metadata->basicAddWithProxy(twin);
    EXPECT_EQ(stored(metadata), (Elements{pair, proxy}));
    EXPECT_EQ(metadata->getAllValues(), Elements{pair});
    // Unlike a list, a map leaves waiting proxies out of its size, of `getAllValues` and of
    // `contains`.
    EXPECT_EQ(metadata->getGenericInterface()->genericSize(), 1);
    EXPECT_FALSE(metadata->contains(proxy));

    // `twin` was never stored; it removes `proxy` because both have the same id.
    metadata->genericRemove(twin);
    EXPECT_EQ(stored(metadata), Elements{pair});
}

TEST_F(ProxyTable, AResolvedPairIsAFullMember) {
    metadata->insert(proxyFor<KeyValuePair>(loosePair));
    recorder.take();
    // `stored` resolves nothing, so it is the call of `getMetadata()` that does. Tests that want
    // the proxy to stay use the `metadata` pointer fetched earlier.
    EXPECT_EQ(stored(panel->getMetadata()), (Elements{pair, loosePair}));
    EXPECT_THAT(recorder.take(), IsEmpty());

    // The map files the pair anew when its key changes, as it would for a pair inserted directly.
    loosePair->setKey(u"a");
    EXPECT_EQ((*metadata)[u"a"], loosePair);
}

TEST_F(ProxyTable, AProxyStaysWhenNothingSuitableStandsBehindItOrTheKeyIsTaken) {
    // Has the same key as `pair`, which is in the map, so its proxy cannot resolve until that key
    // is free.
    KeyValuePair const rival = makePair(u"key");
    KeyValuePair const dangling = danglingProxy<KeyValuePair>(), mistyped = proxyFor<KeyValuePair>(loose),
                       waiting = proxyFor<KeyValuePair>(rival);
    for (KeyValuePair const& proxy : {dangling, mistyped, waiting}) metadata->insert(proxy);

    metadata->resolveAll();
    // A taken key makes this a silent no-op, while an element of the wrong class raises, as two
    // lines below.
    metadata->replaceProxy(rival, 0);
    EXPECT_FALSE(metadata->basicContainsProxyTo(loose));
    EXPECT_RAISES("CannotAddIncompatibleTypes", metadata->replaceProxy(loose, 0));
    EXPECT_THAT(stored(metadata), UnorderedElementsAre(pair, dangling, mistyped, waiting));
    EXPECT_TRUE(rival->isTopLevel());

    // Frees the key. Nothing resolves by itself at that point; the question in the next line
    // brings `rival` in.
    metadata->remove(pair);
    EXPECT_TRUE(metadata->basicContainsProxyTo(rival));
    EXPECT_THAT(stored(metadata), UnorderedElementsAre(rival, dangling, mistyped));
}

TEST_F(ProxyTable, ReplaceProxyFindsTheEntryByIdAndMovesTheElementHere) {
    auto* const target = otherPanel->getMetadata();
    target->insert(proxyFor<KeyValuePair>(pair));
    // In a map the index plays no part: 0 does not help `loosePair`, which has no proxy here, and
    // 99 does not hinder `pair`, which has one.
    target->replaceProxy(loosePair, 0);
    target->replaceProxy(pair, 99);

    EXPECT_EQ(stored(target), Elements{pair});
    EXPECT_EQ(pair->container(), otherPanel);
    EXPECT_TRUE(metadata->empty());
}

TEST_F(ProxyTable, NeverResolvesToAPairThatAnotherMapContains) {
    auto* const borrower = otherPanel->getMetadata();
    KeyValuePair const proxy = proxyFor<KeyValuePair>(pair);
    borrower->insert(proxy);
    borrower->resolveAll();
    EXPECT_FALSE(borrower->basicContainsProxyTo(pair));
    EXPECT_EQ(stored(borrower), Elements{proxy});

    // Nothing is left filed under the old key once the pair changes it and goes.
    pair->setKey(u"new");
    pair->destroy();
    KeyValuePair const namesake = makePair(u"key");
    borrower->insert(namesake);
    EXPECT_EQ(borrower->getAllValues(), Elements{namesake});
}

TEST_F(ProxyTable, ContainsAProxyWhereItContainsTheMembersSoThatItLeavesWhenDestroyedOrMoved) {
    TabbedPane const pane = make<TabbedPane>();
    auto const set = attach<UnorderedElementSet<Tab>>(pane, Slot::TabbedPane_Tabs);
    Tab const tab = make<Tab>(), looseTab = make<Tab>();
    set->add(tab);
    struct Case {
        char const* name;
        ReferenceCollection* collection;
        ModelElement owner, member, target;
        ReferenceCollection* elsewhere;
    };
    for (auto const& [name, collection, owner, member, target, elsewhere] :
         {Case{"a map", metadata, panel, pair, loosePair, otherPanel->getMetadata()},
          Case{"a set", set.get(), pane, tab, looseTab, otherPanel->getChildren()}}) {
        SCOPED_TRACE(name);
        // Makes a new proxy of the same target at each call, as the steps below destroy one, move
        // one and remove one.
        auto const proxyFor = [&, &of = target] {
            return model->createProxy(of->getMetaClass(), of->getPersistentProxyId(true));
        };
        meta::Property const& feature = collection->getCollectionProperty();

        ModelElement const destroyed = proxyFor();
        collection->genericAdd(destroyed);
        EXPECT_TRUE(destroyed->isContainedBy(owner.get(), feature));
        // Abandoning the change has to bring back the handle, the container and the place in the
        // collection, after which the same proxy is destroyed for good.
        abandon([&] { destroyed->destroy(); });
        EXPECT_TRUE(destroyed && destroyed->isContainedBy(owner.get(), feature));
        EXPECT_EQ(stored(collection), (Elements{member, destroyed}));
        destroyed->destroy();
        EXPECT_EQ(stored(collection), Elements{member});

        ModelElement const moved = proxyFor();
        collection->genericAdd(moved);
        // Adding the proxy elsewhere takes it out of the first collection, which it can do because
        // a contained proxy knows its container.
        elsewhere->genericAdd(moved);
        EXPECT_EQ(stored(collection), Elements{member});
        EXPECT_EQ(stored(elsewhere).back(), moved);

        ModelElement const removed = proxyFor();
        collection->genericAdd(removed);
        collection->genericRemove(removed);
        EXPECT_TRUE(removed->isTopLevel());
        // Fills the slot without giving the proxy a container, so it is top-level while stored.
        // The clear must remove it all the same, together with `member`.
        collection->basicAddWithProxy(removed);  // storage alone
        EXPECT_TRUE(removed->isTopLevel());
        collection->getGenericInterface()->genericClear();
        EXPECT_THAT(stored(collection), IsEmpty());
    }
}

using Proxy = CollectionFixture;

TEST_F(Proxy, AnOwnedElementNeverResolvesToOneThatAnotherOwnerContains) {
    Checkbox const owner = make<Checkbox>(), borrower = make<Checkbox>();
    PlainText const text = make<PlainText>(), proxy = proxyFor<PlainText>(text);
    owner->setText(text);
    borrower->setText(proxy);
    EXPECT_EQ(borrower->getText(), proxy);

    // Releases the text. The proxy is not told; the next `getText` tries again, succeeds, and
    // makes `borrower` the container.
    owner->setText({});
    EXPECT_EQ(borrower->getText(), text);
    EXPECT_EQ(text->container(), borrower);
}

TEST_F(Proxy, OnlyAPlainReferenceReachesIntoAnotherModel) {
    // A map that contains its members refuses such a proxy at once, without waiting for a
    // resolution.
    EXPECT_RAISES("CannotCreateCrossModelAssociation",
                  metadata->insert(proxyFor<KeyValuePair>(KeyValuePair::create(otherModel))));

    Item const foreign = Item::create(otherModel), proxy = proxyFor<Item>(foreign);
    auto const place = CollectionPlace::attachedTo(combo, property(Slot::ComboBox_Selected));
    ElementSequence<Item> sequence(place);
    UnorderedElementSet<Item> set(place);
    for (ReferenceCollection* const references : std::array<ReferenceCollection*, 2>{&sequence, &set}) {
        references->genericAdd(proxyFor<Item>(looseItem));
        references->genericAdd(proxy);

        // The local resolution takes the item of this model and leaves the foreign one, which
        // `resolveAll` then brings in. As the selection does not contain its items, both stay
        // top-level.
        references->resolveLocal();
        EXPECT_EQ(stored(references), (Elements{looseItem, proxy}));
        references->resolveAll();
        EXPECT_THAT(stored(references), UnorderedElementsAre(looseItem, foreign));
        EXPECT_TRUE(looseItem->isTopLevel() && foreign->isTopLevel());
    }

    // What the resolution takes, `replaceProxy` takes too.
    ElementSequence<Item> laterSequence(place);
    UnorderedElementSet<Item> laterSet(place);
    for (ReferenceCollection* const references : std::array<ReferenceCollection*, 2>{&laterSequence, &laterSet}) {
        references->genericAdd(proxy);
        references->replaceProxy(foreign, 0);
        EXPECT_EQ(stored(references), Elements{foreign});
        EXPECT_TRUE(foreign->isTopLevel());
    }
}

TEST_F(Proxy, EmptyHandlesAndNonProxiesArePassedOver) {
    // A proxy waits in each collection, so a call that mistook an empty handle for a match would
    // have something to hit.
    children->add(danglingProxy<Button>());
    metadata->insert(danglingProxy<KeyValuePair>());
    recorder.take();

    for (ReferenceCollection* const collection : std::array<ReferenceCollection*, 2>{children, metadata}) {
        collection->basicAdd({});
        collection->basicAddWithProxy({});
        collection->basicRemove({});
        collection->replaceProxy({}, 0);
        EXPECT_FALSE(collection->basicContainsProxyTo({}));
    }
    // `pair` is a real member: the proxy calls must neither file it a second time nor remove it.
    for (KeyValuePair const& noProxy : {KeyValuePair(), pair}) {
        metadata->addProxy(noProxy);
        metadata->removeProxy(noProxy);
    }
    EXPECT_THAT(recorder.take(), IsEmpty());
}

TEST_F(Proxy, ItsOwnCollectionsCanBeReadButNotChanged) {
    TabbedPane const pane = danglingProxy<TabbedPane>();
    MultiTextField const lines = danglingProxy<MultiTextField>();
    auto const set = attach<UnorderedElementSet<Tab>>(pane, Slot::TabbedPane_Tabs);

    // The owner of these collections is itself a proxy, so edits raise, whether the list comes
    // from a getter or the set from the factory.
    EXPECT_RAISES("CannotModifyProxy", pane->getTabs()->add(make<Tab>()));
    EXPECT_RAISES("CannotModifyProxy", set->add(make<Tab>()));
    EXPECT_RAISES("CannotModifyProxy", lines->getValues()->push_back(u"line"));
    EXPECT_TRUE(pane->getTabs()->empty() && set->empty() && lines->getValues()->empty());

    abandon([&] { pane->destroy(); });
    for (ModelElement const& proxy : Elements{pane, lines}) {
        // Taking a proxy apart is no edit of its collections in this sense: neither call may
        // raise, and the handle is empty afterwards.
        proxy->basicDisassociateAll();
        proxy->destroy();
        EXPECT_FALSE(proxy);
    }
}

}  // namespace
}  // namespace test
