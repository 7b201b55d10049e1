#pragma once
// The touch mapping is the host core's (host/TouchInput.h); the desktop's script player, recorder
// and pads speak of it in their own namespace, and so may the desktop host's users (the stage
// editor's window, the input-script fuzz target).

#include "host/TouchInput.h"

namespace desktop {

using hostcore::flickCommand;
using hostcore::FlickDirection;
using hostcore::flickStartPoint;
using hostcore::Gesture;
using hostcore::kFlickDistance;
using hostcore::makeFlick;
using hostcore::makeSwipe;
using hostcore::makeTap;
using hostcore::TouchInput;
using hostcore::TouchObserver;
using hostcore::TouchStep;

} // namespace desktop
