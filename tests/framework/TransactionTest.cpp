#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "support/ModelFixture.h"

namespace test {
namespace {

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

// The gaps that observers leave are closed from time to time, between reports: that must lose nobody and keep the
// order.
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
