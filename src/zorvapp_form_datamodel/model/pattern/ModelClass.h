#pragma once

#include "zorvapp_form_datamodel/model/pattern/Attribute.h"
#include "zorvapp_form_datamodel/model/pattern/BuilderWrapper.h"
#include "zorvapp_form_datamodel/model/pattern/ElementLevel.h"
#include "zorvapp_form_datamodel/model/pattern/Queries.h"
#include "zorvapp_form_datamodel/platform/foundation/Exception.h"

namespace zorvgui::internal::form::model {

/// Eight zeroed bytes whose address identifies the class in `slot`. The library holds them, one for each slot, so that
/// a program and the library, whichever compiler built either, see one address for a class.
void const* classIdentity(Slot slot) noexcept;

/// The base of handle `X`, whose class stands in slot `S` and whose superclass has the handle `Super`.
template <class X, class Super, Slot S>
class ModelClass : public kz::zero::Handle<X, Super> {
public:
    using BuilderWrapper = BuilderWrapperOf<X>;

    static constexpr Slot slot = S;
    static constexpr bool isAbstract = rowUpTo(tables::classes, S)->isAbstract;

    using kz::zero::Handle<X, Super>::Handle;

    /// Meta-objects live until the process ends, so the class is looked up once.
    static meta::Class const& metaClass() {
        static meta::Class const& found = metaObject<meta::Class>(S);
        return found;
    }

    /// An address that identifies the class. The UUID of the class is `metaClass()->getUuid()`.
    static void const* Uuid() noexcept { return classIdentity(S); }

    /// A new element with the class's defaults, in one transaction. The nil UUID asks for a fresh one.
    static X create(kz::zero::Model const& model, boost::uuids::uuid const& uuid = {}) {
        static_assert(!isAbstract, "an abstract class has no elements of its own");
        if (!model) kz::zero::reportException<kz0::messages::CannotCreateWithoutModel>();
        kz::zero::Transaction transaction = model->beginTransaction();
        X element = X::uncheckedCast(model->adopt(std::make_unique<typename X::Impl>(model, uuid)));
        element->notifyCreated();
        transaction.commit();
        return element;
    }
};

}  // namespace zorvgui::internal::form::model
