#pragma once

#include "zorvapp_form_datamodel/platform/framework/meta/Handles.h"

// What a query engine would be written against. The platform has none: descriptors only name properties.

namespace kz::zero {
namespace query {

/// A query under construction.
class AbstractQuery {
public:
    virtual ~AbstractQuery() = default;
};

enum class SearchClassMatchMode { ExactClass, IncludeSubclasses };

}  // namespace query

/// The root of the query companions: one object per query, with one descriptor per queryable property.
class ModelElement::Constrainables {
public:
    Constrainables(query::AbstractQuery& query, meta::Class const& searched, query::SearchClassMatchMode mode) noexcept
        : m_query(query), m_searched(searched), m_mode(mode) {}
    Constrainables(Constrainables const&) = delete;  // the descriptors point at their companion

    query::AbstractQuery& getQuery() const noexcept { return m_query; }
    meta::Class const& getSearchClass() const noexcept { return m_searched; }
    query::SearchClassMatchMode getMatchMode() const noexcept { return m_mode; }

private:
    query::AbstractQuery& m_query;
    meta::Class m_searched;
    query::SearchClassMatchMode m_mode;
};

namespace query {

/// Binds a descriptor to class `X` as a whole.
template <class X>
struct MetaclassAttachment {
    static meta::Class const& metaClass() { return X::metaClass(); }
};

/// Binds a descriptor to the companion of which it is a field.
struct InstanceAttachment {
    ModelElement::Constrainables const* companion;
};

}  // namespace query
}  // namespace kz::zero
