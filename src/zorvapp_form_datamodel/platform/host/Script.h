#pragma once

#include "zorvapp_form_datamodel/platform/foundation/Standard.h"
#if __cplusplus >= 202002L

#include <array>
#include <functional>

#include "zorvapp_form_datamodel/platform/host/lq/Converters.h"
#include "zorvapp_form_datamodel/platform/host/tesk/Dispatch.h"

/// What an interpreter would do, as C++: load a library, construct by dotted name, get, set and call.
///
///     script::load("libvxzorvapp_form_datamodel.so");
///     script::Value model = script::construct("kz.zero.Model");
///     script::Value button = script::construct("zorvgui.internal.form.model.Button", model,
///                                              script::record({{"Text", u"Save"}}));
///     button.set("Enabled", false);
///     std::u16string text = button.get("Text").as<std::u16string>();
///
/// Every failure is an exception that carries a message. The host serves one thread at a time.
namespace script {

/// A C++ type whose values can be handed to scripts and taken from them.
template <class T>
concept Scriptable = requires(T const& value) {
    tesk::factory::Converter<T>::toArray(value);
};

/// A variable of a script: an array. Copies share elements, collections and events, and not datatype values.
class Value {
public:
    /// The empty array.
    Value() = default;
    Value(ryArray array) noexcept : m_array(std::move(array)) {}
    Value(char16_t const* text) : m_array(ryCreateString_UTF16(text)) {}

    template <Scriptable T>
    Value(T const& value) : m_array(tesk::factory::Converter<T>::toArray(value)) {}

    Value get(std::string_view property) const { return omGetProperty(m_array, property); }
    void set(std::string_view property, Value const& value) { omSetProperty(m_array, property, value.m_array); }

    template <std::convertible_to<Value>... Arguments>
    Value call(std::string_view method, Arguments const&... arguments) const;

    /// The first element as a `T`, converted as for an assignment to a property of that type.
    template <Scriptable T>
    T as() const {
        using Converter = tesk::factory::Converter<T>;
        return Converter::fromArray(tesk::COSType(Converter::typeName()).convert(m_array));
    }

    std::size_t size() const { return numberOfElements(m_array); }
    bool empty() const { return ryIsEmpty(m_array); }
    std::string_view className() const { return ryGetClassName(m_array); }

    /// The contents of a cell array, or the elements of any other array but a text.
    std::vector<Value> split() const;

    ryArray const& array() const noexcept { return m_array; }

private:
    ryArray m_array;
};

namespace detail {

inline constexpr tesk::COSClient client;

template <class... Arguments>
std::array<ryArray, sizeof...(Arguments)> arraysOf(Arguments const&... arguments) {
    return {Value(arguments).array()...};
}

tesk::COSClass const& classNamed(std::string_view dottedName);

}  // namespace detail

/// Loads the library `libvx<module>.so`, given by path or by file name, and calls its `TXInitialize_<module>`.
/// It stays loaded until the process ends. A load that runs out of memory raises `std::bad_alloc`, and a later one
/// registers what it could not.
void load(std::string const& library);

template <std::convertible_to<Value>... Arguments>
Value construct(std::string_view className, Arguments const&... arguments) {
    return omConstructObjectWithClient(tesk::makeInternedName(className), detail::arraysOf(arguments...),
                                       detail::client);
}

/// Calls a method through its class, as a static one must be where there is no object.
template <std::convertible_to<Value>... Arguments>
Value call(std::string_view className, std::string_view method, Arguments const&... arguments) {
    return omCallMethod(detail::classNamed(className), method, detail::arraysOf(arguments...), detail::client);
}

Value enumerator(std::string_view className, std::string_view member);

/// A struct of one element.
Value record(std::initializer_list<std::pair<std::string_view, Value>> fields);

Value cell(std::initializer_list<Value> contents);

/// What the "connect" of an event takes. The event keeps a copy until "disconnect" is called on the result of
/// "connect" or its element is gone, so a listener that holds the model keeps it alive.
Value listener(std::function<void(Value const& source, std::vector<Value> const& arguments)> function);

template <std::convertible_to<Value>... Arguments>
Value Value::call(std::string_view method, Arguments const&... arguments) const {
    return omCallMethod(m_array, method, detail::arraysOf(arguments...), detail::client);
}

}  // namespace script

#endif
