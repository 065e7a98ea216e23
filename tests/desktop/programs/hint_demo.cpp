// hint_demo: the demonstration's form as the demonstration shows it, with hints on two of its
// navigation entries, for the desktop tests (the demonstration's own form has no hints).
#include "Sample.h"

#include "platform/forms/Application.h"

#include <cstdio>
#include <exception>

int main()
{
    try {
        Application->Initialize();
        Application->CreateForm(Form2);
        Form2->WySpeedButton2->SetHint("Why I made it|The story of the pack");
        Form2->WySpeedButton2->SetShowHint(true);
        Form2->WySpeedButton3->SetHint("Standard features");
        Form2->WySpeedButton3->SetShowHint(true);
        Application->Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hint_demo: %s\n", e.what());
        return 1;
    }
    return 0;
}
