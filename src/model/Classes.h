#pragma once

#include "model/AbstractFileSelector.h"
#include "model/Button.h"
#include "model/Checkbox.h"
#include "model/ComboBox.h"
#include "model/Container.h"
#include "model/ContentPanel.h"
#include "model/DecoratedMessage.h"
#include "model/Field.h"
#include "model/FileSelector.h"
#include "model/Form.h"
#include "model/FormPanel.h"
#include "model/Heading.h"
#include "model/Hyperlink.h"
#include "model/Item.h"
#include "model/KeyValuePair.h"
#include "model/Label.h"
#include "model/LabeledField.h"
#include "model/MultiFileSelector.h"
#include "model/MultiTextField.h"
#include "model/Panel.h"
#include "model/PlainText.h"
#include "model/RadioButtonGroup.h"
#include "model/ResultHolder.h"
#include "model/Spinner.h"
#include "model/Styled.h"
#include "model/Tab.h"
#include "model/TabbedPane.h"
#include "model/Text.h"
#include "model/TextEditor.h"
#include "model/TextField.h"
#include "model/TransportableValue.h"
#include "model/Widget.h"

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
