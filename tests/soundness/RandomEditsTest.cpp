// Drives a model with seeded random edits, sound and unsound, and checks after each that it is whole.
//
//     random_edits_test [--seed=N] [--steps=N]

#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>

#include "ModelImage.h"
#include "support/ModelFixture.h"
#include "zorvapp_form_datamodel/collections/UnorderedElementSet.h"
#include "zorvapp_form_datamodel/platform/host/Script.h"

namespace test {
namespace {

unsigned long seed = 1;
unsigned long steps = 1000;

/// Remembers the old values that a commit reports.
struct Reports : kz::zero::ModelObserver {
    using ModelObserver::ModelObserver;

    void onCreated(ModelElement const& element) override { cameOrWent.insert(element->getUuid()); }
    void onDestroyed(ModelElement const& element) override { cameOrWent.insert(element->getUuid()); }
    void onChanged(ModelElement const& element, meta::Property const& property,
                   Element::Storage const& before) override {
        oldValues.try_emplace({element->getUuid(), property->getIndex()}, contentsOf(before.getOldValue(property)));
    }

    std::set<boost::uuids::uuid> cameOrWent;
    std::map<std::pair<boost::uuids::uuid, std::size_t>, Contents> oldValues;
};

/// The model, and what the collections that a factory made hold.
struct Image {
    ModelImage model;
    std::vector<Contents> attached;

    /// Whether nothing changed since `before`: a collection that was attached since holds nothing.
    bool operator==(Image const& before) const {
        auto const isEmpty = [](Contents const& contents) { return contents.empty(); };
        return model == before.model && attached.size() >= before.attached.size() &&
               std::equal(before.attached.begin(), before.attached.end(), attached.begin()) &&
               std::all_of(attached.begin() + before.attached.size(), attached.end(), isEmpty);
    }
};

/// What differs between two images, for the message of a failure: one line per element or collection.
std::string differenceOf(Image const& before, Image const& after) {
    std::string lines;
    for (std::size_t i = 0; i < std::min(before.attached.size(), after.attached.size()); ++i)
        if (!(before.attached[i] == after.attached[i]))
            lines += "\nthe collection made by a factory, " + std::to_string(i);
    for (auto const& [uuid, was] : before.model) {
        std::string const name = nameOf(was.element->getMetaClass());
        auto const now = after.model.find(uuid);
        if (now == after.model.end()) {
            lines += "\na " + name + " went";
            continue;
        }
        if (now->second.element != was.element) lines += "\na " + name + " is another object";
        if (now->second.container != was.container || now->second.containmentFeature != was.containmentFeature)
            lines += "\nthe container of a " + name;
        for (auto const& [index, contents] : was.properties)
            if (!(now->second.properties.at(index) == contents))
                lines += "\n" + name + '.' + nameOf(was.element->getPropertyByIndex(index));
    }
    for (auto const& [uuid, now] : after.model)
        if (!before.model.contains(uuid)) lines += "\na " + nameOf(now.element->getMetaClass()) + " came";
    return lines;
}

class Driver {
public:
    explicit Driver(bool withProxies) : m_withProxies(withProxies) {
        m_pool = {Button::create(m_foreignModel), Panel::create(m_foreignModel),        Item::create(m_foreignModel),
                  Text::create(m_foreignModel),   KeyValuePair::create(m_foreignModel), ModelElement()};
    }

    /// One edit by itself, or several in a transaction that is committed or abandoned.
    void step() {
        Image const before = image();
        Reports reports(m_model);
        bool const stands = chance(3) ? transact(0) : edit();
        adoptStrays();

        ASSERT_EQ(findBreach(m_model, attached()), "");
        for (ModelElement const& known : m_pool)
            ASSERT_TRUE(known.isEmpty() || bool(known) == (known->getModel() &&
                                                           known->getModel()->findElement(known->getUuid()) == known));
        // Reading may resolve a proxy, and nobody hears of that.
        if (m_withProxies) return;
        if (stands) return checkReports(before.model, reports);
        ASSERT_TRUE(image() == before) << "a refusal left a trace:" << differenceOf(before, image());
        ASSERT_TRUE(reports.cameOrWent.empty() && reports.oldValues.empty());
    }

