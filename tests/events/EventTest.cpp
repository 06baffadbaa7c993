/*
 * Raises events on model elements and checks which listeners hear them, with which arguments, in
 * what order and at what moment. Most tests connect listeners through the fixture, which write
 * their names into one shared log, then raise an event by its name and compare the log, which is
 * emptied at each reading. Outside a transaction a raising is delivered before the call returns;
 * inside one it waits for the outermost commit. The later tests end connections, owners or the
 * whole model in the middle of a delivery or from another thread, and check when a listener's
 * function is released.
 */
#include <atomic>
#include <stdexcept>
#include <thread>

#include <boost/signals2/shared_connection_block.hpp>

#include "support/ModelFixture.h"

namespace test {
namespace {

using boost::signals2::connection;
using kz::zero::Transaction;
using testing::ElementsAre;
using testing::IsEmpty;
using Values = std::vector<Value>;

// Looks the event up on the element's own metaclass, so an inherited event is found by its plain
// name too. A name that is not found is passed on to the invocation, which refuses it with
// InvalidValue.
boost::optional<Value> raise(ModelElement const& element, std::u16string_view event, Values const& arguments = {}) {
    return element->invoke(element->getMetaClass()->findOperation(event), arguments);
}

// GoogleTest builds a new fixture for each test, so the log starts empty and the form has no
// listeners from another test.
class Events : public ModelFixture {
protected:
    /// Connects a listener that writes `name` into the log, and then does `action`.
    connection listen(meta::AbstractEvent& event, std::string name, std::function<void()> action = {}) {
        // Copies the name and the action but refers to the fixture by pointer. The name is logged
        // before the action runs, so it stands in the log even if the action throws, and stands
        // ahead of whatever a nested raising adds.
        return event.connect(meta::makeHandler([=, this](ModelElement const&, Values const&) {
            log.push_back(name);
            if (action) action();
        }));
    }

    /// The arguments with which a listener hears of one raising.
    Values delivered(meta::AbstractEvent& event, Values const& arguments) {
        // Held from before the raising, so that the element the listener is given can be compared
        // with the event's real owner.
        ModelElement const owner(event.getOwner());
        std::vector<Values> deliveries;
        // Disconnects on leaving the method, also by an exception. The listener refers to the
        // locals above, so it must not stay connected after them.
        boost::signals2::scoped_connection const listener =
            event.connect(meta::makeHandler([&](ModelElement const& from, Values const& values) {
                EXPECT_EQ(from, owner);
                deliveries.push_back(values);
            }));
        // An event gives back no result, so the optional is empty. The deliveries can be counted
        // at once because callers use this outside a transaction.
        EXPECT_FALSE(owner->invoke(event.getOperation(), arguments));
        EXPECT_EQ(deliveries.size(), 1u);
        // The expectation above does not stop the method, so with no delivery this throws instead
        // of reading from an empty vector.
        return deliveries.at(0);
    }

