#pragma once

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include "zorvapp_form_datamodel/platform/framework/Counted.h"

namespace kz::zero {

namespace meta {
class Class;
}

/// The counted handle of a model. When the last one goes, so does the model, and its elements become invalid.
class Model {
public:
    class Impl;
    class Freezer;
    class ResolutionHold;

    static Model create();
    static meta::Class const& metaClass();

    Model() = default;
    template <class I = Impl>
    explicit Model(std::type_identity_t<I>* model) noexcept : m_model(model) {}

    explicit operator bool() const noexcept { return m_model != nullptr; }
    bool operator==(Model const&) const = default;

    template <class I = Impl>
    I* get() const noexcept {
        return static_cast<I*>(m_model.get());
    }
    template <class I = Impl>
    I* operator->() const noexcept {
        return get<I>();
    }
    template <class I = Impl>
    I& operator*() const noexcept {
        return *get<I>();
    }

private:
    boost::intrusive_ptr<Counted> m_model;
};

}  // namespace kz::zero
