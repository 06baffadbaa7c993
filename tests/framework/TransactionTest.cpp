#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "support/CountedWork.h"
#include "support/ModelFixture.h"

namespace test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class Transactions : public ModelFixture {
protected:
    Transactions() {
        panel->getChildren()->add(button);
        recorder.take();
    }

    Panel const panel = make<Panel>();
    Button const button = make<Button>();
};

TEST_F(Transactions, OnlyTheOutermostCommitReportsAndTheFirstOldValueWins) {
    std::vector<std::u16string> oldTexts;
    OnChange const observer(model, [&](auto const&, meta::Property const& property, Element::Storage const& before) {
        oldTexts.push_back(before.getOldValue(property).getValue<std::u16string>());
        EXPECT_RAISES("InvalidValue", before.getOldValue(WidgetProperties::Enabled::property()));
    });
    button->setText(u"first");

    auto transaction = model->beginTransaction();
    button->setText(u"second");
    button->setText(u"third");
    button->setEnabled(false);
    button->setEnabled(true);
    make<Label>()->setVisible(false);
    make<Heading>()->destroy();
    EXPECT_THAT(recorder.take(), ElementsAre("Button.Text"));
    transaction.commit();

    EXPECT_THAT(recorder.take(), ElementsAre("+Label", "Button.Text"));
    EXPECT_THAT(oldTexts, ElementsAre(u"", u"first"));
    EXPECT_RAISES("InvalidValue", transaction.commit());
}

TEST_F(Transactions, AnUndoRevivesTheSameObjectAndFreesTheUuidsOfNewOnes) {
    Label usurper;
    Panel adopter;
    abandon([&] {
        adopter = make<Panel>();
        panel->setParent(adopter);
        button->destroy();
        usurper = Label::create(model, button->getUuid());
    });

    EXPECT_FALSE(usurper || adopter);
    EXPECT_EQ(model->findElement(button->getUuid()), button);
    EXPECT_EQ(button->getParent(), panel);
    EXPECT_TRUE(panel && panel->isTopLevel());
    EXPECT_EQ(model->size(), 2u);
    EXPECT_THAT(recorder.take(), IsEmpty());
}

TEST_F(Transactions, AnAbandonedInnerOneDoomsTheOuterOnlyIfItChangedSomething) {
    std::function<void()> const changes[] = {[&] { button->setText(u"saved already"); }, [&] { make<Label>(); }};
    for (auto const& change : changes) {
        auto outer = model->beginTransaction();
        button->setText(u"outer");
        abandon(change);
        EXPECT_RAISES("TransactionUndone", outer.commit());
        EXPECT_EQ(button->getText(), u"");
        EXPECT_THAT(recorder.take(), IsEmpty());
    }

    auto outer = model->beginTransaction();
    button->setText(u"outer");
    abandon([&] { button->setText(u"outer"); });
    EXPECT_RAISES("UniquenessConstraint", Label::create(model, button->getUuid()));
    outer.commit();
    EXPECT_THAT(recorder.take(), ElementsAre("Button.Text"));
}

// A commit that returns has committed: an outer one refuses while an inner one is open, and changes nothing.
TEST_F(Transactions, AnOuterOneRefusesToCommitWhileAnInnerOneIsOpen) {
    {
        auto outer = model->beginTransaction();
        auto inner = model->beginTransaction();
        button->setText(u"inner");
        EXPECT_RAISES("TransactionOutOfOrder", outer.commit());
        EXPECT_TRUE(model->isInTransaction());
        inner.commit();
        outer.commit();
    }
    EXPECT_EQ(button->getText(), u"inner");
    EXPECT_THAT(recorder.take(), ElementsAre("Button.Text"));

    // The inner one, left uncommitted after a change, still dooms the outer.
    auto outer = model->beginTransaction();
    abandon([&] {
        button->setText(u"abandoned");
        EXPECT_RAISES("TransactionOutOfOrder", outer.commit());
    });
    EXPECT_RAISES("TransactionUndone", outer.commit());
    EXPECT_EQ(button->getText(), u"inner");
    EXPECT_FALSE(model->isInTransaction());
    EXPECT_THAT(recorder.take(), IsEmpty());
}

