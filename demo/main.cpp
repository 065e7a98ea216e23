// wydemo: the demonstration program of the button pack: one dialog window, four pages.
#include "Sample.h"

#include "platform/core/CommandLine.h"
#include "platform/forms/Application.h"

int main(int argc, char** argv)
{
    ReadOperands(argc, argv,
        "usage: wydemo\n"
        "Opens the demonstration of the button pack in a window on the desktop; Close ends it.\n"
        "It needs a display. Without one, run it under a virtual screen:\n"
        "    xvfb-run -s '-screen 0 1024x768x24' wydemo\n"
        "WY_BACKEND=sdl2 or headless chooses the back-end (headless shows nothing).\n",
        0, 0);
    Application->Initialize();
    Application->CreateForm(Form2);
    Application->Run();
    return 0;
}
