#pragma once

#include "zorvapp_form_datamodel/events/Event.h"
#include "zorvapp_form_datamodel/model/Container.h"
#include "zorvapp_form_datamodel/model/ResultHolder.h"
#include "zorvapp_form_datamodel/model/Text.h"
#include "zorvapp_form_datamodel/model/pattern/ElementLink.h"
#include "zorvapp_form_datamodel/values/Enumerations.h"
#include "zorvapp_form_datamodel/values/UiMessage.h"

namespace zorvgui::internal::form::model {

struct FieldProperties {
    using Description = OwnedElement<Slot::Field_Description, Text>;
    using Message = OptionalAttribute<Slot::Field_Message, UiMessage>;
    /// For display within the field; independent of `Message`.
    using InlineMessage = OptionalAttribute<Slot::Field_InlineMessage, UiMessage>;
    /// The user is in the middle of an edit.
    using Editing = Attribute<Slot::Field_Editing, bool>;
    using Busy = Attribute<Slot::Field_Busy, bool>;
    using ValidationEnabled = Attribute<Slot::Field_ValidationEnabled, bool>;
    /// Asks the application to raise `validate` for a commit; the model itself raises nothing.
    using ValidateOnCommit = Attribute<Slot::Field_ValidateOnCommit, bool>;
    using Modified = Attribute<Slot::Field_Modified, bool>;
    /// Where the children stand, relative to the field.
    using AccessoryPosition = Attribute<Slot::Field_AccessoryPosition, model::AccessoryPosition>;
    using All = PropertyList<Description, Message, InlineMessage, Editing, Busy, ValidationEnabled, ValidateOnCommit,
                             Modified, AccessoryPosition>;
};

template <class X>
struct FieldQueries : ContainerQueries<X> {
    static auto const& description() { return queryOf<X, FieldProperties::Description>(); }
    static auto const& editing() { return queryOf<X, FieldProperties::Editing>(); }
    static auto const& busy() { return queryOf<X, FieldProperties::Busy>(); }
    static auto const& validationEnabled() { return queryOf<X, FieldProperties::ValidationEnabled>(); }
    static auto const& validateOnCommit() { return queryOf<X, FieldProperties::ValidateOnCommit>(); }
    static auto const& modified() { return queryOf<X, FieldProperties::Modified>(); }
    static auto const& accessoryPosition() { return queryOf<X, FieldProperties::AccessoryPosition>(); }
};

/// A widget that takes input, with its description, messages and editing state. Its children are its accessories.
class Field : public ModelClass<Field, Container, Slot::Field>, public FieldQueries<Field> {
public:
    class Impl;
    class Constrainables;
    using ModelClass::ModelClass;
};

class Field::Impl : public ElementLevel<Field, Container::Impl, FieldProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    Text getDescription() const { return read<Own::Description>(); }
    bool hasDescription() const { return has<Own::Description>(); }
    void setDescription(Text const& child) { assign<Own::Description>(child); }
    void basicSetDescription(Text const& child) { basicAssign<Own::Description>(child); }
    Text createIntoDescription(Text::BuilderWrapper builder, boost::uuids::uuid const& uuid = {}) {
        return createInto<Own::Description>(builder, uuid);
    }

    boost::optional<UiMessage> const& getMessage() const { return read<Own::Message>(); }
    void setMessage(boost::optional<UiMessage> const& value) { assign<Own::Message>(value); }

    boost::optional<UiMessage> const& getInlineMessage() const { return read<Own::InlineMessage>(); }
    void setInlineMessage(boost::optional<UiMessage> const& value) { assign<Own::InlineMessage>(value); }

    bool getEditing() const { return read<Own::Editing>(); }
    void setEditing(bool value) { assign<Own::Editing>(value); }

    bool getBusy() const { return read<Own::Busy>(); }
    void setBusy(bool value) { assign<Own::Busy>(value); }

    bool getValidationEnabled() const { return read<Own::ValidationEnabled>(); }
    void setValidationEnabled(bool value) { assign<Own::ValidationEnabled>(value); }

    bool getValidateOnCommit() const { return read<Own::ValidateOnCommit>(); }
    void setValidateOnCommit(bool value) { assign<Own::ValidateOnCommit>(value); }

    bool getModified() const { return read<Own::Modified>(); }
    void setModified(bool value) { assign<Own::Modified>(value); }

    AccessoryPosition getAccessoryPosition() const { return read<Own::AccessoryPosition>(); }
    void setAccessoryPosition(AccessoryPosition value) { assign<Own::AccessoryPosition>(value); }

