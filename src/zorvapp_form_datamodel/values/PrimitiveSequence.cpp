/*
 * Instantiates the empty sequences that the header declares `extern`.
 */
#include "zorvapp_form_datamodel/values/PrimitiveSequence.h"

namespace kz::zero {

template struct internal::UnownedSequences<internal::LibraryValueTypes>;

}  // namespace kz::zero