    std::size_t refusals = 0;
    std::size_t largestSize = 0;
    struct {
        std::size_t finished = 0;
        std::size_t refused = 0;
    } walks;

private:
    std::size_t below(std::size_t limit) { return m_random() % limit; }
    bool chance(std::size_t oneIn) { return below(oneIn) == 0; }
    std::u16string anyText() { return std::u16string(below(3), u'a' + below(2)); }

    /// Mostly an element of the class; now and then whatever there is.
    ModelElement pick(meta::Type const& type) {
        std::vector<ModelElement> fitting;
        std::ranges::copy_if(m_pool, std::back_inserter(fitting),
                             [&](auto const& e) { return e && e->getMetaClass()->conformsTo(type); });
        auto const& choices = fitting.empty() || chance(8) ? m_pool : fitting;
        return choices[below(choices.size())];
    }

    /// An element of the model under test, valid or not, if there is one yet.
    ModelElement pickOwner() {
        if (chance(20))
            return m_pool.size() > fixedGuests ? m_pool[fixedGuests + below(m_pool.size() - fixedGuests)]
                                               : ModelElement();
        std::vector<ModelElement> own;
        std::ranges::copy_if(m_pool, std::back_inserter(own),
                             [&](auto const& e) { return e && e->getModel() == m_model; });
        return own.empty() ? ModelElement() : own[below(own.size())];
    }

    Image image() const {
        Image image{imageOf(m_model), {}};
        for (auto const& collection : m_attached) image.attached.push_back(contentsOf(collection->asValue()));
        return image;
    }

    Attached attached() const {
        Attached all;
        for (auto const& collection : m_attached) all.push_back(collection.get());
        return all;
    }

    bool transact(int depth) {
        if (depth == 0 && chance(4)) return transactOutOfTurn();
        Image const before = depth == 0 ? image() : Image();
        bool committed = false;
        {
            auto transaction = m_model->beginTransaction();
            for (std::size_t n = 1 + below(8); n > 0; --n) {
                if (chance(10))
                    commitOutOfOrder(transaction);
                else
                    depth < 2 && chance(6) ? void(transact(depth + 1)) : void(edit());
            }
            if (!chance(3)) committed = raisedBy([&] { transaction.commit(); }) == "nothing";
        }
        if (depth == 0 && !committed) {
            EXPECT_TRUE(image() == before) << "an undo left a trace:" << differenceOf(before, image());
        }
        return committed;
    }

    /// Opens two to four transactions, each within the last, with edits between, and ends them in any order, each by a
    /// commit or uncommitted. A commit returns only where every transaction begun within it has ended, and else changes
    /// nothing, its transaction staying open; the last one to end decides whether the changes stand.
    bool transactOutOfTurn() {
        Image const before = image();
        std::vector<std::optional<kz::zero::Transaction>> open;
        for (std::size_t n = 2 + below(3); n > 0; --n) {
            open.emplace_back(m_model->beginTransaction());
            if (chance(2)) edit();
        }
        bool committed = false;
        for (std::size_t left = open.size(); left > 0;) {
            std::size_t const which = below(open.size());
            if (!open[which]) continue;
            if (chance(2)) {
                bool const newest = std::none_of(open.begin() + std::ptrdiff_t(which) + 1, open.end(),
                                                 [](auto const& later) { return later.has_value(); });
                std::string const outcome = raisedBy([&] { open[which]->commit(); });
                if (!newest) {
                    EXPECT_EQ(outcome, "TransactionOutOfOrder");
                    continue;
                }
                // The last one commits, or is undone if one that ended before it had changed anything.
                if (left > 1 || outcome != "TransactionUndone") {
                    EXPECT_EQ(outcome, "nothing");
                }
                committed = left == 1 && outcome == "nothing";
            }
            open[which].reset();
            --left;
            if (left > 0 && chance(2)) edit();
        }
        EXPECT_FALSE(m_model->isInTransaction());
        if (!committed) {
            EXPECT_TRUE(image() == before) << "an undo left a trace:" << differenceOf(before, image());
        }
        return committed;
    }

    /// Commits `outer` while a transaction within it is open, which changes nothing; then ends the inner one.
    void commitOutOfOrder(kz::zero::Transaction& outer) {
        auto inner = m_model->beginTransaction();
        edit();
        Image const before = image();
        EXPECT_EQ(raisedBy([&] { outer.commit(); }), "TransactionOutOfOrder");
        EXPECT_TRUE(image() == before) << "a commit out of order left a trace:" << differenceOf(before, image());
        // Abandoned, it dooms the outer one if it changed anything.
        if (chance(2)) inner.commit();
    }

