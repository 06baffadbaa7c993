/*
 * Makes an ordered list of primitive values out of the general collection property, and hands
 * drafted values to a builder one by one, so a braced list goes the same way as repeated single
 * drafts.
 */
#pragma once

#include <initializer_list>

#include "zorvapp_form_datamodel/model/pattern/BuilderImpl.h"
#include "zorvapp_form_datamodel/model/pattern/CollectionProperty.h"
#include "zorvapp_form_datamodel/values/PrimitiveSequence.h"

namespace zorvgui::internal::form::model {

/// Values of type `T`, in order.
template <Slot S, class T>
struct ValueList
    : CollectionProperty<ValueList<S, T>, S, kz::zero::PrimitiveSequence<T>, PropertyAccess::Intake::Values> {
    static auto create(kz::zero::AbstractOwnedCollection::Place const& place) {
        return std::make_unique<kz::zero::PrimitiveSequence<T>>(place);
    }

    static void draft(BuilderImpl& builder, T const& value) {
        builder.appendValue(ValueList::index, Value::createPrimitiveValue(ValueList::property(), value));
    }

    static void draft(BuilderImpl& builder, std::initializer_list<T> values) {
        // Values go in list order; an empty list leaves the builder untouched.
        for (T const& value : values) draft(builder, value);
    }
};

}  // namespace zorvgui::internal::form::model
