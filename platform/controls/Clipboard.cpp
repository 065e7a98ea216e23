// TClipboard: the conversions between the code page and the back-end's UTF-8.
#include "Clipboard.h"

#include "Backend.h"
#include "platform/core/CodePage.h"

std::string TClipboard::AsText() const
{
    TBackend* backend = CurrentBackend();
    return Utf8ToCodePage(backend ? backend->ClipboardText() : FOwnText, '?');
}

void TClipboard::SetAsText(const std::string& text)
{
    // Converted before the store is chosen, since both the back-end and FOwnText take UTF-8;
    // AsText converts back from whichever it reads.
    std::string utf8 = CodePageToUtf8(text);
    if (TBackend* backend = CurrentBackend())
        backend->SetClipboardText(utf8);
    else
        FOwnText = std::move(utf8);
}

TClipboard* Clipboard()
{
    // Built at the first call and kept until the program exits.
    static TClipboard clipboard;
    return &clipboard;
}