/// What must come of ending transactions that began one within the other, in any order, by the rules alone: only the
/// newest open one may commit, and the last one to end closes them all.
class EndingRules {
public:
    /// Returns the index of the new one.
    int open() {
        m_changesAtOpen.push_back(m_changes);
        m_open.push_back(int(m_changesAtOpen.size()) - 1);
        return m_open.back();
    }
    void change() { ++m_changes; }

    /// What `commit` raises, or "nothing".
    std::string commit(int transaction) {
        if (m_open.back() != transaction) return "TransactionOutOfOrder";
        m_open.pop_back();
        if (!m_open.empty()) return "nothing";
        m_stand = !m_doomed;
        return m_doomed ? "TransactionUndone" : "nothing";
    }
    void drop(int transaction) {
        std::erase(m_open, transaction);
        m_doomed |= m_changes != m_changesAtOpen[std::size_t(transaction)];
    }

    bool isOpen() const { return !m_open.empty(); }
    bool changesStand() const { return m_stand && m_changes > 0; }

private:
    std::vector<int> m_open;  ///< in the order in which they began
    std::vector<int> m_changesAtOpen;
    int m_changes = 0;
    bool m_doomed = false;
    bool m_stand = false;
};

// Three transactions, each begun within the one before, end in every order, each by commit or uncommitted, with a
// change at any of the points between. Whichever ends first, a commit that returns has committed.
TEST(EndingTransactions, FollowTheRulesInEveryOrder) {
    constexpr int count = 3;
    constexpr int changePoints = 2 * count - 1;  // after each begins, and between the ends
    std::vector<std::string> wrong;
    std::array<int, count> order{0, 1, 2};
    do {
        for (int commits = 0; commits < 1 << count; ++commits) {
            for (int changes = 0; changes < 1 << changePoints; ++changes) {
                Model const model = Model::create();
                Button const button = Button::create(model);
                Recorder recorder(model);
                EndingRules rules;
                std::array<std::optional<kz::zero::Transaction>, count> transactions;
                std::string expected, actual;
                std::u16string lastText;
                auto const changeAt = [&](int point) {
                    if (!(changes >> point & 1)) return;
                    lastText = fl::i18n::utf8_to_ustring("at " + std::to_string(point));
                    button->setText(lastText);
                    rules.change();
                    expected += "change; ";
                    actual += "change; ";
                };
                auto const end = [&](int transaction, bool commit) {
                    std::string const name(1, char('A' + transaction));
                    auto& ending = transactions[std::size_t(transaction)];
                    if (commit) {
                        std::u16string const before = button->getText();
                        expected += name + " commits: " + rules.commit(transaction);
                        std::string const raised = raisedBy([&] { ending->commit(); });
                        actual += name + " commits: " + raised;
                        if (raised == "TransactionOutOfOrder") {
                            if (button->getText() != before) actual += " and changes the text";
                        } else {
                            ending.reset();
                        }
                    } else {
                        expected += name + " ends";
                        actual += name + " ends";
                        rules.drop(transaction);
                        ending.reset();
                    }
                    expected += rules.isOpen() ? "; " : ", all closed; ";
                    actual += model->isInTransaction() ? "; " : ", all closed; ";
                };

                for (int transaction = 0; transaction < count; ++transaction) {
                    transactions[std::size_t(rules.open())].emplace(model->beginTransaction());
                    changeAt(transaction);
                }
                for (int step = 0; step < count; ++step) {
                    if (step > 0) changeAt(count - 1 + step);
                    end(order[std::size_t(step)], (commits >> order[std::size_t(step)] & 1) != 0);
                }
                // One whose commit was refused ends uncommitted when it leaves its scope, the innermost first.
                for (int transaction = count; transaction-- > 0;)
                    if (transactions[std::size_t(transaction)]) end(transaction, false);

                expected += "text '" + fl::i18n::ustring_to_utf8(rules.changesStand() ? lastText : u"") + "'";
                actual += "text '" + fl::i18n::ustring_to_utf8(button->getText()) + "'";
                expected += rules.changesStand() ? ", reported" : "";
                actual += recorder.take().empty() ? "" : ", reported";
                if (actual != expected) wrong.push_back("expected " + expected + "\n     got " + actual);
            }
        }
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_THAT(std::vector(wrong.begin(), wrong.begin() + std::min<std::ptrdiff_t>(3, std::ssize(wrong))), IsEmpty())
        << wrong.size() << " ways of ending end wrongly";
}

// Only open transactions count, also those that began after one ended out of order.
TEST_F(Transactions, OneBegunAfterAnotherEndedOutOfOrderStillCounts) {
    std::optional outer(model->beginTransaction());
    auto middle = model->beginTransaction();
    outer.reset();
    auto inner = model->beginTransaction();
    button->setText(u"inner");
    EXPECT_RAISES("TransactionOutOfOrder", middle.commit());
    inner.commit();
    middle.commit();
    EXPECT_EQ(button->getText(), u"inner");
    EXPECT_THAT(recorder.take(), ElementsAre("Button.Text"));

    // Deeper than the journal first makes room for, every other one ended before those within it.
    std::vector<std::optional<kz::zero::Transaction>> nested;
    for (int level = 0; level < 20; ++level) nested.emplace_back(model->beginTransaction());
    for (int level = 0; level < 20; level += 2) nested[std::size_t(level)].reset();
    button->setText(u"deep");
    EXPECT_RAISES("TransactionOutOfOrder", nested[1]->commit());
    for (int level = 19; level > 0; level -= 2) nested[std::size_t(level)]->commit();
    EXPECT_FALSE(model->isInTransaction());
    EXPECT_THAT(recorder.take(), ElementsAre("Button.Text"));
}

TEST_F(Transactions, ObserversMayEditComeAndGoDuringAReport) {
    std::optional<Recorder> leaving;
    std::optional<Recorder> arriving;
    OnChange const editor(model, [&](auto const&, meta::Property const& property, auto const&) {
        if (nameOf(property) != "Text") return;
        leaving.reset();
        panel->destroy();
        arriving.emplace(model);
    });
    leaving.emplace(model);

    button->setText(u"go");
    EXPECT_THAT(recorder.take(), ElementsAre("Button.Text", "-Button", "-Panel"));
    EXPECT_THAT(arriving->take(), IsEmpty());
}

// The gaps that observers leave are closed from time to time, between reports and during them: that must lose nobody,
// tell nobody twice and keep the order.
TEST_F(Transactions, ObserversAreToldInTheOrderInWhichTheyConnectedWhoeverLeft) {
    struct Numbered : kz::zero::ModelObserver {
        Numbered(Model const& model, std::vector<int>& told, int number)
            : ModelObserver(model), told(told), number(number) {}
        void onCreated(ModelElement const&) override {
            told.push_back(number);
            if (auto const step = std::exchange(then, {})) step();
        }
        std::vector<int>& told;
        int number;
        std::function<void()> then;
    };
    recorder.disconnect();
    std::vector<int> told;
    std::vector<std::unique_ptr<Numbered>> observers;
    auto const connect = [&] { observers.push_back(std::make_unique<Numbered>(model, told, observers.size())); };
    auto const creationIsToldTo = [&] { return make<Button>(), std::exchange(told, {}); };

    for (int n = 0; n < 10; ++n) connect();
    for (int n : {3, 1, 5, 2, 4}) observers[n].reset();
    connect(), connect();
    observers[0].reset(), observers[9].reset();
    observers[6]->then = [&] { observers[7].reset(), observers[11].reset(), connect(); };
    EXPECT_THAT(creationIsToldTo(), ElementsAre(6, 8, 10));
    EXPECT_THAT(creationIsToldTo(), ElementsAre(6, 8, 10, 12));
    for (int n : {10, 6, 8}) observers[n].reset();
    connect();
    EXPECT_THAT(creationIsToldTo(), ElementsAre(12, 13));
    // Gaps enough to close, met by a report within another: only the outer one may close them.
    connect(), connect(), connect();
    observers[12]->then = [&] { observers[13].reset(), observers[14].reset(), observers[15].reset(), make<Button>(); };
    EXPECT_THAT(creationIsToldTo(), ElementsAre(12, 12, 16, 16));
    EXPECT_THAT(creationIsToldTo(), ElementsAre(12, 16));
}

/// Disconnects itself whenever it hears, and connects its successor in the other of two places, so that handing over
/// allocates nothing of its own.
struct Relay : kz::zero::ModelObserver {
    Relay(Model const& model, std::optional<Relay> (&places)[2], long& heard)
        : ModelObserver(model), model(model), places(places), heard(heard) {}

    void onChanged(ModelElement const&, meta::Property const&, Element::Storage const&) override {
        ++heard;
        disconnect();
        places[this == &*places[0] ? 1 : 0].emplace(model, places, heard);
    }

    Model const model;
    std::optional<Relay> (&places)[2];
    long& heard;
};

struct Handover {
    char const* name;
    /// Observers to connect before the first relay, and after it. Its successors come after them all.
    int ahead;
    int behind;
    /// Whether the first one ahead, on hearing "Enabled", changes "Visible": then the relay hears and hands over in a
    /// report within the report of the set.
    bool aheadChanges;
};

void PrintTo(Handover const& scenario, std::ostream* out) { *out << scenario.name; }

class Handovers : public Transactions, public testing::WithParamInterface<Handover> {};

// Each one leaves a gap in the list of observers, which must be closed, however few come or go outside a report: else
// the list grows by one each time, and so does every report's walk. The list's storage shows it.
TEST_P(Handovers, LeaveNoGapBehind) {
    Handover const& scenario = GetParam();
    recorder.disconnect();
    std::vector<std::unique_ptr<kz::zero::ModelObserver>> others;
    std::vector<long> othersHeard(std::size_t(scenario.ahead + scenario.behind));
    auto const connect = [&](int count, bool changes = false) {
        for (int n = 0; n < count; ++n, changes = false) {
            auto hear = [this, changes, &heard = othersHeard[others.size()]](
                            auto const&, meta::Property const& property, auto const&) {
                ++heard;
                if (changes && property == WidgetProperties::Enabled::property())
                    button->setVisible(!button->getVisible());
            };
            others.push_back(std::make_unique<OnChange<decltype(hear)>>(model, hear));
        }
    };
    connect(scenario.ahead, scenario.aheadChanges);
    long heard = 0;
    std::optional<Relay> relays[2];
    relays[0].emplace(model, relays, heard);
    connect(scenario.behind);

    constexpr long sets = 512;
    bool enabled = button->getEnabled();
    auto const setMany = [&] {
        for (long n = 0; n < sets; ++n) button->setEnabled(enabled = !enabled);
    };
    setMany();
    std::vector<std::size_t> bytes;
    for (int batch = 0; batch < 8; ++batch) bytes.push_back(allocationsOf(setMany).bytes);

    EXPECT_THAT(bytes, Each(bytes.front()));
    // Each report reaches one relay, and each of the others.
    EXPECT_EQ(heard, 9 * sets);
    EXPECT_THAT(othersHeard, Each(9 * sets * (scenario.aheadChanges ? 2 : 1)));
}

Handover const handovers[] = {
    {"alone", 0, 0, false},
    {"among others", 2, 2, false},
    {"in a report within another", 1, 1, true},
};

INSTANTIATE_TEST_SUITE_P(Transactions, Handovers, testing::ValuesIn(handovers));

struct HandoverWithin {
    char const* name;
    /// How deep in reports within reports the relay hears.
    int depth;
};

void PrintTo(HandoverWithin const& scenario, std::ostream* out) { *out << scenario.name; }

class HandoversWithin : public Transactions, public testing::WithParamInterface<HandoverWithin> {};

// Reports within a report come while its walk waits: the gaps that their handovers leave must close there too, else
// each of them walks all that those before it left, and the list grows by one a handover. The list's storage shows it,
// once a report holds more of them than the one before.
TEST_P(HandoversWithin, LeaveNoGapBehind) {
    recorder.disconnect();
    int const depth = GetParam().depth;
    long within = 0;  ///< the changes to commit within the next report at the relay's depth
    // Commits a change to "Visible" within the report of "Enabled", and two reports down, one to "Focused" within that
    // of "Visible": as many as `within` in the deepest, one in any other.
    auto commit = [&](auto const&, meta::Property const& property, auto const&) {
        if (property == WidgetProperties::Enabled::property())
            for (long n = 0; n < (depth == 1 ? within : 1); ++n) button->setVisible(!button->getVisible());
        else if (depth == 2 && property == WidgetProperties::Visible::property())
            for (long n = 0; n < within; ++n) button->setFocused(!button->getFocused());
    };
    OnChange const committer(model, commit);
    long heard = 0;
    std::optional<Relay> relays[2];
    relays[0].emplace(model, relays, heard);
    long behindHeard = 0;
    OnChange const behind(model, [&](auto const&, auto const&, auto const&) { ++behindHeard; });

    std::vector<std::size_t> bytes;
    long handovers = 0;
    for (within = 512; within <= 8 * 512; within += 512) {
        bytes.push_back(allocationsOf([&] { button->setEnabled(!button->getEnabled()); }).bytes);
        handovers += within;
    }

    EXPECT_THAT(bytes, Each(bytes.front()));
    // The deepest reports reach one relay each, and each report reaches the one behind.
    EXPECT_EQ(heard, handovers);
    EXPECT_EQ(behindHeard, 8 * depth + handovers);
}

HandoverWithin const handoversWithin[] = {{"one report down", 1}, {"two reports down", 2}};

INSTANTIATE_TEST_SUITE_P(Transactions, HandoversWithin, testing::ValuesIn(handoversWithin));

/// The plainest list that could serve, to check the model's against: everyone who ever connected, in order, whether
/// they still are, and the rounds that are going, each with those it addresses.
struct PlainObservers {
    struct Round {
        std::vector<std::size_t> addressed;
        std::size_t next = 0;
        std::optional<meta::Property> walking;
        int walks = 0;
    };

    bool isConnected(std::size_t number) const { return number < connected.size() && connected[number]; }

    void beginRound() {
        rounds.emplace_back();
        for (std::size_t number = 0; number < connected.size(); ++number)
            if (connected[number]) rounds.back().addressed.push_back(number);
    }

    /// Checks that `number` is the next that the innermost round tells of `property`.
    void told(std::size_t number, meta::Property const& property) {
        Round& round = rounds.back();
        if (round.walking != property) {
            if (round.walking) endWalk(round);
            round.walking = property;
            round.next = 0;
            ++round.walks;
        }
        while (round.next < round.addressed.size() && !isConnected(round.addressed[round.next])) ++round.next;
        ASSERT_LT(round.next, round.addressed.size()) << number << " told, nobody left";
        EXPECT_EQ(round.addressed[round.next++], number);
    }

    /// Checks that the innermost round told everyone left, of each of the `properties` changed.
    void endRound(int properties) {
        Round& round = rounds.back();
        endWalk(round);
        if (std::any_of(round.addressed.begin(), round.addressed.end(), [&](auto n) { return isConnected(n); })) {
            EXPECT_EQ(round.walks, properties);
        }
        rounds.pop_back();
    }

    void endWalk(Round const& round) const {
        for (std::size_t n = round.next; n < round.addressed.size(); ++n)
            EXPECT_FALSE(isConnected(round.addressed[n])) << round.addressed[n] << " not told";
    }

    std::vector<bool> connected;
    std::vector<Round> rounds;
};

// Observers that come and go at random while they hear, and commit changes within their reports, reports within
// those, and so on: each report tells them as the plain list does, in order, once each, and no newcomer.
TEST_F(Transactions, ObserversThatComeAndGoInReportsWithinReportsAreToldAsAPlainListTellsThem) {
    recorder.disconnect();
    struct Member : kz::zero::ModelObserver {
        Member(Model const& model, std::function<void(std::size_t, meta::Property const&)> const& hear,
               std::size_t number)
            : ModelObserver(model), hear(hear), number(number) {}
        void onChanged(ModelElement const&, meta::Property const& property, Element::Storage const&) override {
            hear(number, property);  // which may destroy this one
        }
        std::function<void(std::size_t, meta::Property const&)> const& hear;
        std::size_t const number;
    };

    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        button->setText(u"");
        auto const chance = [&](int percent) { return int(random() % 100) < percent; };
        PlainObservers plain;
        std::vector<std::unique_ptr<Member>> members;
        std::function<void(std::size_t, meta::Property const&)> hear;

        auto const connect = [&] {
            members.push_back(std::make_unique<Member>(model, hear, members.size()));
            plain.connected.push_back(true);
        };
        auto const leave = [&](std::size_t number) {
            if (chance(50))
                members[number]->disconnect();
            else
                members[number].reset();
            plain.connected[number] = false;
        };
        auto const leaveAny = [&] {
            std::vector<std::size_t> left;
            for (std::size_t n = 0; n < members.size(); ++n)
                if (plain.isConnected(n)) left.push_back(n);
            if (!left.empty()) leave(left[random() % left.size()]);
        };
        // One property changed, or two in one transaction, so that one round walks twice.
        auto const report = [&] {
            if (chance(70)) {
                plain.beginRound();
                button->setEnabled(!button->getEnabled());
                plain.endRound(1);
            } else {
                auto transaction = model->beginTransaction();
                button->setEnabled(!button->getEnabled());
                button->setText(button->getText() + u"+");
                plain.beginRound();
                transaction.commit();
                plain.endRound(2);
            }
        };
        hear = [&](std::size_t number, meta::Property const& property) {
            plain.told(number, property);
            if (chance(15)) leave(number);
            if (chance(20)) leaveAny();
            if (chance(25)) connect();
            if (chance(25) && plain.rounds.size() < 4) report();
        };

        for (int n = 0; n < 6; ++n) connect();
        for (int step = 0; step < 30 && !HasFailure(); ++step) {
            if (chance(30)) connect();
            if (chance(20)) leaveAny();
            report();
        }
    }
}

