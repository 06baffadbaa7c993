// The typed half of the element classes. Properties come from each class's own list, so a new one reaches scripts
// without a change here. All accessors take the element by its root class: the adapters are compiled once per value
// type, and a property adds two small functions.

#include "zorvapp_form_datamodel/scripting/ElementWrappers.h"

#include "zorvapp_form_datamodel/model/Classes.h"
#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"
#include "zorvapp_form_datamodel/platform/host/factory/PropertyAdapters.h"
#include "zorvapp_form_datamodel/platform/host/lq/Converters.h"
#include "zorvapp_form_datamodel/scripting/ElementWrapper.h"

namespace zorvgui::internal::form::model::lq {
namespace {

using tesk::COSClassDefinition;
using tesk::factory::addProperty;
using tesk::factory::addReadOnlyProperty;

/// The adapter has made sure of the class: it finds the element only through a scripting object of it.
template <class X>
auto& as(Element& element) {
    return static_cast<typename X::Impl&>(element);
}

template <class P>
concept ManyValued = requires {
    typename P::Collection;
};

template <class P>
std::string nameOf() {
    return fl::i18n::ustring_to_utf8(P::row.name);
}

template <class X, class P>
void addIfSingleValued([[maybe_unused]] COSClassDefinition& definition) {
    if constexpr (!ManyValued<P>) {
        using T = typename P::Type;
        auto const get = [](Element& element) -> T { return as<X>(element).template read<P>(); };
        auto const set = [](Element& element, T const& value) {
            kz::zero::lq::requireValid(&element);
            as<X>(element).template assign<P>(value);
        };
        addProperty<T, Element>(definition, nameOf<P>(), get, set);
    }
}

template <class X, class P>
void addIfManyValued([[maybe_unused]] COSClassDefinition& definition) {
    if constexpr (ManyValued<P>) {
        using T =
            std::conditional_t<std::derived_from<typename P::Collection, kz::zero::ReferenceCollection>,
                               kz::zero::ReferenceCollection const*, kz::zero::AbstractPrimitiveCollection const*>;
        addReadOnlyProperty<T, Element>(definition, nameOf<P>(),
                                        [](Element& element) -> T { return as<X>(element).template read<P>(); });
    }
}

template <class X, class... P>
void addProperties([[maybe_unused]] COSClassDefinition& definition, PropertyList<P...> const*) {
    (addIfSingleValued<X, P>(definition), ...);
    (addIfManyValued<X, P>(definition), ...);
}

template <class X>
void defineProperties(COSClassDefinition& definition) {
    addProperties<X>(definition, static_cast<typename X::Impl::Own::All const*>(nullptr));
}

/// An element that is no longer valid has no events.
template <class E>
void addEvent(COSClassDefinition& definition) {
    using T = meta::AbstractEvent*;
    addReadOnlyProperty<T, Element>(
        definition, fl::i18n::ustring_to_utf8(metaObject<meta::Operation>(E::slot)->getName()),
        [](Element& element) -> T {
            return element.isValid() ? &(as<typename E::Class>(element).*E::member) : nullptr;
        });
}

template <class X, class... E>
void addEvents([[maybe_unused]] COSClassDefinition& definition, EventList<E...>) {
    ((std::is_same_v<typename E::Class, X> ? addEvent<E>(definition) : void()), ...);
}

template <class X>
void defineEvents(COSClassDefinition& definition) {
    addEvents<X>(definition, AllEvents());
}

void registerWrapper(tesk::COSPackage& package, meta::Class const& type, void (*properties)(COSClassDefinition&),
                     void (*events)(COSClassDefinition&)) {
    package.addClass(std::make_unique<ElementWrapper>(type, properties, events));
}

template <class... X>
void registerWrappers(tesk::COSPackage& package, ClassList<X...>) {
    (registerWrapper(package, X::metaClass(), defineProperties<X>, defineEvents<X>), ...);
}

}  // namespace

void registerElementWrappers(tesk::COSPackage& package) { registerWrappers(package, AllClasses()); }

}  // namespace zorvgui::internal::form::model::lq
