/*
 * Adds a key to a transportable value. The key is more than an attribute when the pair sits in a
 * widget's map, because that map finds the pair by it; so Key brings its own set, while the query,
 * the accessors and the builder are built as for a plain property.
 */
#pragma once

#include "zorvapp_form_datamodel/model/TransportableValue.h"

namespace zorvgui::internal::form::model {

struct KeyValuePairProperties {
    /// A map files a pair under its key, so this setter re-files the pair. A key that another entry of that map holds
    /// is "UniquenessConstraint".
    struct Key : Attribute<Slot::KeyValuePair_Key, std::u16string> {
        // Take a map with pairs "a" and "b". Setting "a" to "a" returns at once, "b" is reported
        // as taken, and "c" removes the pair, changes it and adds it again in one transaction. A
        // pair that no map files takes the plain Attribute::set.
        void set(Element& pair, std::u16string const& key, kz::zero::PropertySaver const& saver);
    };

    using All = PropertyList<Key>;
};

template <class X>
struct KeyValuePairQueries : TransportableValueQueries<X> {
    static auto const& key() { return queryOf<X, KeyValuePairProperties::Key>(); }
};

/// One entry of a widget's styles or metadata.
class KeyValuePair : public ModelClass<KeyValuePair, TransportableValue, Slot::KeyValuePair>,
                     public KeyValuePairQueries<KeyValuePair> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using ModelClass::ModelClass;
};

class KeyValuePair::Impl : public ElementLevel<KeyValuePair, TransportableValue::Impl, KeyValuePairProperties> {
public:
    template <class B>
    class BuilderBase;

    static PropertyTable const table;

    using ElementLevel::ElementLevel;

    std::u16string const& getKey() const { return read<Own::Key>(); }
    void setKey(std::u16string const& value) { assign<Own::Key>(value); }
};

template <class B>
class KeyValuePair::Impl::BuilderBase : public TransportableValue::Impl::BuilderBase<B> {
public:
    B& setKey(std::u16string const& value) & { return chain<Own::Key>(*this, value); }
    B setKey(std::u16string const& value) && { return chain<Own::Key>(std::move(*this), value); }
    // Writes to the builder's draft and doesn't call Key::set itself.
    void doSetKey(std::u16string const& value) { Own::Key::draft(*this, value); }
    std::u16string getKey() const { return Own::Key::drafted(*this); }
};

class KeyValuePair::Builder final : public ConcreteBuilder<KeyValuePair> {
public:
    using ConcreteBuilder::ConcreteBuilder;
};

class KeyValuePair::Constrainables : public Companion<KeyValuePair> {
public:
    using Companion::Companion;

    Constrainable<KeyValuePairProperties::Key> const key{this};
};

}  // namespace zorvgui::internal::form::model