TEST_F(Transactions, AnObserverThatThrowsCostsNobodyElseAnything) {
    OnChange const thrower(model, [](auto const&, meta::Property const& property, auto const&) {
        throw std::runtime_error(nameOf(property));
    });
    Recorder later(model);
    bool heard = false;
    button->fire.connect(meta::makeHandler([&](auto const&, auto const&) { heard = true; }));

    auto transaction = model->beginTransaction();
    button->setEnabled(false);
    button->setText(u"stands");
    button->invoke(button->fire.getOperation(), {Value::of(ResultHolder())});
    EXPECT_THAT([&] { transaction.commit(); }, testing::ThrowsMessage<std::runtime_error>("Enabled"));

    EXPECT_EQ(button->getText(), u"stands");
    EXPECT_THAT(later.take(), ElementsAre("Button.Enabled", "Button.Text"));
    EXPECT_TRUE(heard);
    EXPECT_FALSE(model->isInTransaction());
}

// The journal hands the snapshots of one transaction to the next: nothing that one saved may reach another.
TEST_F(Transactions, ASnapshotKeepsNothingOfTheTransactionThatItServedBefore) {
    Panel const other = make<Panel>();
    Button const earlier = make<Button>();
    auto first = model->beginTransaction();
    earlier->setVisible(false);  // its snapshot comes first, and is the one that the next transaction gets
    earlier->setText(u"first");
    earlier->setParent(other);
    button->setText(u"first");
    first.commit();

    abandon([&] { button->setEnabled(false); });
    EXPECT_FALSE(earlier->getVisible());
    EXPECT_EQ(earlier->getText(), u"first");
    EXPECT_EQ(earlier->getParent(), other);
    EXPECT_TRUE(button->getEnabled());
    EXPECT_EQ(button->getText(), u"first");
    EXPECT_EQ(button->getParent(), panel);

    std::vector<std::string> asked;
    OnChange const observer(model, [&](auto const&, meta::Property const& property, Element::Storage const& before) {
        asked.push_back(nameOf(property));
        EXPECT_TRUE(before.getOldValue(property).getValue<bool>());
        EXPECT_RAISES("InvalidValue", before.getOldValue(WidgetProperties::Visible::property()));
        EXPECT_RAISES("InvalidValue", before.getOldValue(ButtonProperties::Text::property()));
    });
    recorder.take();
    button->setEnabled(false);
    EXPECT_THAT(asked, ElementsAre("Enabled"));
    EXPECT_THAT(recorder.take(), ElementsAre("Button.Enabled"));
}

