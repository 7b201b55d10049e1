/*
 * Holds the replay flag, false at start so that effects sound.
 */
#include "puzzle/GameData.h"

bool GameData::isSimulate = false;
