// What a transaction keeps of a collection: enough for an exact undo, and for the old value that observers ask for.

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <unordered_map>

#include "CollectionFixture.h"
#include "zorvapp_form_datamodel/platform/framework/RecordedTable.h"
#include "zorvapp_form_datamodel/platform/framework/RecordedVector.h"

namespace test {
namespace {

// Two records overlap in each round, `older` made before `newer`, and the vector goes on being
// edited under both. Whichever is read or restored first, each must still answer with the contents
// copied at the line before it was made.
TEST(RecordedVector, EachRecordKeepsTheContentsOfItsOwnMoment) {
    using Vector = kz::zero::RecordedVector<int>;
    // The seed is fixed and the values are used through plain remainders, so each run makes the
    // same edits and a failing round can be repeated.
    std::mt19937 random(1);
    Vector vector;
    int next = 0;
    // Every kind of edit, at any place, so that the log's entries follow one another in every order.
    auto const editAtRandom = [&] {
        // Runs 0 to 5 edits. With 0, two records are made with nothing between them, or a record
        // is restored with nothing to undo.
        for (int edits = random() % 6; edits > 0; --edits) {
            // `at` may equal `size`, which is the place behind the last item. The added 1 also
            // keeps the divisor above zero when the vector is empty.
            std::size_t const size = vector.items().size(), at = random() % (size + 1);
            switch (random() % 10) {
                // The length runs from 0 to `size - at`, so empty ranges, ranges up to the end and
                // whole-vector erasures all occur.
                case 0: vector.erase(at, at + random() % (size - at + 1)); break;
                // Makes `at` copies of one new number. With `at` 0 this replaces the contents by
                // nothing.
                case 1: vector.replaceAll(std::vector(at, ++next)); break;
                case 2:
                    // Replacing needs an item to replace, so the place behind the last one is left
                    // out.
                    if (at < size) vector.replace(at, ++next);
                    break;
                case 3: {
                    // Edits the items directly through the returned reference. Everything before
                    // `at` must be left as it is, and here the reversal and the append both stay
                    // at or behind it.
                    auto& items = vector.editFrom(at);
                    std::reverse(items.begin() + at, items.end());
                    items.push_back(++next);
                    break;
                }
                // Cases 4 to 9 come here, six in ten, so that the insertions keep pace with the
                // erasures and the vector does not stay empty.
                default: vector.insert(at, ++next);
            }
        }
    };

    // What an undo says it takes out and puts back must turn the count of each item into that of the items it leaves.
    auto const restoreCounted = [&](Vector::Record& record) {
        // Counts what the vector holds before the restore; the callback then adjusts the counts.
        // For 5, 5, 7 going back to 5, 8 it could report 5 out, 7 out and 8 back, which leaves one
        // 5 and one 8. An item reported both out and back cancels itself.
        std::map<int, int> counts;
        for (int item : vector.items()) ++counts[item];
        record.restore([&](int item, bool back) { counts[item] += back ? 1 : -1; });
        // `expected` has no entry for an item that is gone, so zeros must go before the
        // comparison. A negative count stays and fails it.
        std::erase_if(counts, [](auto const& count) { return count.second == 0; });
        std::map<int, int> expected;
        for (int item : vector.items()) ++expected[item];
        EXPECT_EQ(counts, expected);
    };

    // The vector carries over from round to round. The two remainders below give a cycle of six:
    // round 0 restores `older` alone, 3 restores `newer` and then `older`, 1 and 5 restore `newer`
    // alone, 2 and 4 restore nothing.
    for (int round = 0; round < 1000; ++round) {
        auto const first = vector.items();
        // Lives until the end of the round, where `newer` is destroyed before it, in reverse order
        // of their making.
        Vector::Record older(vector);
        editAtRandom();
        auto const second = vector.items();
        Vector::Record newer(vector);
        editAtRandom();

        ASSERT_EQ(newer.contents(), second);
        // The first item is asked for only where there was one.
        if (!second.empty()) {
            ASSERT_EQ(newer.front(), second.front());
        }
        if (round % 2) {
            restoreCounted(newer);
            ASSERT_EQ(vector.items(), second);
            // `older` now has to see past the edits before `newer`, the restore of `newer` and
            // these edits as well.
            editAtRandom();
        }
        ASSERT_EQ(older.contents(), first);
        if (!first.empty()) {
            ASSERT_EQ(older.front(), first.front());
        }
        if (round % 3 == 0) {
            // Takes both forms of restore in turn, with and without a callback, so that they are
            // held to the same result.
            round % 2 ? older.restore() : restoreCounted(older);
            ASSERT_EQ(vector.items(), first);
            // A newer record now starts from there.
            editAtRandom();
            // `newer` was made at `second`, but the restore of `older` went back beyond that
            // point. Its contents are therefore `first`, whatever has been edited since.
            ASSERT_EQ(newer.contents(), first);
        }
    }
}

/// An item that counts how often any item is moved or copied.
struct Moved {
    // Declaring the copy operations keeps the compiler from adding move operations, so an rvalue
    // is copied too and lands in the same count.
    explicit Moved(int v) : value(v) {}
    Moved(Moved const& other) : value(other.value) { ++moves; }
    Moved& operator=(Moved const& other) {
        value = other.value;
        ++moves;
        return *this;
    }
    bool operator==(Moved const&) const = default;

