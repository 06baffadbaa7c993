/*
 * Bundles a text, an HTML flag and a severity as a value type. Setters go through `assign` and
 * return the message, so one can be built in a single chain, and `fields` hands all three members
 * to generic code.
 */
#pragma once

#include <string>

#include "zorvapp_form_datamodel/values/Datatype.h"
#include "zorvapp_form_datamodel/values/Enumerations.h"

namespace zorvgui::internal::form::model {

/// A message to the user.
class UiMessage : public Datatype<UiMessage> {
public:
    std::u16string const& getMessage() const noexcept { return m_message; }
    UiMessage& setMessage(std::u16string const& message) { return assign(m_message, message); }

    bool getHtml() const noexcept { return m_html; }
    UiMessage& setHtml(bool html) { return assign(m_html, html); }

    MessageType getType() const noexcept { return m_type; }
    UiMessage& setType(MessageType type) { return assign(m_type, type); }

    // References into this object; a new member has to be added here to be seen by users of the
    // tuple.
    auto fields() const noexcept { return std::tie(m_message, m_html, m_type); }

private:
    std::u16string m_message;
    bool m_html = false;
    // Needs its initializer: the enumerators start at 1, so a zero would match none.
    MessageType m_type = MessageType::INFO;
};

}  // namespace zorvgui::internal::form::model

template <>
struct kz::zero::ValueTraits<zorvgui::internal::form::model::UiMessage> {
    static constexpr std::string_view name = "zorvgui.internal.form.model.UiMessage";
};

template <>
struct std::hash<zorvgui::internal::form::model::UiMessage> : zorvgui::internal::form::model::DatatypeHash {};
