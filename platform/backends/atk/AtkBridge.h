// The desktop's accessibility bridge: ATK objects over the model of every window, exported on
// the accessibility bus, and GLib's main context served from the back-end's wait.
#pragma once

#include "platform/controls/LoopSource.h"

#include <functional>
#include <memory>

// Starts the bridge when the desktop has a session bus (an accessibility bus is found through
// it); nullptr, silently, when there is none or the bridge does not start. The source must be
// served by the back-end's loop; destroying it ends the bridge. `wake` ends the back-end's wait
// from another thread.
std::unique_ptr<TLoopSource> StartAtkBridge(std::function<void()> wake);
