// Clearing a collection and destroying its owner take time in proportion to the members, whatever their kind.

#include <chrono>
#include <functional>

#include "CollectionFixture.h"

namespace test {
namespace {

struct Case {
    std::string name;
    std::function<ModelElement(Model const& model, std::size_t size)> fill;  ///< an owner with `size` members
    std::function<void(ModelElement const& owner)> empty;
};

std::ostream& operator<<(std::ostream& out, Case const& scenario) { return out << scenario.name; }

/// The shortest of a few runs, so that a busy machine spoils no more than one of them.
double secondsFor(Case const& scenario, std::size_t size) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        Model const model = Model::create();
        ModelElement const owner = scenario.fill(model, size);
        auto const start = std::chrono::steady_clock::now();
        scenario.empty(owner);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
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

class Scaling : public testing::TestWithParam<Case> {};

TEST_P(Scaling, SixteenTimesTheMembersTakeAboutSixteenTimesAsLong) {
    constexpr std::size_t small = 1000;
    // Linear work gives 16 to 50, as the members outgrow the caches; quadratic work gives 250 and more.
    EXPECT_LT(secondsFor(GetParam(), 16 * small) / secondsFor(GetParam(), small), 100);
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

INSTANTIATE_TEST_SUITE_P(ClearingAndDestroying, Scaling, testing::ValuesIn(cases),
                         [](testing::TestParamInfo<Case> const& info) {
                             std::string name = info.param.name;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

}  // namespace
}  // namespace test
