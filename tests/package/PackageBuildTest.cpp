#include <stdexcept>

#include "support/Raised.h"
#include "zorvapp_form_datamodel/package/MetaPackageZorvapp_form_datamodel.h"
#include "zorvapp_form_datamodel/package/Tables.h"
#include "zorvapp_form_datamodel/package/TypeSupport.h"
#include "zorvapp_form_datamodel/platform/utilities/MetaPackageZorvapp_utils_datamodel.h"
#include "zorvapp_form_datamodel/values/DatatypeSerializers.h"

namespace zorvgui::internal::form::model {
namespace {

using Builder = meta::AbstractMetaPackage;

constexpr char16_t const* iconName = u"zorvgui.internal.form.model.Icon";
constexpr char16_t const* rangeName = u"zorvapp.internal.util.Range";

bool registrationFails = false;
meta::Type lastIcon;

/// The one type that this program registers; the failure comes when all else of it is in place.
constexpr TypeSupport icon{Slot::Icon, nullptr, nullptr,
                           [](meta::Type const& type, meta::PropertySerializerRegistry& serializers) {
                               lastIcon = type;
                               serializers.registerDatatypeSerializer(type, std::make_unique<IconDatatypeSerializer>());
                               if (registrationFails) throw std::runtime_error("registration failed");
                           }};

void editMetaModel(auto edit) {
    auto& registry = meta::MetaRegistry::getInstance();
    meta::MetaRegistry::Editor const editor(registry);
    auto transaction = registry.getModel()->beginTransaction();
    edit();
    transaction.commit();
}

// One test, since a process can build the package only once.
TEST(PackageBuild, AFailedBuildLeavesNothingBehindAndTheNextStartsAgain) {
    auto& registry = meta::MetaRegistry::getInstance();
    auto const& serializers = meta::PropertySerializerRegistry::getInstance();
    std::u16string const rootUri(tables::rootUri);

    MetaPackageZorvapp_utils_datamodel::getInstance();
    std::size_t const sizeBefore = registry.getModel()->size();
    auto const expectNothingLeft = [&] {
        EXPECT_EQ(registry.getModel()->size(), sizeBefore);
        EXPECT_FALSE(registry.getRootPackage(rootUri));
        EXPECT_FALSE(registry.getType(iconName));
        EXPECT_RAISES("InvalidValue", registry.getModel()->beginTransaction());  // frozen again
    };

    // A type that the package links to is not registered.
    meta::DataType newRange;
    editMetaModel([&] {
        registry.getType(rangeName)->destroy();
        newRange = registry.create<meta::DataType>(rangeName);
    });
    EXPECT_RAISES("InvalidValue", MetaPackageZorvapp_form_datamodel::getInstance());
    expectNothingLeft();
    registry.registerType(newRange, nullptr, nullptr);

    // The build fails when it has registered a type and its serializer.
    registrationFails = true;
    EXPECT_THROW(MetaPackageZorvapp_form_datamodel::getInstance(), std::runtime_error);
    expectNothingLeft();
    meta::Type const abandonedIcon = lastIcon;
    ASSERT_FALSE(abandonedIcon.isEmpty());
    EXPECT_EQ(serializers.getDatatypeSerializer(abandonedIcon), nullptr);
    EXPECT_RAISES("CannotCastIncompatibleTypes", kz::zero::Value(abandonedIcon, Icon()).getValue<Icon>());
    registrationFails = false;

    // An earlier root package is in the way, under another URI, and holds one of the UUIDs that the build needs.
    meta::Package earlier;
    editMetaModel([&] {
        earlier = Builder::createRootPackage(u"earlier", tables::rootUuid);
        Builder::createClass(u"Earlier", false, tables::classes[0].uuid)->setOwningPackage(earlier);
    });
    Builder::registerRootPackage(earlier);

    auto const& package = MetaPackageZorvapp_form_datamodel::getInstance();
    EXPECT_FALSE(earlier);
    EXPECT_FALSE(registry.getRootPackage(u"earlier"));
    EXPECT_EQ(registry.getModel()->size(), sizeBefore + 201);
    EXPECT_TRUE(registry.getRootPackage(rootUri) == package[Slot::RootPackage]);
    EXPECT_TRUE(registry.getType(iconName) == package[Slot::Icon]);
    EXPECT_TRUE(package.get<meta::Property>(Slot::PlainText_Highlights)->getType() == newRange);
    EXPECT_TRUE(serializers.getDatatypeSerializer(lastIcon)->createDefaultValue().getValue<Icon>() == Icon());
}

}  // namespace

std::span<TypeSupport const> valueTypeSupport() { return {&icon, 1}; }
std::span<TypeSupport const> classSupport() { return {}; }
std::span<EventSupport const> eventSupport() { return {}; }

}  // namespace zorvgui::internal::form::model
