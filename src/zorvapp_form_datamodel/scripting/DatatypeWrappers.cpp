/*
 * Describes the fields of three value types to the scripting host. Each type is added to the
 * package as a wrapper that holds a callback, and the callback fills in the class definition
 * passed to it. A field joins a script name to a getter and a setter, so scripts read and write
 * through the C++ accessors and not the data members.
 */
#include "zorvapp_form_datamodel/scripting/DatatypeWrappers.h"

#include "zorvapp_form_datamodel/platform/host/lq/DataTypeWrapper.h"
#include "zorvapp_form_datamodel/values/Icon.h"
#include "zorvapp_form_datamodel/values/LinkParam.h"
#include "zorvapp_form_datamodel/values/UiMessage.h"

namespace zorvgui::internal::form::model::lq {

using kz::zero::lq::addField;
using kz::zero::lq::DataTypeWrapper;

void registerDatatypeWrappers(tesk::COSPackage& package) {
    package.addClass(std::make_unique<DataTypeWrapper<Icon>>([](tesk::COSClassDefinition& definition) {
        // The accessors are template arguments, so removing or renaming one stops the build here.
        // The script name is a plain string that the compiler can't compare with them.
        addField<Icon, &Icon::getSmallIconClass, &Icon::setSmallIconClass>(definition, "SmallIconClass");
        addField<Icon, &Icon::getIconClass, &Icon::setIconClass>(definition, "IconClass");
        addField<Icon, &Icon::getSmallIconBytes, &Icon::setSmallIconBytes>(definition, "SmallIconBytes");
        addField<Icon, &Icon::getIconBytes, &Icon::setIconBytes>(definition, "IconBytes");
    }));
    package.addClass(std::make_unique<DataTypeWrapper<LinkParam>>([](tesk::COSClassDefinition& definition) {
        addField<LinkParam, &LinkParam::getParam, &LinkParam::setParam>(definition, "Param");
        addField<LinkParam, &LinkParam::getValue, &LinkParam::setValue>(definition, "Value");
    }));
    package.addClass(std::make_unique<DataTypeWrapper<UiMessage>>([](tesk::COSClassDefinition& definition) {
        addField<UiMessage, &UiMessage::getMessage, &UiMessage::setMessage>(definition, "Message");
        addField<UiMessage, &UiMessage::getHtml, &UiMessage::setHtml>(definition, "Html");
        addField<UiMessage, &UiMessage::getType, &UiMessage::setType>(definition, "Type");
    }));
}

}  // namespace zorvgui::internal::form::model::lq
