#include "zorvapp_form_datamodel/platform/utilities/MetaPackageZorvapp_utils_datamodel.h"

namespace meta = kz::zero::meta;

namespace {

constexpr std::string_view rootUuid = "f667f9cb-9e4d-4565-927e-dbc76fd75272";

constexpr std::pair<std::u16string_view, std::string_view> valueTypes[] = {
    {u"DocRef", "c88ddea9-3fe9-4a84-befa-20e5398ecd33"},
    {u"FileType", "59da809b-52ac-4dad-a5e9-c42eafd33401"},
    {u"Range", "1f8bb2ab-e1f1-4ee0-8b6e-1eaebbd76273"},
};

}  // namespace

MetaPackageZorvapp_utils_datamodel const& MetaPackageZorvapp_utils_datamodel::getInstance() {
    static MetaPackageZorvapp_utils_datamodel const package;
    return package;
}

MetaPackageZorvapp_utils_datamodel::MetaPackageZorvapp_utils_datamodel() {
    auto& registry = meta::MetaRegistry::getInstance();
    meta::MetaRegistry::Editor const editor(registry);
    removeRootPackage(rootUuid);

    auto transaction = registry.getModel()->beginTransaction();
    meta::Package const root = createRootPackage(uri, rootUuid);
    meta::Package innermost = root;
    for (auto const* const name : {u"zorvapp", u"internal", u"util"}) innermost = createPackage(name, innermost);
    for (auto const& [name, uuid] : valueTypes) {
        meta::DataType const type = createDataType(name, uuid);
        type->setOwningPackage(innermost);
        registry.registerType(type, nullptr, nullptr);
    }
    registerRootPackage(root);  // before the commit, as a failure leaves nothing then
    transaction.commit();
}
