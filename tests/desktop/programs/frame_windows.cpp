// frame_windows: one empty form for each border style named on the command line (bsSingle,
// bsSizeable, bsDialog, ...), captioned with its style, side by side; the first is the main
// form. A style followed by "-close" has the close box alone among its border icons. The
// desktop tests read what the window manager is told about each frame.
#include "platform/forms/Application.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    try {
        Application->Initialize();
        for (int i = 1; i < argc; ++i) {
            std::string name = argv[i];
            const bool closeOnly = name.size() > 6 && name.ends_with("-close");
            if (closeOnly)
                name.resize(name.size() - 6);
            auto named = std::find_if(FormBorderStyleNames.begin(), FormBorderStyleNames.end(), [&](auto& n) { return n.second == name; });
            if (named == FormBorderStyleNames.end()) {
                std::fprintf(stderr, "frame_windows: '%s' is not a border style\n", argv[i]);
                return 2;
            }
            TForm* form = nullptr;
            Application->CreateForm(form);
            form->SetName("Frame" + std::to_string(i));
            form->SetCaption(argv[i]);
            form->SetBorderStyle(named->first);
            if (closeOnly)
                form->SetBorderIcons({biSystemMenu});
            form->SetBounds(20 + (i - 1) * 220, 20, 200, 120);
            form->Show();
        }
        Application->Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "frame_windows: %s\n", e.what());
        return 1;
    }
    return 0;
}