    int value;
    // Shared by all items, so a test must zero it just before the step it measures. It is static
    // and so takes no part in the comparison above.
    static inline long moves = 0;
};

TEST(RecordedVector, PutsBackARunOfErasuresAtOnePlaceInOneStep) {
    constexpr int size = 1000, erased = 100;
    kz::zero::RecordedVector<Moved> vector;
    for (int i = 0; i < size; ++i) vector.insert(i, Moved(i));
    auto const before = vector.items();
    {
        kz::zero::RecordedVector<Moved>::Record record(vector);
        // Takes out the items 0 to 99, always at place 0, and leaves 900.
        for (int i = 0; i < erased; ++i) vector.erase(0, 1);
        // Place 500 - 100 = 400 now holds item 500, so this takes out 500 to 599 and leaves 800.
        // It is a second run at another place, which cannot be joined to the first.
        for (int i = 0; i < erased; ++i) vector.erase(size / 2 - erased, size / 2 - erased + 1);
        // Zeroed after the filling, the copy and the erasures, so that the restore alone is
        // counted.
        Moved::moves = 0;
        record.restore();
    }
    EXPECT_EQ(vector.items(), before);
    // Each run moves what stands behind it once: at most the whole vector twice, where one entry each would move it
    // once for every item that comes back.
    EXPECT_LE(Moved::moves, 2 * size);
}

// An empty fixture that carries the container type. It shares its name with the tested template,
// which is why the tests below write that one with its namespace.
template <class Container>
class RecordedTable : public testing::Test {};

using Tables = testing::Types<std::map<int, int>, std::unordered_map<int, int>>;
TYPED_TEST_SUITE(RecordedTable, Tables);

TYPED_TEST(RecordedTable, EachRecordKeepsTheContentsOfItsOwnMoment) {
    using Table = kz::zero::RecordedTable<TypeParam>;
    std::mt19937 random(1);
    Table table;
    int next = 0;
    // Where the generation stays, every item stays where it was, and so do the buckets: a position is still good.
    auto const addresses = [&] {
        // The set keeps the addresses sorted, as `std::includes` needs them. They are compared and
        // never followed.
        std::set<void const*> held;
        for (auto const& item : table.items()) held.insert(&item);
        return held;
    };
    auto const buckets = [&] {
        // A hash map has buckets and `std::map` has none; for the latter 0 is compared with 0.
        if constexpr (requires { table.items().bucket_count(); })
            return table.items().bucket_count();
        else
            return std::size_t{0};
    };
    auto const editAtRandom = [&] {
        for (int edits = random() % 6; edits > 0; --edits) {
            std::size_t const generation = table.generation();
            std::set<void const*> const before = addresses();
            std::size_t const bucketsBefore = buckets();
            // Four keys are few enough that edits often meet a key that is already held.
            int const key = int(random() % 4);
            switch (random() % 8) {
                case 0: table.clear(); break;
                case 1: table.replaceAll({{key, ++next}, {key + 1, ++next}}); break;
                case 2: table.erase(key); break;
                case 3:
                    // An ordered map gives up the keys from `key` to `key + 3`. A hash map has no
                    // such range, so it gives up whatever stands from `key` to the end in its own
                    // order, or nothing if `key` is absent, as `find` then returns the end.
                    if constexpr (requires { table.items().lower_bound(key); })
                        table.erase(table.items().lower_bound(key), table.items().upper_bound(key + 3));
                    else
                        table.erase(table.items().find(key), table.items().end());
                    break;
                case 4: table.insert({key, ++next}); break;
                default: table.tryEmplace(key, ++next);
            }
            // A changed generation promises nothing, so there is nothing to check then.
            if (table.generation() == generation) {
                std::set<void const*> const after = addresses();
                // Items may have been added, but each old address must still be there. An edit
                // that takes an item out therefore has to change the generation.
                ASSERT_TRUE(std::includes(after.begin(), after.end(), before.begin(), before.end()));
                ASSERT_EQ(buckets(), bucketsBefore);
            }
        }
    };
    // Asked only of a table that holds one item, as it was when the record was made.
    auto const heldThen = [&](typename Table::Record const& record, TypeParam const& then) {
        // With one item on each side, the item was held before exactly if the two tables are
        // equal. For 2 with 7 then and 2 with 9 now the answer must be false: the value counts,
        // not just the key.
        if (then.size() == 1 && table.items().size() == 1) {
            ASSERT_EQ(record.heldBefore(*table.items().begin()), then == table.items());
        }
    };

    for (int round = 0; round < 1000; ++round) {
        // Kept small, so that it often holds one item.
        if (table.items().size() > 2) table.clear();
        auto const first = table.items();
        typename Table::Record older(table);
        editAtRandom();
        auto const second = table.items();
        typename Table::Record newer(table);
        editAtRandom();

        ASSERT_EQ(newer.contents(), second);
        heldThen(newer, second);
        if (round % 2) {
            newer.restore();
            ASSERT_EQ(table.items(), second);
            editAtRandom();
        }
        ASSERT_EQ(older.contents(), first);
        heldThen(older, first);
        if (round % 3 == 0) {
            older.restore();
            ASSERT_EQ(table.items(), first);
            editAtRandom();
            // As with the vector, restoring `older` moves the starting point of `newer` back to
            // `first`.
            ASSERT_EQ(newer.contents(), first);
        }
    }
}

/// Every collection starts with a proxy that could be resolved; the styles hold nothing else.
class Undo : public CollectionFixture {
protected:
    // The members declared below are initialized before this body runs, so the proxy, the tabs and
    // the set are ready to be filled.
    Undo() {
        children->add(proxyFor<Button>(loose));
        items->add(x);
        items->add(proxyFor<Item>(looseItem));
        styles->insert(styleProxy);
        set->add(member);
        set->add(proxyFor<Tab>(looseTab));
        pane->getTabs()->add(tab);
    }