using Lifetimes = Transactions;

TEST_F(Lifetimes, HandlesThatOutliveTheirModelStaySafe) {
    button->setText(u"kept");
    // This listener holds its own element: only the end of the model can part them.
    auto const connection = button->fire.connect(meta::makeHandler([self = button](auto const&, auto const&) {}));
    model = {};

    EXPECT_FALSE(button || panel || connection.connected());
    EXPECT_EQ(Button(button)->getText(), u"kept");
    EXPECT_FALSE(button->getModel() || button->getParent() || panel->hasChildren());
    EXPECT_TRUE(button->getMetadata()->empty());
    EXPECT_RAISES("InvalidValue", button->setText(u"changed"));
    EXPECT_RAISES("InvalidValue", panel->getChildren()->clear());
    EXPECT_RAISES("InvalidValue", panel->createIntoChildren(Label::Builder()));
    button->destroy();
    EXPECT_EQ(button->referenceCount(), 1u);
}

TEST_F(Lifetimes, AnObserverMayDropTheLastHandleOfTheModel) {
    OnChange const dropper(model, [&](auto const&...) { model = {}; });
    Recorder later(model);
    button->setText(u"last");
    EXPECT_THAT(later.take(), ElementsAre("Button.Text"));
    EXPECT_FALSE(button);
}

