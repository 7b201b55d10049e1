#pragma once
// Every action, for code that builds animations.

#include "engine/action/ActionInterval.h"
#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/action/TransformActions.h"
