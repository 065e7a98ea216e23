// TLoopSource: events from outside the back-end's own queue (another library's main context)
// that the back-end's wait serves as well, so that waiting for either never spins.
#pragma once

class TLoopSource {
public:
    virtual ~TLoopSource() = default;
    // Before the back-end waits up to timeoutMs (negative: without a limit): starts watching
    // the source and returns the time the wait may take at most now.
    virtual int BeforeWait(int timeoutMs) = 0;
    // After the wait, however it ended: stops watching and handles what came. Returns whether
    // anything was handled.
    virtual bool AfterWait() = 0;
    // Handles what is ready without waiting; returns whether anything was.
    virtual bool Dispatch() = 0;
};
