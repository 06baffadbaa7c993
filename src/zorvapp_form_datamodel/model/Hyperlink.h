/*
 * Gives a button a type of its own without new state: NoProperties stands where other classes pass
 * their property list, and ButtonQueries is instantiated for Hyperlink.
 */
#pragma once

#include "zorvapp_form_datamodel/model/Button.h"

namespace zorvgui::internal::form::model {

/// A button that is shown as a link.
class Hyperlink : public ModelClass<Hyperlink, Button, Slot::Hyperlink>, public ButtonQueries<Hyperlink> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

// There is no property to set, so this class declares no BuilderBase.
class Hyperlink::Impl : public ElementLevel<Hyperlink, Button::Impl, NoProperties> {
public:
    static PropertyTable const table;

    using ElementLevel::ElementLevel;
};

class Hyperlink::Builder final : public ConcreteBuilder<Hyperlink> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class Hyperlink::Constrainables : public Companion<Hyperlink> {
public:
    using Companion::Companion;
};

}  // namespace zorvgui::internal::form::model
