// print-settings: shows TPrintSettings modally and prints how it ended and what was chosen.
#include "PrintSettings.h"

#include <cstdio>

int main()
{
    Application->Initialize();
    TPrintSettings dialog(nullptr);
    const TModalResult result = dialog.ShowModal();
    std::printf("modal result: %d (%s)\n", int(result), result == mrOk ? "OK" : result == mrCancel ? "Cancel" : "other");
    if (result == mrOk)
        std::printf("%s", dialog.Summary().c_str());
    return 0;
}
