/*
 * Holds the scripting class names as compile-time constants, so that registrations, superclass
 * links and method signatures that mean the same class share one text.
 */
#pragma once

#include <string_view>

/// The names of the framework's own scripting classes.
namespace kz::zero::lq::classes {

inline constexpr std::string_view int32 = "int32";

inline constexpr std::string_view model = "kz.zero.Model";
inline constexpr std::string_view modelElement = "kz.zero.ModelElement";
inline constexpr std::string_view metaClass = "kz.zero.meta.Class";

// `sequence`, `map` and `multimap` are registered as subclasses of `set`, and `primitiveSequence`
// of `primitiveSet`; each link is made by name, so registration and link must use the same
// constant.
inline constexpr std::string_view set = "kz.zero.Set";
inline constexpr std::string_view sequence = "kz.zero.Sequence";
inline constexpr std::string_view map = "kz.zero.Map";
inline constexpr std::string_view multimap = "kz.zero.Multimap";
inline constexpr std::string_view primitiveSet = "kz.zero.PrimitiveSet";
inline constexpr std::string_view primitiveSequence = "kz.zero.PrimitiveSequence";

inline constexpr std::string_view event = "kz.zero.Event";
inline constexpr std::string_view listener = "kz.zero.Listener";
inline constexpr std::string_view connection = "kz.zero.Connection";

inline constexpr std::string_view annotatedScript = "zorvapp.internal.script.AnnotatedScript";

}  // namespace kz::zero::lq::classes
