/*
 * Edits sequences and sets of primitive values through their typed and their generic faces, and
 * checks contents, reports, refusals and undo. The collection `lines` belongs to a field of the
 * model, so the recorder hears of its changes; other collections are built by hand, alone or at a
 * place that names an owner and a property. Destroying the owner serves as a probe, since
 * beginning a change then raises.
 */
#include "values/ValuesFixture.h"
#include "zorvapp_form_datamodel/values/PrimitiveSequence.h"
#include "zorvapp_form_datamodel/values/PrimitiveSet.h"

namespace test {

/// A value type that no package registers.
enum class Unregistered { ONE = 1 };

}  // namespace test

// Specialised outside `test`, since a specialisation may only stand in a namespace that encloses
// its template, and before the first use that would instantiate it.
template <>
struct kz::zero::ValueTraits<test::Unregistered> {
    static constexpr std::string_view name = "test.Unregistered";
};

namespace test {
namespace {

using kz::zero::PrimitiveSequence;
using kz::zero::PrimitiveSet;
using testing::ElementsAre;
using testing::IsEmpty;
using enum TabPosition;

class PrimitiveCollections : public ValuesFixture {
protected:
    static auto& positionsOf(kz::zero::AbstractPrimitiveCollection& sequence) {
        // The cast to a reference throws `std::bad_cast` for a collection whose generic interface
        // has no positions, so only sequences may be passed.
        return dynamic_cast<kz::zero::GenericPrimitiveSequenceInterface&>(*sequence.getGenericInterface());
    }

    /// A place of `field` whose property is unique and typed `TabPosition`.
    kz::zero::AbstractOwnedCollection::Place uniquePlace() const {
        // The property is one of another class than the owner's. A collection placed here takes
        // uniqueness and item type from the property, and begins its changes on the owner.
        return {.owner = field.get(), .property = property(Slot::TabbedPane_TabPosition)};
    }

