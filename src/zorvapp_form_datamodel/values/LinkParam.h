/*
 * Keeps a pair of texts as a value type: setters go through `assign` and can be chained, and
 * `fields` exposes both members together for generic code.
 */
#pragma once

#include <string>

#include "zorvapp_form_datamodel/values/Datatype.h"

namespace zorvgui::internal::form::model {

/// One named parameter of a link that was followed.
class LinkParam : public Datatype<LinkParam> {
public:
    std::u16string const& getParam() const noexcept { return m_param; }
    LinkParam& setParam(std::u16string const& param) { return assign(m_param, param); }

    std::u16string const& getValue() const noexcept { return m_value; }
    LinkParam& setValue(std::u16string const& value) { return assign(m_value, value); }

    // The tuple refers to the members themselves and is valid only as long as this object is.
    auto fields() const noexcept { return std::tie(m_param, m_value); }

private:
    std::u16string m_param;
    std::u16string m_value;
};

}  // namespace zorvgui::internal::form::model

template <>
struct kz::zero::ValueTraits<zorvgui::internal::form::model::LinkParam> {
    static constexpr std::string_view name = "zorvgui.internal.form.model.LinkParam";
};

template <>
struct std::hash<zorvgui::internal::form::model::LinkParam> : zorvgui::internal::form::model::DatatypeHash {};