    // Hands out the log and leaves an empty one, so each check covers just what was heard since
    // the one before.
    std::vector<std::string> heard() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    Form const form = make<Form>();
    ResultHolder const result = make<ResultHolder>();
};

// Each name in the table is that of the type which declares the event, not of the element used:
// the fire event of a Hyperlink belongs to Button, for example.
TEST_F(Events, EachReachesItsOwnListenersWithItsArguments) {
    Hyperlink const link = make<Hyperlink>();
    TextEditor const editor = make<TextEditor>();
    Value const holder = Value::of(result);
    std::vector const params{LinkParam().setParam(u"page").setValue(u"2"), LinkParam().setParam(u"anchor")};
    struct Case {
        std::string name;
        meta::AbstractEvent& event;
        Values arguments;
    } const cases[] = {
        {"Button.fire", link->fire, {holder}},
        {"Field.commit", editor->commit, {holder}},
        {"Field.validate", editor->validate, {Value::of(true), holder}},
        {"Form.commit", form->commit, {}},
        {"Form.cancel", form->cancel, {}},
        {"Form.goTo", form->goTo, {Value::of(link), holder}},
        {"Widget.emphasize", editor->emphasize, {Value::of(Emphasis::HIGH), holder}},
        {"Widget.linkFired", editor->linkFired, {Value::of(u"open"), Value::of(params)}},
    };
    // All listeners are connected before the first raising, so a log with a single name also shows
    // that the listeners of the other seven events stayed silent.
    for (Case const& each : cases) listen(each.event, each.name);
    listen(link->emphasize, "the same event of another widget");
    // Drops the changes recorded while the elements were made, so that the last check of the test
    // sees what the raisings themselves recorded, which must be nothing.
    recorder.take();

    for (Case const& each : cases) {
        SCOPED_TRACE(each.name);
        meta::Operation const& operation = each.event.getOperation();
        EXPECT_EQ(nameOf(operation->getOwningType()) + '.' + nameOf(operation), each.name);
        EXPECT_EQ(delivered(each.event, each.arguments), each.arguments);
        EXPECT_THAT(heard(), ElementsAre(each.name));
    }
    EXPECT_THAT(recorder.take(), IsEmpty());
}

// The same argument value is delivered before and after its button is destroyed. First it arrives
// as a Button, then as a Widget, the class that the event declares, yet it still equals the old
// handle. An empty holder arrives empty under its declared class both times.
TEST_F(Events, GiveAnElementItsOwnClassOnlyWhileItIsValid) {
    Button const button = make<Button>();
    Value const argument = Value::of(button), noHolder = Value::of(ResultHolder());
    EXPECT_EQ(delivered(form->goTo, {argument, noHolder})[0].type, Button::metaClass());

    button->destroy();
    Values const values = delivered(form->goTo, {argument, noHolder});
    EXPECT_EQ(values[0].type, Widget::metaClass());
    EXPECT_EQ(values[0].getValue<Widget>(), button);
    EXPECT_EQ(values[1].type, ResultHolder::metaClass());
    EXPECT_TRUE(values[1].getValue<ResultHolder>().isEmpty());
}

// Delivers each case twice, once as given and once in its proper form, and expects the same
// result. In the enumerator case the number has all its upper 32 bits set and 3 in the lower 32;
// it must arrive as Emphasis::HIGH, so the upper half may not count.
TEST_F(Events, GiveListenersTheArgumentsAsTheEventTypesThemWhateverTheCallerGave) {
    Button const button = make<Button>();
    Value described = Value::of(u"open");
    described.property = Button::metaClass()->findProperty(u"Text");
    Value const holder = Value::of(result);
    std::vector const params{LinkParam().setParam(u"page")};
    struct Case {
        std::string name;
        meta::AbstractEvent& event;
        Values given;
        Values typed;
    } const cases[] = {
        {"an element under its declared class",
         form->goTo,
         {Value(Widget::metaClass(), button), holder},
         {Value::of(button), holder}},
        {"an enumerator not widened with its sign",
         button->emphasize,
         {Value(kz::zero::typeOf<Emphasis>(), 0xFFFF'FFFF'0000'0003ul), holder},
         {Value::of(Emphasis::HIGH), holder}},
        {"a value that names a property",
         button->linkFired,
         {described, Value::of(params)},
         {Value::of(u"open"), Value::of(params)}},
    };
    for (Case const& each : cases) {
        SCOPED_TRACE(each.name);
        // The new variable hides the method of the same name even within its own initialiser,
        // hence the explicit this.
        Values const delivered = this->delivered(each.event, each.given);
        ASSERT_EQ(delivered, this->delivered(each.event, each.typed));
        // Type and property are checked apart from the equality of the values, so that a
        // difference in either is reported for the argument it belongs to.
        for (std::size_t i = 0; i < delivered.size(); ++i) {
            EXPECT_EQ(delivered[i].type, each.typed[i].type);
            EXPECT_TRUE(delivered[i].property.isEmpty());
        }
    }
}

// Covers a missing argument, one too many, an operation of another class, an empty element, an
// unknown name, wrong types, a destroyed element and a frozen model. The log is read once at the
// end, to show that none of these reached a listener.
TEST_F(Events, AreRefusedForTheWrongElementOrArguments) {
    Checkbox const box = make<Checkbox>();
    listen(box->validate, "validate");
    Value const holder = Value::of(result);
    meta::Operation const validate = box->validate.getOperation();

    EXPECT_RAISES("InvalidValue", box->invoke(validate, {Value::of(true)}));
    EXPECT_RAISES("InvalidValue", raise(form, u"commit", {holder}));
    EXPECT_RAISES("InvalidValue", form->invoke(validate, {Value::of(true), holder}));
    EXPECT_RAISES("InvalidValue", validate->getInvoker()->invoke({}, {Value::of(true), holder}));
    EXPECT_RAISES("InvalidValue", raise(box, u"unknown"));
    // Of two wrong arguments, the last is reported.
    EXPECT_RAISES("CannotCastIncompatibleTypes(Boolean)", box->invoke(validate, {Value::of(u"a"), Value::of(true)}));
    // The name in the message is the type that was given, not the one wanted: here a string stands
    // where a Boolean belongs. In the call before, the Boolean given for the holder is reported
    // instead.
    EXPECT_RAISES("CannotCastIncompatibleTypes(String)", box->invoke(validate, {Value::of(u"a"), holder}));
    EXPECT_RAISES("CannotCastIncompatibleTypes", raise(form, u"goTo", {holder, holder}));
    box->destroy();
    EXPECT_RAISES("InvalidValue", box->invoke(validate, {Value::of(true), holder}));
    listen(form->commit, "commit");
    // Keeps the model frozen until the end of the test, so the otherwise valid raising below is
    // refused.
    kz::zero::Model::Freezer const frozen(model);
    EXPECT_RAISES("InvalidValue", raise(form, u"commit"));
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Events, AnOperationWithoutABodyCannotBeCalled) {
    // The list type is spelled out because the elements are of different classes, from which no
    // common element type could be deduced.
    for (ModelElement const& field : std::initializer_list<ModelElement>{
             make<Checkbox>(), make<ComboBox>(), make<FileSelector>(), make<MultiFileSelector>(),
             make<MultiTextField>(), make<Spinner>(), make<TextField>()}) {
        // An unknown name is refused with InvalidValue as well, so the operation must first be
        // shown to exist for the next check to mean anything.
        ASSERT_TRUE(field->getMetaClass()->findOperation(u"getValue"));
        EXPECT_RAISES("InvalidValue", raise(field, u"getValue"));
    }
}

TEST_F(Events, WaitInOrderForTheOutermostCommitAndFollowItsReports) {
    OnChange const observer(model, [&](auto const&...) { log.push_back("observer"); });
    listen(form->commit, "first");
    listen(form->cancel, "cancel");
    // This raising is undone with the abandoned work and must never be heard: "first" appears once
    // in the log below, for the later raising.
    abandon([&] { raise(form, u"commit"); });

    Transaction transaction = model->beginTransaction();
    raise(form, u"cancel");
    raise(form, u"commit");
    // The edit comes after both raisings, yet its report must come before their deliveries.
    form->setBusy(true);
    // Connected after the raising but before the commit, and still called: the listeners are those
    // present at delivery, not at raising.
    listen(form->commit, "second");
    EXPECT_THAT(heard(), IsEmpty());
    transaction.commit();
    // Events keep the order in which they were raised, cancel before commit, although the commit
    // listener was connected first.
    EXPECT_THAT(heard(), ElementsAre("observer", "cancel", "first", "second"));
}

TEST_F(Events, ListenersMayEditAndRaise) {
    listen(form->cancel, "cancel", [&] { result->setPassed(false); });
    listen(form->commit, "commit", [&] {
        // A listener runs after the transaction has ended, so its edits take effect by themselves
        // and the cancel event that it raises is delivered at once, within this delivery.
        EXPECT_FALSE(model->isInTransaction());
        form->setBusy(true);
        raise(form, u"cancel");
    });
    recorder.take();

    raise(form, u"commit");
    EXPECT_THAT(heard(), ElementsAre("commit", "cancel"));
    // The order shows the nesting: the form is changed by the outer listener before the inner one
    // changes the result.
    EXPECT_THAT(recorder.take(), ElementsAre("Form.Busy", "ResultHolder.Passed"));
}

TEST_F(Events, ListenersMayConnectAndDisconnect) {
    // Declared ahead of the listener, which refers to both and finds them assigned by the time of
    // the first raising.
    connection self, next;
    // During its one call this ends its own connection and the next one, and adds another. The
    // running delivery must neither go on to the listener just disconnected nor take in the new
    // one, which is first heard at the second raising.
    self = listen(form->commit, "once", [&] {
        self.disconnect();
        next.disconnect();
        listen(form->commit, "late");
    });
    next = listen(form->commit, "never");
    // A listener without a function would throw at every delivery, before the listeners behind it.
    using Function = void(ModelElement const&, Values const&);
    // A null handler, an empty function and a null function pointer are each turned away with a
    // connection that is not connected.
    EXPECT_FALSE(form->commit.connect(nullptr).connected());
    EXPECT_FALSE(form->commit.connect(meta::makeHandler(std::function<Function>())).connected());
    EXPECT_FALSE(form->commit.connect(meta::makeHandler(static_cast<Function*>(nullptr))).connected());

    raise(form, u"commit");
    EXPECT_THAT(heard(), ElementsAre("once"));
    raise(form, u"commit");
    EXPECT_THAT(heard(), ElementsAre("late"));
}

TEST_F(Events, ANestedDeliveryCallsNoListenerWhoseConnectionHasEnded) {
    // One that disconnects itself and then raises its own event again.
    connection self;
    self = listen(form->commit, "self", [&] {
        // Stops endless recursion should the nested raising call it again. The name is logged
        // before this line, so such a call would still show as a second "self".
        if (!self.connected()) return;
        self.disconnect();
        raise(form, u"commit");
    });
    raise(form, u"commit");
    EXPECT_THAT(heard(), ElementsAre("self"));

    // "a" destroys the owner in the delivery that "b" raised `depth` deliveries deep: "b" is not called there, though
    // the delivery that called it keeps it alive.
    struct Way {
        // One way to destroy the owner from its own listener, with the names that the log must
        // hold beyond those of "a" and "b".
        std::string name;
        std::function<void(Form::Impl&)> destroy;
        std::vector<std::string> alsoHeard;
    };
    Form const other = make<Form>();
    listen(other->cancel, "other");
    std::vector<Way> const ways{
        {"destroy", [](Form::Impl& owner) { owner.destroy(); }, {}},
        {"destroy in a transaction",
         [](Form::Impl& owner) {
             Transaction transaction = owner.getModel()->beginTransaction();
             owner.destroy();
             transaction.commit();
         },
         {}},
        {"destroy, then raise another event",
         [&](Form::Impl& owner) {
             owner.destroy();
             raise(other, u"cancel");
         },
         {"other"}},
    };
    for (Way const& way : ways)
        for (int const depth : {1, 3}) {
            SCOPED_TRACE(way.name + " at depth " + std::to_string(depth));
            // The handle is a temporary, so the test itself keeps nothing but a raw pointer; the
            // handles that keep the owner alive come from the model and the deliveries.
            Form::Impl* const owner = make<Form>().get();
            int deliveries = 0;
            listen(owner->commit, "a", [&, owner] {
                if (deliveries == depth) way.destroy(*owner);
            });
            listen(owner->commit, "b", [&, owner] {
                // Raises the next delivery from within this one until the depth is reached. At
                // depth 1 the outer delivery calls "a" and "b", "b" raises again, and the inner
                // "a" destroys the owner: the log reads a, b, a. At depth 3 it reads a, b, a, b,
                // a, b, a.
                if (deliveries < depth) ++deliveries, raise(owner->This(), u"commit");
            });
            raise(owner->This(), u"commit");
            std::vector<std::string> expected;
            for (int i = 0; i < depth; ++i) expected.insert(expected.end(), {"a", "b"});
            expected.push_back("a");
            expected.insert(expected.end(), way.alsoHeard.begin(), way.alsoHeard.end());
            EXPECT_EQ(heard(), expected);
        }
}

TEST_F(Events, PassOverAListenerWhileItsConnectionIsBlocked) {
    connection const blocked = listen(form->commit, "blocked");
    listen(form->commit, "heard");
    {
        // Blocks for as long as the object lives. The connection is kept, so after the scope the
        // listener is called again in its old place, ahead of the other.
        boost::signals2::shared_connection_block const block(blocked);
        raise(form, u"commit");
        EXPECT_THAT(heard(), ElementsAre("heard"));
    }
    raise(form, u"commit");
    EXPECT_THAT(heard(), ElementsAre("blocked", "heard"));
}

TEST_F(Events, AConnectionMayBeEndedFromAnotherThreadWhileTheModelsThreadDelivers) {
    struct Counts {
        std::atomic<long> calls = 0;
        std::atomic<int> released = 0;
    } counts;
    // A handler class of its own, because its destructor has to count when the event lets go of
    // it.
    class Counting final : public meta::ReflectiveHandler {
    public:
        explicit Counting(Counts& counts) : m_counts(counts) {}
        ~Counting() override { ++m_counts.released; }
        void onEvent(ModelElement const&, Values const&) override { ++m_counts.calls; }

    private:
        Counts& m_counts;
    };

    constexpr int listeners = 200;
    std::vector<connection> connections;
    for (int i = 0; i < listeners; ++i) connections.push_back(form->commit.connect(std::make_unique<Counting>(counts)));

    std::atomic<bool> done = false;
    // Waits for a first call before it disconnects, so that the connections end while deliveries
    // are under way.
    std::thread ending([&] {
        while (counts.calls == 0) std::this_thread::yield();
        for (connection& each : connections) each.disconnect();
        done = true;
    });
    // Must raise before it tests the flag: the other thread waits for a call and would never set
    // it otherwise.
    do raise(form, u"commit");
    while (!done);
    ending.join();

    // Read after the join, when no other thread can change the count, so the raising below would
    // be the sole cause of a difference.
    long const calls = counts.calls;
    raise(form, u"commit");
    EXPECT_EQ(counts.calls, calls);
    // The vector still holds its 200 connection objects here, so a connection does not keep its
    // handler alive.
    EXPECT_EQ(counts.released, listeners);
}

TEST_F(Events, AConnectionMayBeBlockedFromAnotherThreadWhileTheModelsThreadDelivers) {
    std::atomic<long> calls = 0;
    connection const blocked = form->commit.connect(
        meta::makeHandler([&](ModelElement const&, Values const&) { calls.fetch_add(1, std::memory_order_relaxed); }));
    listen(form->commit, "heard");

    std::atomic<bool> done = false;
    std::thread blocking([&] {
        // The block is the whole body of the loop, so it begins and ends in each of the 2'000
        // turns.
        for (int i = 0; i < 2'000; ++i) boost::signals2::shared_connection_block const block(blocked);
        done = true;
    });
    long raises = 0;
    do raise(form, u"commit"), ++raises;
    while (!done);
    blocking.join();
    // The blocked listener may miss raisings but may not hear one twice, while the listener beside
    // it must hear each of them.
    EXPECT_LE(calls, raises);
    EXPECT_EQ(heard().size(), std::size_t(raises));

    long const before = calls;
    raise(form, u"commit");
    // With the thread joined no block is left, so the listener must be called again, exactly once.
    EXPECT_EQ(calls, before + 1);
}

TEST_F(Events, AListenerThatThrowsEndsItsOwnDeliveryOnly) {
    listen(form->commit, "throws", [] { throw std::range_error("first"); });
    listen(form->commit, "skipped");
    listen(form->cancel, "throws too", [] { throw std::domain_error("second"); });

    Transaction transaction = model->beginTransaction();
    form->setBusy(true);
    raise(form, u"commit");
    raise(form, u"cancel");
    // The commit passes on the first exception after the cancel event has been delivered too; the
    // second exception does not replace it.
    EXPECT_THROW(transaction.commit(), std::range_error);
    EXPECT_THAT(heard(), ElementsAre("throws", "throws too"));
    // The changes were committed before the deliveries began, so an exception from a listener does
    // not undo them.
    EXPECT_TRUE(form->getBusy());
}

TEST_F(Events, AreNotDeliveredOnceTheirOwnerIsDestroyedThoughNoHandleIsLeft) {
    // The owner goes either before the commit, when both events are still waiting and nothing may
    // be heard, or in its first listener, when the rest of that delivery and the waiting cancel
    // event are dropped.
    for (bool const byListener : {false, true}) {
        Form::Impl* const owner = make<Form>().get();
        listen(owner->commit, "destroys", [=] { owner->destroy(); });
        connection const later = listen(owner->commit, "later listener");
        listen(owner->cancel, "later event");

        Transaction transaction = model->beginTransaction();
        raise(owner->This(), u"commit");
        raise(owner->This(), u"cancel");
        if (!byListener) owner->destroy();
        transaction.commit();
        EXPECT_EQ(heard(), byListener ? std::vector<std::string>{"destroys"} : std::vector<std::string>{});
        EXPECT_FALSE(later.connected());
    }
}

TEST_F(Events, AListenerMayDropTheModel) {
    listen(form->commit, "drops", [&] { model = {}; });
    // The form must still be valid for the listeners that remain in this delivery, though the
    // model's handle was cleared by the one before; it becomes invalid once the raising has
    // returned.
    listen(form->commit, "next", [&] { EXPECT_TRUE(form); });
    raise(form, u"commit");
    EXPECT_THAT(heard(), ElementsAre("drops", "next"));
    EXPECT_FALSE(form);
}

TEST_F(Events, ListenersAreReleasedWhenTheirElementIsGoneForGoodThoughTheyHoldIt) {
    // The listener's function holds a token that in turn holds a handle to the owner. After the
    // return no one else holds the token, so the weak pointer expires exactly when the function is
    // released.
    auto const listenHolding = [&](Form const& owner) {
        auto const token = std::make_shared<Form>(owner);
        listen(owner->commit, "heard", [token] {});
        return std::weak_ptr(token);
    };

    auto const ofDestroyed = listenHolding(form);
    // An abandoned destruction must leave the listener connected, as the raising after it shows;
    // the real one below releases it.
    abandon([&] { form->destroy(); });
    raise(form, u"commit");
    EXPECT_THAT(heard(), ElementsAre("heard"));
    form->destroy();
    EXPECT_TRUE(ofDestroyed.expired());
    // Nothing would release one that connects later: it is refused.
    EXPECT_TRUE(listenHolding(form).expired());
    EXPECT_FALSE(listen(form->commit, "late").connected());

    std::weak_ptr<Form> ofUndone;
    // The element's creation is undone, which is as final for its listeners as a destruction.
    abandon([&] { ofUndone = listenHolding(make<Form>()); });
    EXPECT_TRUE(ofUndone.expired());

    auto const ofDroppedModel = listenHolding(make<Form>());
    model = {};
    EXPECT_TRUE(ofDroppedModel.expired());
}

TEST_F(Events, AQueuedInvocationKeepsItsOwnerAndConvertsItsArgumentsOnce) {
    Button button = make<Button>();
    boost::uuids::uuid const uuid = button->getUuid();
    // Made directly, without raising anything, to look at what an invocation holds between raising
    // and delivery.
    decltype(form->goTo)::EventDeferredInvocation goTo(form->goTo, {button, result});
    decltype(button->fire)::EventDeferredInvocation fire(button->fire, {result});
    Values const values = goTo.getArgumentValues();
    EXPECT_TRUE(fire.isValid());

    // Empties the test's own handle and destroys the button through the temporary, so that the
    // invocation alone has to know its owner afterwards.
    std::exchange(button, {})->destroy();
    EXPECT_EQ(goTo.getArgumentValues(), values);
    // Still Button, although an argument that is first converted after the destruction would come
    // as Widget: the conversion was done before and is not repeated.
    EXPECT_EQ(values[0].type, Button::metaClass());
    EXPECT_FALSE(fire.isValid());
    EXPECT_EQ(fire.getOwnerUuid(), uuid);
}

}  // namespace
}  // namespace test
