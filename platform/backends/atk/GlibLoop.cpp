// TGlibLoop: prepare, query, poll on a helper thread, check and dispatch, as GLib's own
// iteration does, with the poll moved beside the back-end's wait.
#include "GlibLoop.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

TGlibLoop::TGlibLoop(std::function<void()> wake)
    : FContext(g_main_context_default())
    , FWake(std::move(wake))
{
    // The main thread owns the context for the program's life, so that no other thread
    // dispatches it behind our back.
    FOwner = g_main_context_acquire(FContext);
    if (pipe2(FCancel, O_CLOEXEC | O_NONBLOCK) != 0)
        FCancel[0] = FCancel[1] = -1;
    FThread = std::thread([this] { Watch(); });
}

TGlibLoop::~TGlibLoop()
{
    {
        std::lock_guard lock(FMutex);
        FQuit = true;
    }
    FChanged.notify_all();
    if (FCancel[1] >= 0)
        (void)!write(FCancel[1], "q", 1);
    FThread.join();
    for (int fd : FCancel)
        if (fd >= 0)
            close(fd);
    if (FOwner)
        g_main_context_release(FContext);
}

int TGlibLoop::BeforeWait(int timeoutMs)
{
    if (!FOwner || FCancel[0] < 0)
        return timeoutMs;
    FReady = g_main_context_prepare(FContext, &FMaxPriority);
    int glibTimeout = -1;
    if (FFds.empty())
        FFds.resize(8);
    for (;;) {
        FCount = g_main_context_query(FContext, FMaxPriority, &glibTimeout, FFds.data(), int(FFds.size()));
        if (FCount <= int(FFds.size()))
            break;
        FFds.resize(std::size_t(FCount));
    }
    if (FReady)
        return 0;
    {
        std::lock_guard lock(FMutex);
        FPoll.clear();
        for (int i = 0; i < FCount; ++i)
            FPoll.push_back({FFds[std::size_t(i)].fd, short(FFds[std::size_t(i)].events), 0});
        FPoll.push_back({FCancel[0], POLLIN, 0});
        FWatch = TWatch::Polling;
    }
    FChanged.notify_all();
    if (glibTimeout < 0)
        return timeoutMs;
    return timeoutMs < 0 ? glibTimeout : std::min(timeoutMs, glibTimeout);
}

bool TGlibLoop::AfterWait()
{
    if (!FOwner || FCancel[0] < 0)
        return false;
    if (!FReady) {
        std::unique_lock lock(FMutex);
        if (FWatch == TWatch::Polling)
            (void)!write(FCancel[1], "c", 1);
        FChanged.wait(lock, [this] { return FWatch == TWatch::Done; });
        FWatch = TWatch::Idle;
        char buffer[16];
        while (read(FCancel[0], buffer, sizeof buffer) > 0) {
        }
        for (int i = 0; i < FCount; ++i)
            FFds[std::size_t(i)].revents = gushort(FPoll[std::size_t(i)].revents);
    }
    bool any = false;
    if (g_main_context_check(FContext, FMaxPriority, FFds.data(), FCount)) {
        g_main_context_dispatch(FContext);
        any = true;
    }
    FReady = false;
    return any;
}

bool TGlibLoop::Dispatch()
{
    return FOwner && g_main_context_iteration(FContext, FALSE);
}

// The helper thread: polls what the main thread gave it until one is ready or it is called off;
// only a ready descriptor of GLib's wakes the main thread.
void TGlibLoop::Watch()
{
    std::unique_lock lock(FMutex);
    for (;;) {
        FChanged.wait(lock, [this] { return FQuit || FWatch == TWatch::Polling; });
        if (FQuit)
            return;
        std::vector<pollfd> fds = FPoll;
        lock.unlock();
        int n = -1;
        do
            n = poll(fds.data(), nfds_t(fds.size()), -1);
        while (n < 0 && errno == EINTR);
        bool ready = false;
        for (std::size_t i = 0; i + 1 < fds.size(); ++i)
            ready = ready || fds[i].revents != 0;
        if (ready && FWake)
            FWake();
        lock.lock();
        FPoll = fds;
        FWatch = TWatch::Done;
        FChanged.notify_all();
    }
}
