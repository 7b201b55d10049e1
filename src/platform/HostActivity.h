#pragma once
// The phone's activity that the game's share and analytics calls reach through the host bridge: its
// class in JNI's slash form. The hosts register their stand-ins of its methods under this name
// (the program hands it over with its identity, src/main/GameIdentity.cpp).

namespace HostActivity {

constexpr const char* CLASS_NAME = "com/vardel/pelloruns/corvalisse/MainActivity";

} // namespace HostActivity
