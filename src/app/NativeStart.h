#pragma once
// The start hook the platform calls once at process start, before anything else of the game runs:
// it makes the one application object. On a phone the platform glue calls it with the Java
// environment; the desktop program calls it from main() with none.

#include "app/GameApplication.h"

#include <memory>

// Writes a debug line (when they are shown, below) and puts a new application object in the
// process-wide holder; an object that was there before is destroyed. Returns the new object.
GameApplication& startNativeApplication(void* javaEnv);

// The start's debug lines (this hook's, and the one the application writes when it starts the cloud
// services) reach stderr only when the program asks for them (its --verbose): a phone writes them
// to its debug log, which nobody sees who does not look. Off until set.
void showStartDebugLines(bool shown);
bool startDebugLinesShown();

// The process-wide holder of the application object.
std::unique_ptr<GameApplication>& applicationHolder();
