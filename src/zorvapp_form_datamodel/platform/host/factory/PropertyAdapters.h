/*
 * Turns pairs of plain accessor functions into scripting properties. The two `add` functions wrap
 * the accessors in a getter and a setter for the class being defined; on each use these fetch the
 * program object by that class's name, refuse an unbound one, and convert the value through its
 * slot.
 */
#pragma once

#include "zorvapp_form_datamodel/platform/host/factory/Converter.h"
#include "zorvapp_form_datamodel/platform/host/factory/PropertyImpl.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClassDefinition.h"

namespace tesk::factory {
namespace impl {

/// The program object that a member is used on. Raises InvalidHandle where the scripting object is bound to none.
template <class X>
X& validateSelfPointer(void* self) {
    if (!self) refuseHandle();
    // A cast from `void*` neither checks nor adjusts the address, so `X` has to be exactly the
    // type whose address was bound.
    return *static_cast<X*>(self);
}

/// `X` is the type by whose address the program objects of the class are bound; `T` is the property's value type.
template <class T, class X>
class AdaptedClassGetter final : public Getter {
public:
    using Accessor = T (*)(X&);

    AdaptedClassGetter(COSInterned className, Accessor accessor) : m_className(className), m_accessor(accessor) {}

    std::string_view getTypeName() const override { return Converter<T>::typeName(); }

    COSValue get(COSInterface const& self) const override {
        return toSlot<T>(m_accessor(validateSelfPointer<X>(self.getBoundObject(m_className))));
    }

    void releaseValue([[maybe_unused]] COSValue word) const noexcept override {
        // Must branch as `toSlot` does: a raw value lives in the slot word itself and has nothing
        // to free, whereas any other value was handed out as an owned array.
        if constexpr (!RawValue<T>) {
            ryDestroyArray(word);
        }
    }

private:
    COSInterned m_className;
    Accessor m_accessor;
};

template <class T, class X>
class AdaptedClassSetter final : public Setter {
public:
    using Accessor = void (*)(X&, T const&);

    AdaptedClassSetter(COSInterned className, Accessor accessor) : m_className(className), m_accessor(accessor) {}

    void set(COSInterface const& self, COSValue word) const override {
        // The object is tested before the value is converted, so an unbound object raises
        // InvalidHandle even if the value is of the wrong type too.
        X& object = validateSelfPointer<X>(self.getBoundObject(m_className));
        m_accessor(object, fromSlot<T>(word));
    }

private:
    COSInterned m_className;
    Accessor m_accessor;
};

}  // namespace impl

template <class T, class X>
void addReadOnlyProperty(COSClassDefinition& definition, std::string name, T (*get)(X&)) {
    // The null setter is what makes `isReadOnly` answer true.
    definition.addProperty(std::make_unique<impl::PropertyImpl>(
        std::move(name), 0, std::make_unique<impl::AdaptedClassGetter<T, X>>(definition.getInternedName(), get),
        nullptr));
}

template <class T, class X>
void addProperty(COSClassDefinition& definition, std::string name, T (*get)(X&), void (*set)(X&, T const&),
                 std::uint32_t flags = 0) {
    // The declared type comes from the getter alone; the shared `T` keeps the setter's conversion
    // in step with it.
    auto const className = definition.getInternedName();
    definition.addProperty(std::make_unique<impl::PropertyImpl>(
        std::move(name), flags, std::make_unique<impl::AdaptedClassGetter<T, X>>(className, get),
        std::make_unique<impl::AdaptedClassSetter<T, X>>(className, set)));
}

}  // namespace tesk::factory
