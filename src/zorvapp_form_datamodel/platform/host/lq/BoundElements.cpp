/*
 * Carries elements to scripts and back by binding their implementation objects under the dotted
 * name of a meta class.
 */
#include "zorvapp_form_datamodel/platform/host/lq/BoundElements.h"

#include "zorvapp_form_datamodel/platform/framework/meta/Class.h"
#include "zorvapp_form_datamodel/platform/host/lq/KZ0WrapperInfo.h"
#include "zorvapp_form_datamodel/platform/host/tesk/ObjectArrays.h"

namespace kz::zero::lq {
namespace {

tesk::COSInterned nameOf(meta::Class const& type) { return tesk::makeInternedName(type->getDottedName()); }

}  // namespace

ryArray toScriptingArray(ModelElement const& element, meta::Class const& declared) {
    // An empty element has no meta class to ask, hence `declared`.
    return bind<ModelElement::Impl>(element.get(), nameOf(element.isEmpty() ? declared : element->getMetaClass()));
}

ModelElement lookupBoundElement(ryArray const& array, meta::Class const& type) {
    return ModelElement(static_cast<ModelElement::Impl*>(omGetBoundObject(array, nameOf(type))));
}

ModelElement fromScriptingArray(ryArray const& array, meta::Class const& type) {
    // This test must come first: the look-up gives an empty element for a wrong class too, and
    // only afterwards can that be refused. Validity comes last, as it needs an element.
    if (ryIsEmpty(array)) return {};

    ModelElement element = lookupBoundElement(array, type);
    if (element.isEmpty()) tesk::refuseCast(type->getDottedName());
    requireValid(element.get());
    return element;
}

}  // namespace kz::zero::lq
