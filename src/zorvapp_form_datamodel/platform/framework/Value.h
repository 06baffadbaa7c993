#pragma once

#include <cstring>
#include <memory>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

#include <boost/optional/optional.hpp>

#include "zorvapp_form_datamodel/platform/framework/ValueMeta.h"
#include "zorvapp_form_datamodel/platform/framework/ValueTraits.h"

namespace kz::zero {

class AbstractOwnedCollection;
class ReflectiveDataType;

namespace internal {

/// The multiplicity that a C++ type stands for, and the type of its items.
template <class T, ValueFlags Kind>
struct Shape {
    using Item = T;
    static constexpr ValueFlags kind = Kind;
    static constexpr bool isOptional = Kind == ValueFlags::Optional;
    static constexpr bool isContainer = Kind > ValueFlags::Single;
};

template <class T>
struct ShapeOf : Shape<T, ValueFlags::Single> {};
template <class T>
struct ShapeOf<boost::optional<T>> : Shape<T, ValueFlags::Optional> {};
template <class T>
struct ShapeOf<std::vector<T>> : Shape<T, ValueFlags::Sequence> {};
template <class T>
struct ShapeOf<std::set<T>> : Shape<T, ValueFlags::Set> {};

/// The numbers that stand in for an enumeration.
template <class T>
concept PlainInteger = std::same_as<T, int> || std::same_as<T, unsigned>;

bool isEnumType(meta::Type const& type) noexcept;

/// The type registered under a dotted name, or an empty handle.
meta::Type registeredType(std::string_view name);

}  // namespace internal

/// The meta type of a primitive, an enumeration or a datatype; empty while it is not registered.
template <class T>
meta::Type typeOf() {
    return internal::registeredType(ValueTraits<T>::name);
}

/// A value of any property type, together with its description. It has one of three shapes: it owns a payload, it has
/// none, or it views a collection that somebody else owns.
///
/// An enumeration's payload is an `unsigned long`, the enumerator widened with its sign. Every element's payload is a
/// `ModelElement`, so a value can be read as any superclass. Numbers and elements are held without an allocation.
class Value : public ValueMeta {
public:
    /// What the framework can do with a payload without knowing its type.
    struct Callbacks {
        std::type_info const& payloadType;
        void (*deleter)(void*) noexcept;
        void* (*cloner)(void const*);
        bool (*comparator)(void const*, void const*);
        std::vector<Value> (*extractor)(Value const&);  ///< null unless the payload is a container
        std::size_t (*hasher)(void const*);
    };

    /// No type and no payload.
    Value() noexcept {}

    /// A value without payload.
    explicit Value(ValueMeta description) noexcept : ValueMeta(std::move(description)) {}

    /// Holds a copy of `value`. Whether that fits `valueType` is tested when it is read.
    template <class T>
    Value(meta::Type const& valueType, T const& value, ValueFlags multiplicity = ValueFlags::Single)
        : ValueMeta(valueType, multiplicity) {
        store(value);
    }

    /// A view, valid while `collection` lives. Copies share the collection.
    Value(ValueMeta description, AbstractOwnedCollection& collection) noexcept
        : ValueMeta(std::move(description)), m_pointer(&collection), m_holding(Holding::View) {}

    /// A datatype value in generic form, converted whenever it is read.
    explicit Value(ReflectiveDataType const& generic);

    Value(Value const& other);
    Value(Value&& other) noexcept : ValueMeta(std::move(other)) { takePayload(other); }
    Value& operator=(Value other) noexcept {
        dropPayload();
        takePayload(other);
        ValueMeta::operator=(std::move(other));
        return *this;
    }
    ~Value() { dropPayload(); }

    /// What an optional property of the type gives while it is unset.
    static Value absent(meta::Type const& valueType) noexcept {
        return Value(ValueMeta(valueType, ValueFlags::Optional));
    }

    /// `value` with the meta type that belongs to `T`.
    template <class T>
    static Value of(T const& value) {
        if constexpr (ElementHandle<T>)
            return ofElement(value, T::metaClass());
        else
            return createValue(typeOf<typename internal::ShapeOf<T>::Item>(), value);
    }
    static Value of(char16_t const* text) { return of(std::u16string(text)); }

    /// A tested value of `valueType`, from a scalar, an optional, a `std::vector` or a `std::set`.
    template <class T>
    static Value createValue(meta::Type const& valueType, T const& value);

