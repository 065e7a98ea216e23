// The demonstration's start-up on the headless screen, from process start to its first presented
// frame: the same steps as the demonstration's main, with a back-end that ends the message loop
// at the first present. Prints how many presents the first show made. Timed from outside as a
// whole process, e.g. /usr/bin/time, beside startup_sdl.
#include "Sample.h"

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/forms/Application.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

int Presents = 0;

// A headless window that ends the loop once it has presented.
class TFirstFrameWindow : public TBackendWindow {
public:
    explicit TFirstFrameWindow(std::unique_ptr<TBackendWindow> inner)
        : FInner(std::move(inner))
    {
    }
    void SetCaption(const std::string& caption) override { FInner->SetCaption(caption); }
    void SetClientBounds(const TRect& screenRect) override { FInner->SetClientBounds(screenRect); }
    TRect ClientBounds() const override { return FInner->ClientBounds(); }
    void SetVisible(bool visible) override { FInner->SetVisible(visible); }
    void Present(const TSurface& surface, const std::vector<TRect>& rects) override
    {
        FInner->Present(surface, rects);
        ++Presents;
        if (getenv("WY_DIAG") == nullptr) Application->Terminate();
    }
    void SetCapture(bool capture) override { FInner->SetCapture(capture); }
    void Activate() override { FInner->Activate(); }

private:
    std::unique_ptr<TBackendWindow> FInner;
};

class TFirstFrameBackend : public THeadlessBackend {
public:
    std::unique_ptr<TBackendWindow> CreateWindow(const TWindowParams& params, TWindowEvents* events) override
    {
        return std::make_unique<TFirstFrameWindow>(THeadlessBackend::CreateWindow(params, events));
    }
};

}

int main()
{
    SetBackend(std::make_unique<TFirstFrameBackend>());
    Application->Initialize();
    Application->CreateForm(Form2);
    if (getenv("WY_DIAG")) Application->OnIdle = [](TObject*, bool&) { Application->Terminate(); };
    Application->Run();
    std::printf("presents before the loop ended: %d\n", Presents);
    return 0;
}
