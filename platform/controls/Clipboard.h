// TClipboard: the system clipboard's text through the back-end. The platform's text is
// Windows-1252 and the desktop's UTF-8; characters the code page lacks come back as '?'.
// Line breaks here are the platform's CR LF (as a memo's Lines' Text has); the desktop back-end
// turns them into the desktop's LF and back.
#pragma once

#include <string>

class TClipboard {
public:
    std::string AsText() const;
    void SetAsText(const std::string& text);
    bool HasText() const { return !AsText().empty(); }

private:
    // The clipboard while no back-end is set, in UTF-8 as a back-end would keep it.
    std::string FOwnText;
};

// The one clipboard of the program.
TClipboard* Clipboard();
