// TGlibLoop: GLib's default main context served from our message loop. Its sources are
// prepared, checked and dispatched on the main thread; while the loop waits, a helper thread
// polls the context's file descriptors and wakes the wait when one of them is ready.
#pragma once

#include "platform/controls/LoopSource.h"

#include <glib.h>
#include <poll.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class TGlibLoop : public TLoopSource {
public:
    // `wake` ends the back-end's wait; it is called from the helper thread.
    explicit TGlibLoop(std::function<void()> wake);
    ~TGlibLoop() override;
    TGlibLoop(const TGlibLoop&) = delete;
    TGlibLoop& operator=(const TGlibLoop&) = delete;

    int BeforeWait(int timeoutMs) override;
    bool AfterWait() override;
    bool Dispatch() override;

private:
    void Watch();

    GMainContext* FContext = nullptr;
    bool FOwner = false;
    std::function<void()> FWake;
    // What the main thread asked for at the last prepare.
    int FMaxPriority = 0;
    bool FReady = false;
    std::vector<GPollFD> FFds;
    int FCount = 0;
    // The helper thread and what it is asked.
    std::thread FThread;
    std::mutex FMutex;
    std::condition_variable FChanged;
    enum class TWatch { Idle, Polling, Done } FWatch = TWatch::Idle;
    bool FQuit = false;
    std::vector<pollfd> FPoll;
    int FCancel[2] = {-1, -1};
};
