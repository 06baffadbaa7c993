#pragma once

#include "zorvapp_form_datamodel/model/AbstractFileSelector.h"
#include "zorvapp_form_datamodel/model/Button.h"
#include "zorvapp_form_datamodel/model/Checkbox.h"
#include "zorvapp_form_datamodel/model/ComboBox.h"
#include "zorvapp_form_datamodel/model/Container.h"
#include "zorvapp_form_datamodel/model/ContentPanel.h"
#include "zorvapp_form_datamodel/model/DecoratedMessage.h"
#include "zorvapp_form_datamodel/model/Field.h"
#include "zorvapp_form_datamodel/model/FileSelector.h"
#include "zorvapp_form_datamodel/model/Form.h"
#include "zorvapp_form_datamodel/model/FormPanel.h"
#include "zorvapp_form_datamodel/model/Heading.h"
#include "zorvapp_form_datamodel/model/Hyperlink.h"
#include "zorvapp_form_datamodel/model/Item.h"
#include "zorvapp_form_datamodel/model/KeyValuePair.h"
#include "zorvapp_form_datamodel/model/Label.h"
#include "zorvapp_form_datamodel/model/LabeledField.h"
#include "zorvapp_form_datamodel/model/MultiFileSelector.h"
#include "zorvapp_form_datamodel/model/MultiTextField.h"
#include "zorvapp_form_datamodel/model/Panel.h"
#include "zorvapp_form_datamodel/model/PlainText.h"
#include "zorvapp_form_datamodel/model/RadioButtonGroup.h"
#include "zorvapp_form_datamodel/model/ResultHolder.h"
#include "zorvapp_form_datamodel/model/Spinner.h"
#include "zorvapp_form_datamodel/model/Styled.h"
#include "zorvapp_form_datamodel/model/Tab.h"
#include "zorvapp_form_datamodel/model/TabbedPane.h"
#include "zorvapp_form_datamodel/model/Text.h"
#include "zorvapp_form_datamodel/model/TextEditor.h"
#include "zorvapp_form_datamodel/model/TextField.h"
#include "zorvapp_form_datamodel/model/TransportableValue.h"
#include "zorvapp_form_datamodel/model/Widget.h"

namespace zorvgui::internal::form::model {

template <class... X>
struct ClassList {};

/// The handles of all model classes, in the order of their names.
using AllClasses =
    ClassList<AbstractFileSelector, Button, Checkbox, ComboBox, Container, ContentPanel, DecoratedMessage, Field,
              FileSelector, Form, FormPanel, Heading, Hyperlink, Item, KeyValuePair, Label, LabeledField,
              MultiFileSelector, MultiTextField, Panel, PlainText, RadioButtonGroup, ResultHolder, Spinner, Styled, Tab,
              TabbedPane, Text, TextEditor, TextField, TransportableValue, Widget>;

/// An event of class `Owner`: the slot of its operation, and its member in the element.
template <Slot S, class Owner, auto Member>
struct EventOf {
    static constexpr Slot slot = S;
    using Class = Owner;
    static constexpr auto member = Member;
};

template <class... E>
struct EventList {};

/// All events, by class and then as each class lists them. Their invokers and their scripting properties both come
/// from here.
using AllEvents = EventList<
    EventOf<Slot::Button_fire, Button, &Button::Impl::fire>, EventOf<Slot::Field_commit, Field, &Field::Impl::commit>,
    EventOf<Slot::Field_validate, Field, &Field::Impl::validate>, EventOf<Slot::Form_commit, Form, &Form::Impl::commit>,
    EventOf<Slot::Form_cancel, Form, &Form::Impl::cancel>, EventOf<Slot::Form_goTo, Form, &Form::Impl::goTo>,
    EventOf<Slot::Widget_emphasize, Widget, &Widget::Impl::emphasize>,
    EventOf<Slot::Widget_linkFired, Widget, &Widget::Impl::linkFired>>;

}  // namespace zorvgui::internal::form::model