    // Must stay declared before `lines`, which is initialised from it. The repeated "a" lets the
    // tests tell the first match from a later one.
    MultiTextField field = MultiTextField::Builder(model).addValues({u"a", u"b", u"a"}).create();
    PrimitiveSequence<std::u16string>& lines = *field->getValues();
    Value const a = Value::of(u"a");
    Value const x = Value::of(u"x");
};

// Each step starts from the contents that the step before it left, so the steps can't be reordered
// or dropped singly.
TEST_F(PrimitiveCollections, ASequenceIsEditedThroughBothFacesAndEachEditIsReportedOnce) {
    auto& positions = positionsOf(lines);
    recorder.take();
    auto const expectChangedTo = [&](auto const... expected) {
        EXPECT_THAT(lines.values(), ElementsAre(expected...));
        EXPECT_THAT(recorder.take(), ElementsAre("MultiTextField.Values"));
    };

    // "a" stands at 0 and at 2: the first match is given, and -1 for a value that is absent.
    EXPECT_EQ(positions.genericIndexOf(a), 0);
    EXPECT_EQ(positions.genericIndexOf(x), -1);
    lines.genericRemove(x);
    EXPECT_THAT(recorder.take(), IsEmpty());

    // Only the first match goes: a, b, a becomes b, a.
    lines.genericRemove(a);
    expectChangedTo(u"b", u"a");
    // An index equal to the size, here 2, is allowed and appends.
    positions.genericInsert(x, 2);
    expectChangedTo(u"b", u"a", u"x");
    positions.genericReplace(x, 0);
    expectChangedTo(u"x", u"a", u"x");
    // The inserted value is itself an item of this sequence, so it must be read before the items
    // shift: x, a, x becomes a, x, a, x.
    EXPECT_EQ(lines.insert(lines.begin(), lines[1]) - lines.begin(), 0);
    expectChangedTo(u"a", u"x", u"a", u"x");
    // Erasing index 1 of a, x, a, x gives the position of the item that followed, the second "a".
    EXPECT_EQ(*lines.erase(lines.begin() + 1), u"a");
    expectChangedTo(u"a", u"a", u"x");
    positions.genericRemoveAt(0);
    expectChangedTo(u"a", u"x");
    lines.genericAdd(positions.genericAt(1));
    expectChangedTo(u"a", u"x", u"x");
    EXPECT_THAT(lines.getAllValues(), ElementsAre(a, x, x));
    lines.assign(Value::of(std::set<std::u16string>{u"d", u"c"}));
    expectChangedTo(u"c", u"d");
    // Assigning a sequence its own contents still counts as a change and is reported.
    lines.assign(lines.asValue());
    expectChangedTo(u"c", u"d");
    lines.clear();
    expectChangedTo();
}

// Every refused call is followed by a look at the contents and the reports, which must be as
// before.
TEST_F(PrimitiveCollections, ARefusalComesBeforeAnythingChanges) {
    auto& positions = positionsOf(lines);
    PrimitiveSequence<std::u16string> other;
    other.push_back(u"z");
    Value const wrong = Value::of(TOP);
    recorder.take();

    auto transaction = model->beginTransaction();
    // With three items, 3 is past the end for reading, replacing and removing, while an insertion
    // may still use it and is refused from 4 on.
    EXPECT_RAISES("InvalidValue", positions.genericAt(3));
    EXPECT_RAISES("InvalidValue", positions.genericReplace(x, 3));
    EXPECT_RAISES("InvalidValue", positions.genericRemoveAt(3));
    EXPECT_RAISES("InvalidValue", positions.genericInsert(x, 4));
    EXPECT_RAISES("InvalidValue", lines.erase(lines.end()));
    EXPECT_RAISES("InvalidValue", lines.erase(other.begin()));
    EXPECT_RAISES("InvalidValue", lines.insert(lines.begin() - 1, u"x"));
    // A position never taken, of a registered type and of one that no package knows, is no position of any sequence.
    EXPECT_RAISES("InvalidValue", *PrimitiveSequence<std::u16string>::iterator());
    EXPECT_RAISES("InvalidValue", PrimitiveSequence<std::u16string>::iterator()[2]);
    EXPECT_RAISES("InvalidValue", *PrimitiveSequence<Unregistered>::iterator());
    EXPECT_RAISES("InvalidValue", lines.erase(PrimitiveSequence<std::u16string>::iterator()));
    EXPECT_RAISES("InvalidValue", lines.insert(PrimitiveSequence<std::u16string>::iterator(), u"x"));
    // Both sources are empty, so it is their item type, and then their kind of collection, that is
    // refused.
    EXPECT_RAISES("InvalidValue", lines.copyContents(PrimitiveSequence<TabPosition>()));
    EXPECT_RAISES("InvalidValue", lines.copyContents(PrimitiveSet<std::u16string>()));

    EXPECT_RAISES(cannotCast("TabPosition"), lines.genericAdd(wrong));
    EXPECT_RAISES(cannotCast("TabPosition"), lines.genericRemove(wrong));
    // Index 0 is valid here, which leaves the value's type as the one reason to refuse.
    EXPECT_RAISES(cannotCast("TabPosition"), positions.genericInsert(wrong, 0));
    EXPECT_RAISES(cannotCast("TabPosition"), positions.genericReplace(wrong, 0));
    EXPECT_RAISES(cannotCast("TabPosition"), lines.assign(Value::of(std::vector{TOP})));
    EXPECT_RAISES("CannotCastIncompatibleTypes(String)", lines.assign(x));
    // Committed, because an abandoned transaction would undo a partial change and hide it from the
    // checks below.
    transaction.commit();

    EXPECT_THAT(lines.values(), ElementsAre(u"a", u"b", u"a"));
    EXPECT_THAT(recorder.take(), IsEmpty());
}

TEST_F(PrimitiveCollections, AUniqueSequencePassesOverDuplicatesWithoutBeginningAChange) {
    PrimitiveSequence<TabPosition> unique(uniquePlace());
    PrimitiveSequence<TabPosition> repeating;
    for (TabPosition const value : {TOP, LEFT, TOP}) {
        unique.push_back(value);
        repeating.push_back(value);
    }
    EXPECT_THAT(unique.values(), ElementsAre(TOP, LEFT));
    // Copying takes the contents as they are: the second TOP arrives, though `push_back` dropped
    // it above.
    unique.copyContents(repeating);
    EXPECT_THAT(unique.values(), ElementsAre(TOP, LEFT, TOP));

    field->destroy();  // from here on, beginning a change raises
    // A new value raises, which shows that the probe works; the calls after it pass because LEFT
    // is already there.
    EXPECT_RAISES("InvalidValue", unique.push_back(RIGHT));
    unique.genericAdd(Value::of(LEFT));
    positionsOf(unique).genericInsert(Value::of(LEFT), 0);
    positionsOf(unique).genericReplace(Value::of(LEFT), 0);
    // Gives the position of the LEFT already present, 1, and not the end that was asked for.
    EXPECT_EQ(unique.insert(unique.end(), LEFT) - unique.begin(), 1);
    EXPECT_THAT(unique.values(), ElementsAre(TOP, LEFT, TOP));
}

TEST_F(PrimitiveCollections, ASetAscendsAndBeginsAChangeEvenForNothing) {
    PrimitiveSet<TabPosition> set(uniquePlace());
    // The second BOTTOM is dropped, and the rest is kept by enumerator value, not in the order of
    // arrival.
    for (TabPosition const value : {BOTTOM, TOP, BOTTOM, LEFT}) set.genericAdd(Value::of(value));
    set.genericRemove(Value::of(LEFT));
    EXPECT_THAT(set.getAllValues(), ElementsAre(Value::of(TOP), Value::of(BOTTOM)));
    EXPECT_EQ(static_cast<int>(set.getKind()), 0);
    EXPECT_EQ(static_cast<int>(lines.getKind()), 1);

    field->destroy();
    // TOP is already in the set and RIGHT is not, so neither call would alter it; unlike a unique
    // sequence, a set begins the change before it looks.
    EXPECT_RAISES("InvalidValue", set.insert(TOP));
    EXPECT_RAISES("InvalidValue", set.erase(RIGHT));
}

TEST_F(PrimitiveCollections, AnItemIsTypedByThePropertyIfThereIsOne) {
    PrimitiveSequence<TabPosition> loose;
    loose.push_back(LEFT);
    EXPECT_TRUE(positionsOf(loose).genericAt(0) == Value::of(LEFT));

    // The property is typed String while the items are `TabPosition`. `genericAt` goes by the
    // property and raises, whereas `getAllValues` goes by the item type.
    PrimitiveSequence<TabPosition> misplaced({.property = property(Slot::MultiTextField_Values)});
    misplaced.push_back(LEFT);
    EXPECT_RAISES("CannotCastIncompatibleTypes(String)", positionsOf(misplaced).genericAt(0));
    EXPECT_THAT(misplaced.getAllValues(), ElementsAre(Value::of(LEFT)));
}

TEST_F(PrimitiveCollections, AnUnregisteredTypeGivesNoValuesAndMatchesNoEmptyType) {
    PrimitiveSequence<Unregistered> sequence;
    sequence.push_back(Unregistered::ONE);
    EXPECT_THAT(sequence.getAllValues(), IsEmpty());

    // The value's type and the type found for the sequence are both empty here, and two empty
    // types do not count as a match.
    EXPECT_RAISES("CannotCastIncompatibleTypes()", sequence.genericAdd(Value(meta::Type(), Unregistered::ONE)));
    EXPECT_RAISES("CannotCastIncompatibleTypes()", sequence.assign(sequence.asValue()));
    EXPECT_EQ(sequence.size(), 1U);
}

TEST_F(PrimitiveCollections, AnUndoBringsBackWhatEachCollectionHeld) {
    PrimitiveSet<TabPosition> set(uniquePlace());
    PrimitiveSequence<TabPosition> sequence(uniquePlace());
    set.insert(TOP);
    sequence.push_back(TOP);

    // Several edits fall on the same collection in one transaction, so the undo must reach back to
    // the contents before the first of them. `set` and `sequence` share owner and property, yet
    // each gets its own contents back.
    abandon([&] {
        lines.push_back(u"c");
        positionsOf(lines).genericReplace(x, 1);
        lines.erase(lines.begin());
        lines.clear();
        lines.push_back(u"d");
        set.clear();
        set.insert(LEFT);
        sequence.insert(sequence.begin(), LEFT);
        PrimitiveSequence<TabPosition>(uniquePlace()).push_back(TOP);  // gone before the undo
    });
    EXPECT_THAT(lines.values(), ElementsAre(u"a", u"b", u"a"));
    EXPECT_THAT(set.values(), ElementsAre(TOP));
    EXPECT_THAT(sequence.values(), ElementsAre(TOP));
}

TEST_F(PrimitiveCollections, ACollectionThatOutlivesItsOwnerStandsAlone) {
    PrimitiveSequence<TabPosition> sequence(uniquePlace());
    // Emptying `field` lets go of the handle as well as destroying the element. While the handle
    // is kept, as in the tests above, `push_back` of a new value raises instead.
    std::exchange(field, {})->destroy();
    EXPECT_EQ(sequence.getOwner(), nullptr);
    sequence.push_back(TOP);
    EXPECT_THAT(sequence.values(), ElementsAre(TOP));
}

}  // namespace
}  // namespace test
