// sample_window: a small dialog of the platform's own controls on the desktop: a label, a
// group of option buttons, an About button that opens a message box and a Close button
// (also Enter and the close box) that ends the program. WY_BACKEND chooses the back-end.
// Exit code 0 after closing, 1 when the program cannot start (no display), 2 for a bad
// command line or WY_BACKEND value.
#include "platform/core/CommandLine.h"
#include "platform/forms/Application.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Button.h"
#include "platform/stdctrls/GroupBox.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/SpeedButton.h"

#include <cstdio>
#include <exception>

namespace {

class TSampleForm : public TForm {
public:
    explicit TSampleForm(TComponent* AOwner)
        : TForm(AOwner)
    {
        SetName("SampleForm");
        SetCaption("Sample window");
        SetBorderStyle(bsDialog);
        SetPosition(poScreenCenter);
        SetClientWidth(360);
        SetClientHeight(180);

        auto* intro = Add<TLabel>(this, 12, 12, 336, 13);
        intro->SetCaption("A dialog made of the platform's own controls.");

        auto* group = Add<TGroupBox>(this, 12, 36, 336, 92);
        group->SetCaption("Alignment");
        const char* captions[] = {"&Left", "&Centre", "&Right"};
        for (int i = 0; i < 3; ++i) {
            auto* option = Add<TSpeedButton>(group, 12 + i * 106, 24, 100, 25);
            option->SetCaption(captions[i]);
            option->SetGroupIndex(1);
            option->SetDown(i == 0);
        }
        auto* note = Add<TLabel>(group, 12, 62, 312, 13);
        note->SetCaption("Enter or Close ends the program; About opens a message box.");

        auto* about = Add<TButton>(this, 192, 143, 75, 25);
        about->SetName("AboutButton");
        about->SetCaption("&About");
        about->OnClick = TNotifyEvent(this, &TSampleForm::AboutClick);

        auto* close = Add<TButton>(this, 273, 143, 75, 25);
        close->SetName("CloseButton");
        close->SetCaption("Close");
        close->SetDefault(true);
        close->OnClick = TNotifyEvent(this, &TSampleForm::CloseClick);
        SetActiveControl(close);
    }

private:
    template<typename T>
    T* Add(TWinControl* parent, int left, int top, int width, int height)
    {
        auto* c = new T(this);
        c->SetParent(parent);
        c->SetBounds(left, top, width, height);
        return c;
    }
    void AboutClick(TObject*) { ShowMessage("Sample window: forms, buttons and message boxes of the platform."); }
    void CloseClick(TObject*) { Close(); }
};

}

int main(int argc, char** argv)
{
    ReadOperands(argc, argv,
        "usage: sample_window\n"
        "Opens a small dialog of the platform's own controls on the desktop; Close or Enter ends it.\n"
        "WY_BACKEND=sdl2 or headless chooses the back-end (by default the desktop, which needs a display).\n",
        0, 0);
    try {
        Application->Initialize();
        Application->SetTitle("Sample window");
        TSampleForm* form = nullptr;
        Application->CreateForm(form);
        Application->Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sample_window: %s\n", e.what());
        return 1;
    }
    return 0;
}