    /// False when the edit was refused.
    bool edit() {
        bool const accepted = raisedBy([this] { editAnything(); }) == "nothing";
        refusals += !accepted;
        largestSize = std::max(largestSize, m_model->size());
        return accepted;
    }

    void editAnything() {
        ModelElement const owner = pickOwner();
        // Proxies stay in the model until they are destroyed, so they are kept to a number, as the elements are.
        std::size_t const proxies = m_withProxies ? proxiesInPool().size() : 0;
        if (owner.isEmpty() || (m_model->size() - proxies < 40 && chance(4))) return create();
        if (chance(25)) return owner->destroy();
        if (m_withProxies && chance(10)) return proxies < 30 ? void(createProxy(owner)) : destroyAProxy();
        if (m_withProxies && chance(20)) return fileAPairTwiceAndRekeyIt(owner);
        if (chance(15)) return createIntoByScript(owner);
        if (m_model->size() - proxies < 40 && chance(15)) return selectFromAnyModel(owner);
        if (chance(15)) return leaveWhileAnObserverThrows(owner);
        if (chance(12)) return attachACollection(owner);
        if (chance(8)) return walkAndEdit();
        if (!m_attached.empty() && chance(4)) {
            auto& collection = *m_attached[below(m_attached.size())];
            if (collection.getOwner()) return editReferences(ModelElement(collection.getOwner()), collection);
        }

        // Links are where the faults are, so they get most of the turns.
        auto const properties = owner->getMetaClass()->getAllProperties();
        meta::Property property = properties[below(properties.size())];
        for (int tries = 0; tries < 2 && !meta::Class::cast(property->getType()); ++tries)
            property = properties[below(properties.size())];

        Value const current = owner->getPropertyValue(property);
        if (auto* const references = dynamic_cast<kz::zero::ReferenceCollection*>(current.viewedCollection()))
            editReferences(owner, *references);
        else if (auto* const texts =
                     dynamic_cast<kz::zero::PrimitiveSequence<std::u16string>*>(current.viewedCollection()))
            chance(3) ? texts->getGenericInterface()->genericRemoveAt(below(3)) : texts->push_back(anyText());
        else
            owner->setPropertyValue(property, anyValue(property));
    }

    Value anyValue(meta::Property const& property) {
        if (meta::Class::cast(property->getType())) return Value::of(pick(property->getType()));
        if (property->getLower() == 0 && chance(3)) return Value::absent(property->getType());
        if (property->getType() == meta::StandardTypes::stringMeta) return Value::of(anyText());
        if (property->getType() == meta::StandardTypes::booleanMeta) return Value::of(chance(2));
        return Value::of(static_cast<int>(below(3)));
    }

    void editReferences(ModelElement const& owner, kz::zero::ReferenceCollection& collection) {
        auto* const any = collection.getGenericInterface();
        auto* const list = dynamic_cast<kz::zero::GenericSequenceInterface*>(any);
        auto const members = collection.getAllValuesAndProxies();
        ModelElement const element =
            members.empty() || !chance(4) ? pick(collection.getCollectionType()) : members[below(members.size())];
        std::size_t const position = below(members.size() + 2);

        switch (below(list ? 12 : 8)) {
            case 0: return any->genericRemove(element);
            case 1: return chance(3) ? any->genericClear() : void();
            case 2: return any->genericEnsureAt(element, position);
            case 3:
                if (ModelElement const other = pick(owner->getMetaClass());
                    other && other->getMetaClass()->hasProperty(collection.getCollectionProperty()))
                    owner->setPropertyValue(collection.getCollectionProperty(),
                                            other->getPropertyValue(collection.getCollectionProperty()));
                return;
            case 4: return replaceProxy(collection, members, position);
            case 8:
            case 9: return list->genericInsert(element, position);
            case 10: return list->genericReplace(element, position);
            case 11: return list->genericRemoveAt(position);
            default: return any->genericAdd(element);
        }
    }

    /// A collection that the factory of a property's class makes for `owner`, also for a property that its class lacks.
    void attachACollection(ModelElement const& owner) {
        constexpr Slot slots[] = {Slot::Widget_Metadata, Slot::Styled_InnerStyles, Slot::Container_Children,
                                  Slot::ComboBox_Items,  Slot::ComboBox_Selected,  Slot::Form_Panels};
        if (m_attached.size() >= 6 || !owner) return;
        meta::Property const& property = metaObject<meta::Property>(slots[below(std::size(slots))]);
        auto made = meta::Class::cast(property->getType())->getCollectionFactory()(owner, property);
        m_attached.emplace_back(&dynamic_cast<kz::zero::ReferenceCollection&>(*made));
        made.release();
    }

