#pragma once

#include "zorvapp_form_datamodel/model/pattern/PropertyTable.h"

namespace zorvgui::internal::form::model {

class BuilderImpl;

/// The base of the form model's elements. It answers the framework's whole element interface from the class's
/// `PropertyTable`, and leaves to the framework's fallbacks whatever is not in there.
class ReflectedElement : public Element {
public:
    using BuilderImpl = model::BuilderImpl;

    static PropertyTable const table;
    /// One more than the highest property index; 0 is the framework's.
    static constexpr std::size_t nextIndex = 1;

    using Element::Element;

    virtual PropertyTable const& propertyTable() const noexcept = 0;

    void invalidate() final;

    bool hasPropertyValue(meta::Property const& property, AccessTag tag = AccessTag::PUBLIC_ACCESS) const final;
    Value getPropertyValue(meta::Property const& property, AccessTag tag = AccessTag::PUBLIC_ACCESS) const final;
    void setPropertyValue(meta::Property const& property, Value const& value,
                          AccessTag tag = AccessTag::PUBLIC_ACCESS) final;
    meta::Property getPropertyByIndex(std::size_t index) const final;

    void inverseAdd(ModelElement const& other, meta::Property const& property) final;
    void inverseRemove(ModelElement const& other, meta::Property const& property) final;
    bool inverseContainsProxyTo(ModelElement const& other, meta::Property const& property) const final;
    void disassociateIncoming() final;
    void convertReferencesToProxies() final;
    void basicDisassociateAll() final;

    void copyValue(Storage* storage, std::size_t index) const final;

    /// Refuses, before anything changes, a builder whose element the property could not take beside what it holds.
    void checkNewChild(meta::Property const& property, ModelElement::Builder const& builder) const;

protected:
    /// Creates an element from `builder` and puts it into the property with this index, in one transaction.
    ModelElement createInto(std::size_t index, ModelElement::Builder& builder, boost::uuids::uuid const& uuid);

private:
    void doDestroy() final;

    /// These raise what the framework's fallbacks would.
    PropertyAccess const& accessTo(meta::Property const& property) const;
    PropertyAccess const& accessTo(std::size_t index) const;
};

}  // namespace zorvgui::internal::form::model
