// Clearing a collection and destroying its owner take time in proportion to the members, whatever their kind; so does
// editing each member in turn.

#include <chrono>
#include <functional>

#include "CollectionFixture.h"
#include "support/Sanitized.h"

namespace test {
namespace {

struct Case {
    std::string name;
    std::function<ModelElement(Model const& model, std::size_t size)> fill;  ///< an owner with `size` members
    std::function<void(ModelElement const& owner)> empty;
};

std::ostream& operator<<(std::ostream& out, Case const& scenario) { return out << scenario.name; }

double secondsFor(Case const& scenario, std::size_t size) {
    Model const model = Model::create();
    ModelElement const owner = scenario.fill(model, size);
    auto const start = std::chrono::steady_clock::now();
    scenario.empty(owner);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// How much longer the large size takes than the small: the shortest time of a few runs of each, taken turn about, so
/// that a busy spell spoils no more than a run or two of either.
double ratioOfTimes(Case const& scenario, std::size_t small, std::size_t large) {
    double shortest[2] = {1e9, 1e9};
    for (int run = 0; run < 3; ++run) {
        shortest[0] = std::min(shortest[0], secondsFor(scenario, small));
        shortest[1] = std::min(shortest[1], secondsFor(scenario, large));
    }
    return shortest[1] / shortest[0];
}

template <class Owner, class Member>
Owner filled(Model const& model, std::size_t size, auto add) {
    Owner const owner = Owner::create(model);
    auto transaction = model->beginTransaction();
    for (std::size_t n = 0; n < size; ++n) add(owner, Member::create(model));
    transaction.commit();
    return owner;
}

Panel panelOf(Model const& model, std::size_t size) {
    return filled<Panel, Button>(model, size,
                                 [](Panel const& panel, Button const& child) { panel->getChildren()->add(child); });
}

/// Every other child is a tab.
TabbedPane paneOf(Model const& model, std::size_t size) {
    return filled<TabbedPane, Tab>(model, size / 2, [&](TabbedPane const& pane, Tab const& tab) {
        pane->getChildren()->add(Button::create(model));
        pane->getChildren()->add(tab);
    });
}

ComboBox comboOf(Model const& model, std::size_t size) {
    return filled<ComboBox, Item>(model, size,
                                  [](ComboBox const& combo, Item const& item) { combo->getItems()->add(item); });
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

// The sanitizers slow every step many times over, so under them the sizes are smaller, and the check is short; the
// release build checks at full size.
constexpr std::size_t small = sanitized ? 250 : 1000;

TEST_P(Scaling, SixteenTimesTheMembersTakeAboutSixteenTimesAsLong) {
    // Linear work gives 16 to 50, as the members outgrow the caches; quadratic work gives 250 and more. A ratio above
    // the limit is measured again, since a machine that is busy throughout can spoil one measurement, but not three.
    constexpr double limit = 100;
    double ratio = ratioOfTimes(GetParam(), small, 16 * small);
    for (int attempt = 1; attempt < 3 && ratio >= limit; ++attempt)
        ratio = std::min(ratio, ratioOfTimes(GetParam(), small, 16 * small));
    EXPECT_LT(ratio, limit);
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
