/*
 * Creates autoreleased touch listeners, which live on once the event dispatcher retains them.
 */
#include "engine/event/EventListenerTouch.h"

namespace floe {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased(new EventListenerTouchOneByOne);
}

} // namespace floe