    /// A script's `createInto` that fits the owner's class, or now and then one that does not. The owner may be a
    /// proxy, or destroyed. A refusal leaves everything as it was.
    void createIntoByScript(ModelElement const& owner) {
        struct Method {
            meta::Class const& (*ownerClass)();
            char const* name;
            script::Value (*values)(Driver&);
        };
        static Method const methods[] = {
            {Widget::metaClass, "createIntoMetadata",
             [](Driver& d) {
                 return script::record({{"Key", d.anyText()}, {"IntValue", 1}});
             }},
            {Widget::metaClass, "createIntoOuterStyles",
             [](Driver& d) {
                 return script::record({{"Key", d.anyText()}});
             }},
            {ComboBox::metaClass, "createIntoItems",
             [](Driver&) {
                 return script::record({{"Name", script::record({})}});
             }},
            {Container::metaClass, "createIntoChildren",
             [](Driver&) {
                 return script::record({{"Class", u"ComboBox"}, {"Items", script::record({})}});
             }},
            {LabeledField::metaClass, "createIntoLabel", [](Driver&) { return script::record({}); }},
            {Field::metaClass, "createIntoDescription", [](Driver&) { return script::Value(); }},
            {Form::metaClass, "createIntoPanels",
             [](Driver&) {
                 return script::record({{"Name", script::record({})}});
             }},
        };
        std::vector<Method const*> fitting;
        for (Method const& method : methods)
            if (owner.isEmpty() || owner->getMetaClass()->conformsTo(method.ownerClass())) fitting.push_back(&method);
        Method const& method =
            fitting.empty() || chance(10) ? methods[below(std::size(methods))] : *fitting[below(fitting.size())];

        Image const before = image();
        script::Value const values = method.values(*this);
        try {
            script::Value const object = owner;
            values.empty() ? object.call(method.name) : object.call(method.name, values);
        } catch (foundation::core::except::IMsgIDException const&) {
            // Reading the property may resolve a proxy in it, before its refusal, as any read may.
            bool const resolvesNothing = !m_withProxies || !owner || owner->isProxy();
            EXPECT_TRUE(!resolvesNothing || image() == before)
                << method.name << " was refused and left a trace:" << differenceOf(before, image());
            throw;
        }
    }

    /// A combo box whose selection may be of another model, made by a builder or by a script, on its own or within a
    /// new child of the owner. The other model is known before anything is made, so a refusal leaves no trace, also
    /// within an open transaction.
    void selectFromAnyModel(ModelElement const& owner) {
        Item const item = Item::cast(pick(Item::metaClass()));
        Container const container = Container::cast(owner);
        script::Value const selecting = script::record({{"Class", u"ComboBox"}, {"Selected", item}});
        // Outside a transaction the step itself compares the model after a refusal.
        std::optional<Image> const before = m_model->isInTransaction() ? std::optional(image()) : std::nullopt;
        try {
            switch (below(container ? 4 : 2)) {
                case 0: return remember(ComboBox::Builder(m_model).setSelected(item).create());
                case 1:
                    return remember(script::construct("zorvgui.internal.form.model.ComboBox", script::Value(m_model),
                                                      script::record({{"Selected", item}}))
                                        .as<ModelElement>());
                case 2:
                    return remember(container->createIntoChildren(
                        Panel::Builder().addChildren(ComboBox::Builder().setSelected(item))));
                default:
                    return remember(
                        script::Value(container)
                            .call("createIntoChildren", script::record({{"Class", u"Tab"}, {"Children", selecting}}))
                            .as<ModelElement>());
            }
        } catch (foundation::core::except::IMsgIDException const&) {
            EXPECT_TRUE(!before || image() == *before)
                << "a builder was refused and left a trace:" << differenceOf(*before, image());
            throw;
        }
    }

