// Builds a settings form, edits it under an observer, raises an event, edits it as a script would, and prints the tree
// by reflection.

#include <iostream>

#include "Describe.h"
#include "zorvapp_form_datamodel/FormModel.h"
#include "zorvapp_form_datamodel/platform/host/Script.h"
#include "zorvapp_form_datamodel/scripting/EntryPoints.h"

using namespace zorvgui::internal::form::model;

namespace {

// Gives the builder rather than a finished PlainText, so the text is created with the element it
// is nested in.
PlainText::Builder text(std::u16string const& content) { return PlainText::Builder().setContent(content); }

Item::Builder choice(std::u16string const& value) { return Item::Builder().setValue(value); }

// The nested builders only collect drafts. Nothing is created before the closing create(), which
// makes the form first and then works down through its children.
Form buildForm(kz::zero::Model const& model) {
    // The model is given to the outermost builder alone. The nested ones join the run that this
    // builder starts.
    return Form::Builder(model)
        .addPanels(FormPanel::Builder()
                       .setName(text(u"Export settings"))
                       .addOuterStyles(KeyValuePair::Builder().setKey(u"margin").setIntValue(12))
                       .addChildren(
                           TabbedPane::Builder()
                               .addChildren(
                                   Tab::Builder()
                                       .setName(u"File")
                                       .addChildren(TextField::Builder()
                                                        .setWidgetTag(u"title")
                                                        .setLabel(text(u"Title"))
                                                        .setValue(u"Report"))
                                       .addChildren(ComboBox::Builder()
                                                        .setWidgetTag(u"format")
                                                        .addItems(choice(u"csv"))
                                                        .addItems(choice(u"pdf")))
                                       .addChildren(FileSelector::Builder().addAllowedFileTypes({u"*.csv", u"Tables"})))
                               .addChildren(
                                   Tab::Builder()
                                       .setName(u"Print")
                                       .addChildren(Spinner::Builder().setLabel(text(u"Copies")).setValue(1).setMin(1))
                                       .addChildren(Checkbox::Builder().setText(text(u"Both sides")))))
                       .addChildren(Button::Builder().setWidgetTag(u"save").setText(u"Save")))
        .create();
}

// Searches depth first and tests an element before its contents, so the first match in tree order
// wins. The empty handle returned for no match is dereferenced untested in main, so the tags there
// must be spelled as in buildForm.
template <class X>
X tagged(ModelElement const& root, std::u16string const& tag) {
    // The cast gives an empty handle for an element of another class, so the tag is read only from
    // an X.
    if (X const widget = X::cast(root); widget && widget->getWidgetTag() == tag) return widget;
    for (ModelElement const& child : root->getContents())
        if (X const found = tagged<X>(child, tag)) return found;
    return {};
}

// Reports each change with both of its values: the old one comes from the saved storage, the new
// one from the element itself, which already holds it.
class ChangePrinter : public kz::zero::ModelObserver {
    using ModelObserver::ModelObserver;

    void onChanged(ModelElement const& element, meta::Property const& property,
                   Element::Storage const& before) override {
        std::cout << "  " << nameOf(element->getMetaClass()) << '.' << nameOf(property) << ": "
                  << describe(before.getOldValue(property)) << " -> " << describe(element->getPropertyValue(property))
                  << '\n';
    }
};

}  // namespace

int main() {
    auto const model = kz::zero::Model::create();
    Form const form = buildForm(model);
    auto const title = tagged<TextField>(form, u"title");
    auto const format = tagged<ComboBox>(form, u"format");
    auto const save = tagged<Button>(form, u"save");
    // Made after the form, so that building it is not reported. It is a named object because it
    // has to live through the edits below.
    ChangePrinter const printer(model);

    std::cout << "Three edits in one transaction, reported when it commits:\n";
    {
        auto transaction = model->beginTransaction();
        title->setValue(u"Annual report");
        title->setWidth(FieldWidth::WIDE);
        // The items are csv at 0 and pdf at 1, so this selects pdf. The selection is one of the
        // combo box's own items, not a new Item with the same value.
        format->setSelected((*format->getItems())[1]);
        transaction.commit();
    }

    std::cout << "A panel cannot move into its own field:\n";
    // The title field lies inside the panel, within the first tab of its tabbed pane, so the move
    // would make the panel its own ancestor.
    try {
        (*form->getPanels())[0]->setParent(title);
    } catch (foundation::core::except::IMsgIDException const& refusal) {
        std::cout << "  " << refusal.GetID() << ": " << refusal.what() << '\n';
    }

    std::cout << "A transaction that does not commit is undone:\n" << std::boolalpha;
    {
        // Const will do, as commit() is not called. The end of the block then undoes the destroy,
        // and the same handle is tested on both sides of it.
        auto const transaction = model->beginTransaction();
        save->destroy();
        std::cout << "  within it, the button exists: " << bool(save) << '\n';
    }
    std::cout << "  after it, the button exists: " << bool(save) << '\n';

    std::cout << "An event, and its listener's answer:\n";
    // The handler reads arguments[0] without checking the count, so whoever invokes this event has
    // to pass a ResultHolder first, as the call below does.
    save->fire.connect(meta::makeHandler([](ModelElement const&, std::vector<Value> const& arguments) {
        arguments[0].getValue<ResultHolder>()->setPassed(true);
    }));
    save->invoke(save->fire.getOperation(), {Value::of(ResultHolder::create(model))});

    std::cout << "The same form, edited by name as a script would:\n";
    // Comes before the script calls, which name classes, properties and methods by strings.
    TXInitialize_zorvapp_form_datamodel();
    // This is the panel that the C++ code above reached as (*form->getPanels())[0].
    script::Value panel = script::Value(form).get("Panels").call("at", 0);
    panel.set("FieldLabelPosition", u"TOP");
    // The Class entry picks what to create, and Text is a property of the new element.
    panel.call("createIntoChildren", script::record({{"Class", u"Hyperlink"}, {"Text", u"Help"}}));

    std::cout << "The form, with what differs from the defaults:\n";
    printTree(std::cout, form, 1);
}
