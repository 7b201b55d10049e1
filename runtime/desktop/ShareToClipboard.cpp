/*
 * Registers the handler behind the host activity's static share method, so a share request ends up
 * on the SDL clipboard and on stdout. It has to be installed before a share is asked for.
 */
#include "ShareToClipboard.h"

#include "host/HostMessages.h"
#include "jni/JniHelper.h"

#include <SDL.h>
#include <cstdio>

namespace desktop {

void installShareToClipboard() {
    using floe::JniHelper;
    JniHelper::registerStaticMethod(JniHelper::activityClass(), JniHelper::SHARE_METHOD,
                                    JniHelper::SHARE_SIGNATURE, [](const std::vector<std::string>& args) {
                                        // title, subject, text
                                        const std::string& text = args.at(2);
                                        // A clipboard failure is only reported; the text is still
                                        // printed below, so it can be copied from there.
                                        if (SDL_SetClipboardText(text.c_str()) != 0)
                                            hostcore::say(std::string("could not copy the share text: ") +
                                                          SDL_GetError());
                                        std::printf("share (copied to the clipboard): %s | %s\n%s\n",
                                                    args.at(0).c_str(), args.at(1).c_str(), text.c_str());
                                        // Flushed so the text shows at once even when stdout is a
                                        // pipe or a file.
                                        std::fflush(stdout);
                                    });
}

} // namespace desktop
