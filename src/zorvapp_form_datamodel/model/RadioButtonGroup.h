#pragma once

#include "zorvapp_form_datamodel/model/ComboBox.h"

namespace zorvgui::internal::form::model {

/// A choice from a list that shows all its items at once.
class RadioButtonGroup : public ModelClass<RadioButtonGroup, ComboBox, Slot::RadioButtonGroup>,
                         public ComboBoxQueries<RadioButtonGroup> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class RadioButtonGroup::Impl : public ElementLevel<RadioButtonGroup, ComboBox::Impl, NoProperties> {
public:
    static PropertyTable const table;

    using ElementLevel::ElementLevel;
};

class RadioButtonGroup::Builder final : public ConcreteBuilder<RadioButtonGroup> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class RadioButtonGroup::Constrainables : public Companion<RadioButtonGroup> {
public:
    using Companion::Companion;
};

}  // namespace zorvgui::internal::form::model
