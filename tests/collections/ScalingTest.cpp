// Clearing a collection and destroying its owner take time in proportion to the members, whatever their kind; so does
// editing each member in turn.
//
// Each case empties one owner of many members, and as many members spread over many owners: the same members in the
// same memory, so that linear work costs both alike on any machine, however busy, while work that goes over the members
// for each member costs the one owner as many times more as there are owners.

#include <functional>

#include "CollectionFixture.h"
#include "support/CountedWork.h"

namespace test {
namespace {

struct Case {
    std::string name;
    std::function<ModelElement(Model const& model, std::size_t size)> fill;  ///< an owner with `size` members
    std::function<void(ModelElement const& owner)> empty;
};

std::ostream& operator<<(std::ostream& out, Case const& scenario) { return out << scenario.name; }

/// What emptying costs: the allocations that it makes and the processor time that it takes.
struct Cost {
    Allocations allocations;
    double seconds = 0;
};

/// Empties `owners` owners of `size` members each, one after another.
Cost costOf(Case const& scenario, std::size_t owners, std::size_t size) {
    Model const model = Model::create();
    std::vector<ModelElement> filled;
    for (std::size_t n = 0; n < owners; ++n) filled.push_back(scenario.fill(model, size));
    Cost cost;
    cost.allocations = allocationsOf([&] {
        double const start = threadSeconds();
        for (ModelElement const& owner : filled) scenario.empty(owner);
        cost.seconds = threadSeconds() - start;
    });
    return cost;
}

// The sanitizers slow every step many times over, so under them the sizes are smaller; the release build checks at
// full size.
constexpr std::size_t owners = 32;
constexpr std::size_t members = sanitized ? 125 : 500;

/// How many times as much one owner of all the members costs as the owners of a few each. The allocations, which are
/// the same in every run, are set against those of one owner of a few, in a model of its own, since a model may keep
/// what it allocated for one owner and use it for the next. Of the times, the shortest of a few runs counts, taken turn
/// about, so that a busy spell spoils no more than a run or two of either.
struct Ratios {
    double allocations;
    double bytes;
    double time;
};

Ratios ratiosOf(Case const& scenario) {
    Allocations const few = costOf(scenario, 1, members).allocations;
    Cost one = costOf(scenario, 1, owners * members), many = costOf(scenario, owners, members);
    for (int run = 1; run < 3; ++run) {
        one.seconds = std::min(one.seconds, costOf(scenario, 1, owners * members).seconds);
        many.seconds = std::min(many.seconds, costOf(scenario, owners, members).seconds);
    }
    auto const over = [](std::size_t one, std::size_t few) { return double(one) / double(owners * few); };
    return {over(one.allocations.count, few.count), over(one.allocations.bytes, few.bytes), one.seconds / many.seconds};
}

/// Every other child is a tab.
TabbedPane paneOf(Model const& model, std::size_t size) {
    return filled<TabbedPane, Tab>(model, size / 2, [&](TabbedPane const& pane, Tab const& tab) {
        pane->getChildren()->add(Button::create(model));
        pane->getChildren()->add(tab);
    });
}

Form formOf(Model const& model, std::size_t size) {
    return filled<Form, FormPanel>(model, size,
                                   [](Form const& form, FormPanel const& panel) { form->getPanels()->add(panel); });
}

Button buttonOf(Model const& model, std::size_t size) {
    std::size_t key = 0;
    return filled<Button, KeyValuePair>(model, size, [&](Button const& button, KeyValuePair const& pair) {
        pair->setKey(fl::i18n::utf8_to_ustring(std::to_string(key++)));
        button->getMetadata()->insert(pair);
    });
}

/// Children that are proxies still to be resolved, each for an element without a container.
Panel panelOfProxies(Model const& model, std::size_t size) {
    return filled<Panel, Button>(model, size, [&](Panel const& panel, Button const& target) {
        panel->getChildren()->add(
            Button::cast(model->createProxy(Button::metaClass(), target->getPersistentProxyId(true))));
    });
}

void destroy(ModelElement const& owner) { owner->destroy(); }

/// Runs `edit` in a transaction that is not committed.
template <void (*edit)(ModelElement const&)>
void undone(ModelElement const& owner) {
    auto const transaction = owner->getModel()->beginTransaction();
    edit(owner);
}

void clearChildren(ModelElement const& owner) { Container::cast(owner)->getChildren()->clear(); }

/// A panel of children, the last of them a proxy, beside a panel that holds as many spare buttons.
Panel panelWithSpares(Model const& model, std::size_t size) {
    Panel const panel = panelOf(model, size - 1);
    panel->getChildren()->add(
        Button::cast(model->createProxy(Button::metaClass(), Button::create(model)->getPersistentProxyId(true))));
    Panel::create(model)->getChildren()->add(panel);
    panel->getParent()->getChildren()->add(panelOf(model, size));
    return panel;
}

/// The spare buttons of such a panel.
ElementSequence<Widget>& sparesBeside(ModelElement const& panel) {
    return *Container::cast((*Panel::cast(panel)->getParent()->getChildren())[1])->getChildren();
}

/// Each by the last of the spares, which costs the same however many are left.
void replaceEachChild(ModelElement const& panel) {
    auto& children = *Panel::cast(panel)->getChildren();
    auto& spares = sparesBeside(panel);
    auto transaction = panel->getModel()->beginTransaction();
    for (auto position = children.begin(); position != children.end(); ++position)
        children.replace(position, spares[spares.size() - 1]);
    transaction.commit();
}

/// Each by the first, which comes to fill every slot.
void replaceEachItem(ModelElement const& combo) {
    auto& items = *ComboBox::cast(combo)->getItems();
    auto transaction = combo->getModel()->beginTransaction();
    for (auto position = items.begin() + 1; position != items.end(); ++position) items.replace(position, items[0]);
    transaction.commit();
}

class Scaling : public testing::TestWithParam<Case> {};

TEST_P(Scaling, OneOwnerOfManyMembersCostsAboutAsMuchAsManyOwnersOfAFew) {
    // Linear work gives about 1, and in time up to 2.5 on a busy machine, where the one owner's own tables outgrow the
    // caches; work that goes over the members for each member gives 12 and more, as each member of the one owner meets
    // 32 times as many others.
    constexpr double limit = 5;
    Ratios const ratios = ratiosOf(GetParam());
    EXPECT_LT(ratios.allocations, limit);
    EXPECT_LT(ratios.bytes, limit);
    EXPECT_LT(ratios.time, limit);
}

Case const cases[] = {
    {"children cleared", panelOf, clearChildren},
    {"tabs cleared", paneOf,
     [](ModelElement const& pane) { TabbedPane::cast(pane)->getTabs()->getGenericInterface()->genericClear(); }},
    {"items cleared", comboOf, [](ModelElement const& combo) { ComboBox::cast(combo)->getItems()->clear(); }},
    {"panels cleared", formOf, [](ModelElement const& form) { Form::cast(form)->getPanels()->clear(); }},
    {"metadata cleared", buttonOf, [](ModelElement const& button) { Button::cast(button)->getMetadata()->clear(); }},
    {"children of proxies cleared", panelOfProxies, clearChildren},
    {"children emptied by assignment", panelOf,
     [](ModelElement const& panel) {
         panel->setPropertyValue(property(Slot::Container_Children), ElementSequence<Widget>().asValue());
     }},
    {"children cleared and undone", panelOf, undone<clearChildren>},
    {"panel destroyed", panelOf, destroy},
    {"tabbed pane destroyed", paneOf, destroy},
    {"combo box destroyed", comboOf, destroy},
    {"form destroyed", formOf, destroy},
    {"button with metadata destroyed", buttonOf, destroy},
    {"destruction undone", panelOf, undone<destroy>},
};

Case const edits[] = {
    {"children replaced after a proxy", panelWithSpares, replaceEachChild},
    {"items replaced", comboOf, replaceEachItem},
    {"children moved by assignment", panelOf,
     [](ModelElement const& panel) {
         Panel::create(panel->getModel())
             ->setPropertyValue(property(Slot::Container_Children), Panel::cast(panel)->getChildren()->asValue());
     }},
};

std::string nameOf(testing::TestParamInfo<Case> const& info) {
    std::string name = info.param.name;
    std::ranges::replace(name, ' ', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(ClearingAndDestroying, Scaling, testing::ValuesIn(cases), nameOf);
INSTANTIATE_TEST_SUITE_P(Editing, Scaling, testing::ValuesIn(edits), nameOf);

}  // namespace
}  // namespace test
