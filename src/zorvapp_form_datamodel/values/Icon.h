/*
 * Holds four independent texts and describes them to the shared datatype machinery. Each setter
 * passes its member and the new text to `assign` and returns the icon, so calls can be chained.
 * `fields` lists the members in one place, and the specializations at the end supply the type's
 * name and its hash.
 */
#pragma once

#include <string>

#include "zorvapp_form_datamodel/values/Datatype.h"

namespace zorvgui::internal::form::model {

/// A picture in two sizes, each named by a style class or given as encoded bytes.
class Icon : public Datatype<Icon> {
public:
    std::u16string const& getSmallIconClass() const noexcept { return m_smallIconClass; }
    Icon& setSmallIconClass(std::u16string const& smallIconClass) { return assign(m_smallIconClass, smallIconClass); }

    std::u16string const& getIconClass() const noexcept { return m_iconClass; }
    Icon& setIconClass(std::u16string const& iconClass) { return assign(m_iconClass, iconClass); }

    std::u16string const& getSmallIconBytes() const noexcept { return m_smallIconBytes; }
    Icon& setSmallIconBytes(std::u16string const& smallIconBytes) { return assign(m_smallIconBytes, smallIconBytes); }

    std::u16string const& getIconBytes() const noexcept { return m_iconBytes; }
    Icon& setIconBytes(std::u16string const& iconBytes) { return assign(m_iconBytes, iconBytes); }

    // A tuple of references, not copies, so it must not outlive the icon. A member left out here
    // is unknown to whatever works from the tuple.
    auto fields() const noexcept { return std::tie(m_smallIconClass, m_iconClass, m_smallIconBytes, m_iconBytes); }

private:
    std::u16string m_smallIconClass;
    std::u16string m_iconClass;
    std::u16string m_smallIconBytes;
    std::u16string m_iconBytes;
};

}  // namespace zorvgui::internal::form::model

template <>
struct kz::zero::ValueTraits<zorvgui::internal::form::model::Icon> {
    static constexpr std::string_view name = "zorvgui.internal.form.model.Icon";
};

template <>
struct std::hash<zorvgui::internal::form::model::Icon> : zorvgui::internal::form::model::DatatypeHash {};
