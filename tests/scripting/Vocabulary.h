/*
 * Two constant tables describe the form model's element classes: one row per class, and one row
 * per property, joined by the class name. Members stand only with the class that declares them, so
 * the full set for a class comes from following superclass upwards. TextEditor, for example, gets
 * Value from TextField, Label from LabeledField and Parent from Widget. Enumerations and datatypes
 * such as .Alignment and .UiMessage have no class row and appear only as property types.
 */
#pragma once

#include <string_view>

// What scripts rely on, in the order of declaration. A type that starts with a point is one of the form package.

namespace test {

// All columns are views of string literals, so rows own nothing and can be copied freely.
struct ClassRow {
    // Written without the leading point, unlike superclass, so the two need the same form before
    // they are compared.
    std::string_view name;
    // Carries its point or its full dotted name: .Widget is in the form package, while
    // kz.zero.ModelElement is outside it and ends the chain in this table.
    std::string_view superclass;
    // Separated by single spaces. A class that can be constructed lists its own name first, as
    // Button does; Container and Widget have no such entry. Each createInto name ends in a
    // property of the same class: createIntoItems goes with the Items row of ComboBox.
    std::string_view methods;
    // Separated by spaces like the methods. The default lets rows without events of their own
    // leave the column out; Hyperlink does so although it inherits fire from Button.
    std::string_view events = {};
};

// Rows are alphabetical, so a subclass may come before its superclass: Button precedes Widget.
// Code that resolves superclasses cannot rely on having met them already.
inline constexpr ClassRow classRows[] = {
    {"AbstractFileSelector", ".LabeledField", "StaticMetaClass"},
    {"Button", ".Widget", "Button StaticMetaClass", "fire"},
    {"Checkbox", ".Field", "Checkbox createIntoText StaticMetaClass getValue"},
    {"ComboBox", ".LabeledField", "ComboBox createIntoItems StaticMetaClass getValue"},
    {"Container", ".Widget", "createIntoChildren StaticMetaClass"},
    {"ContentPanel", ".Container", "ContentPanel StaticMetaClass"},
    {"DecoratedMessage", "kz.zero.ModelElement", "DecoratedMessage StaticMetaClass"},
    {"Field", ".Container", "createIntoDescription StaticMetaClass", "commit validate"},
    {"FileSelector", ".AbstractFileSelector", "FileSelector StaticMetaClass getValue"},
    {"Form", "kz.zero.ModelElement", "Form createIntoPanels StaticMetaClass", "commit cancel goTo"},
    {"FormPanel", ".Panel", "FormPanel createIntoName StaticMetaClass"},
    {"Heading", ".Label", "Heading StaticMetaClass"},
    {"Hyperlink", ".Button", "Hyperlink StaticMetaClass"},
    {"Item", "kz.zero.ModelElement", "Item createIntoName createIntoDescription StaticMetaClass"},
    {"KeyValuePair", ".TransportableValue", "KeyValuePair StaticMetaClass"},
    {"Label", ".Widget", "Label createIntoText StaticMetaClass"},
    {"LabeledField", ".Field", "createIntoLabel StaticMetaClass"},
    {"MultiFileSelector", ".AbstractFileSelector", "MultiFileSelector StaticMetaClass getValue"},
    {"MultiTextField", ".LabeledField", "MultiTextField StaticMetaClass getValue"},
    {"Panel", ".Container", "Panel StaticMetaClass"},
    {"PlainText", "kz.zero.ModelElement", "PlainText StaticMetaClass"},
    {"RadioButtonGroup", ".ComboBox", "RadioButtonGroup StaticMetaClass"},
    {"ResultHolder", "kz.zero.ModelElement", "ResultHolder StaticMetaClass"},
    {"Spinner", ".LabeledField", "Spinner StaticMetaClass getValue"},
    {"Styled", "kz.zero.ModelElement", "createIntoOuterStyles createIntoInnerStyles StaticMetaClass"},
    {"Tab", ".Container", "Tab StaticMetaClass"},
    {"TabbedPane", ".Container", "TabbedPane StaticMetaClass"},
    {"Text", ".PlainText", "Text StaticMetaClass"},
    {"TextEditor", ".TextField", "TextEditor StaticMetaClass"},
    {"TextField", ".LabeledField", "TextField StaticMetaClass getValue"},
    {"TransportableValue", "kz.zero.ModelElement", "StaticMetaClass"},
    {"Widget", ".Styled", "createIntoMetadata StaticMetaClass", "emphasize linkFired"},
};

struct PropertyRow {
    // Matches ClassRow::name, without a point. Hyperlink and RadioButtonGroup own no rows because
    // they add no properties.
    std::string_view owner;
    // Unique only together with the owner: Value is a flag in Checkbox, a text in Item and a
    // number in Spinner.
    std::string_view name;
    std::string_view type;
};

// The word scalar is part of the type. Passed of ResultHolder is plain logical, so it is spelled
// out in its row and does not use this constant.
inline constexpr std::string_view flag = "logical scalar";
inline constexpr std::string_view someText = "TeskFactoryString scalar";
// Says nothing of the element class: Items of ComboBox and Children of Container have the same
// entry here.
inline constexpr std::string_view elements = "kz.zero.Set";
// The type of the members is not recorded either: Highlights takes numbers, while Values of
// MultiTextField takes texts.
inline constexpr std::string_view primitives = "kz.zero.PrimitiveSet";

// A property that refers to an element need not have a createInto method: Selected, Parent and
// Tabs have none in classRows. Adding a row here therefore does not by itself call for a method
// there.
inline constexpr PropertyRow propertyRows[] = {
    {"AbstractFileSelector", "AllowFolders", flag},
    {"AbstractFileSelector", "AllowMultiSelect", flag},
    {"AbstractFileSelector", "InitialDir", someText},
    {"AbstractFileSelector", "Width", ".FieldWidth"},
    {"AbstractFileSelector", "AllowedFileTypes", primitives},
    {"Button", "Text", someText},
    {"Button", "Description", someText},
    {"Checkbox", "Text", ".PlainText"},
    {"Checkbox", "Value", flag},
    {"ComboBox", "Selected", ".Item"},
    {"ComboBox", "Items", elements},
    {"Container", "Children", elements},
    {"ContentPanel", "DijitModule", someText},
    {"ContentPanel", "Html", someText},
    {"DecoratedMessage", "Message", ".UiMessage"},
    {"DecoratedMessage", "Help", "zorvapp.internal.util.DocRef"},
    {"DecoratedMessage", "Sticky", flag},
    {"Field", "Description", ".Text"},
    {"Field", "Message", ".UiMessage"},
    {"Field", "InlineMessage", ".UiMessage"},
    {"Field", "Editing", flag},
    {"Field", "Busy", flag},
    {"Field", "ValidationEnabled", flag},
    {"Field", "ValidateOnCommit", flag},
    {"Field", "Modified", flag},
    {"Field", "AccessoryPosition", ".AccessoryPosition"},
    {"FileSelector", "Value", someText},
    {"Form", "Busy", flag},
    {"Form", "Panels", elements},
    {"FormPanel", "Name", ".PlainText"},
    {"FormPanel", "Icon", ".Icon"},
    {"FormPanel", "ShowHeader", flag},
    {"FormPanel", "HeaderLevel", ".HeadingLevel"},
    {"Heading", "Level", ".HeadingLevel"},
    {"Item", "Name", ".PlainText"},
    {"Item", "Description", ".Text"},
    {"Item", "Value", someText},
    {"Item", "Selectable", flag},
    {"KeyValuePair", "Key", someText},
    {"Label", "Text", ".PlainText"},
    {"Label", "Alignment", ".Alignment"},
    {"LabeledField", "Label", ".PlainText"},
    {"LabeledField", "ShowLabel", flag},
    {"MultiFileSelector", "Values", primitives},
    {"MultiTextField", "Width", ".FieldWidth"},
    {"MultiTextField", "Values", primitives},
    {"Panel", "FieldLabelPosition", ".LabelPosition"},
    {"Panel", "FieldLabelAlignment", ".Alignment"},
    {"Panel", "Indent", flag},
    {"PlainText", "Content", someText},
    {"PlainText", "Highlights", primitives},
    {"ResultHolder", "Passed", "logical"},
    {"ResultHolder", "Message", ".UiMessage"},
    {"Spinner", "Value", "double scalar"},
    {"Spinner", "Min", "double"},
    {"Spinner", "IncludeMin", flag},
    {"Spinner", "Max", "double"},
    {"Spinner", "IncludeMax", flag},
    {"Spinner", "StepSize", "double scalar"},
    {"Spinner", "NumberFormat", someText},
    {"Styled", "OuterStyles", elements},
    {"Styled", "InnerStyles", elements},
    {"Tab", "Name", someText},
    {"TabbedPane", "TabPosition", ".TabPosition"},
    {"TabbedPane", "SelectedIndex", "uint32"},
    {"TabbedPane", "Resizable", flag},
    {"TabbedPane", "Tabs", elements},
    {"Text", "Html", flag},
    {"TextEditor", "Syntax", ".Syntax"},
    {"TextEditor", "Resizable", flag},
    {"TextField", "Value", someText},
    {"TextField", "SelectionStart", "uint32"},
    {"TextField", "SelectionEnd", "uint32"},
    {"TextField", "CaretIndex", "uint32"},
    {"TextField", "Width", ".FieldWidth"},
    {"TransportableValue", "StringValue", someText},
    {"TransportableValue", "IntValue", "int32"},
    {"TransportableValue", "DoubleValue", "double"},
    {"TransportableValue", "BooleanValue", "logical"},
    {"Widget", "Parent", ".Container"},
    {"Widget", "Enabled", flag},
    {"Widget", "Visible", flag},
    {"Widget", "Focused", flag},
    {"Widget", "Highlighted", flag},
    {"Widget", "WidgetTag", someText},
    {"Widget", "Metadata", elements},
};

// Compares the whole text, not the address, so a row that spells the type out counts as well.
// Children gives true; Parent, whose type is .Container, gives false.
constexpr bool isCollection(PropertyRow const& row) { return row.type == elements || row.type == primitives; }

}  // namespace test
