// wheel_box: a form "Wheel box" filled by a scroll box whose panel reaches past it both ways.
// Escape ends it; the box's positions are then written to standard output as "across A down D".
// The desktop tests turn the wheel over it, down and sideways, and read back how far it went.
#include "platform/forms/Application.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/ScrollBox.h"

#include <cstdio>
#include <exception>

int main()
{
    try {
        Application->Initialize();
        TForm* form = nullptr;
        Application->CreateForm(form);
        form->SetName("WheelBox");
        form->SetCaption("Wheel box");
        form->SetBounds(40, 40, 300, 200);
        form->SetKeyPreview(true);
        auto* box = new TScrollBox(form);
        box->SetParent(form);
        box->SetAlign(alClient);
        auto* panel = new TPanel(form);
        panel->SetParent(box);
        panel->SetBounds(0, 0, 1000, 1000);
        int across = 0, down = 0;
        form->OnKeyDown = [&](TObject*, int& key, TShiftState) {
            if (key == VK_ESCAPE) {
                across = box->HorzScrollBar()->Position();
                down = box->VertScrollBar()->Position();
                form->Close();
            }
        };
        form->Show();
        Application->Run();
        std::printf("across %d down %d\n", across, down);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wheel_box: %s\n", e.what());
        return 1;
    }
    return 0;
}