TEST_F(Lifetimes, AChildLeftBehindByAStorageOperationDoesNotDangle) {
    Button const orphan = make<Button>();
    {
        Panel const gone = make<Panel>();
        gone->getChildren()->add(orphan);
        gone->getChildren()->basicClear();
        gone->destroy();
    }
    EXPECT_TRUE(orphan->hasParent());
    EXPECT_FALSE(orphan->getParent());
    orphan->setParent(panel);
    EXPECT_EQ(orphan->getParent(), panel);
}

TEST_F(Transactions, TakeTheFlagOfTheOtherFormAndMeanTheSameByEitherValue) {
    for (bool const flag : {false, true}) {
        auto outer = model->beginTransaction(flag);
        button->setText(flag ? u"true" : u"false");
        auto inner = model->beginTransaction(!flag);
        button->setEnabled(false);
        inner.commit();
        EXPECT_THAT(recorder.take(), IsEmpty());
        outer.commit();
        EXPECT_THAT(recorder.take(), ElementsAre("Button.Enabled", "Button.Text"));
        button->setEnabled(true);
        abandon([&] {
            auto undone = model->beginTransaction(flag);
            button->setText(u"undone");
            undone.commit();
        });
        EXPECT_EQ(button->getText(), flag ? u"true" : u"false");
        recorder.take();
    }
}

