#pragma once

#include <new>

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"

namespace foundation::core::except {
namespace detail {

class bad_alloc_impl : public std::bad_alloc {
public:
    /// The same failure as one of the platform's own exceptions.
    class internal final : public IInternalException, public std::bad_alloc {
    public:
        clone_base const* clone() const override;
        [[noreturn]] void rethrow() const override;
        char const* what() const noexcept override;
        /// The standard library's own words for the failure, not the sentence of `what()`.
        std::u16string ToUstringImpl() const override;
    };

    char const* what() const noexcept override { return m_internal.what(); }

private:
    internal m_internal;
};

}  // namespace detail

/// What to throw when a C allocation fails. Making it allocates nothing; it is caught as `std::bad_alloc`.
boost::exception_detail::clone_impl<detail::bad_alloc_impl> bad_alloc();

}  // namespace foundation::core::except
