// An edit of one slot takes the same memory whatever the length of its list: after an undo, after a proxy came, after
// a storage-level edit repeated a member, and where an element leaves the list because its own end was set.

#include <functional>
#include <memory>

#include "CollectionFixture.h"
#include "support/CountedWork.h"

namespace test {
namespace {

using Edit = std::function<void()>;

struct Case {
    char const* name;
    /// Makes an owner of `size` members, and the edit to weigh, which may be made more than once.
    Edit (*prepare)(Model const& model, std::size_t size);
};

void PrintTo(Case const& scenario, std::ostream* out) { *out << scenario.name; }

/// What the second run of the edit allocates: the first may make what later ones only keep in step.
std::size_t bytesOf(Case const& scenario, std::size_t size) {
    Model const model = Model::create();
    Edit const edit = scenario.prepare(model, size);
    edit();
    return allocationsOf(edit).bytes;
}

/// Runs `edit` in a transaction that is not committed.
void abandon(Model const& model, Edit const& edit) {
    auto const abandoned = model->beginTransaction();
    edit();
}

/// A container of `size` children where a storage-level add repeated the first, and a storage-level removal took it
/// out again.
template <class Owner = Panel, class Child = Button>
Owner afterARepeat(Model const& model, std::size_t size) {
    Owner const owner = filled<Owner, Child>(
        model, size, [](Owner const& owner, Child const& child) { owner->getChildren()->add(child); });
    auto* const children = owner->getChildren();
    Widget const first = (*children)[0];
    children->basicAdd(first);
    children->basicRemove(first);
    return owner;
}

/// Edits the last slot in a transaction that is not committed, which gives it back.
template <class T>
Edit lastSlotUndone(ModelElement const& owner, ElementSequence<T>* list, std::function<void()> edit) {
    return [=] {
        T const last = (*list)[list->size() - 1];
        abandon(owner->getModel(), edit);
        EXPECT_EQ((*list)[list->size() - 1], last);
    };
}

template <class T>
Edit replacedAndUndone(ModelElement const& owner, ElementSequence<T>* list, T const& spare) {
    return lastSlotUndone(owner, list, [=] { list->replace(list->end() - 1, spare); });
}

/// In one transaction, each run has a member at the front of the list leave it by `leave`, the second run the one
/// ahead of the first.
template <class T>
Edit leavingInOneTransaction(ModelElement const& owner, ElementSequence<T>* list, std::function<void(T const&)> leave) {
    auto const transaction = std::make_shared<kz::zero::Transaction>(owner->getModel()->beginTransaction());
    auto const runs = std::make_shared<std::size_t>(0);
    return [=] {
        T const member = (*list)[1 - (*runs)++];
        leave(member);
        EXPECT_FALSE(list->contains(member));
    };
}

Case const cases[] = {
    {"an item replaced and taken back",
     [](Model const& model, std::size_t size) {
         ComboBox const combo = comboOf(model, size);
         return replacedAndUndone(combo, combo->getItems(), Item::create(model));
     }},
    {"a child replaced and taken back after a proxy came",
     [](Model const& model, std::size_t size) {
         Panel const panel = panelOf(model, size);
         auto* const children = panel->getChildren();
         Button const target = Button::create(model);
         children->add(Button::cast(model->createProxy(Button::metaClass(), target->getPersistentProxyId(true))));
         EXPECT_EQ((*children)[size], target);
         return replacedAndUndone<Widget>(panel, children, Button::create(model));
     }},
    {"a child replaced and taken back after a storage-level repeat was taken back",
     [](Model const& model, std::size_t size) {
         Panel const panel = panelOf(model, size);
         auto* const children = panel->getChildren();
         abandon(model, [=] { children->basicAdd((*children)[0]); });
         return replacedAndUndone<Widget>(panel, children, Button::create(model));
     }},
    {"a child replaced and taken back after a storage-level repeat came and went",
     [](Model const& model, std::size_t size) {
         Panel const panel = afterARepeat(model, size);
         return replacedAndUndone<Widget>(panel, panel->getChildren(), Button::create(model));
     }},
    {"a child erased and taken back after a storage-level repeat came and went",
     [](Model const& model, std::size_t size) {
         Panel const panel = afterARepeat(model, size);
         auto* const children = panel->getChildren();
         return lastSlotUndone<Widget>(panel, children, [=] { children->erase(children->end() - 1); });
     }},
    {"a proxy's place given and taken back after a storage-level repeat came and went",
     [](Model const& model, std::size_t size) {
         Panel const panel = afterARepeat(model, size);
         auto* const children = panel->getChildren();
         Button const spare = Button::create(model);
         return lastSlotUndone<Widget>(panel, children, [=] { children->replaceProxy(spare, children->size() - 1); });
     }},
    {"a tab erased and taken back after a storage-level repeat came and went",
     [](Model const& model, std::size_t size) {
         TabbedPane const pane = afterARepeat<TabbedPane, Tab>(model, size);
         auto* const tabs = pane->getTabs();
         Tab const last = Tab::cast((*pane->getChildren())[size - 1]);
         return lastSlotUndone<Widget>(pane, pane->getChildren(), [=] { tabs->erase(tabs->find(last), tabs->end()); });
     }},
    {"a child that moves to another parent",
     [](Model const& model, std::size_t size) {
         Panel const panel = panelOf(model, size), other = Panel::create(model);
         return leavingInOneTransaction<Widget>(panel, panel->getChildren(),
                                                [=](Widget const& child) { child->setParent(other); });
     }},
    {"a child destroyed",
     [](Model const& model, std::size_t size) {
         Panel const panel = panelOf(model, size);
         return leavingInOneTransaction<Widget>(panel, panel->getChildren(),
                                                [](Widget const& child) { child->destroy(); });
     }},
    {"an item that another combo box takes",
     [](Model const& model, std::size_t size) {
         ComboBox const combo = comboOf(model, size), other = ComboBox::create(model);
         return leavingInOneTransaction<Item>(combo, combo->getItems(),
                                              [=](Item const& item) { other->getItems()->add(item); });
     }},
};

class SlotCost : public testing::TestWithParam<Case> {};

TEST_P(SlotCost, IsTheSameInAListOfAFewAsInOneOfThousands) {
    EXPECT_EQ(bytesOf(GetParam(), 4096), bytesOf(GetParam(), 16));
}

INSTANTIATE_TEST_SUITE_P(OneEdit, SlotCost, testing::ValuesIn(cases));

}  // namespace
}  // namespace test