using Freezers = Transactions;

TEST_F(Freezers, RefuseTransactionsOnlyWhileOneLivesAndNoThawerDoes) {
    auto const frozen = [&] {
        return raisedBy([&] { auto const tried = model->beginTransaction(); }) == "InvalidValue";
    };
    using Freezer = Model::Freezer;
    // Each step runs in a scope of its own, in which the model must be frozen or not.
    std::function<void()> const steps[] = {
        [&] {
            Freezer const freezer(model);
            EXPECT_TRUE(frozen());
        },
        [&] {
            Freezer const outer(model);
            { Freezer const inner(model); }
            EXPECT_TRUE(frozen());
            {
                Freezer::Thawer const first = outer.thaw();
                Freezer::Thawer const second = outer.thaw();
                { Freezer::Thawer const gone = outer.thaw(); }
                EXPECT_FALSE(frozen());
            }
            EXPECT_TRUE(frozen());
        },
        [&] {
            std::optional<Freezer> freezer(std::in_place, model);
            Freezer::Thawer const thawer = freezer->thaw();
            freezer.reset();  // the thawer outlives its freezer
            EXPECT_FALSE(frozen());
        },
    };
    for (auto const& step : steps) {
        step();
        EXPECT_FALSE(frozen()) << "a freezer or thawer that went left its mark";
    }
}

TEST_F(Freezers, AThawerHoldsTheModelThatItThaws) {
    {
        Model::Freezer::Thawer const thawer = Model::Freezer(model).thaw();
        model = {};
        EXPECT_TRUE(button);
        button->setText(u"still here");
    }
    EXPECT_FALSE(button);
}

TEST(Threads, EachMayUseAModelOfItsOwn) {
    auto const work = [] {
        for (int round = 0; round < 200; ++round) {
            auto const model = Model::create();
            Recorder recorder(model);
            Panel const panel = Panel::Builder(model).addChildren(Spinner::Builder().setMin(round)).create();
            panel->setPropertyValue(PanelProperties::FieldLabelPosition::property(), Value::of(LabelPosition::TOP));
            panel->destroy();
            EXPECT_THAT(recorder.take(),
                        ElementsAre("+Panel", "+Spinner", "Panel.FieldLabelPosition", "-Spinner", "-Panel"));
        }
    };
    std::jthread const threads[] = {std::jthread(work), std::jthread(work), std::jthread(work)};
}

}  // namespace
}  // namespace test
