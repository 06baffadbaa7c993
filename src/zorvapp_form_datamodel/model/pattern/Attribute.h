#pragma once

#include "zorvapp_form_datamodel/events/Constrainable.h"
#include "zorvapp_form_datamodel/model/pattern/BuilderImpl.h"

namespace zorvgui::internal::form::model {

/// The setter protocol of a value: a proxy refuses even an equal value; any other element takes an equal value without
/// a transaction, and a different one in a transaction that announces it.
template <class T, class Store>
void changeValue(Element& owner, kz::zero::PropertySaver const& saver, T const& current, T const& next, Store store) {
    owner.refuseProxy();
    if (current == next) return;
    T copy = next;  // before anything changes, as this is the step that can run out of memory
    kz::zero::Transaction transaction = owner.beginChange(saver);
    store(std::move(copy));
    transaction.commit();
}

/// The value that the table's default literal stands for; without a literal, `T()`.
template <class T, Slot S>
constexpr T defaultValueOf() {
    constexpr tables::PropertyRow const& row = PropertyFacts<S>::row;
    if constexpr (row.defaultLiteral.empty()) {
        return T();
    } else if constexpr (std::is_same_v<T, bool>) {
        return row.defaultLiteral == u"true";
    } else if constexpr (std::is_enum_v<T>) {
        constexpr auto value = tables::literalValue(row.type.slot, row.defaultLiteral);
        return T(value);
    } else {
        constexpr T value = tables::decimalValue(row.defaultLiteral);
        return value;
    }
}

/// All that a property holding one `T` does, except for keeping it. `T` may be a `boost::optional`.
template <Slot S, class T>
struct ValueProperty : PropertyFacts<S> {
    using Type = T;
    using Shape = kz::zero::internal::ShapeOf<T>;
    static_assert(Shape::kind == PropertyFacts<S>::row.shape.flags,
                  "the table gives this property another multiplicity");
    static_assert(PropertyFacts<S>::index > 0 && PropertyFacts<S>::index < Element::Changes::indexLimit,
                  "a value that can change needs its place in the snapshot");

    template <class Attachment>
    using Descriptor =
        kz::zero::query::ConstrainableWithAttachment<typename Shape::Item, Attachment, Shape::isOptional>;

    static void draft(BuilderImpl& builder, T const& value) {
        builder.draftValue(ValueProperty::index, toValue(value));
    }

    static T drafted(BuilderImpl const& builder) {
        Value const* const value = builder.draftedValue(ValueProperty::index);
        return value ? fromValue(*value) : defaultValueOf<T, S>();
    }

    static Value toValue(T const& value) { return Value::createPrimitiveValue(ValueProperty::property(), value); }

    /// A single value sets an optional even when it has no payload.
    static T fromValue(Value const& value) {
        if (value.kind == kz::zero::ValueFlags::Single) return value.getValue<typename Shape::Item>();
        return value.getValue<T>();
    }

    template <class Locator>
    class ValueAccess : public PropertyAccess {
    public:
        constexpr ValueAccess() : PropertyAccess(PropertyFacts<S>(), Intake::OneValue) {}

        bool has([[maybe_unused]] Element const& owner) const override {
            if constexpr (Shape::isOptional) return current(owner).has_value();
            return true;
        }

        Value get(Element const& owner, AccessTag) const override { return toValue(current(owner)); }
        void set(Element& owner, Value const& value, AccessTag) const override {
            Locator::of(owner).set(owner, fromValue(value), *this);
        }

        Value normalize(Value const& value) const override { return toValue(fromValue(value)); }
        void initialize(Element& owner, Value const& value) const override {
            Locator::of(owner).store(owner, fromValue(value));
        }

    protected:
        static T const& current(Element const& owner) noexcept { return Locator::of(owner).get(owner); }
    };
};

/// A value that is a field of the element.
template <Slot S, class T>
class Attribute : public ValueProperty<S, T> {
public:
    T const& get(Element const&) const noexcept { return m_value; }

    /// `saver` is this property's access.
    void set(Element& owner, T const& value, kz::zero::PropertySaver const& saver) {
        changeValue(owner, saver, m_value, value, [this](T&& next) { m_value = std::move(next); });
    }

    /// Stores, and nothing more.
    void store(Element const&, T&& value) noexcept { m_value = std::move(value); }

    template <class Locator>
    struct Access final : ValueProperty<S, T>::template ValueAccess<Locator> {
        void save(Element const& owner, SavedProperty& saved) const override { saved.emplace<T>(this->current(owner)); }

        bool isUnchanged(Element const& owner, SavedProperty& saved) const noexcept override {
            return saved.as<T>() == this->current(owner);
        }

        void restore(Element& owner, SavedProperty& saved) const noexcept override {
            Locator::of(owner).store(owner, std::move(saved.as<T>()));
        }

        Value oldValue(SavedProperty& saved) const override { return Attribute::toValue(saved.as<T>()); }
    };

private:
    T m_value = defaultValueOf<T, S>();
};

template <Slot S, class T>
using OptionalAttribute = Attribute<S, boost::optional<T>>;

}  // namespace zorvgui::internal::form::model
