#include "zorvapp_form_datamodel/model/KeyValuePair.h"

#include "zorvapp_form_datamodel/model/Widget.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const KeyValuePair::Impl::table = describeProperties();

namespace {

/// The owner's map that the pair is contained through.
kz::zero::ElementMap<std::u16string, KeyValuePair>* mapOfFeature(Element const& pair) {
    Widget const widget = Widget::cast(pair.container());
    if (!widget) return nullptr;
    meta::Property const& feature = pair.containmentFeature();
    if (feature == StyledProperties::InnerStyles::property()) return widget->getInnerStyles();
    if (feature == StyledProperties::OuterStyles::property()) return widget->getOuterStyles();
    if (feature == WidgetProperties::Metadata::property()) return widget->getMetadata();
    return nullptr;
}

/// The map that files the pair under `key`, its present one; null when it stands alone, or when a collection that a
/// factory made for the same property holds it, which files nothing by key.
kz::zero::ElementMap<std::u16string, KeyValuePair>* mapHolding(Element const& pair, std::u16string const& key) {
    auto* const map = mapOfFeature(pair);
    return map && (*map)[key].get() == &pair ? map : nullptr;
}

}  // namespace

void KeyValuePairProperties::Key::set(Element& pair, std::u16string const& key, kz::zero::PropertySaver const& saver) {
    pair.refuseProxy();
    if (key == get(pair)) return;
    auto* const map = mapHolding(pair, get(pair));
    if (!map) return Attribute::set(pair, key, saver);
    // Any entry takes the key, also one whose pair is no longer valid.
    if (!(*map)[key].isEmpty()) kz::zero::reportException<kz0::messages::UniquenessConstraint>();

    // The map finds a pair by its present key, so the pair leaves before the change and returns after it.
    ModelElement const self(&pair);
    kz::zero::Transaction transaction = pair.beginTransaction();
    map->basicRemove(self);
    Attribute::set(pair, key, saver);
    map->basicAdd(self);
    transaction.commit();
}

}  // namespace zorvgui::internal::form::model