    /// The value of a property that is not typed by a class. Only an optional property may be given an empty optional.
    template <class T>
    static Value createPrimitiveValue(meta::Property const& described, T const& value) {
        if constexpr (internal::ShapeOf<T>::isOptional) {
            if (!value) return absentValueOf(described);
        }
        return createValue(declaredType(described), value);
    }

    /// The value of a single element property. Its type is the element's own class while the handle tests true.
    template <ElementHandle T>
    static Value createElementValue(meta::Property const& described, T const& element) {
        Value result = ofElement(element, declaredType(described));
        result.checkCompatible<T>();
        return result;
    }

    /// Raises "CannotCastIncompatibleTypes", naming this value's type, unless the value can be read as `T`.
    template <class T>
    void checkCompatible() const {
        if (!isCompatible<T>()) reportIncompatible();
    }

    /// The value as `T`, after `checkCompatible`. A plain `T` needs a single value, and reads one without payload as
    /// `T()`; an absent optional, as an unset optional property's value and old value are, is no plain value and is
    /// refused. An optional `T` is set only by a single value with a payload, and an element handle without payload
    /// is the empty handle.
    template <class T>
    T getValue() const;

    /// The same as `getValue` of the handle of class `expected`.
    ModelElement getElement(meta::Class const& expected) const;

    /// The payload or the viewed collection; null when there is neither.
    void const* data() const noexcept { return m_holding < Holding::Bits ? m_pointer : m_bits; }
    /// Null unless the value owns a payload.
    Callbacks const* callbacks() const noexcept { return m_callbacks; }
    /// Null unless the value is a view.
    AbstractOwnedCollection* viewedCollection() const noexcept {
        return m_holding == Holding::View ? static_cast<AbstractOwnedCollection*>(m_pointer) : nullptr;
    }

    [[noreturn]] void reportIncompatible() const;

    /// Equal payloads of one type and multiplicity. Elements and views compare by identity.
    bool operator==(Value const& other) const;
    std::size_t hash() const { return m_callbacks ? m_callbacks->hasher(data()) : 0; }

    template <class T>
    static void genericDeleter(void* payload) noexcept {
        std::default_delete<T>()(static_cast<T*>(payload));
    }

    template <class T>
    static void* genericCloner(void const* payload) {
        return payload ? std::make_unique<T>(*static_cast<T const*>(payload)).release() : nullptr;
    }

    template <class T>
    static bool genericComparator(void const* a, void const* b) {
        return a && b ? *static_cast<T const*>(a) == *static_cast<T const*>(b) : a == b;
    }

    template <class T>
    static std::size_t genericHasher(void const* payload) {
        if (!payload) return 0;
        if constexpr (internal::ShapeOf<T>::isContainer)
            return hashItems(*static_cast<T const*>(payload));
        else
            return std::hash<T>()(*static_cast<T const*>(payload));
    }

    /// Splits a value that holds a container into one value per item.
    template <class Container>
    static std::vector<Value> typeMapperBasedExtractor(Value const& whole) {
        std::vector<Value> items;
        if (!whole.data()) return items;
        auto const& container = whole.payload<Container>();
        items.reserve(container.size());
        for (auto const& item : container) items.push_back(createValue(whole.type, item));
        return items;
    }

private:
    enum class Holding : std::uint8_t { Nothing, View, Heap, Bits, Element };

    template <class T>
    static constexpr auto extractorOf() -> std::vector<Value> (*)(Value const&) {
        if constexpr (internal::ShapeOf<T>::isContainer) return &typeMapperBasedExtractor<T>;
        return nullptr;
    }

    template <class T>
    static constexpr Callbacks callbacksOf{
        typeid(T), &genericDeleter<T>, &genericCloner<T>, &genericComparator<T>, extractorOf<T>(), &genericHasher<T>};

    static meta::Type const& declaredType(meta::Property const& described);
    static Value absentValueOf(meta::Property const& described);
    static Value ofElement(ModelElement element, meta::Type const& typeWhenFalse);

    template <class T>
    bool isOfType() const noexcept {
        if constexpr (requires { ValueTraits<T>::standardType; })
            return !type.isEmpty() && type == ValueTraits<T>::standardType;
        else
            return isOfRegisteredType(ValueTraits<T>::name);
    }

