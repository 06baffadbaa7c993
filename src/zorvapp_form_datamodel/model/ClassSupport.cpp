#include "zorvapp_form_datamodel/collections/ElementSequence.h"
#include "zorvapp_form_datamodel/collections/UnorderedElementSet.h"
#include "zorvapp_form_datamodel/events/EventInvoker.h"
#include "zorvapp_form_datamodel/model/Classes.h"
#include "zorvapp_form_datamodel/package/TypeSupport.h"

namespace zorvgui::internal::form::model {
namespace {

template <class X>
std::unique_ptr<kz::zero::AbstractOwnedCollection> createCollection(ModelElement const& owner,
                                                                    meta::Property const& property) {
    auto const place = CollectionPlace::attachedTo(owner, property);
    if (property->isOrdered()) return std::make_unique<kz::zero::ElementSequence<X>>(place, property->isUnique());
    return std::make_unique<kz::zero::UnorderedElementSet<X>>(place);
}

template <class X>
std::unique_ptr<ModelElement::Builder> createBuilder(kz::zero::Model const& model) {
    return std::make_unique<typename X::Builder>(model);
}

template <class X>
constexpr TypeSupport supportOf() {
    if constexpr (X::isAbstract)
        return {X::slot, &createCollection<X>};
    else
        return {X::slot, &createCollection<X>, &createBuilder<X>};
}

template <class... X>
constexpr auto supportOf(ClassList<X...>) {
    return std::array{supportOf<X>()...};
}

template <class Owner, class... Args>
std::unique_ptr<meta::AbstractMethodInvoker> invokerOf(meta::Event<Owner, Args...> Owner::Impl::*member) {
    return std::make_unique<meta::EventInvoker<Owner, Args...>>(member);
}

template <class E>
std::unique_ptr<meta::AbstractMethodInvoker> createInvoker() {
    return invokerOf(E::member);
}

template <class... E>
constexpr auto supportOf(EventList<E...>) {
    return std::array{EventSupport{E::slot, &createInvoker<E>}...};
}

constexpr auto classes = supportOf(AllClasses());
constexpr auto events = supportOf(AllEvents());

constinit std::array<std::uint64_t, slotCount> identities{};

}  // namespace

void const* classIdentity(Slot slot) noexcept { return &identities[static_cast<std::size_t>(slot)]; }

std::span<TypeSupport const> classSupport() { return classes; }

std::span<EventSupport const> eventSupport() { return events; }

}  // namespace zorvgui::internal::form::model
