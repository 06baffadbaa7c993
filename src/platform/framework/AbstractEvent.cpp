/*
 * Lists an event in its owner's extras, once more with each call.
 */
#include "platform/framework/AbstractEvent.h"

#include "platform/framework/ElementExtras.h"

namespace kz::zero::meta {

void AbstractEvent::noteListeners() { m_owner->extras().eventsWithListeners.push_back(this); }

}  // namespace kz::zero::meta
