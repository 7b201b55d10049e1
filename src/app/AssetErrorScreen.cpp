#include "app/AssetErrorScreen.h"

#include "app/StartupErrorLayer.h"
#include "engine/core/AssetError.h"
#include "engine/core/Director.h"
#include "engine/core/HostAlert.h"
#include "engine/scene/Scene.h"
#include "localize/SystemTexts.h"

#include <cstdio>

namespace {

StartupErrorLayer* layerOf(floe::Scene* scene) {
    if (!scene)
        return nullptr;
    for (floe::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<StartupErrorLayer*>(child))
            return layer;
    return nullptr;
}

// The error screen on show or about to come in, whoever put it up (this handler, a sound that
// failed, the title's data checks): a second failure adds to it instead of hiding what it says.
StartupErrorLayer* screenOnShow() {
    floe::Director& director = floe::Director::getInstance();
    if (StartupErrorLayer* pending = layerOf(director.getPendingScene()))
        return pending;
    return layerOf(director.getRunningScene());
}

StartupErrorLayer* putUpScreen() {
    floe::Scene* scene = StartupErrorLayer::createScene();
    floe::Director& director = floe::Director::getInstance();
    if (director.getRunningScene())
        director.replaceScene(scene);
    else
        director.runWithScene(scene);
    return layerOf(scene);
}

std::string withPlainLineEnds(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r')
            out += c;
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

} // namespace

void AssetErrorScreen::install() {
    floe::Director& director = floe::Director::getInstance();
    director.setAssetErrorHandler([](const floe::AssetError& error) { show(error); });
    director.setFailureHandler([](const std::string& cause) { showFailure(cause); });
}

void AssetErrorScreen::show(const floe::AssetError& error) {
    std::fprintf(
        stderr,
        "corvalisse: cannot go on: the file \"%s\" is missing or damaged (%s); the install is broken\n",
        error.path().c_str(), error.reason().c_str());
    StartupErrorLayer* layer = screenOnShow();
    if (!layer)
        layer = putUpScreen();
    if (layer)
        layer->addBrokenFile(error.path());
    alertIfUnreadable(layer);
}

SystemTexts::eCAUSE AssetErrorScreen::causeOf(DataError::eKIND kind) {
    switch (kind) {
    case DataError::VERSION_FILE:
        return SystemTexts::VERSION_FILE;
    case DataError::MISSING_SCRIPTS:
        return SystemTexts::MISSING_SCRIPTS;
    case DataError::SCRIPT_FAILED:
        return SystemTexts::SCRIPT_FAILED;
    case DataError::DATABASE:
        return SystemTexts::DATABASE;
    case DataError::DATA_DIRECTORY:
        return SystemTexts::DATA_DIRECTORY;
    case DataError::LOCKED:
        return SystemTexts::LOCKED;
    }
    return SystemTexts::DATABASE;
}

void AssetErrorScreen::showFailure(const std::string& cause) {
    std::fprintf(stderr, "corvalisse: cannot go on: the game failed: %s\n", cause.c_str());
    if (screenOnShow())
        return;
    // A data error met in the middle of play (a read that failed, the file held by another program)
    // says what it is; anything else is a fault of the game itself.
    SystemTexts::eCAUSE shown = SystemTexts::UNEXPECTED;
    std::string file, detail = "unexpected error: " + cause;
    if (std::exception_ptr error = floe::Director::getInstance().failureBeingHandled()) {
        try {
            std::rethrow_exception(error);
        } catch (const DataError& data) {
            shown = causeOf(data.kind());
            file = data.file();
            detail = data.detail();
        } catch (...) {
        }
    }
    StartupErrorLayer* layer = putUpScreen();
    if (layer)
        layer->setProblem(shown, file, detail);
    alertIfUnreadable(layer);
}

std::string AssetErrorScreen::alertText(const StartupErrorLayer* layer) {
    const LocalizeManager::eTYPE language = SystemTexts::shownLanguage();
    const SystemTexts::eCAUSE cause = layer ? layer->getCause() : SystemTexts::BROKEN_FILES;
    const SystemTexts::Text heading = SystemTexts::cannotStart(language);
    const SystemTexts::Text why = SystemTexts::cause(cause, language);
    const std::string shown =
        layer ? withPlainLineEnds(layer->getMessage()) : heading.english + " " + why.english;
    // Without its font the screen's text is the English one only; a message box draws with the
    // system's fonts, so the player's language comes first again.
    if (shown.find(heading.local) != std::string::npos)
        return shown;
    return heading.local + "\n" + why.local + "\n\n" + shown;
}

void AssetErrorScreen::alertIfUnreadable(const StartupErrorLayer* layer) {
    if (layer && layer->getMessageLabel())
        return;
    floe::HostAlert::raise(alertText(layer));
}
