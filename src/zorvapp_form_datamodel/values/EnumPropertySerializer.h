/*
 * Carries enumeration values between the `Value` wrapper and text. The base class unwraps a
 * `Value` to `E`, or wraps an `E` with the type it is handed, and leaves the two text steps to
 * virtual calls. The final subclass answers those through the static `write` and `read` of its
 * `TextForm`, which work on `std::int32_t`, so one text form serves every enumeration. The aliases
 * at the end fix the form.
 */
#pragma once

#include "zorvapp_form_datamodel/platform/framework/meta/PropertySerializer.h"
#include "zorvapp_form_datamodel/values/CombineValues.h"
#include "zorvapp_form_datamodel/values/EnumTextForms.h"

namespace kz::zero::meta {

/// All that a serializer of enumeration `E` does, but for the text of one value.
template <class E>
class DefaultPropertySerializer : public PropertySerializer {
public:
    explicit DefaultPropertySerializer(Enum enumeration) noexcept : m_enumeration(std::move(enumeration)) {}

    std::u16string serializeValue(Value const& value) const final { return serializeEnum(value.getValue<E>()); }

    Value parseValue(std::u16string const& text, Type const& type) const final {
        return Value::createValue(type, parseEnum(text));
    }

    /// No text stands for the absent value.
    Value parseOptionalValue(std::u16string const& text, Type const& type) const final {
        // The text goes on unchanged, so whatever `parseEnum` rejects throws here too.
        return parseValue(text, type);
    }

    Value createEmptyOptionalValue(Type const& type) const final { return Value::absent(type); }

    /// The value 0, whether or not a literal has it.
    Value createDefaultValue(Type const& type) const final { return Value::createValue(type, E()); }

    Value combineAsUnmanagedSequenceValue(Type const& type, std::vector<Value> const& values) const final {
        return combineValues<std::vector<E>>(type, values);
    }

    Value combineAsUnmanagedSetValue(Type const& type, std::vector<Value> const& values) const final {
        return combineValues<std::set<E>>(type, values);
    }

    virtual std::u16string serializeEnum(E value) const = 0;
    virtual E parseEnum(std::u16string const& text) const = 0;

protected:
    // Set once at construction; subclasses hand it to their text form for each lookup.
    Enum const m_enumeration;
};

template <class E, class TextForm>
class EnumPropertySerializer final : public DefaultPropertySerializer<E> {
public:
    using DefaultPropertySerializer<E>::DefaultPropertySerializer;

    std::u16string serializeEnum(E value) const override {
        // A cast without a check: a number that no literal has reaches `write` as it is.
        return TextForm::write(this->m_enumeration, static_cast<std::int32_t>(value));
    }

    E parseEnum(std::u16string const& text) const override {
        // `read` throws unless it finds a literal, so the cast gets a number that the enumeration
        // knows.
        return static_cast<E>(TextForm::read(this->m_enumeration, text));
    }
};

template <class E>
using EnumPropertySerializerAsName = EnumPropertySerializer<E, text_form::Name>;
template <class E>
using EnumPropertySerializerAsValue = EnumPropertySerializer<E, text_form::Number>;
template <class E>
using EnumPropertySerializerAsPublicId = EnumPropertySerializer<E, text_form::PublicId>;

}  // namespace kz::zero::meta
