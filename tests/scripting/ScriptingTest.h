/*
 * Gives the scripting tests their fixture and small helpers that build, read and compare script
 * values. The suite loads the library first, then each test constructs its own model, and elements
 * made through the fixture receive that model as their first constructor argument. Class names
 * pass through dotted() before they reach the host.
 */
#pragma once

#include <gtest/gtest.h>

#include "support/FormPackage.h"
#include "support/Raised.h"
#include "zorvapp_form_datamodel/platform/framework/Model.h"
#include "zorvapp_form_datamodel/platform/host/Script.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"
#include "zorvapp_form_datamodel/platform/host/tesk/ObjectArrays.h"

namespace test {

using kz::zero::ModelElement;
using script::cell;
using script::record;
using script::Value;

// The pointers hold for the current registration only: another script::load replaces the classes,
// so fetch the list again afterwards. The package must be registered before the call.
inline std::vector<tesk::COSClass const*> formClasses() {
    return tesk::COSPackage::getPackage(tesk::makeInternedName(formPackage))->classes();
}

inline std::string text(Value const& value) { return fl::i18n::ustring_to_utf8(value.as<std::u16string>()); }

inline std::string literal(Value const& enumerator) { return text(enumerator.call("getLiteral")); }

// Compares the object behind element 0, so two separate arrays that refer to one element count as
// the same.
inline bool sameObject(Value const& a, Value const& b) {
    return !a.empty() && omGetArrayElement(a.array(), 0) == omGetArrayElement(b.array(), 0);
}

/// A value of a datatype, by its dotted name, with one field set.
inline Value datatype(std::string_view className, std::string_view field, Value const& content) {
    Value value = script::construct(className);
    value.set(field, content);
    return value;
}

/// The library loaded, and a model to work in.
class Scripting : public testing::Test {
protected:
    static void SetUpTestSuite() { script::load(FORM_LIBRARY); }

    Value make(std::string_view className, auto const&... arguments) const {
        return script::construct(dotted(className), model, arguments...);
    }

    /// An element of the class, or of a concrete subclass.
    Value makeSome(std::string_view className) const {
        // Takes the first concrete match in registration order, the named class itself included;
        // if there is none, the result is an empty value.
        for (auto const* type : formClasses()) {
            if (type->isA(tesk::makeInternedName(dotted(className))) && !type->info().isAbstract()) {
                return make(type->info().getName());
            }
        }
        return {};
    }

    Value destroyed(std::string_view className) const {
        Value element = make(className);
        // Only the element goes; the returned value still refers to it, which lets a test use a
        // stale reference.
        element.as<ModelElement>()->destroy();
        return element;
    }

    std::size_t elementCount() const { return model.as<kz::zero::Model>()->size(); }

    Value model = script::construct("kz.zero.Model");
};

}  // namespace test