    bool isOfRegisteredType(std::string_view name) const noexcept;
    bool isElementOf(meta::Class const& expected) const noexcept;
    Value toNative() const;

    template <class T>
    bool isCompatible() const;

    template <class T>
    void store(T const& value);

    template <class T>
    T const& payload() const {
        if (m_callbacks != &callbacksOf<T> && !(m_callbacks && m_callbacks->payloadType == typeid(T)))
            reportIncompatible();
        return *static_cast<T const*>(data());
    }

    template <class T>
    T convertPayload() const;

    void takePayload(Value& from) noexcept {
        if (from.m_holding == Holding::Element)
            std::construct_at(&m_element, std::move(from.m_element));
        else
            std::memcpy(m_bits, from.m_bits, sizeof m_bits);
        m_holding = from.m_holding;
        m_callbacks = from.m_callbacks;
        from.forgetPayload();
    }

    void dropPayload() noexcept {
        if (m_holding == Holding::Heap) m_callbacks->deleter(m_pointer);
        if (m_holding == Holding::Element) std::destroy_at(&m_element);
    }

    void forgetPayload() noexcept {
        m_pointer = nullptr;
        m_holding = Holding::Nothing;
        m_callbacks = nullptr;
    }

    union {
        void* m_pointer = nullptr;
        std::byte m_bits[sizeof(void*)];
        ModelElement m_element;
    };
    Holding m_holding = Holding::Nothing;
    Callbacks const* m_callbacks = nullptr;
};

template <class T>
Value Value::createValue(meta::Type const& valueType, T const& value) {
    using Shape = internal::ShapeOf<T>;
    Value result;
    result.type = valueType;
    result.kind = Shape::kind;
    if constexpr (Shape::isOptional) {
        if (!value) return result;
        result.kind = ValueFlags::Single;
        result.store(*value);
    } else {
        result.store(value);
        if constexpr (Shape::isContainer) result.setUnmanaged();
    }
    result.checkCompatible<T>();
    return result;
}

template <class T>
bool Value::isCompatible() const {
    using Shape = internal::ShapeOf<T>;
    if constexpr (ElementHandle<T>)
        return isElementOf(T::metaClass());
    else if constexpr (Shape::isOptional)
        return kind <= ValueFlags::Single && isOfType<typename Shape::Item>();
    else if constexpr (Shape::isContainer)
        return kind == Shape::kind && !managed && isOfType<typename Shape::Item>();
    else
        return kind == ValueFlags::Single &&
               (isOfType<T>() || (internal::PlainInteger<T> && internal::isEnumType(type)));
}

template <class T>
T Value::getValue() const {
    if constexpr (ElementHandle<T>) {
        return T::uncheckedCast(getElement(T::metaClass()));
    } else {
        checkCompatible<T>();
        if (!data()) return T();
        if constexpr (internal::ShapeOf<T>::isOptional)
            return kind == ValueFlags::Single ? T(convertPayload<typename T::value_type>()) : T();
        else
            return convertPayload<T>();
    }
}

template <class T>
T Value::convertPayload() const {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(payload<unsigned long>());
    } else if constexpr (internal::PlainInteger<T>) {
        return internal::isEnumType(type) ? static_cast<T>(payload<unsigned long>()) : payload<T>();
    } else {
        return reflective ? toNative().getValue<T>() : payload<T>();
    }
}

template <class T>
void Value::store(T const& value) {
    if constexpr (std::is_enum_v<T>) {
        store(static_cast<unsigned long>(value));
    } else if constexpr (ElementHandle<T>) {
        std::construct_at(&m_element, value);
        m_holding = Holding::Element;
        m_callbacks = &callbacksOf<ModelElement>;
    } else if constexpr (std::is_arithmetic_v<T>) {
        if constexpr (internal::PlainInteger<T>) {
            if (internal::isEnumType(type)) return store(static_cast<unsigned long>(static_cast<int>(value)));
        }
        static_assert(sizeof value <= sizeof m_bits);
        std::memcpy(m_bits, &value, sizeof value);
        m_holding = Holding::Bits;
        m_callbacks = &callbacksOf<T>;
    } else {
        m_pointer = genericCloner<T>(&value);
        m_holding = Holding::Heap;
        m_callbacks = &callbacksOf<T>;
    }
}

}  // namespace kz::zero
