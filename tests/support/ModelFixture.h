#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/Raised.h"
#include "zorvapp_form_datamodel/FormModel.h"

namespace test {

using namespace zorvgui::internal::form::model;
using kz::zero::Model;

inline std::string nameOf(meta::NamedElement const& object) { return fl::i18n::ustring_to_utf8(object->getName()); }

/// Writes down what a model reports: "+Button" for a creation, "-Button" for a destruction, "Button.Text" for a change.
class Recorder : public kz::zero::ModelObserver {
public:
    using ModelObserver::ModelObserver;

    /// The reports since the last call.
    std::vector<std::string> take() { return std::exchange(m_reports, {}); }

    void onCreated(ModelElement const& element) override { m_reports.push_back('+' + nameOf(element->getMetaClass())); }
    void onDestroyed(ModelElement const& element) override {
        m_reports.push_back('-' + nameOf(element->getMetaClass()));
    }
    void onChanged(ModelElement const& element, meta::Property const& property, Element::Storage const&) override {
        m_reports.push_back(nameOf(element->getMetaClass()) + '.' + nameOf(property));
    }

private:
    std::vector<std::string> m_reports;
};

/// Hands each reported change to a function.
template <class Function>
class OnChange : public kz::zero::ModelObserver {
public:
    OnChange(Model const& model, Function function) : ModelObserver(model), m_function(std::move(function)) {}

    void onChanged(ModelElement const& element, meta::Property const& property,
                   Element::Storage const& before) override {
        m_function(element, property, before);
    }

private:
    Function m_function;
};

class ModelFixture : public testing::Test {
protected:
    template <class X>
    X make() {
        return X::create(model);
    }

    KeyValuePair makePair(std::u16string const& key) { return KeyValuePair::Builder(model).setKey(key).create(); }

    /// A proxy of class `X`, in `model`, that stands for `target`.
    template <class X>
    X proxyFor(ModelElement const& target) {
        return X::cast(model->createProxy(X::metaClass(), target->getPersistentProxyId(target->getModel() == model)));
    }

    /// A proxy whose target does not exist.
    template <class X>
    X danglingProxy() {
        X const target = make<X>();
        X proxy = proxyFor<X>(target);
        target->destroy();
        return proxy;
    }

    /// Runs `edit` in a transaction that is not committed.
    void abandon(auto edit) {
        kz::zero::Transaction const transaction = model->beginTransaction();
        edit();
    }

    Model model = Model::create();
    Recorder recorder{model};
};

}  // namespace test
