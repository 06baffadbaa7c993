/*
 * Turns elements and values into text through metadata alone. printTree writes one line for an
 * element, then calls itself for its contents, one level deeper. Each property value passes
 * through describe, which picks the format from the value's runtime type and uses nameOf for type
 * names.
 */
#include "Describe.h"

#include <sstream>

#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"

using namespace kz::zero;
using fl::i18n::ustring_to_utf8;

std::string nameOf(meta::NamedElement const& object) { return ustring_to_utf8(object->getName()); }

std::string describe(Value const& value) {
    using Standard = meta::StandardTypes;
    std::ostringstream text;
    if (!value.data()) {
        text << "none";
    } else if (auto const* const list = dynamic_cast<AbstractPrimitiveCollection*>(value.viewedCollection())) {
        // Gives size and type instead of contents, so three strings print like [3 String]. A null
        // collection fails both casts and falls through to the scalar cases.
        text << '[' << list->size() << ' ' << nameOf(value.type) << ']';
    } else if (auto const* const members = dynamic_cast<ReferenceCollection*>(value.viewedCollection())) {
        text << '[' << members->getAllValues().size() << ' ' << nameOf(value.type) << ']';
    } else if (value.type == Standard::stringMeta) {
        text << '"' << ustring_to_utf8(value.getValue<std::u16string>()) << '"';
    } else if (value.type == Standard::booleanMeta) {
        text << std::boolalpha << value.getValue<bool>();
    } else if (value.type == Standard::realMeta) {
        text << value.getValue<double>();
    } else if (value.type == Standard::integerMeta) {
        text << value.getValue<int>();
    } else if (auto const serializer =
                   meta::PropertySerializerRegistry::getInstance().getPropertySerializer(value.type)) {
        text << ustring_to_utf8(serializer->serializeValue(value));
    } else {
        // A reference shows just its type in angle brackets and is not followed, so cyclic
        // references cannot cause recursion here.
        bool const isUnset = meta::Class::cast(value.type) && !value.getValue<ModelElement>();
        text << (isUnset ? "none" : '<' + nameOf(value.type) + '>');
    }
    return text.str();
}

void printTree(std::ostream& out, ModelElement const& element, int depth) {
    meta::Class const& metaClass = element->getMetaClass();
    Model const scratch = Model::create();
    // Supplies the default values to compare with; its separate model keeps this extra element out
    // of the printed one.
    ModelElement const fresh = metaClass->instantiateBuilder(scratch)->create();

    out << std::string(2 * depth, ' ') << nameOf(metaClass);
    for (meta::Property const& property : metaClass->getAllProperties()) {
        // Contained elements are left out here because the loop over contents gives them their own
        // lines.
        if (property->isComposite() || property->isTransient() || !element->hasPropertyValue(property)) continue;
        Value const value = element->getPropertyValue(property);
        if (value != fresh->getPropertyValue(property)) out << ' ' << nameOf(property) << '=' << describe(value);
    }
    out << '\n';
    for (ModelElement const& child : element->getContents()) printTree(out, child, depth + 1);
}
