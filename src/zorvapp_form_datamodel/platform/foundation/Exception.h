#pragma once

#include <exception>
#include <string>

#include <boost/exception/exception.hpp>

#include "zorvapp_form_datamodel/platform/foundation/Messages.h"

namespace foundation::core::except {

/// The root of the platform's exceptions. Each can be cloned, and so carried to another thread.
class IException : public boost::exception_detail::clone_base, public boost::exception {
public:
    ~IException() override;

    /// A plain sentence, as UTF-8.
    virtual char const* what() const noexcept = 0;
    /// The same sentence as UTF-16.
    virtual std::u16string ToUstringImpl() const;

    virtual std::string convert_str(std::u16string const& text) const;
    virtual std::u16string convert_str(std::string const& text) const;
};

/// A failure that the caller can put right.
class IUserException : public IException {};

/// A failure of the machinery.
class IInternalException : public IException {};

/// Any exception that carries a message: catch this to read its catalog, key and arguments.
class IMsgIDException : public IUserException {
public:
    /// The catalog and the key, joined by a colon.
    static std::string get_error_id(resource_core::BaseMsgID const& message);

    virtual std::string GetID() const = 0;
    virtual resource_core::BaseMsgID const& GetBaseMsgIDObj() const noexcept = 0;
    virtual std::u16string GetUnicodeMessageTxt() const { return ToUstringImpl(); }
};

/// The exception that carries a message of class `M`.
template <class M, class StandardBase = std::exception, class = void>
class Exception final : public IMsgIDException, public StandardBase {
public:
    explicit Exception(M const& message) : m_message(message), m_id(get_error_id(message)), m_text(message.text()) {}

    clone_base const* clone() const override { return new Exception(*this); }
    [[noreturn]] void rethrow() const override { throw *this; }

    char const* what() const noexcept override { return m_text.c_str(); }
    std::string GetID() const override { return m_id; }
    resource_core::BaseMsgID const& GetBaseMsgIDObj() const noexcept override { return m_message; }

private:
    M m_message;
    std::string m_id;
    std::string m_text;
};

}  // namespace foundation::core::except

namespace kz::zero {

/// Throws the exception that carries `message`.
template <class M>
[[noreturn, gnu::cold, gnu::noinline]] void reportException(M const& message) {
    throw foundation::core::except::Exception<M>(message);
}

/// The same for a message without arguments, in a form that costs the caller one call and no temporaries.
template <class M>
[[noreturn, gnu::cold, gnu::noinline]] void reportException() {
    reportException(M());
}

}  // namespace kz::zero