    meta::Event<Field, ResultHolder const&> commit{metaObject<meta::Operation>(Slot::Field_commit), this};
    /// Arguments: committing (whether the check is for a commit), validationResult.
    meta::Event<Field, bool, ResultHolder const&> validate{metaObject<meta::Operation>(Slot::Field_validate), this};
};

template <class B>
class Field::Impl::BuilderBase : public Container::Impl::BuilderBase<B> {
public:
    B& setDescription(ChildBuilder<Text> child) & { return chain<Own::Description>(*this, std::move(child)); }
    B setDescription(ChildBuilder<Text> child) && {
        return chain<Own::Description>(std::move(*this), std::move(child));
    }
    void doSetDescription(ChildBuilder<Text> child) { Own::Description::draft(*this, std::move(child)); }
    Text getDescription() const { return Own::Description::drafted(*this); }

    B& setMessage(boost::optional<UiMessage> const& value) & { return chain<Own::Message>(*this, value); }
    B setMessage(boost::optional<UiMessage> const& value) && { return chain<Own::Message>(std::move(*this), value); }
    void doSetMessage(boost::optional<UiMessage> const& value) { Own::Message::draft(*this, value); }
    boost::optional<UiMessage> getMessage() const { return Own::Message::drafted(*this); }

    B& setInlineMessage(boost::optional<UiMessage> const& value) & { return chain<Own::InlineMessage>(*this, value); }
    B setInlineMessage(boost::optional<UiMessage> const& value) && {
        return chain<Own::InlineMessage>(std::move(*this), value);
    }
    void doSetInlineMessage(boost::optional<UiMessage> const& value) { Own::InlineMessage::draft(*this, value); }
    boost::optional<UiMessage> getInlineMessage() const { return Own::InlineMessage::drafted(*this); }

    B& setEditing(bool value) & { return chain<Own::Editing>(*this, value); }
    B setEditing(bool value) && { return chain<Own::Editing>(std::move(*this), value); }
    void doSetEditing(bool value) { Own::Editing::draft(*this, value); }
    bool getEditing() const { return Own::Editing::drafted(*this); }

    B& setBusy(bool value) & { return chain<Own::Busy>(*this, value); }
    B setBusy(bool value) && { return chain<Own::Busy>(std::move(*this), value); }
    void doSetBusy(bool value) { Own::Busy::draft(*this, value); }
    bool getBusy() const { return Own::Busy::drafted(*this); }

    B& setValidationEnabled(bool value) & { return chain<Own::ValidationEnabled>(*this, value); }
    B setValidationEnabled(bool value) && { return chain<Own::ValidationEnabled>(std::move(*this), value); }
    void doSetValidationEnabled(bool value) { Own::ValidationEnabled::draft(*this, value); }
    bool getValidationEnabled() const { return Own::ValidationEnabled::drafted(*this); }

    B& setValidateOnCommit(bool value) & { return chain<Own::ValidateOnCommit>(*this, value); }
    B setValidateOnCommit(bool value) && { return chain<Own::ValidateOnCommit>(std::move(*this), value); }
    void doSetValidateOnCommit(bool value) { Own::ValidateOnCommit::draft(*this, value); }
    bool getValidateOnCommit() const { return Own::ValidateOnCommit::drafted(*this); }

    B& setModified(bool value) & { return chain<Own::Modified>(*this, value); }
    B setModified(bool value) && { return chain<Own::Modified>(std::move(*this), value); }
    void doSetModified(bool value) { Own::Modified::draft(*this, value); }
    bool getModified() const { return Own::Modified::drafted(*this); }

    B& setAccessoryPosition(AccessoryPosition value) & { return chain<Own::AccessoryPosition>(*this, value); }
    B setAccessoryPosition(AccessoryPosition value) && {
        return chain<Own::AccessoryPosition>(std::move(*this), value);
    }
    void doSetAccessoryPosition(AccessoryPosition value) { Own::AccessoryPosition::draft(*this, value); }
    AccessoryPosition getAccessoryPosition() const { return Own::AccessoryPosition::drafted(*this); }
};

class Field::Constrainables : public Companion<Field> {
public:
    using Companion::Companion;

    Constrainable<FieldProperties::Editing> const editing{this};
    Constrainable<FieldProperties::Busy> const busy{this};
    Constrainable<FieldProperties::ValidationEnabled> const validationEnabled{this};
    Constrainable<FieldProperties::ValidateOnCommit> const validateOnCommit{this};
    Constrainable<FieldProperties::Modified> const modified{this};
    Constrainable<FieldProperties::AccessoryPosition> const accessoryPosition{this};
    Constrainable<FieldProperties::Description> const description{this};
};

}  // namespace zorvgui::internal::form::model
