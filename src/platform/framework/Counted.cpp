/*
 * Ends a counted object, marking its count before the destructor runs.
 */
#include "platform/framework/Counted.h"

namespace kz::zero {

Counted::~Counted() = default;

void Counted::deleteThis() noexcept {
    m_references = REFCOUNT_DELETING;
    delete this;
}

}  // namespace kz::zero