    /// The container of each element and the contents of each collection, as stored.
    std::map<std::string, Elements> state() const {
        // The set belongs to the fixture, so it is entered by hand under a name of its own. The
        // rest is found by walking the model's elements.
        std::map<std::string, Elements> all{{"set", restorable(set.get())}};
        for (ModelElement const& element : model->getElements()) {
            all[element->identifier()] = {element->container(), element->containmentFeature()};
            for (meta::Property const& property : element->getMetaClass()->getAllProperties()) {
                // Containment is what is compared; derived properties are left out.
                if (!property->isComposite() || property->isDerived()) continue;
                // Reading must not resolve proxies, or taking the snapshot would itself change
                // what it is meant to compare.
                Value const value = element->getPropertyValue(property, AccessTag::NO_PROXY_RESOLVE);
                // The cast gives null for a property whose value is not a collection of
                // references, and that property is skipped.
                if (auto const* const held = dynamic_cast<ReferenceCollection*>(value.viewedCollection()))
                    all[element->identifier() + nameOf(property)] = restorable(held);
            }
        }
        return all;
    }

    PairMap* styles = panel->getInnerStyles();
    KeyValuePair styleProxy = proxyFor<KeyValuePair>(loosePair);
    TabbedPane pane = make<TabbedPane>();
    Tab tab = make<Tab>(), member = make<Tab>(), looseTab = make<Tab>();
    // Attached to `pane`, which must therefore be declared before it.
    std::unique_ptr<UnorderedElementSet<Tab>> set = attach<UnorderedElementSet<Tab>>(pane, Slot::TabbedPane_Tabs);
};

TEST_F(Undo, TakesBackEveryEditExactlyAloneAndAfterOthers) {
    // Each edit runs twice, first alone and then in sequence with the others, so it has to work on
    // the starting state as well as on what the earlier ones leave.
    std::vector<std::pair<char const*, std::function<void()>>> const edits{
        {"move a child", [&] { otherPanel->getChildren()->add(b); }},
        {"move by the other end", [&] { c->setParent(pane); }},
        {"move into a new owner", [&] { make<Panel>()->getChildren()->add(a); }},
        {"insert a new child", [&] { generic->genericInsert(make<Label>(), 0); }},
        {"replace", [&] { generic->genericReplace(tab, 0); }},
        {"replace a proxy", [&] { children->replaceProxy(member, children->size() - 1); }},
        {"swap", [&] { generic->genericEnsureAt(children->peek(children->size() - 1), 0); }},
        {"resolve a slot", [&] { children->resolveAll(); }},
        {"basic add", [&] { children->basicAdd(otherPanel); }},
        {"basic clear", [&] { children->basicClear(); }},
        {"copy", [&] { otherPanel->getChildren()->copyContents(*children); }},
        {"move a repeated item", [&] { make<ComboBox>()->getItems()->add(x); }},
        {"destroy a repeated item", [&] { x->destroy(); }},
        {"clear a sequence", [&] { items->clear(); }},
        {"clear the tabs", [&] { pane->getTabs()->clear(); }},
        {"replace a pair", [&] { metadata->insert(makePair(u"key"), CollisionResolution::ReplaceExisting); }},
        {"move a pair", [&] { styles->insert(pair); }},
        {"resolve a pair", [&] { styles->resolveAll(); }},
        {"replace a pair's proxy", [&] { styles->replaceProxy(loosePair, 0); }},
        {"remove a pair's proxy", [&] { styles->removeProxy(styleProxy); }},
        {"clear a map of proxies", [&] { styles->getGenericInterface()->genericClear(); }},
        {"add to a set", [&] { set->add(tab); }},
        {"resolve in a set", [&] { set->resolveLocal(); }},
        {"clear a set", [&] { set->clear(); }},
        {"destroy the owners",
         [&] {
             // Stands last because the other edits still use these owners. The list holds its own
             // handles, so the loop does not depend on the collections being emptied.
             for (auto const& owner : Elements{panel, combo, pane}) owner->destroy();
         }},
    };
    auto const before = state();
    // Drops what the setup has recorded, so that the last check sees the edits alone.
    recorder.take();

    for (auto const& [name, edit] : edits) {
        abandon([&, &name = name, &edit = edit] {
            edit();
            // An edit that did nothing would pass the comparison after the undo without proving
            // anything.
            EXPECT_FALSE(state() == before) << name << " changes nothing";
        });
        // Stops at the first failure, since the next edit counts on starting from the same state.
        ASSERT_TRUE(state() == before) << name;
    }
    abandon([&] {
        for (auto const& entry : edits) entry.second();
    });
    EXPECT_TRUE(state() == before);
    // Covers all the abandoned runs since the recorder was emptied: none of them may leave
    // anything recorded.
    EXPECT_THAT(recorder.take(), IsEmpty());
}

TEST_F(Undo, PutsBackAListEditedAtPlacesOnBothSidesOfEachOther) {
    auto const before = state();
    // The places go 0, 2, 1, 0, 3, the end, 1 and 1. Later edits shift the places of earlier ones,
    // so the undo is exact only if each place is read against the list as it was at that edit.
    abandon([&] {
        generic->genericInsert(make<Label>(), 0);
        children->erase(children->begin() + 2);
        generic->genericReplace(otherPanel, 1);
        generic->genericEnsureAt(c, 0);
        generic->genericInsert(make<Label>(), 3);
        children->add(combo);
        generic->genericRemoveAt(1);
        children->resolveAll();
        generic->genericInsert(make<Label>(), 1);
    });
    EXPECT_TRUE(state() == before);
}

TEST_F(Undo, PutsBackTheOrderOfMapsAndTheVeryMembersAndProxiesOfSets) {
    KeyValuePair const m = makePair(u"m"), z = makePair(u"z"), proxy = danglingProxy<KeyValuePair>();
    for (KeyValuePair const& arriving : {m, z, proxy}) metadata->insert(arriving);
    for (Tab const& arriving : {tab, make<Tab>(), make<Tab>()}) set->add(arriving);
    auto const held = [&] { return std::vector{restorable(metadata), restorable(styles), restorable(set.get())}; };
    auto const collections = held();
    auto const before = state();

    abandon([&] {
        // The new keys turn the order round: "key" stood before "m", but their pairs are now "zz"
        // and "a".
        m->setKey(u"a");
        pair->setKey(u"zz");
        metadata->remove(z);
        metadata->insert(loosePair);
        metadata->removeProxy(proxy);
        metadata->insert(danglingProxy<KeyValuePair>());
        styles->resolveAll();
        set->remove(tab);
        set->add(looseTab);
        set->remove(member);
        // `tab` is a member again by now, so the undo must cope with an item that both left and
        // came back.
        set->add(tab);
    });
    EXPECT_EQ(held(), collections);
    EXPECT_TRUE(state() == before);
    // The pair must be found under its old key too, not just stand in its old place.
    EXPECT_EQ((*metadata)[u"m"], m);
}

TEST_F(Undo, WhatComesBackStillResolvesAndStillLeavesAllItsSlots) {
    abandon([&] { children->resolveAll(); });
    // The undo has put the proxy back into its slot, and reading the values must still resolve it
    // to `loose`.
    EXPECT_EQ(children->getAllValues(), (Elements{a, b, c, loose}));

    // `a` now fills two slots. The abandoned destruction must bring back both, and the real one
    // after it must empty both.
    children->basicAdd(a);
    abandon([&] { a->destroy(); });
    a->destroy();
    EXPECT_EQ(stored(children), (Elements{b, c, loose}));
}

class OldValue : public CollectionFixture {
protected:
    /// Runs `edit`, and hands `inspect` the old value of one collection of the panel.
    template <class C = ElementSequence<Widget>>
    void observe(Slot slot, auto edit, auto inspect) {
        // Counts the matching calls. `calls++` comes last in the condition, so other elements and
        // slots do not count, and `inspect` runs for the first match alone even if its own edits
        // call the observer again.
        int calls = 0;
        OnChange const observer(model, [&](auto const& element, auto const& changed, auto const& before) {
            if (element != panel || changed != property(slot) || calls++) return;
            // Hands over a function, so each `old()` asks for the old value anew, after whatever
            // `inspect` has done by then. A collection of another type than `C` makes the cast
            // throw.
            inspect([&]() -> C& { return dynamic_cast<C&>(*before.getOldValue(changed).viewedCollection()); });
        });
        auto transaction = model->beginTransaction();
        edit();
        transaction.commit();
        // Without this, a test whose observer was never called would pass with none of its checks
        // run.
        EXPECT_GT(calls, 0);
    }
};

TEST_F(OldValue, IsWhatTheTransactionFoundEvenAfterTheObserverHasEditedTheList) {
    Button const proxy = proxyFor<Button>(loose);
    children->add(proxy);

    observe(
        Slot::Container_Children, [&] { children->add(otherPanel); },
        [&](auto old) {
            children->resolveAll();
            // An undo within the observer must not disturb the old value either.
            abandon([&] { children->remove(c); });
            generic->genericEnsureAt(b, 0);
            children->basicClear();
            // The slots still hold the proxy itself, while the values asked for next are resolved.
            EXPECT_EQ(stored(&old()), (Elements{a, b, c, proxy}));
            EXPECT_EQ(old().getAllValues(), (Elements{a, b, c, loose}));
        });
}

TEST_F(OldValue, OfASequenceAnswersFromItsSlotsAndDoesNoUpkeep) {
    observe(
        Slot::Container_Children, [&] { generic->genericReplace(loose, 0); },
        [&](auto old) {
            recorder.take();
            // `a` has left the panel and `loose` has come in, so an answer taken from the
            // elements' present containers would be the wrong way round.
            EXPECT_TRUE(old().contains(a));
            EXPECT_FALSE(old().contains(loose));
            old().add(b);
            old().add(otherPanel);
            // The old value began as a, b, c, so place 2 is `c`, which gives way to `combo`. Once
            // `b` is removed, a, combo and otherPanel remain.
            old().replace(old().begin() + 2, combo);
            old().remove(b);
            EXPECT_EQ(stored(&old()), (Elements{a, combo, otherPanel}));
            EXPECT_THAT(recorder.take(), IsEmpty());
        });
    // The edits of the old value have moved nothing: `b` and `c` are still children, and
    // `otherPanel` has gained no container.
    EXPECT_TRUE(children->contains(b) && children->contains(c) && otherPanel->isTopLevel());
}

TEST_F(OldValue, OfAMapKeepsTheOldKeysAndDoesNoUpkeep) {
    // Nothing enters or leaves the map here; a new key on a pair it holds is enough to count as a
    // change of the map.
    observe<PairMap>(
        Slot::Widget_Metadata, [&] { pair->setKey(u"new"); },
        [&](auto old) {
            metadata->insert(loosePair);
            EXPECT_EQ(stored(&old()), Elements{pair});
            // The pair itself now answers to "new", so the old map must look it up by the key it
            // had then.
            EXPECT_EQ(old()[u"key"], pair);
            old().clear();
        });
    // Clearing the old map must not take the pair away from its owner.
    EXPECT_EQ(pair->container(), panel);
}

TEST_F(OldValue, OfAMapIsWhatTheTransactionFoundEvenAfterSeveralEditsAndTheObserversOwn) {
    KeyValuePair const m = makePair(u"m"), z = makePair(u"z"), proxy = danglingProxy<KeyValuePair>();
    for (KeyValuePair const& arriving : {m, z, proxy}) metadata->insert(arriving);
    Elements const before = stored(metadata);

    observe<PairMap>(
        Slot::Widget_Metadata,
        [&] {
            m->setKey(u"a");
            metadata->remove(z);
            metadata->insert(loosePair);
            metadata->removeProxy(proxy);
        },
        [&](auto old) {
            metadata->clear();
            // `z` is inserted once and undone, then inserted for good. That leaves it alone in the
            // live map, while the old value still shows all that the transaction found.
            abandon([&] { metadata->insert(z); });
            metadata->insert(z);
            EXPECT_EQ(stored(&old()), before);
            EXPECT_EQ(old()[u"m"], m);
        });
    EXPECT_EQ(stored(metadata), Elements{z});
}

TEST_F(OldValue, AProxyAloneIsAChangeAndAShortCollectionThatIsBackIsNone) {
    KeyValuePair const proxy = danglingProxy<KeyValuePair>();
    auto* const styles = panel->getOuterStyles();
    styles->insert(proxy);
    // The single thing that leaves is a proxy that was never resolved, and the observer must still
    // be told.
    observe<PairMap>(
        Slot::Styled_OuterStyles, [&] { styles->clear(); },
        [&](auto old) { EXPECT_EQ(stored(&old()), Elements{proxy}); });

    recorder.take();
    auto transaction = model->beginTransaction();
    // The map ends with the one pair it began with, and the other panel's children end empty
    // again, so the commit has nothing to report.
    metadata->remove(pair);
    metadata->insert(pair);
    otherPanel->getChildren()->add(loose);
    otherPanel->getChildren()->clear();
    transaction.commit();
    EXPECT_THAT(recorder.take(), IsEmpty());
}

}  // namespace
}  // namespace test
