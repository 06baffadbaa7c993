#pragma once

#include "zorvapp_form_datamodel/platform/framework/meta/Handles.h"

namespace kz::zero::meta {

/// The primitive types. They are filled when the registry is made.
struct StandardTypes {
    static Type booleanMeta;
    static Type stringMeta;
    static Type realMeta;
    static Type integerMeta;
    static Type unlimitedNaturalMeta;
};

}  // namespace kz::zero::meta
