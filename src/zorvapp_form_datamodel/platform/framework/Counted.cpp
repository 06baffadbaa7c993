#include "zorvapp_form_datamodel/platform/framework/Counted.h"

#include <atomic>

namespace kz::zero {

Counted::~Counted() = default;

void Counted::deleteThis() noexcept {
    // Whoever looks at the count from now on, on any thread, sees that the members are going.
    m_references = REFCOUNT_DELETING;
    std::atomic_thread_fence(std::memory_order_seq_cst);
    delete this;
}

}  // namespace kz::zero
