// A chain of panels, one inside the other, deeper than any call stack could follow. Nothing that walks it may take
// stack in proportion to its depth, and adding a leaf at its bottom must not walk up to its top.

#include <map>

#include "support/ModelFixture.h"
#include "support/Sanitized.h"
#include "zorvapp_form_datamodel/platform/framework/ReferenceCollection.h"

namespace test {
namespace {

using Builder = ModelElement::Builder;

// Deep enough to have exhausted the stack of the main thread in each build when the walks were recursive. The build
// with sanitizers takes many times the stack per call, and many times the time.
constexpr std::size_t depth = sanitized ? 40'000 : 100'000;

std::u16string tagOf(std::size_t level) { return fl::i18n::utf8_to_ustring(std::to_string(level)); }

/// A builder of the whole chain, each panel tagged with its level, made from the bottom up.
std::unique_ptr<Panel::Builder> chainBuilder(std::size_t levels) {
    std::unique_ptr<Panel::Builder> chain;
    for (std::size_t level = levels; level-- > 0;) {
        auto outer = std::make_unique<Panel::Builder>();
        outer->setWidgetTag(tagOf(level));
        if (chain) outer->addChildren(std::move(chain));
        chain = std::move(outer);
    }
    return chain;
}

/// A chain made from one builder, which is gone afterwards: a builder holds its model.
Panel createChain(Model const& model, std::size_t levels) {
    std::unique_ptr<Panel::Builder> const builder = chainBuilder(levels);
    builder->setModel(model);
    return builder->create();
}

/// The panels of a chain from the top down, or empty if a panel holds anything else than its one child panel.
std::vector<Panel> linksOf(Panel const& top) {
    std::vector<Panel> links;
    for (Panel link = top; link; link = link->hasChildren() ? Panel::cast((*link->getChildren())[0]) : Panel()) {
        if (link->hasChildren() && link->getChildren()->size() != 1) return {};
        links.push_back(link);
    }
    return links;
}

/// Whether `top` heads an intact chain of `levels` panels, tagged by level, each the parent of the next.
bool isChain(Panel const& top, std::size_t levels) {
    std::vector<Panel> const links = linksOf(top);
    if (links.size() != levels || !top->isTopLevel()) return false;
    for (std::size_t level = 0; level < levels; ++level) {
        if (links[level]->getWidgetTag() != tagOf(level)) return false;
        if (level > 0 && links[level]->getParent() != links[level - 1]) return false;
    }
    return true;
}

/// A copy made the way a generic tool makes one: it reads the properties reflectively and hands the values and a
/// builder of each child to a builder of the element's class. The builders nest as deep as the elements.
ModelElement copyOf(ModelElement const& top) {
    std::vector<ModelElement> parentsFirst{top};
    for (std::size_t next = 0; next < parentsFirst.size(); ++next) {
        auto const contents = parentsFirst[next]->getContents();
        parentsFirst.insert(parentsFirst.end(), contents.begin(), contents.end());
    }

    // From the bottom up, so that every child's builder is complete before its parent takes it.
    std::map<ModelElement::Impl const*, std::unique_ptr<Builder>> builders;
    for (auto element = parentsFirst.rbegin(); element != parentsFirst.rend(); ++element) {
        std::unique_ptr<Builder> builder = (*element)->getMetaClass()->instantiateBuilder((*element)->getModel());
        for (meta::Property const& property : (*element)->getMetaClass()->getAllProperties()) {
            if (property->isDerived() || !(*element)->hasPropertyValue(property)) continue;
            Value const value = (*element)->getPropertyValue(property);
            if (property->isComposite()) {
                auto const* const members = dynamic_cast<kz::zero::ReferenceCollection*>(value.viewedCollection());
                for (ModelElement const& child : members->getAllValues())
                    builder->setOrAdd(property, builders.at(child.get()));
            } else if (!meta::Class::cast(property->getType())) {
                builder->setOrAdd(property, value);
            }
        }
        builders[element->get()] = std::move(builder);
    }
    return builders.at(top.get())->create();
}

class DeepChain : public ModelFixture {};

TEST_F(DeepChain, IsCreatedFromOneNestedBuilderDestroyedAndUndone) {
    std::unique_ptr<Panel::Builder> const builder = chainBuilder(depth);
    builder->setModel(model);

    abandon([&] { EXPECT_TRUE(isChain(builder->create(), depth)); });
    EXPECT_EQ(model->size(), 0u);
    EXPECT_FALSE(model->isInTransaction());

    Panel const top = builder->create();
    ASSERT_TRUE(isChain(top, depth));
    std::vector<Panel> const links = linksOf(top);
    EXPECT_RAISES("InvalidValue", links.back()->getChildren()->add(top));
    EXPECT_EQ(top->getParent(), Panel());

    abandon([&] {
        top->destroy();
        EXPECT_EQ(model->size(), 0u);
        EXPECT_FALSE(links.back());
    });
    EXPECT_EQ(model->size(), depth);
    EXPECT_TRUE(isChain(top, depth));
    EXPECT_RAISES("InvalidValue", links[depth / 2]->setParent(links.back()));

    recorder.take();
    links[1]->destroy();
    EXPECT_EQ(model->size(), 1u);
    EXPECT_FALSE(top->hasChildren());
    std::vector<std::string> const reports = recorder.take();
    EXPECT_EQ(reports.size(), depth);  // the container's change is one of them
}

TEST_F(DeepChain, IsCopiedReflectivelyWithNestedBuilders) {
    Panel const original = createChain(model, depth);

    Panel const copy = Panel::cast(copyOf(original));
    EXPECT_NE(copy, original);
    EXPECT_TRUE(isChain(copy, depth));
    EXPECT_TRUE(isChain(original, depth));
    EXPECT_EQ(model->size(), 2 * depth);
}

TEST_F(DeepChain, GrowsLeafByLeafUnderItsDeepestPanel) {
    Panel const top = Panel::Builder(model).setWidgetTag(tagOf(0)).create();
    Panel deepest = top;
    for (std::size_t level = 1; level < depth; ++level)
        deepest = Panel::cast(deepest->createIntoChildren(Panel::Builder().setWidgetTag(tagOf(level))));
    EXPECT_TRUE(isChain(top, depth));

    // A panel that holds anything is still checked against the whole chain above its new place.
    Panel const holder = Panel::Builder(model).addChildren(Button::Builder()).create();
    EXPECT_RAISES("nothing", holder->setParent(deepest));
    EXPECT_RAISES("InvalidValue", top->setParent(holder));
    EXPECT_RAISES("InvalidValue", deepest->getChildren()->add(deepest));
}

TEST_F(DeepChain, GoesWithItsModel) {
    Panel const top = createChain(model, depth);
    Panel const deepest = linksOf(top).back();

    model = Model::create();
    EXPECT_FALSE(top);
    EXPECT_FALSE(deepest);
    EXPECT_FALSE(top->hasChildren());
}

using Destruction = ModelFixture;

TEST_F(Destruction, TakesTheMembersInTheirOrderWhetherTheyContainAnythingOrNot) {
    Panel const top = Panel::Builder(model)
                          .addChildren(Label::Builder())
                          .addChildren(Panel::Builder().addChildren(Button::Builder()))
                          .addChildren(Heading::Builder())
                          .create();
    recorder.take();
    top->destroy();
    EXPECT_THAT(recorder.take(), testing::ElementsAre("-Label", "-Button", "-Panel", "-Heading", "-Panel"));
}

}  // namespace
}  // namespace test
