// hello-dialog: shows THelloDialog modally and prints how it ended.
#include "HelloDialog.form.h"

#include <cstdio>

int main()
{
    Application->Initialize();
    THelloDialog dialog(nullptr);
    const TModalResult result = dialog.ShowModal();
    std::printf("modal result: %d (%s)\n", int(result), result == mrOk ? "OK" : result == mrCancel ? "Cancel" : "other");
    return 0;
}
