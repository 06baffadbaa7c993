/*
 * Holds a string together with a list of ranges in it. It derives directly from the model's base
 * element and starts its own builder chain at BuilderRoot, with no widget below it. Labels, items
 * and labelled fields own such elements as children and take them as a ChildBuilder while
 * building. Content and highlights are separate properties, so changing the text leaves the ranges
 * to the caller.
 */
#pragma once

#include "zorvapp_form_datamodel/model/pattern/ModelClass.h"
#include "zorvapp_form_datamodel/model/pattern/ValueList.h"
#include "zorvapp_form_datamodel/platform/utilities/Range.h"

namespace zorvgui::internal::form::model {

namespace util = zorvapp::internal::util;

struct PlainTextProperties {
    using Content = Attribute<Slot::PlainText_Content, std::u16string>;
    using Highlights = ValueList<Slot::PlainText_Highlights, util::Range>;
    using All = PropertyList<Content, Highlights>;
};

// Has no base, because PlainText stands at the start of its chain. Only the content can be
// queried, not the highlights.
template <class X>
struct PlainTextQueries {
    static auto const& content() { return queryOf<X, PlainTextProperties::Content>(); }
};

/// A text, with the stretches of it that are highlighted. The ranges are not checked against the text.
class PlainText : public ModelClass<PlainText, ModelElement, Slot::PlainText>, public PlainTextQueries<PlainText> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class PlainText::Impl : public ElementLevel<PlainText, ReflectedElement, PlainTextProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    std::u16string const& getContent() const { return read<Own::Content>(); }
    // Assigns the content alone. A caller that shortens or rewrites the text has to bring the
    // highlights into line itself.
    void setContent(std::u16string const& value) { assign<Own::Content>(value); }

    // The ranges are changed through this sequence, as there is no setter that replaces the list.
    kz::zero::PrimitiveSequence<util::Range>* getHighlights() const { return read<Own::Highlights>(); }
    // Marks the intent to change the list at the call site and shuts out const elements; the
    // pointer is that of getHighlights.
    auto* getHighlightsMutable() { return getHighlights(); }
    bool hasHighlights() const { return has<Own::Highlights>(); }
};

template <class B>
class PlainText::Impl::BuilderBase : public BuilderRoot<B> {
public:
    B& setContent(std::u16string const& value) & { return chain<Own::Content>(*this, value); }
    B setContent(std::u16string const& value) && { return chain<Own::Content>(std::move(*this), value); }
    void doSetContent(std::u16string const& value) { Own::Content::draft(*this, value); }
    std::u16string getContent() const { return Own::Content::drafted(*this); }

    // Adds one range to the draft. Neither this call nor setContent compares the range with the
    // drafted text, so the two may come in either order.
    B& addHighlights(util::Range const& value) & { return chain<Own::Highlights>(*this, value); }
    B addHighlights(util::Range const& value) && { return chain<Own::Highlights>(std::move(*this), value); }
    B& addHighlights(std::initializer_list<util::Range> values) & { return chain<Own::Highlights>(*this, values); }
    // Serves a temporary builder and a list of ranges at once, and returns the builder by value so
    // that the chain can go on.
    B addHighlights(std::initializer_list<util::Range> values) && {
        return chain<Own::Highlights>(std::move(*this), values);
    }
    void doAddHighlights(util::Range const& value) { Own::Highlights::draft(*this, value); }
    void doAddHighlights(std::initializer_list<util::Range> values) { Own::Highlights::draft(*this, values); }
    // Drops the drafted ranges only; a drafted content has its own index and is not named here.
    void doClearHighlights() { this->clearDraft(Own::Highlights::index); }
};

class PlainText::Builder final : public ConcreteBuilder<PlainText> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class PlainText::Constrainables : public Companion<PlainText> {
public:
    using Companion::Companion;

    // The content is the only property offered here, which matches the one query above.
    Constrainable<PlainTextProperties::Content> const content{this};
};

}  // namespace zorvgui::internal::form::model
