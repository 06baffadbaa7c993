#pragma once

#include "zorvapp_form_datamodel/platform/host/ry/ryArray.h"

namespace tesk::factory::basic {

/// Finds the scripting object that is bound to a program object, so that a program object has at most one. It counts
/// neither: a class's `destroyInstance` removes the entry. A program object must always be given by the address of
/// the same base class. A class that is not registered is CannotCastIncompatibleTypes.
class BindingRegistry {
public:
    struct Binding {
        ryArray array;
        bool isNew;  ///< whether this call made the binding, which then needs its reference to the program object
    };

    /// The scripting object of `object`, made if there is none. Null gives the empty array of the class.
    static Binding announce(void* object, COSInterned className);

    /// Binds the object that a constructor was given, and says whether it did. Where `object` has a scripting object
    /// already, that one becomes the constructor's result instead.
    static bool announceForConstructor(void* object, ryArray& instance);

    /// A new object of a value class with a copy of `value`. It needs no entry: nothing else knows the copy.
    static ryArray announceWithoutStoring(void const* value, COSInterned className);

    /// Whether there was a binding.
    static bool remove(void const* object) noexcept;
};

}  // namespace tesk::factory::basic
