#include "zorvapp_form_datamodel/platform/host/tesk/COSInterface.h"

#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"

namespace tesk {

COSInterfacePtr COSInterface::create(COSClass const& type) { return new COSInterface(type); }

COSInterface::COSInterface(COSClass const& type) : m_class(type), m_object(type.info().createInstance()) {}

COSInterface::~COSInterface() { m_class.info().destroyInstance(*this, m_object); }

void* COSInterface::getBoundObject(COSInterned className) const { return m_class.isA(className) ? m_object : nullptr; }

}  // namespace tesk
