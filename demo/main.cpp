// wydemo: the demonstration program of the button pack: one dialog window, four pages.
#include "Sample.h"

#include "platform/forms/Application.h"

int main()
{
    Application->Initialize();
    Application->CreateForm(Form2);
    Application->Run();
    return 0;
}
