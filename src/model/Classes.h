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

}  // namespace zorvgui::internal::form::model