    /// Walks a map of a widget, or a set of pairs that a factory made, and at each step destroys the member in hand or
    /// edits anything, which may take members out or put them in. A walk that finds its position gone is refused, and
    /// never reads what the collection has let go of. Walks do not nest.
    void walkAndEdit() {
        if (std::exchange(m_walking, true)) return;
        struct Done {
            ~Done() { walking = false; }
            bool& walking;
        } const done{m_walking};
        // The steps before a refusal stand.
        auto const walk = [this](auto const& collection) {
            std::string const outcome = raisedBy([&] {
                for (auto const member : collection) chance(2) ? member->destroy() : void(edit());
            });
            ASSERT_TRUE(outcome == "nothing" || outcome == "InvalidValue") << outcome;
            ++(outcome == "nothing" ? walks.finished : walks.refused);
        };
        if (!chance(4)) {
            // One that holds members, since a walk over none meets nothing. Its owner is held, as the pool may let go.
            std::vector<std::pair<Widget, kz::zero::ElementMap<std::u16string, KeyValuePair> const*>> held;
            for (ModelElement const& element : m_pool)
                if (Widget const widget = Widget::cast(element); widget && widget->getModel() == m_model)
                    for (auto const* map : {widget->getMetadata(), widget->getInnerStyles(), widget->getOuterStyles()})
                        if (!map->empty()) held.emplace_back(widget, map);
            if (!held.empty()) {
                auto const [owner, map] = held[below(held.size())];
                return walk(*map);
            }
        }
        for (auto const& collection : m_attached)
            if (auto const* set = dynamic_cast<kz::zero::UnorderedElementSet<KeyValuePair> const*>(collection.get()))
                return walk(*set);
    }

    /// Takes an element out of its container while an observer throws at each change that it hears, as observers may:
    /// the change stands whole, and the other observers hear all of it.
    void leaveWhileAnObserverThrows(ModelElement const& element) {
        struct Throwing : kz::zero::ModelObserver {
            using ModelObserver::ModelObserver;
            void onChanged(ModelElement const&, meta::Property const&, Element::Storage const&) override {
                throw std::runtime_error("an observer");
            }
        } const throwing(m_model);
        try {
            element->makeUncontained();
        } catch (std::runtime_error const&) {
        }
        EXPECT_TRUE(element->isTopLevel()) << "an element was left half-way out of its container";
    }

    void create() {
        auto const pair = [this] { return KeyValuePair::Builder(m_model).setKey(anyText()).setIntValue(1); };
        ModelElement const namesake = m_pool[below(m_pool.size())];
        ModelElement root;
        switch (below(7)) {
            case 0:
                root = Form::Builder(m_model).addPanels(FormPanel::Builder().setName(Text::Builder())).create();
                break;
            case 1:
                root = TabbedPane::Builder(m_model).addChildren(Tab::Builder()).addChildren(Panel::Builder()).create();
                break;
            case 2:
                root = ComboBox::Builder(m_model).addItems(Item::Builder()).addItems(Item::Builder()).create();
                break;
            case 3: root = Button::Builder(m_model).addMetadata(pair()).addMetadata(pair()).create(); break;
            case 4:
                root = MultiTextField::Builder(m_model).setDescription(Text::Builder()).addValues(u"line").create();
                break;
            case 5: root = pair().create(); break;
            // The UUID may be taken, or have been freed by a destruction.
            default: root = Panel::create(m_model, namesake.isEmpty() ? boost::uuids::uuid() : namesake->getUuid());
        }
        remember(root);
    }

    /// Puts an element in the place of a slot, a live one or a proxy; or, in a map or set, of one of its proxies.
    void replaceProxy(kz::zero::ReferenceCollection& collection, std::vector<ModelElement> const& members,
                      std::size_t position) {
        ModelElement const held = position < members.size() ? members[position] : ModelElement();
        bool const standIn = held && held->isProxy() && chance(2);
        collection.replaceProxy(standIn ? m_model->peekResolveProxy(held) : pick(collection.getCollectionType()),
                                position);
    }

    ModelElement createProxy(ModelElement const& target) {
        ModelElement const proxy = m_model->createProxy(target->getMetaClass(), target->getPersistentProxyId(true));
        remember(proxy);
        return proxy;
    }

    std::vector<ModelElement> proxiesInPool() const {
        std::vector<ModelElement> proxies;
        std::ranges::copy_if(m_pool, std::back_inserter(proxies), [](auto const& e) { return e && e->isProxy(); });
        return proxies;
    }

    void destroyAProxy() {
        auto const proxies = proxiesInPool();
        proxies[below(proxies.size())]->destroy();
    }

