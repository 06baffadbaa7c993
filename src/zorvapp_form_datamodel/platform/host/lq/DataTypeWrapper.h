#pragma once

#include <functional>

#include "zorvapp_form_datamodel/platform/host/factory/ClassOf.h"
#include "zorvapp_form_datamodel/platform/host/factory/MethodImpl.h"
#include "zorvapp_form_datamodel/platform/host/factory/NonHandleClassInfo.h"
#include "zorvapp_form_datamodel/platform/host/factory/PropertyAdapters.h"
#include "zorvapp_form_datamodel/platform/host/lq/Converters.h"

namespace kz::zero::lq {

/// The scripting class of a datatype: a constructor of the default value, the fields, and the comparisons "eq", "ne"
/// and, where the datatype has an order, "lt".
template <class D>
class DataTypeWrapper final : public tesk::factory::NonHandleClassInfo<D> {
public:
    /// `fields` declares a property per field, with `addField`.
    explicit DataTypeWrapper(tesk::factory::Members fields)
        : tesk::factory::NonHandleClassInfo<D>(name), m_fields(std::move(fields)) {}

    void defineClass(tesk::COSClassDefinition& definition, tesk::COSClient const&) const override {
        tesk::factory::addMethod(definition, definition.getName(), tesk::factory::createSignature("", name),
                                 constructDatatypeValue);
        m_fields(definition);
        addComparison<std::equal_to<>>(definition, "eq");
        addComparison<std::not_equal_to<>>(definition, "ne");
        if constexpr (std::invocable<std::less<>, D, D>) addComparison<std::less<>>(definition, "lt");
    }

private:
    static constexpr std::string_view name = ValueTraits<D>::name;

    /// The object under construction holds the default value already.
    static void constructDatatypeValue(tesk::COSCall& call) { call.deliver(call.result); }

    template <class Comparison>
    static void compareDatatypes(tesk::COSCall& call) {
        using namespace tesk::factory;
        D const& self = impl::validateSelfPointer<D>(omGetBoundObject(call.argument(0), internedTypeName<D>()));
        call.deliver(toSlot(Comparison()(self, Converter<D>::fromArray(call.argument(1)))));
    }

    template <class Comparison>
    static void addComparison(tesk::COSClassDefinition& definition, std::string method) {
        tesk::factory::addMethod(definition, std::move(method),
                                 tesk::factory::createSignature("", tesk::types::logicalScalar, {name, name}),
                                 compareDatatypes<Comparison>);
    }

    tesk::factory::Members m_fields;
};

/// Declares a field of `D` by its getter and its setter, or by a public data member.
template <class D, auto Get, auto Set = Get>
void addField(tesk::COSClassDefinition& definition, std::string name) {
    using T = std::remove_cvref_t<std::invoke_result_t<decltype(Get), D&>>;
    auto const get = [](D& value) -> T { return std::invoke(Get, value); };
    auto const set = [](D& value, T const& field) {
        if constexpr (std::is_member_object_pointer_v<decltype(Set)>) {
            value.*Set = field;
        } else {
            (value.*Set)(field);
        }
    };
    tesk::factory::addProperty<T, D>(definition, std::move(name), get, set,
                                     tesk::factory::impl::PropertyImpl::valueField);
}

}  // namespace kz::zero::lq
