/*
 * Forwards untyped calls to a collection that it holds by reference, so the collection must
 * outlive it.
 */
#pragma once

#include "zorvapp_form_datamodel/platform/framework/GenericCollectionInterface.h"

namespace kz::zero {

/// Puts the framework's untyped `Interface` over collection `C`. It only tests the element; the work is the
/// collection's.
template <class C, class Interface = GenericCollectionInterface>
class WrapperInterface : public Interface {
public:
    explicit WrapperInterface(C& collection) noexcept : m_collection(collection) {}

    std::size_t genericSize() const override { return m_collection.size(); }

    void genericAdd(ModelElement const& element) override {
        // An element for which the gate answers false is passed over without an error, and the
        // collection is not touched.
        if (m_collection.passesGate(element)) m_collection.addElement(element);
    }

    void genericRemove(ModelElement const& element) override {
        if (m_collection.passesGate(element)) m_collection.removeElement(element);
    }

    void genericClear() override { m_collection.clear(); }
    void genericBasicClear() override { m_collection.basicClear(); }

    bool genericContains(ModelElement const& element) const override {
        // Asks `accepts` rather than the gate used for edits; an element not accepted gives false
        // without a search.
        return m_collection.accepts(element) && m_collection.containsElement(element);
    }

protected:
    C& m_collection;
};

}  // namespace kz::zero