    /// Files a proxy for a pair in a map of a widget, where it may resolve while another map holds the pair, and then
    /// gives the pair a new key.
    void fileAPairTwiceAndRekeyIt(ModelElement const& owner) {
        Widget const widget = Widget::cast(owner);
        KeyValuePair const pair = KeyValuePair::cast(pick(KeyValuePair::metaClass()));
        if (!widget || !pair) return;
        auto const mapOf = [&, which = below(3)] {
            return which == 0   ? widget->getMetadata()
                   : which == 1 ? widget->getInnerStyles()
                                : widget->getOuterStyles();
        };
        mapOf()->insert(KeyValuePair::cast(createProxy(pair)));
        mapOf()->resolveAll();
        pair->setKey(anyText());
    }

    /// Takes in the elements of the model that the driver does not know, such as those of a script's `createInto`, or
    /// one whose destruction was undone after it had been forgotten; else those that leave their containers would stay
    /// in the model, out of reach, and the model, with the cost of each check, would grow throughout the run.
    void adoptStrays() {
        std::set<ModelElement::Impl const*> known;
        for (ModelElement const& element : m_pool) known.insert(element.get());
        for (ModelElement const& element : m_model->getElements())
            if (!known.contains(element.get())) m_pool.push_back(element);
    }

    void remember(ModelElement const& element) {
        if (m_pool.size() > 120)
            m_pool.erase(std::remove_if(m_pool.begin() + fixedGuests, m_pool.end(), std::logical_not()), m_pool.end());
        m_pool.push_back(element);
        for (ModelElement const& child : element->getContents()) remember(child);
    }

    /// Whatever differs was reported, and each old value is what stood there before.
    void checkReports(ModelImage const& before, Reports const& reports) const {
        ModelImage const after = imageOf(m_model);
        for (auto const& [uuid, now] : after) ASSERT_TRUE(before.contains(uuid) || reports.cameOrWent.contains(uuid));
        for (auto const& [uuid, was] : before) {
            if (!was.element) {
                ASSERT_TRUE(reports.cameOrWent.contains(uuid));
                continue;
            }
            for (auto const& [index, contents] : was.properties) {
                auto const reported = reports.oldValues.find({uuid, index});
                Contents const& expected =
                    reported == reports.oldValues.end() ? after.at(uuid).properties.at(index) : reported->second;
                ASSERT_TRUE(contents == expected)
                    << nameOf(was.element->getPropertyByIndex(index)) << " was not reported right";
            }
        }
    }

    static constexpr std::size_t fixedGuests = 6;  ///< the foreign elements and the empty handle that start the pool

    bool const m_withProxies;
    std::mt19937_64 m_random{seed};
    Model const m_model = Model::create();
    Model const m_foreignModel = Model::create();
    std::vector<ModelElement> m_pool;
    std::vector<std::unique_ptr<kz::zero::ReferenceCollection>> m_attached;  ///< kept to the end: members would be lost
    bool m_walking = false;
};

void drive(bool withProxies) {
    Driver driver(withProxies);
    for (unsigned long step = 0; step < steps; ++step) {
        driver.step();
        ASSERT_FALSE(testing::Test::HasFailure()) << "--seed=" << seed << ", step " << step;
    }
    // A driver that is refused everything, or nothing, would prove little.
    EXPECT_GT(driver.refusals, 0u);
    EXPECT_GT(driver.largestSize, 20u);
    EXPECT_GT(driver.walks.finished, 0u);
    // Where proxies come and go, the maps hold few members, and a walk that meets its own edits is rare.
    if (!withProxies) {
        EXPECT_GT(driver.walks.refused, 0u);
    }
}

TEST(RandomEdits, KeepTheModelWholeAndAreReportedOrUndoneExactly) { drive(false); }

TEST(RandomEdits, AreUndoneExactlyAlsoWhereProxiesResolve) { drive(true); }

}  // namespace
}  // namespace test

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    script::load(FORM_LIBRARY);
    for (int i = 1; i < argc; ++i) {
        if (std::sscanf(argv[i], "--seed=%lu", &test::seed) == 1 ||
            std::sscanf(argv[i], "--steps=%lu", &test::steps) == 1)
            continue;
        std::fprintf(stderr, "usage: %s [--seed=N] [--steps=N]\n", argv[0]);
        return 2;
    }
    return RUN_ALL_TESTS();
}
