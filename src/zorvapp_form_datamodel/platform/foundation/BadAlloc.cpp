#include "zorvapp_form_datamodel/platform/foundation/BadAlloc.h"

namespace foundation::core::except {

using detail::bad_alloc_impl;

boost::exception_detail::clone_base const* bad_alloc_impl::internal::clone() const { return new internal(*this); }

void bad_alloc_impl::internal::rethrow() const { throw *this; }

char const* bad_alloc_impl::internal::what() const noexcept { return "Out of memory."; }

std::u16string bad_alloc_impl::internal::ToUstringImpl() const {
    return convert_str(std::string(std::bad_alloc::what()));
}

boost::exception_detail::clone_impl<bad_alloc_impl> bad_alloc() {
    return boost::exception_detail::clone_impl<bad_alloc_impl>(bad_alloc_impl());
}

}  // namespace foundation::core::except
