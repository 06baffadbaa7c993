#include "zorvapp_form_datamodel/platform/host/tesk/ZeroAllocated.h"

#include <cstdlib>

#include "zorvapp_form_datamodel/platform/foundation/BadAlloc.h"

void bqFree(void* block) noexcept { std::free(block); }

void* tesk::ZeroAllocated::operator new(std::size_t size) {
    if (void* block = std::calloc(1, size)) return block;
    throw foundation::core::except::bad_alloc();
}
