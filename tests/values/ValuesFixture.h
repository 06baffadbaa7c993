#pragma once

#include "support/ModelFixture.h"

namespace test {

using boost::optional;
using kz::zero::typeOf;
using kz::zero::Value;
using kz::zero::ValueFlags;
using kz::zero::ValueMeta;

class ValuesFixture : public ModelFixture {
protected:
    static meta::Property const& property(Slot slot) { return metaObject<meta::Property>(slot); }

    /// The error of a value whose type is one of the form model's own.
    static std::string cannotCast(std::string const& type) {
        return "CannotCastIncompatibleTypes(zorvgui.internal.form.model." + type + ')';
    }
};

}  // namespace test
