// What the everyday operations cost, through the public API of the shared library and with one observer on the model.
// Each benchmark reports one counter, `ns` per operation or `bytes` per button, and checks its result.
//
// The rows named `…/1000` and `…/100000` time one kind of edit, each in a transaction of its own, where the collection
// that it touches holds that many (an assignment of children is timed per child): an edit that costs the same at both
// sizes does not grow with the collection.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <malloc.h>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "zorvapp_form_datamodel/FormModel.h"
#include "zorvapp_form_datamodel/platform/host/Script.h"
#include "zorvapp_form_datamodel/scripting/EntryPoints.h"

namespace {

using namespace zorvgui::internal::form::model;

constexpr long largePanel = 100'000;
constexpr long hotButtons = 64;  ///< few enough to stay in the cache while single operations cycle over them
constexpr long moves = 1'000;
constexpr long recordedChanges = 10'000;

void require(bool condition, char const* what) {
    if (condition) return;
    std::fprintf(stderr, "wrong result: %s\n", what);
    std::exit(1);
}

double nsPer(long operations, auto body) {
    auto const start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / operations;
}

double heapBytes() {
    auto const heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

struct Counter : kz::zero::ModelObserver {
    using ModelObserver::ModelObserver;

    void onCreated(ModelElement const&) override { ++created; }
    void onDestroyed(ModelElement const&) override { ++destroyed; }
    void onChanged(ModelElement const&, meta::Property const&, Element::Storage const&) override { ++calls; }

    long created = 0;
    long destroyed = 0;
    long calls = 0;  ///< of `onChanged` and of the listeners
};

/// A model with one panel of buttons.
struct Tree {
    explicit Tree(long buttons) { grow(buttons); }

    void grow(long buttons) {
        auto transaction = model->beginTransaction();
        for (long i = 0; i < buttons; ++i) panel->createIntoChildren(Button::Builder().setText(u"Apply changes"));
        transaction.commit();
        heard.calls = 0;
    }

    /// Gives every button a listener.
    std::vector<Button> listenToAll() {
        std::vector<Button> buttons;
        for (Widget const& child : *panel->getChildren()) {
            buttons.push_back(Button::cast(child));
            buttons.back()->fire.connect(meta::makeHandler([this](auto const&, auto const&) { ++heard.calls; }));
        }
        return buttons;
    }

    long countEnabled() const {
        long count = 0;
        for (Widget const& child : *panel->getChildren()) count += child->getEnabled();
        return count;
    }

    kz::zero::Model model = kz::zero::Model::create();
    Panel panel = Panel::create(model);
    Counter heard{model};
};

/// Times `operation(target, value)` over the targets of the hot buttons; `value` flips every round.
double timeHot(Tree& tree, auto&& targets, long rounds, long callsEach, auto operation) {
    double const ns = nsPer(rounds * hotButtons, [&] {
        for (long round = 0; round < rounds; ++round)
            for (auto& target : targets) operation(target, (round & 1) != 0);
    });
    require(tree.heard.calls == rounds * hotButtons * callsEach, "number of notifications");
    return ns;
}

double get() {
    Tree tree(hotButtons);
    return timeHot(tree, tree.listenToAll(), 500'000, 0,
                   [](Button const& button, bool) { benchmark::DoNotOptimize(button->getEnabled()); });
}

double setUndoable() {
    Tree tree(hotButtons);
    return timeHot(tree, tree.listenToAll(), 20'000, 1,
                   [](Button const& button, bool value) { button->setEnabled(value); });
}

double setReflective() {
    Tree tree(hotButtons);
    meta::Property const enabled = Button::metaClass()->findProperty(u"Enabled");
    return timeHot(tree, tree.listenToAll(), 50'000, 1, [&](Button const& button, bool value) {
        button->setPropertyValue(enabled, Value::createPrimitiveValue(enabled, value));
    });
}

double scriptSet() {
    Tree tree(hotButtons);
    auto const buttons = tree.listenToAll();
    std::vector<script::Value> objects(buttons.begin(), buttons.end());
    return timeHot(tree, objects, 20'000, 1, [](script::Value& button, bool value) { button.set("Enabled", value); });
}

double event() {
    Tree tree(hotButtons);
    meta::Operation const fire = Button::metaClass()->findOperation(u"fire");
    std::vector const arguments{Value::of(ResultHolder::create(tree.model))};
    return timeHot(tree, tree.listenToAll(), 50'000, 1,
                   [&](Button const& button, bool) { button->invoke(fire, arguments); });
}

double create() {
    Tree tree(0);
    double const ns = nsPer(largePanel, [&] { tree.grow(largePanel); });
    require(tree.model->size() == largePanel + 1 && tree.heard.created == largePanel, "create");
    return ns;
}

double traverse() {
    constexpr long passes = 20;
    Tree tree(largePanel);
    return nsPer(passes * largePanel, [&] {
        for (long pass = 0; pass < passes; ++pass) {
            benchmark::ClobberMemory();
            require(tree.countEnabled() == largePanel, "traverse");
        }
    });
}

double move() {
    Tree tree(largePanel);
    Panel const target = Panel::create(tree.model);
    auto const& children = *tree.panel->getChildren();
    double const ns = nsPer(moves, [&] {
        auto transaction = tree.model->beginTransaction();
        for (long i = 0; i < moves; ++i) children[children.size() - 1]->setParent(target);
        transaction.commit();
    });
    require(tree.countEnabled() == largePanel - moves && target->getChildren()->size() == moves, "move");
    return ns;
}

double rollback() {
    Tree tree(recordedChanges);
    auto const buttons = tree.listenToAll();
    double const ns = nsPer(recordedChanges, [&] {
        auto const abandoned = tree.model->beginTransaction();
        for (Button const& button : buttons) button->setEnabled(false);
    });
    require(tree.countEnabled() == recordedChanges && tree.heard.calls == 0, "rollback");
    return ns;
}

double destroy() {
    Tree tree(largePanel);
    double const ns = nsPer(largePanel, [&] { std::exchange(tree.panel, {})->destroy(); });
    require(tree.model->size() == 0 && tree.heard.destroyed == largePanel + 1, "destroy");
    return ns;
}

double bytes() {
    Tree tree(0);
    double const before = heapBytes();
    tree.grow(largePanel);
    return (heapBytes() - before) / largePanel;
}

// ---- One edit among few or many ----

constexpr long edits = 1'000;

/// Inserts `count` new buttons among the `size` children of a panel, each at the front or each at the end.
double insertChildren(long size, long count, bool atFront) {
    Tree tree(size);
    std::vector<Button> fresh;
    for (long i = 0; i < count; ++i) fresh.push_back(Button::create(tree.model));
    auto& children = *tree.panel->getChildren();
    double const ns = nsPer(count, [&] {
        for (Button const& button : fresh) children.insert(atFront ? children.begin() : children.end(), button);
    });
    std::size_t const last = atFront ? 0 : children.size() - 1;
    require(children.size() == std::size_t(size + count) && children[last] == fresh.back(), "insert");
    return ns;
}

/// `insert(end(), x)` into a unique list, which must not look through the slots for `x`.
double insertUnique(long size) { return insertChildren(size, edits, false); }

/// Adds proxies to the children of a panel, each for a button without a container. None is read, so each stays a proxy.
double addProxies(long size) {
    Tree tree(size);
    std::vector<Button> proxies;
    for (long i = 0; i < edits; ++i)
        proxies.push_back(Button::cast(
            tree.model->createProxy(Button::metaClass(), Button::create(tree.model)->getPersistentProxyId(true))));
    auto& children = *tree.panel->getChildren();
    double const ns = nsPer(edits, [&] {
        for (Button const& proxy : proxies) children.add(proxy);
    });
    require(children.size() == std::size_t(size + edits) && children.peek(size) == proxies.front() &&
                proxies.back()->getParent() == tree.panel,
            "proxies added");
    return ns;
}

/// Connects a listener to a button that `size` listen to, and disconnects the oldest, so that as many listen again.
double connectListener(long size) {
    Tree tree(1);
    Button const button = Button::cast(tree.panel->getChildren()->peek(0));
    auto const listener = [&] { return meta::makeHandler([&](auto const&, auto const&) { ++tree.heard.calls; }); };
    std::deque<boost::signals2::connection> connections;
    for (long i = 0; i < size; ++i) connections.push_back(button->fire.connect(listener()));
    double const ns = nsPer(edits, [&] {
        for (long i = 0; i < edits; ++i) {
            connections.front().disconnect();
            connections.pop_front();
            connections.push_back(button->fire.connect(listener()));
        }
    });
    button->invoke(Button::metaClass()->findOperation(u"fire"), {Value::of(ResultHolder::create(tree.model))});
    require(tree.heard.calls == size, "listeners after connects");
    return ns;
}

/// Raises the event of a button that `size` listened to, of whom every other one has disconnected since; per listener.
double raiseAfterDisconnects(long size) {
    Tree tree(1);
    Button const button = Button::cast(tree.panel->getChildren()->peek(0));
    std::vector<boost::signals2::connection> connections;
    for (long i = 0; i < size; ++i)
        connections.push_back(
            button->fire.connect(meta::makeHandler([&](auto const&, auto const&) { ++tree.heard.calls; })));
    for (long i = 0; i < size; i += 2) connections[i].disconnect();
    meta::Operation const fire = Button::metaClass()->findOperation(u"fire");
    std::vector const arguments{Value::of(ResultHolder::create(tree.model))};
    double const ns = nsPer(size, [&] { button->invoke(fire, arguments); });
    require(tree.heard.calls == size / 2, "listeners heard after disconnects");
    return ns;
}

/// Replaces the last slot of `list` as many times as it has slots, turn about with one of two spare elements. The
/// element that leaves holds no other slot, and so leaves its container.
template <class T>
double replaceLast(kz::zero::ElementSequence<T>& list, T const (&spares)[2]) {
    long const replacements = long(list.size());
    double const ns = nsPer(replacements, [&] {
        for (long i = 0; i < replacements; ++i) list.replace(list.end() - 1, spares[i & 1]);
    });
    bool const last = (replacements - 1) & 1;
    require(list[list.size() - 1] == spares[last] && !spares[!last]->container(), "replace");
    return ns;
}

/// A combo box of `size` items, added in one transaction.
ComboBox comboOf(kz::zero::Model const& model, long size) {
    ComboBox const combo = ComboBox::create(model);
    auto transaction = model->beginTransaction();
    for (long i = 0; i < size; ++i) combo->getItems()->add(Item::create(model));
    transaction.commit();
    return combo;
}

/// A list that is not unique, where any element may fill several slots.
double replaceItem(long size) {
    kz::zero::Model const model = kz::zero::Model::create();
    Counter const heard(model);
    ComboBox const combo = comboOf(model, size);
    auto& items = *combo->getItems();
    Item const spares[] = {Item::create(model), Item::create(model)};
    return replaceLast(items, spares);
}

/// A unique list that a proxy has reached, and left again.
double replaceChild(long size) {
    Tree tree(size);
    auto& children = *tree.panel->getChildren();
    Button const target = Button::create(tree.model);
    children.add(Button::cast(tree.model->createProxy(Button::metaClass(), target->getPersistentProxyId(true))));
    require(children[size] == target, "proxy resolved");
    Widget const spares[] = {Button::create(tree.model), Button::create(tree.model)};
    return replaceLast(children, spares);
}

/// Disconnects the oldest observer and connects a new one, among `size` observers.
double observe(long size) {
    Tree tree(0);
    std::deque<Counter> observers;
    for (long i = 0; i < size; ++i) observers.emplace_back(tree.model);
    double const ns = nsPer(edits, [&] {
        for (long i = 0; i < edits; ++i) {
            observers.pop_front();
            observers.emplace_back(tree.model);
        }
    });
    tree.grow(1);
    long created = 0;
    for (Counter const& observer : observers) created += observer.created;
    require(created == size && tree.heard.created == 1, "observers told");
    return ns;
}

/// Disconnects itself whenever it hears, and connects its successor in the other of two places.
struct Relay : kz::zero::ModelObserver {
    Relay(kz::zero::Model const& model, std::optional<Relay> (&places)[2], int place, long& heard)
        : ModelObserver(model), model(model), places(places), place(place), heard(heard) {}

    void onChanged(ModelElement const&, meta::Property const&, Element::Storage const&) override {
        ++heard;
        disconnect();
        places[1 - place].emplace(model, places, 1 - place, heard);
    }

    kz::zero::Model const model;
    std::optional<Relay> (&places)[2];
    int place;
    long& heard;
};

/// A set heard by an observer that hands over to a new one, after `size` such handovers.
double handOver(long size) {
    Tree tree(1);
    Button const button = Button::cast((*tree.panel->getChildren())[0]);
    std::optional<Relay> relays[2];
    long heard = 0;
    relays[0].emplace(tree.model, relays, 0, heard);
    for (long i = 0; i < size; ++i) button->setEnabled((i & 1) != 0);
    double const ns = nsPer(edits, [&] {
        for (long i = size; i < size + edits; ++i) button->setEnabled((i & 1) != 0);
    });
    require(heard == size + edits && tree.heard.calls == size + edits, "handed over");
    return ns;
}

/// Commits a change within each report that it hears of "Enabled": after `size` of them, times the last `edits`.
struct Nester : kz::zero::ModelObserver {
    Nester(kz::zero::Model const& model, Button const& button, long size)
        : ModelObserver(model), button(button), size(size) {}

    void onChanged(ModelElement const&, meta::Property const& property, Element::Storage const&) override {
        if (property != WidgetProperties::Enabled::property()) return;
        for (long i = 0; i < size; ++i) button->setVisible((i & 1) != 0);
        ns = nsPer(edits, [&] {
            for (long i = size; i < size + edits; ++i) button->setVisible((i & 1) != 0);
        });
    }

    Button const button;
    long const size;
    double ns = 0;
};

/// A set within a report, heard by an observer that hands over to a new one, after `size` such handovers within the
/// same report.
double handOverNested(long size) {
    Tree tree(1);
    Button const button = Button::cast((*tree.panel->getChildren())[0]);
    Nester const nester(tree.model, button, size);
    std::optional<Relay> relays[2];
    long heard = 0;
    relays[0].emplace(tree.model, relays, 0, heard);
    button->setEnabled(!button->getEnabled());
    require(heard == size + edits && tree.heard.calls == size + edits + 1, "handed over within a report");
    return nester.ns;
}

/// Moves all the children of one panel to another by assigning the list, per child.
double assignChildren(long size) {
    Tree tree(size);
    Panel const target = Panel::create(tree.model);
    Widget const first = (*tree.panel->getChildren())[0];
    meta::Property const children = Panel::metaClass()->findProperty(u"Children");
    double const ns = nsPer(size, [&] { target->setPropertyValue(children, tree.panel->getChildren()->asValue()); });
    require(tree.panel->getChildren()->empty() && target->getChildren()->size() == std::size_t(size) &&
                (*target->getChildren())[0] == first && first->getParent() == target,
            "children moved");
    return ns;
}

// ---- One edit of a large collection, each in its own transaction ----
// Each of these runs at two sizes, so that a cost that grows with the collection shows as the ratio of the two.

constexpr long singleEdits = 256;

std::u16string keyOf(long number) {
    std::string const digits = "key " + std::to_string(number);
    return {digits.begin(), digits.end()};
}

/// A button whose metadata holds `size` pairs, under the keys of 0 to `size - 1`.
struct Filed {
    explicit Filed(long size) {
        auto transaction = model->beginTransaction();
        for (long i = 0; i < size; ++i) button->createIntoMetadata(KeyValuePair::Builder().setKey(keyOf(i)));
        transaction.commit();
    }

    KeyValuePair pair(long number) const { return (*button->getMetadata())[keyOf(number)]; }

    kz::zero::Model model = kz::zero::Model::create();
    Button button = Button::create(model);
};

double mapInsert(long size) {
    Filed filed(size);
    std::vector<KeyValuePair> arriving;
    for (long i = 0; i < singleEdits; ++i)
        arriving.push_back(KeyValuePair::Builder(filed.model).setKey(keyOf(size + i)).create());
    auto& metadata = *filed.button->getMetadata();
    double const ns = nsPer(singleEdits, [&] {
        for (KeyValuePair const& pair : arriving) metadata.insert(pair);
    });
    require(metadata.size() == std::size_t(size + singleEdits) && filed.pair(size) == arriving.front(), "map insert");
    return ns;
}

double mapErase(long size) {
    Filed filed(size);
    auto& metadata = *filed.button->getMetadata();
    std::vector<KeyValuePair> leaving;
    for (long i = 0; i < singleEdits; ++i) leaving.push_back(filed.pair(i * (size / singleEdits)));
    double const ns = nsPer(singleEdits, [&] {
        for (KeyValuePair const& pair : leaving) metadata.remove(pair);
    });
    require(metadata.size() == std::size_t(size - singleEdits) && leaving.back()->isTopLevel(), "map erase");
    return ns;
}

double mapRekey(long size) {
    Filed filed(size);
    std::vector<KeyValuePair> pairs;
    for (long i = 0; i < singleEdits; ++i) pairs.push_back(filed.pair(i * (size / singleEdits)));
    double const ns = nsPer(singleEdits, [&] {
        for (long i = 0; i < singleEdits; ++i) pairs[i]->setKey(keyOf(size + i));
    });
    require(filed.button->getMetadata()->size() == std::size_t(size) && filed.pair(size) == pairs.front(),
            "map re-key");
    return ns;
}

/// A set of `size` tabs, attached to a tabbed pane.
struct Gathered {
    explicit Gathered(long size) {
        auto transaction = model->beginTransaction();
        for (long i = 0; i < size + singleEdits; ++i) tabs.push_back(Tab::create(model));
        for (long i = 0; i < size; ++i) set.add(tabs[i]);
        transaction.commit();
    }

    kz::zero::Model model = kz::zero::Model::create();
    TabbedPane pane = TabbedPane::create(model);
    kz::zero::UnorderedElementSet<Tab> set{
        kz::zero::SetCore::Place::attachedTo(pane, TabbedPane::metaClass()->findProperty(u"Tabs"))};
    std::vector<Tab> tabs;
};

double setInsert(long size) {
    Gathered gathered(size);
    double const ns = nsPer(singleEdits, [&] {
        for (long i = size; i < size + singleEdits; ++i) gathered.set.add(gathered.tabs[i]);
    });
    require(gathered.set.size() == std::size_t(size + singleEdits), "set insert");
    return ns;
}

double setErase(long size) {
    Gathered gathered(size);
    double const ns = nsPer(singleEdits, [&] {
        for (long i = 0; i < singleEdits; ++i) gathered.set.remove(gathered.tabs[i * (size / singleEdits)]);
    });
    require(gathered.set.size() == std::size_t(size - singleEdits) && !gathered.set.contains(gathered.tabs[0]),
            "set erase");
    return ns;
}

double childrenFrontInsert(long size) { return insertChildren(size, singleEdits, true); }

double childrenFrontErase(long size) {
    Tree tree(size);
    auto& children = *tree.panel->getChildren();
    Widget const last = children[singleEdits - 1];
    double const ns = nsPer(singleEdits, [&] {
        for (long i = 0; i < singleEdits; ++i) children.erase(children.begin());
    });
    require(children.size() == std::size_t(size - singleEdits) && last->isTopLevel(), "front erase");
    return ns;
}

/// The same insertion into a plain vector of counted handles, for comparison.
double vectorFrontInsert(long size) {
    Tree tree(size);
    std::vector<Widget> handles(tree.panel->getChildren()->begin(), tree.panel->getChildren()->end());
    std::vector<Button> arriving;
    for (long i = 0; i < singleEdits; ++i) arriving.push_back(Button::create(tree.model));
    double const ns = nsPer(singleEdits, [&] {
        for (Button const& button : arriving) handles.insert(handles.begin(), button);
    });
    require(handles.size() == std::size_t(size + singleEdits) && handles[0] == arriving.back(), "vector front insert");
    return ns;
}

// ---- Edits that are taken back, and children that leave by element ----

/// Replaces the last slot of `list` by `spare` and takes it back, as many times as the list has slots, each in a
/// transaction that is not committed.
template <class T>
double replaceUndone(kz::zero::Model const& model, kz::zero::ElementSequence<T>& list, T const& spare) {
    long const replacements = long(list.size());
    T const last = list[list.size() - 1];
    double const ns = nsPer(replacements, [&] {
        for (long i = 0; i < replacements; ++i) {
            auto const abandoned = model->beginTransaction();
            list.replace(list.end() - 1, spare);
        }
    });
    require(list[list.size() - 1] == last && !spare->container(), "replace undone");
    return ns;
}

double replaceItemUndone(long size) {
    kz::zero::Model const model = kz::zero::Model::create();
    Counter const heard(model);
    ComboBox const combo = comboOf(model, size);
    auto& items = *combo->getItems();
    return replaceUndone(model, items, Item::create(model));
}

/// Among children that a proxy has reached.
double replaceChildUndone(long size) {
    Tree tree(size - 1);
    auto& children = *tree.panel->getChildren();
    Button const target = Button::create(tree.model);
    children.add(Button::cast(tree.model->createProxy(Button::metaClass(), target->getPersistentProxyId(true))));
    require(children[size - 1] == target, "proxy resolved");
    return replaceUndone<Widget>(tree.model, children, Button::create(tree.model));
}

/// After a storage-level add of a child that the panel holds already, in a transaction that was not committed.
double replaceChildAfterUndoneRepeat(long size) {
    Tree tree(size);
    auto& children = *tree.panel->getChildren();
    {
        auto const abandoned = tree.model->beginTransaction();
        children.basicAdd(children[0]);
    }
    require(children.size() == std::size_t(size), "repeat undone");
    return replaceUndone<Widget>(tree.model, children, Button::create(tree.model));
}

/// What each of the first `singleEdits` children costs to leave the panel for no parent, all in one transaction: time,
/// and what the transaction holds for it. They leave from the last of them to the first, so that each stands ahead of
/// the one before. By element, each clears its own parent; else the panel erases its slot.
struct Leaving {
    double ns;
    double bytes;
};

Leaving frontChildrenLeave(long size, bool byElement) {
    Tree tree(size);
    auto& children = *tree.panel->getChildren();
    std::vector<Widget> leaving(children.begin(), children.begin() + singleEdits);
    std::ranges::reverse(leaving);
    auto transaction = tree.model->beginTransaction();
    double const before = heapBytes();
    double const ns = nsPer(singleEdits, [&] {
        for (long i = 0; i < singleEdits; ++i)
            byElement ? leaving[i]->setParent({}) : void(children.erase(children.begin() + (singleEdits - 1 - i)));
    });
    double const bytes = (heapBytes() - before) / singleEdits;
    transaction.commit();
    require(children.size() == std::size_t(size - singleEdits) && leaving.back()->isTopLevel() &&
                children[0] != leaving.back(),
            "children left");
    return {ns, bytes};
}

/// The undo of `singleEdits` erasures at the front, per erasure.
double undoFrontErase(long size) {
    Tree tree(size);
    auto& children = *tree.panel->getChildren();
    Widget const first = children[0];
    std::optional<kz::zero::Transaction> transaction = tree.model->beginTransaction();
    for (long i = 0; i < singleEdits; ++i) children.erase(children.begin());
    double const ns = nsPer(singleEdits, [&] { transaction.reset(); });
    require(children.size() == std::size_t(size) && children[0] == first && first->getParent() == tree.panel,
            "front erasures undone");
    return ns;
}

/// Registers a sample at the two sizes of `addAtTwoSizes` that reports both time and bytes.
void addLeavingAtTwoSizes(std::string const& name, bool byElement) {
    for (long size : {1'000L, largePanel}) {
        auto const run = [=](benchmark::State& state) {
            frontChildrenLeave(size, byElement);
            for (auto _ : state) {
                Leaving const measured = frontChildrenLeave(size, byElement);
                state.counters["ns"] = measured.ns;
                state.counters["bytes"] = measured.bytes;
            }
        };
        benchmark::RegisterBenchmark((name + "/" + std::to_string(size)).c_str(), run)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

/// A sample times itself, so each repetition takes one that warms up and one that counts.
void add(char const* name, double (*sample)(), char const* counter = "ns") {
    auto const run = [=](benchmark::State& state) {
        sample();
        for (auto _ : state) state.counters[counter] = sample();
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kMillisecond);
}

/// A sample of one edit among few, and among many: not among the peers' workloads, these show how the cost of one
/// edit grows with its collection.
void addAtTwoSizes(std::string const& name, double (*sample)(long size), long many = 100'000) {
    for (long size : {1'000L, many}) {
        auto const run = [=](benchmark::State& state) {
            sample(size);
            for (auto _ : state) state.counters["ns"] = sample(size);
        };
        benchmark::RegisterBenchmark((name + "/" + std::to_string(size)).c_str(), run)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Freed memory stays in the process; otherwise `create` would mostly measure the kernel's page faults.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    add("get", get);
    add("set_undoable", setUndoable);
    add("set_reflective", setReflective);
    add("create", create);
    add("traverse", traverse);
    add("move", move);
    add("rollback", rollback);
    add("event", event);
    add("destroy", destroy);
    add("bytes", bytes, "bytes");
    add("script_set", scriptSet);
    addAtTwoSizes("insert_unique", insertUnique);
    addAtTwoSizes("add_proxy", addProxies);
    addAtTwoSizes("connect", connectListener);
    addAtTwoSizes("raise_after_disconnects", raiseAfterDisconnects);
    addAtTwoSizes("replace_item", replaceItem);
    addAtTwoSizes("replace_child", replaceChild);
    addAtTwoSizes("observe", observe);
    addAtTwoSizes("observer_handover", handOver, 16'000);
    addAtTwoSizes("observer_handover_nested", handOverNested, 16'000);
    addAtTwoSizes("assign_children", assignChildren);
    addAtTwoSizes("map_insert", mapInsert, 64'000);
    addAtTwoSizes("map_erase", mapErase, 64'000);
    addAtTwoSizes("map_rekey", mapRekey, 64'000);
    addAtTwoSizes("set_insert", setInsert, 64'000);
    addAtTwoSizes("set_erase", setErase, 64'000);
    addAtTwoSizes("children_front_insert", childrenFrontInsert);
    addAtTwoSizes("children_front_erase", childrenFrontErase);
    addAtTwoSizes("vector_front_insert", vectorFrontInsert);
    addAtTwoSizes("replace_item_undone", replaceItemUndone);
    addAtTwoSizes("replace_child_undone", replaceChildUndone);
    addAtTwoSizes("replace_child_after_undone_repeat", replaceChildAfterUndoneRepeat);
    addLeavingAtTwoSizes("children_leave_by_erase", false);
    addLeavingAtTwoSizes("children_leave_by_parent", true);
    addAtTwoSizes("undo_front_erase", undoFrontErase);
    TXInitialize_zorvapp_form_datamodel();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
