#pragma once

#include <vector>

#include <boost/container/small_vector.hpp>

#include "zorvapp_form_datamodel/model/pattern/PropertyTable.h"
#include "zorvapp_form_datamodel/platform/framework/Builder.h"

namespace zorvgui::internal::form::model {

/// The body of every builder of the form model: a draft of each value and child that it was given, and the creation run
/// that turns the drafts into an element.
///
/// The typed members of the class levels reach the drafts by property index. Only a draft whose flag is set counts.
class BuilderImpl : public ModelElement::Builder {
public:
    using Builder = ModelElement::Builder;
    using Builder::markSet;

    BuilderImpl() = default;
    /// Copies the drafts, child builders included, however deep they nest.
    BuilderImpl(BuilderImpl const& other);
    BuilderImpl(BuilderImpl&&) noexcept = default;
    BuilderImpl& operator=(BuilderImpl const&) = delete;
    BuilderImpl& operator=(BuilderImpl&&) noexcept = default;
    ~BuilderImpl() override {
        if (!m_children.empty()) releaseChildren();
    }

    void setOrAdd(meta::Property const& property, Value const& value) final;
    void setOrAdd(meta::Property const& property, std::unique_ptr<Builder>& child) final;

    /// None of these touches the flag.
    void draftValue(std::size_t index, Value value);
    void appendValue(std::size_t index, Value value);
    void draftChild(std::size_t index, std::unique_ptr<Builder> child);
    void appendChild(std::size_t index, std::unique_ptr<Builder> child);
    void clearDraft(std::size_t index) noexcept;

    /// Null while the flag is clear.
    Value const* draftedValue(std::size_t index) const;
    /// Creates the element of a single child builder, if there is one. Outside a run that is "InvalidValue".
    ModelElement createDraftedChild(std::size_t index) const;

protected:
    virtual PropertyTable const& propertyTable() const noexcept = 0;
    virtual std::unique_ptr<Element> construct(boost::uuids::uuid const& uuid) const = 0;

private:
    template <class T>
    struct Draft {
        std::size_t index;
        T content;
    };

    /// These store without setting the flag, and give the property's index, or -1 for what the class does not take.
    std::ptrdiff_t doSetOrAdd(meta::Property const& property, Value const& value);
    std::ptrdiff_t doSetOrAdd(meta::Property const& property, std::unique_ptr<Builder>& child);

    struct PendingChild;

    /// Takes nested child builders apart without recursion, however deep they go.
    void releaseChildren() noexcept;

    ModelElement doCreate(kz::zero::WideBool deferred, boost::uuids::uuid const& uuid) final;
    /// Lets each property refuse the values and children drafted for it, in this builder and, unless the element is
    /// deferred, in every nested one, before the run makes anything.
    void checkDrafts(kz::zero::WideBool deferred) const;
    /// Lets each property refuse the values drafted for it, for an element of `model`.
    void checkValues(kz::zero::Model const& model) const;
    /// The element with its values, reported unless it is deferred; its children are left to `cascadeCreation`.
    ModelElement build(kz::zero::WideBool deferred, boost::uuids::uuid const& uuid);
    void cascadeCreation(Element& element) const;
    std::vector<PendingChild> pendingChildren() const;
    ModelElement createChild(Builder& child) const;

    // Each in the order given. Most builders are given a value or two, which then take no allocation of their own.
    boost::container::small_vector<Draft<Value>, 2> m_values;
    std::vector<Draft<std::unique_ptr<Builder>>> m_children;
};

/// The root of the chain of levels `X::Impl::BuilderBase<B>` that make up the concrete builder `B`.
template <class B>
class BuilderRoot : public BuilderImpl {};

/// The body of a public builder setter: drafts property `P`, sets its flag, and hands the builder on.
///
/// Each setter comes as a pair, for a named builder (`&`) and for a temporary (`&&`). A named builder is handed on as
/// itself, so that a chain on it may end as the argument of another builder's setter, which then takes a copy. A
/// temporary is handed on as a new value moved from it: another builder's setter moves that in, and a reference bound
/// to the end of the chain keeps it alive.
template <class P, class B, class T>
B& chain(BuilderRoot<B>& builder, T&& value) {
    P::draft(builder, std::forward<T>(value));
    builder.markSet(P::index);
    return static_cast<B&>(builder);
}

template <class P, class B, class T>
B chain(BuilderRoot<B>&& builder, T&& value) {
    return std::move(chain<P>(builder, std::forward<T>(value)));
}

/// The base of `X::Builder`, for a concrete class `X`.
template <class X>
class ConcreteBuilder : public X::Impl::template BuilderBase<typename X::Builder> {
public:
    using Built = X;

    /// A builder without a model gets one from `setModel`, from its parent builder or from a `createInto` operation.
    ConcreteBuilder() = default;
    explicit ConcreteBuilder(kz::zero::Model const& model) { this->setModel(model); }

    meta::Class const& getMetaClass() const final { return X::metaClass(); }
    std::unique_ptr<ModelElement::Builder> clone() const final {
        return std::make_unique<typename X::Builder>(static_cast<typename X::Builder const&>(*this));
    }

    X create(boost::uuids::uuid const& uuid = {}) { return X::uncheckedCast(ModelElement::Builder::create(uuid)); }

private:
    PropertyTable const& propertyTable() const noexcept final { return X::Impl::table; }

    std::unique_ptr<Element> construct(boost::uuids::uuid const& uuid) const final {
        return std::make_unique<typename X::Impl>(*this, uuid);
    }
};

}  // namespace zorvgui::internal::form::model
