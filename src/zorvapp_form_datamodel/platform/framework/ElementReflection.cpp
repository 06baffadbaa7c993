// Reflection on an element, as far as it needs no knowledge of the element's class.

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/framework/Invocation.h"
#include "zorvapp_form_datamodel/platform/framework/ReferenceCollection.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Class.h"

namespace kz::zero {

using Impl = ModelElement::Impl;

bool ElementPointer::isInstanceOf(meta::Class const& metaClass) const {
    // The null test comes first because the class is read through the element. Validity is not
    // tested, so an expired element still answers.
    return m_element && static_cast<Impl const&>(*m_element).getMetaClass()->conformsTo(metaClass);
}

// Must not return: callers below that owe a value end with this call.
void Impl::reportNoSuchProperty(meta::Property const& property) const {
    getMetaClass()->reportNoSuchProperty(property);
}

bool Impl::hasPropertyValue(meta::Property const& property, ReflectionPrivateTag) const {
    reportNoSuchProperty(property);
}

Value Impl::getPropertyValue(meta::Property const& property, ReflectionPrivateTag) const {
    reportNoSuchProperty(property);
}

// Handles collection properties only; a single value is refused with `InvalidValue`. Reading the
// property first means that an unknown one is reported before writability is checked, and all
// checks precede `assign`, so a refused call changes nothing.
void Impl::setPropertyValue(meta::Property const& property, Value const& value, ReflectionPrivateTag) {
    auto* const collection = getPropertyValue(property, ReflectionPrivateTag::NO_PROXY_RESOLVE).viewedCollection();
    property->checkWritable();
    if (!collection) reportException<kz0::messages::InvalidValue>();
    refuseProxy();
    collection->assign(value);
}

meta::Property Impl::getPropertyByIndex(std::size_t) const { reportException<kz0::messages::InvalidValue>(); }

// An empty operation and one without an invoker are refused alike. The handle made from `this`
// holds a reference for the length of the call.
boost::optional<Value> Impl::invoke(meta::Operation const& operation, std::vector<Value> const& arguments) {
    meta::AbstractMethodInvoker const* const invoker = operation ? operation->getInvoker() : nullptr;
    if (!invoker) reportException<kz0::messages::InvalidValue>();
    return invoker->invoke(ModelElement(this), arguments);
}

// Gathers direct children only, in the order of the class's properties; deeper levels need a call
// on each child.
std::vector<ModelElement> Impl::getContents() const {
    std::vector<ModelElement> contents;
    for (meta::Property const& property : getMetaClass()->getAllProperties()) {
        if (!property->isComposite() || property->isDerived() || !hasPropertyValue(property)) continue;
        Value const value = getPropertyValue(property);
        auto const* const references = dynamic_cast<ReferenceCollection*>(value.viewedCollection());
        // The loop runs over a temporary vector, so moving a child out leaves the collection
        // untouched. Proxies are passed over, as are elements whose container record names another
        // owner or property, so a child is listed only under the property that really contains it.
        for (ModelElement& child :
             references ? references->getAllValues() : std::vector{value.getValue<ModelElement>()})
            if (child && !child->isProxy() && child->isContainedBy(this, property))
                contents.push_back(std::move(child));
    }
    return contents;
}

}  // namespace kz::zero
