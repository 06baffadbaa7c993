// Drives a model with seeded random edits, sound and unsound, and checks after each that it is whole.
//
//     random_edits_test [--seed=N] [--steps=N]

#include <random>
#include <set>

#include "ModelImage.h"
#include "support/ModelFixture.h"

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

class Driver {
public:
    explicit Driver(bool withProxies) : m_withProxies(withProxies) {
        m_pool = {Button::create(m_foreignModel), Panel::create(m_foreignModel),        Item::create(m_foreignModel),
                  Text::create(m_foreignModel),   KeyValuePair::create(m_foreignModel), ModelElement()};
    }

    /// One edit by itself, or several in a transaction that is committed or abandoned.
    void step() {
        ModelImage const before = imageOf(m_model);
        Reports reports(m_model);
        bool const stands = chance(3) ? transact(0) : edit();

        ASSERT_EQ(findBreach(m_model), "");
        for (ModelElement const& known : m_pool)
            ASSERT_TRUE(known.isEmpty() || bool(known) == (known->getModel() &&
                                                           known->getModel()->findElement(known->getUuid()) == known));
        // Reading may resolve a proxy, and nobody hears of that.
        if (m_withProxies) return;
        if (stands) return checkReports(before, reports);
        ASSERT_TRUE(imageOf(m_model) == before) << "a refusal left a trace";
        ASSERT_TRUE(reports.cameOrWent.empty() && reports.oldValues.empty());
    }

    std::size_t refusals = 0;
    std::size_t largestSize = 0;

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

    bool transact(int depth) {
        ModelImage const before = depth == 0 ? imageOf(m_model) : ModelImage();
        bool committed = false;
        {
            auto transaction = m_model->beginTransaction();
            for (std::size_t n = 1 + below(8); n > 0; --n) depth < 2 && chance(6) ? transact(depth + 1) : edit();
            if (!chance(3)) committed = raisedBy([&] { transaction.commit(); }) == "nothing";
        }
        if (depth == 0 && !committed) {
            EXPECT_TRUE(imageOf(m_model) == before) << "an undo left a trace";
        }
        return committed;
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
}

TEST(RandomEdits, KeepTheModelWholeAndAreReportedOrUndoneExactly) { drive(false); }

TEST(RandomEdits, AreUndoneExactlyAlsoWhereProxiesResolve) { drive(true); }

}  // namespace
}  // namespace test

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::sscanf(argv[i], "--seed=%lu", &test::seed) == 1 ||
            std::sscanf(argv[i], "--steps=%lu", &test::steps) == 1)
            continue;
        std::fprintf(stderr, "usage: %s [--seed=N] [--steps=N]\n", argv[0]);
        return 2;
    }
    return RUN_ALL_TESTS();
}
