#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <type_traits>

#include "zorvapp_form_datamodel/platform/framework/IndexIterator.h"
#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Property.h"
#include "zorvapp_form_datamodel/platform/utilities/FileType.h"
#include "zorvapp_form_datamodel/platform/utilities/Range.h"
#include "zorvapp_form_datamodel/values/PrimitiveCollection.h"
#include "zorvapp_form_datamodel/values/ValueTypes.h"

namespace kz::zero {

namespace internal {

/// The types of value whose lists the library makes: its own types of value, and those of the values of its classes'
/// lists.
using LibraryValueTypes =
    decltype(zorvgui::internal::form::model::prepend<std::u16string, zorvapp::internal::util::FileType,
                                                     zorvapp::internal::util::Range>(
        zorvgui::internal::form::model::ValueTypes()));

/// The empty sequences of some types of value.
template <class Types>
struct UnownedSequences;

}  // namespace internal

/// Values in the order given. When its property is unique, a value that it holds already is silently left out.
/// A position out of range is "InvalidValue".
template <class T>
class PrimitiveSequence final : public PrimitiveCollection<T, std::vector<T>> {
    using Base = PrimitiveCollection<T, std::vector<T>>;
    using Base::change;
    using Base::m_values;
    using Base::require;

public:
    using iterator = IndexIterator<PrimitiveSequence, T>;
    using const_iterator = iterator;
    using value_type = T;
    using Base::size;
    using Base::values;

    explicit PrimitiveSequence(AbstractOwnedCollection::Place const& place = {})
        : Base(place), m_unique(place.property && place.property->isUnique()) {}

    iterator begin() const noexcept { return {*this, 0}; }
    iterator end() const noexcept { return {*this, size()}; }

    T const& operator[](std::size_t index) const {
        require(index < size());
        return values()[index];
    }

    void reserve(std::size_t capacity) { m_values.reserve(capacity); }

    void push_back(T const& value) { insertAt(size(), value); }
    /// The position of the new value, or of the equal one that kept it out.
    iterator insert(iterator position, T const& value) { return {*this, insertAt(position.indexIn(*this), value)}; }

    iterator erase(iterator position) {
        eraseAt(position.indexIn(*this));
        return position;
    }

    void genericAdd(Value const& value) override { push_back(value.getValue<T>()); }

    void genericRemove(Value const& value) override {
        if (std::size_t const index = indexOf(value.getValue<T>()); index < size()) eraseAt(index);
    }

    GenericPrimitiveSequenceInterface* getGenericInterface() const override { return &m_interface; }
    AbstractPrimitiveCollection::Kind getKind() const override { return AbstractPrimitiveCollection::Kind::Sequence; }

private:
    friend iterator;

    /// An empty sequence that no collection has and nothing edits, where a position stands that was never taken.
    static PrimitiveSequence const& none() noexcept;

    class SequenceInterface final : public GenericPrimitiveSequenceInterface {
    public:
        explicit SequenceInterface(PrimitiveSequence& sequence) noexcept : m_sequence(sequence) {}

        Value genericAt(std::size_t index) const override {
            meta::Property const& property = m_sequence.getCollectionProperty();
            return Value::createValue(property ? property->getType() : m_sequence.getCollectionType(),
                                      m_sequence[index]);
        }

        void genericInsert(Value const& value, std::size_t index) override {
            m_sequence.insertAt(index, value.getValue<T>());
        }
        void genericReplace(Value const& value, std::size_t index) override {
            m_sequence.replaceAt(index, value.getValue<T>());
        }
        void genericRemoveAt(std::size_t index) override { m_sequence.eraseAt(index); }

        int genericIndexOf(Value const& value) const override {
            std::size_t const index = m_sequence.indexOf(value.getValue<T>());
            return index < m_sequence.size() ? static_cast<int>(index) : -1;
        }

    private:
        PrimitiveSequence& m_sequence;
    };

    std::unique_ptr<Base> createEmptyCopy() const override {
        return std::make_unique<PrimitiveSequence>(this->ownerlessPlace());
    }

    /// `size()` when no value is equal.
    std::size_t indexOf(T const& value) const {
        return static_cast<std::size_t>(std::ranges::find(values(), value) - values().begin());
    }
    std::size_t indexOfDuplicate(T const& value) const { return m_unique ? indexOf(value) : size(); }

    std::size_t insertAt(std::size_t index, T value) {
        require(index <= size());
        if (std::size_t const duplicate = indexOfDuplicate(value); duplicate < size()) return duplicate;
        change([&] { m_values.insert(index, std::move(value)); });
        return index;
    }

    void replaceAt(std::size_t index, T value) {
        require(index < size());
        if (indexOfDuplicate(value) < size()) return;
        change([&] { m_values.replace(index, std::move(value)); });
    }

    void eraseAt(std::size_t index) {
        require(index < size());
        change([&] { m_values.erase(index, index + 1); });
    }

    mutable SequenceInterface m_interface{*this};
    bool const m_unique;
};

template <class... T>
struct internal::UnownedSequences<zorvgui::internal::form::model::TypeList<T...>> {
    static constexpr std::size_t count = sizeof...(T);

    /// Where `U` stands among the types; `count` when it is none of them.
    template <class U>
    static constexpr std::size_t indexOf = [] {
        constexpr bool same[] = {std::is_same_v<U, T>...};
        return static_cast<std::size_t>(std::ranges::find(same, true) - std::begin(same));
    }();

    /// One sequence of each type, in their order, made at the first call and never destroyed. Not inline, so that the
    /// library's instance makes the only ones.
    static std::array<AbstractPrimitiveCollection const*, count> const& all() noexcept;

private:
    template <class U>
    static AbstractPrimitiveCollection const* make() noexcept;
};

template <class... T>
auto internal::UnownedSequences<zorvgui::internal::form::model::TypeList<T...>>::all() noexcept
    -> std::array<AbstractPrimitiveCollection const*, count> const& {
    static std::array<AbstractPrimitiveCollection const*, count> const all{make<T>()...};
    return all;
}

template <class... T>
template <class U>
AbstractPrimitiveCollection const*
internal::UnownedSequences<zorvgui::internal::form::model::TypeList<T...>>::make() noexcept {
    static NeverDestroyed<PrimitiveSequence<U> const> const made;
    return &*made;
}

/// The library makes and keeps one for each type of value whose lists it makes, so that a plugin that takes a position
/// never taken leaves nothing of its own in the library. Any other type, such as one that a program defines, has one of
/// the program's own.
extern template struct internal::UnownedSequences<internal::LibraryValueTypes>;

template <class T>
PrimitiveSequence<T> const& PrimitiveSequence<T>::none() noexcept {
    using Kept = internal::UnownedSequences<internal::LibraryValueTypes>;
    if constexpr (constexpr std::size_t index = Kept::indexOf<T>; index < Kept::count) {
        return static_cast<PrimitiveSequence const&>(*Kept::all()[index]);
    } else {
        static NeverDestroyed<PrimitiveSequence const> const none;
        return *none;
    }
}

}  // namespace kz::zero
