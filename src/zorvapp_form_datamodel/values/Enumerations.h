#pragma once

#include <cstdint>

#include "zorvapp_form_datamodel/platform/framework/ValueTraits.h"

// A property stores whatever number it is given, also one that no literal has.

namespace zorvgui::internal::form::model {

/// Where a field shows its accessory widgets.
enum class AccessoryPosition : std::int32_t { RIGHT = 1, BOTTOM = 2 };

/// How a label's text is aligned.
enum class Alignment : std::int32_t { LEFT = 1, CENTER = 2, RIGHT = 3 };

/// How strongly a widget is asked to draw attention.
enum class Emphasis : std::int32_t { LOW = 1, MEDIUM = 2, HIGH = 3 };

/// The width that an input field asks for.
enum class FieldWidth : std::int32_t { NARROWEST = 1, NARROW = 2, NORMAL = 3, WIDE = 4 };

/// The rank of a heading; H1 is the highest.
enum class HeadingLevel : std::int32_t { H1 = 1, H2 = 2, H3 = 3, H4 = 4, H5 = 5, H6 = 6 };

/// Where a panel puts the labels of its fields.
enum class LabelPosition : std::int32_t { NONE = 0, LEFT = 1, TOP = 2 };

/// How serious a message is.
enum class MessageType : std::int32_t { INFO = 1, WARNING = 2, ERROR = 3 };

/// The language that a text editor highlights.
enum class Syntax : std::int32_t { TEXT = 1, TARNEX = 2, C = 3, CPP = 4 };

/// The side on which a pane shows its tabs.
enum class TabPosition : std::int32_t { TOP = 1, LEFT = 2, BOTTOM = 3, RIGHT = 4 };

}  // namespace zorvgui::internal::form::model

template <>
struct kz::zero::ValueTraits<zorvgui::internal::form::model::AccessoryPosition> {
    static constexpr std::string_view name = "zorvgui.internal.form.model.AccessoryPosition";
};

template <>
struct kz::zero::ValueTraits<zorvgui::internal::form::model::Alignment> {
    static constexpr std::string_view name = "zorvgui.internal.form.model.Alignment";
};

template <>
struct kz::zero::ValueTraits<zorvgui::internal::form::model::Emphasis> {
    static constexpr std::string_view name = "zorvgui.internal.form.model.Emphasis";
};

template <>
struct kz::zero::ValueTraits<zorvgui::internal::form::model::FieldWidth> {
    static constexpr std::string_view name = "zorvgui.internal.form.model.FieldWidth";
};

template <>
struct kz::zero::ValueTraits<zorvgui::internal::form::model::HeadingLevel> {
    static constexpr std::string_view name = "zorvgui.internal.form.model.HeadingLevel";
};

template <>
struct kz::zero::ValueTraits<zorvgui::internal::form::model::LabelPosition> {
    static constexpr std::string_view name = "zorvgui.internal.form.model.LabelPosition";
};

template <>
struct kz::zero::ValueTraits<zorvgui::internal::form::model::MessageType> {
    static constexpr std::string_view name = "zorvgui.internal.form.model.MessageType";
};

template <>
struct kz::zero::ValueTraits<zorvgui::internal::form::model::Syntax> {
    static constexpr std::string_view name = "zorvgui.internal.form.model.Syntax";
};

template <>
struct kz::zero::ValueTraits<zorvgui::internal::form::model::TabPosition> {
    static constexpr std::string_view name = "zorvgui.internal.form.model.TabPosition";
};
