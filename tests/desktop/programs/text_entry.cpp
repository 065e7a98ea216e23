// text_entry: a form "Text entry" with an edit box that has the focus, in the code page that
// WY_CODEPAGE chooses, and a button "&Жми" (Cyrillic zhe as its accelerator) that adds "+" to
// the edit's text. Escape ends it; the edit's text is then written to standard output in UTF-8.
// The desktop tests type and paste into it and read back what it holds.
#include "platform/core/CodePage.h"
#include "platform/forms/Application.h"
#include "platform/forms/Button.h"
#include "platform/stdctrls/Edit.h"

#include <cstdio>
#include <exception>
#include <string>

int main()
{
    try {
        Application->Initialize();
        TForm* form = nullptr;
        Application->CreateForm(form);
        form->SetName("TextEntry");
        form->SetCaption("Text entry");
        form->SetBounds(40, 40, 320, 120);
        form->SetKeyPreview(true);
        auto* edit = new TEdit(form);
        edit->SetParent(form);
        edit->SetBounds(10, 10, 290, 21);
        auto* button = new TButton(form);
        button->SetParent(form);
        button->SetBounds(10, 45, 90, 25);
        button->SetCaption(Utf8ToCodePage("&\xD0\x96\xD0\xBC\xD0\xB8"));
        button->OnClick = [edit](TObject*) {
            edit->SetText(edit->Text() + "+");
            edit->SetFocus();
        };
        std::string held;
        form->OnKeyDown = [form, edit, &held](TObject*, int& key, TShiftState) {
            if (key == VK_ESCAPE) {
                held = CodePageToUtf8(edit->Text());
                form->Close();
            }
        };
        form->SetActiveControl(edit);
        form->Show();
        Application->Run();
        std::printf("%s\n", held.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "text_entry: %s\n", e.what());
        return 1;
    }
    return 0;
}
