// The demonstration's start-up on the headless screen, from process start to its first presented
// frame: the same steps as the demonstration's main, ending at the message loop's first idle turn
// after a present, with how many presents there were by then (one, when the first frame is
// presented once). Timed from outside as a whole process, e.g. /usr/bin/time, beside startup_sdl.
#include "Sample.h"

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/CommandLine.h"
#include "platform/forms/Application.h"

#include <cstdio>
#include <memory>

namespace {

int Presents = 0;

// A headless window that counts its presents.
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

int main(int argc, char** argv)
{
    ReadOperands(argc, argv,
        "usage: startup_demo\n"
        "Starts the demonstration on the headless screen and ends at its first presented frame.\n",
        0, 0);
    SetBackend(std::make_unique<TFirstFrameBackend>());
    Application->Initialize();
    Application->CreateForm(Form2);
    Application->OnIdle = [](TObject*, bool&) {
        if (Presents > 0)
            Application->Terminate();
    };
    Application->Run();
    std::printf("presents until the first idle turn: %d\n", Presents);
    return 0;
}
