/*
 * Makes and takes down models, takes new elements into them, and finds the elements that proxies
 * stand for. Each model enters a process-wide directory under a serial, and the decimal text of
 * that serial is its id. A proxy id that names a model is looked up through the directory, one
 * that names none in the proxy's own model. New elements come in through `adopt`, which needs an
 * open transaction and notes them in its journal.
 */
#include "zorvapp_form_datamodel/platform/framework/Model.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"
#include "zorvapp_form_datamodel/platform/framework/Builder.h"
#include "zorvapp_form_datamodel/platform/framework/Journal.h"
#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Class.h"

namespace kz::zero {
namespace {

constexpr std::u16string_view uuidScheme = u"uuid";

std::u16string idOfModel(std::uint64_t serial) { return fl::i18n::utf8_to_ustring(std::to_string(serial)); }

/// The models of the process, for the proxies that point from one into another.
class Directory {
public:
    static Directory& instance() {
        static NeverDestroyed<Directory> directory;
        return *directory;
    }

    std::uint64_t enter(Model::Impl const& model) {
        std::scoped_lock const lock(m_mutex);
        // Serials start at 1 and are not given out again, so the id of a model that has gone finds
        // nothing rather than a newer model.
        m_models.emplace(++m_lastSerial, &model);
        return m_lastSerial;
    }

    void leave(std::uint64_t serial) noexcept {
        std::scoped_lock const lock(m_mutex);
        m_models.erase(serial);
    }

    ModelElement find(std::u16string const& modelId, boost::uuids::uuid const& uuid) {
        std::uint64_t const serial = std::strtoull(fl::i18n::ustring_to_utf8(modelId).c_str(), nullptr, 10);
        // Only the exact text that `idOfModel` gives is accepted: "007" reads as 7, which gives
        // "7" and so is refused, as are trailing letters and numbers too large for the type.
        if (idOfModel(serial) != modelId) return {};

        // Held during the element lookup too: a model that is being destroyed must first pass
        // `leave`, which waits for this lock.
        std::scoped_lock const lock(m_mutex);
        auto const entry = m_models.find(serial);
        return entry == m_models.end() ? ModelElement() : entry->second->findElement(uuid);
    }

private:
    std::mutex m_mutex;
    std::map<std::uint64_t, Model::Impl const*> m_models;
    std::uint64_t m_lastSerial = 0;
};

}  // namespace

Model Model::create() {
    Model model(std::make_unique<Impl>().release());
    model->removeRef();  // the maker's reference has passed to the handle
    return model;
}

Model::Impl::Impl() : m_serial(Directory::instance().enter(*this)) {}

void Model::Impl::reportFrozen() { reportException<kz0::messages::InvalidValue>(); }

Model::Impl::~Impl() {
    // Comes first, so that proxies of other models no longer find this one while it is taken
    // apart.
    Directory::instance().leave(m_serial);
    ++m_freezers;  // nobody holds the model any more, so no thawer lives
    m_elements.forEach([](ModelElement const& element) { element->dropLinks(); });
    m_elements.forEach([](ModelElement const& element) { element->expire(); });
    // A pass of its own, so that whatever the release of a listener runs finds every element
    // expired.
    m_elements.forEach([](ModelElement const& element) { element->dropListeners(); });
}

std::u16string Model::Impl::getId() const { return idOfModel(m_serial); }

std::vector<ModelElement> Model::Impl::getElements() const {
    std::vector<ModelElement> elements;
    elements.reserve(size());
    m_elements.forEach([&](ModelElement const& element) { elements.push_back(element); });
    return elements;
}

ModelElement Model::Impl::adopt(std::unique_ptr<ModelElement::Impl> element) {
    if (!m_journal || !element || element->m_model != this) reportException<kz0::messages::InvalidValue>();
    ModelElement handle(element.release());
    handle.removeRef();  // the maker's reference has passed to the handle

    if (m_elements.find(handle->getUuid())) reportException<kz0::messages::UniquenessConstraint>();
    // Room is made before the journal notes the element, so that this step cannot fail between the
    // note and the insertion.
    m_elements.reserveOne();
    m_journal->noteCreated(handle);
    m_elements.insert(handle);
    return handle;
}

void Model::Impl::makeCanonical(ProxyId& id) const {
    // Only a value with a capital letter can differ from its canonical form, so the common one costs a scan alone.
    auto const isCapital = [](char16_t unit) { return unit >= u'A' && unit <= u'Z'; };
    if (id.scheme == uuidScheme && std::ranges::any_of(id.value, isCapital))
        if (auto const uuid = parseUuid(fl::i18n::ustring_to_utf8(id.value)))
            id.value = fl::i18n::utf8_to_ustring(formatUuid(*uuid));
    if (id.model && *id.model == getId()) id.model.reset();
}

ModelElement Model::Impl::createProxy(meta::Class const& metaClass, ProxyId id) {
    auto const builder = metaClass ? metaClass->instantiateBuilder(Model(this)) : nullptr;
    if (!builder) reportException<kz0::messages::InvalidValue>();
    makeCanonical(id);

    // Joins a transaction that is open already. If a step before the commit raises, the new
    // element is undone with it.
    Transaction transaction = beginTransaction();
    ModelElement proxy = builder->createDeferred();
    proxy->becomeProxy(std::move(id));
    transaction.commit();
    return proxy;
}

ModelElement Model::Impl::resolveProxy(ModelElement const& proxy) const {
    if (!proxy || !proxy->isProxy()) return {};

    ProxyId const id = *proxy->getProxyId();
    auto const uuid = id.scheme == uuidScheme ? parseUuid(fl::i18n::ustring_to_utf8(id.value)) : std::nullopt;
    if (!uuid) return {};
    // Goes one step only: an element found here is returned as it is, even when it is a proxy
    // itself.
    return id.model ? Directory::instance().find(*id.model, *uuid) : findElement(*uuid);
}

ProxyId ModelElement::Impl::getPersistentProxyId(WideBool withinOwnModel) const {
    // The model is named only for use from elsewhere: for serial 7 that is "7". It comes from the
    // element's own copy of the serial, as `m_model` is null once the element is invalid.
    return {{std::u16string(uuidScheme), fl::i18n::utf8_to_ustring(identifier())},
            boost::make_optional(!withinOwnModel, idOfModel(m_modelSerial))};
}

}  // namespace kz::zero
