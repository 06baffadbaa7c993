#pragma once

#include "zorvapp_form_datamodel/platform/framework/meta/AbstractMetaPackage.h"

/// The package object of the utilities data model. Its value types are opaque to reflection: they have no fields there.
class MetaPackageZorvapp_utils_datamodel : kz::zero::meta::AbstractMetaPackage {
public:
    static constexpr std::u16string_view uri = u"http://schemas.example.org/kz0/zorvapp_utils_datamodel/K41x";

    /// The first call registers the package and its types.
    static MetaPackageZorvapp_utils_datamodel const& getInstance();

private:
    MetaPackageZorvapp_utils_datamodel();
};
