#pragma once
// Desktop stand-in for the phone's share sheet: the host activity's "share" method copies the
// composed text to the clipboard and prints what was shared.

namespace desktop {

void installShareToClipboard();

} // namespace desktop
