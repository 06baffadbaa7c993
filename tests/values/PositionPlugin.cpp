// A plugin of a program, which the program loads and closes again: it takes a position never taken of each kind of
// collection, and reads it, as a plugin's inline code does. Nothing of it may stay in the library once it is closed.
#include "zorvapp_form_datamodel/FormModel.h"

using namespace zorvgui::internal::form::model;

/// How many of the positions refused to be read: all of them.
extern "C" [[gnu::visibility("default")]] int readPositionsNeverTaken() {
    int refused = 0;
    auto const read = [&](auto const& nowhere) {
        try {
            static_cast<void>(*nowhere);
        } catch (foundation::core::except::IMsgIDException const&) {
            ++refused;
        }
    };
    read(kz::zero::PrimitiveSequence<int>::iterator());
    read(kz::zero::PrimitiveSequence<std::u16string>::iterator());
    read(kz::zero::ElementSequence<Widget>::iterator());
    read(kz::zero::ElementMap<std::u16string, KeyValuePair>::iterator());
    return refused;
}
