/*
 * Gives reflection access to the fields of structured values through one template, set up for each
 * datatype by a list of field descriptions. A get or set unpacks the C++ value, finds the
 * description whose meta property matches, and lets it call the accessor. Generic values are
 * immutable here: setting a field yields a new value. The same template also makes absent and
 * default values and joins scalars into a collection.
 */
#pragma once

#include "zorvapp_form_datamodel/package/MetaPackageZorvapp_form_datamodel.h"
#include "zorvapp_form_datamodel/platform/framework/meta/DatatypeSerializer.h"
#include "zorvapp_form_datamodel/values/CombineValues.h"
#include "zorvapp_form_datamodel/values/Icon.h"
#include "zorvapp_form_datamodel/values/LinkParam.h"
#include "zorvapp_form_datamodel/values/UiMessage.h"

namespace zorvgui::internal::form::model {

/// One field of a datatype: its meta property and its accessors.
template <Slot S, auto Getter, auto Setter>
struct DatatypeField {
    static bool is(meta::Property const& property) { return property == metaObject<meta::Property>(S); }

    static kz::zero::Value read(auto const& value) {
        return kz::zero::Value::createPrimitiveValue(metaObject<meta::Property>(S), (value.*Getter)());
    }

    // The content is asked for by the getter's type without reference and const: a getter that
    // returns T const& makes this getValue<T>().
    static void write(auto& value, kz::zero::Value const& content) {
        (value.*Setter)(content.getValue<std::decay_t<decltype((value.*Getter)())>>());
    }
};

/// The serializer of datatype `X`, which has the given `DatatypeField`s.
template <class X, Slot S, class... Field>
class FieldwiseSerializer : public meta::DatatypeSerializer {
    using Value = kz::zero::Value;

public:
    Value getPropertyValue(Value const& value, meta::Property const& field) const override {
        return doGetPropertyValue(value.getValue<X>(), field);
    }

    Value setPropertyValue(Value const& value, meta::Property const& field, Value const& content) const override {
        // Works on a copy, so the value passed in keeps its old field, also when the write throws.
        X changed = value.getValue<X>();
        doSetPropertyValue(changed, field, content);
        return Value::createValue(datatype(), changed);
    }

    // Absent differs from the default below, which holds a default-constructed X.
    Value createEmptyOptionalValue() const override { return Value::absent(datatype()); }
    Value createDefaultValue() const override { return Value::createValue(datatype(), X()); }

    Value combineAsUnmanagedSequenceValue(meta::Type const& type, std::vector<Value> const& values) const override {
        return kz::zero::combineValues<std::vector<X>>(type, values);
    }

    // Values that compare equal merge: three values of which two are equal give a set of two,
    // while the sequence above keeps all three in order. An empty list gives an empty container in
    // both.
    Value combineAsUnmanagedSetValue(meta::Type const& type, std::vector<Value> const& values) const override {
        return kz::zero::combineValues<std::set<X>>(type, values);
    }

    // Static and typed, so a caller that has an X can read a field without wrapping it first. The
    // content stays a default Value until a field matches.
    static Value doGetPropertyValue(X const& value, meta::Property const& field) {
        Value content;
        withField(field, [&](auto match) { content = match.read(value); });
        return content;
    }

    // Changes the caller's object in place, unlike setPropertyValue.
    static void doSetPropertyValue(X& value, meta::Property const& field, Value const& content) {
        withField(field, [&](auto match) { match.write(value, content); });
    }

private:
    static meta::DataType const& datatype() { return metaObject<meta::DataType>(S); }

    // Tries the fields in the order of the template list and stops at the first match. With the
    // second of three fields, the first test is false, the second runs use and the comma makes its
    // result true, and the third isn't tested. The property is reported only when no field
    // matches.
    static void withField(meta::Property const& field, auto use) {
        if (!((Field::is(field) && (use(Field()), true)) || ...)) datatype()->reportNoSuchProperty(field);
    }
};

using IconDatatypeSerializer =
    FieldwiseSerializer<Icon, Slot::Icon,
                        DatatypeField<Slot::Icon_SmallIconClass, &Icon::getSmallIconClass, &Icon::setSmallIconClass>,
                        DatatypeField<Slot::Icon_IconClass, &Icon::getIconClass, &Icon::setIconClass>,
                        DatatypeField<Slot::Icon_SmallIconBytes, &Icon::getSmallIconBytes, &Icon::setSmallIconBytes>,
                        DatatypeField<Slot::Icon_IconBytes, &Icon::getIconBytes, &Icon::setIconBytes>>;

using LinkParamDatatypeSerializer =
    FieldwiseSerializer<LinkParam, Slot::LinkParam,
                        DatatypeField<Slot::LinkParam_Param, &LinkParam::getParam, &LinkParam::setParam>,
                        DatatypeField<Slot::LinkParam_Value, &LinkParam::getValue, &LinkParam::setValue>>;

using UiMessageDatatypeSerializer =
    FieldwiseSerializer<UiMessage, Slot::UiMessage,
                        DatatypeField<Slot::UiMessage_Message, &UiMessage::getMessage, &UiMessage::setMessage>,
                        DatatypeField<Slot::UiMessage_Html, &UiMessage::getHtml, &UiMessage::setHtml>,
                        DatatypeField<Slot::UiMessage_Type, &UiMessage::getType, &UiMessage::setType>>;

}  // namespace zorvgui::internal::form::model
