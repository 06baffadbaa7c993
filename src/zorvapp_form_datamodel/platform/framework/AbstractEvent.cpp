/*
 * Enters an event in its owner's list of events with listeners, creating the owner's extras if
 * need be.
 */
#include "zorvapp_form_datamodel/platform/framework/AbstractEvent.h"

#include "zorvapp_form_datamodel/platform/framework/ElementExtras.h"

namespace kz::zero::meta {

void AbstractEvent::noteListeners() { m_owner->extras().eventsWithListeners.push_back(this); }

}  // namespace kz::zero::meta
