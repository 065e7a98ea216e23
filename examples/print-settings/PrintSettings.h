// PrintSettings: the example's dialog: on its first page a printer from a list, the copies, the
// orientation, two-sided printing, collating and colour as check boxes and the pages to print as
// radio buttons; on its second the margin; the pack's OK and Cancel buttons beside the platform's
// Help button, a menu bar that prints (also to a file chosen in a save dialog), closes and turns
// the pages, and a status bar.
#pragma once

#include "wybuttons.h"

#include <string>

class TPrintSettings : public TForm {
public:
    // Reads the description (resource TPRINTSETTINGS) and fills the fields below by name.
    explicit TPrintSettings(TComponent* AOwner);

    std::string ClassName() const override { return "TPrintSettings"; }

    // Published: one field per named component of the description.
    TPageControl* Pages = nullptr;
    TTabSheet* GeneralSheet = nullptr;
    TLabel* PrinterLabel = nullptr;
    TListBox* PrinterList = nullptr;
    TLabel* CopiesLabel = nullptr;
    TEdit* CopiesEdit = nullptr;
    TRadioGroup* Orientation = nullptr;
    TGroupBox* Options = nullptr;
    TCheckBox* Duplex = nullptr;
    TCheckBox* Collate = nullptr;
    TCheckBox* Colour = nullptr;
    TRadioButton* AllPages = nullptr;
    TRadioButton* CurrentPage = nullptr;
    TRadioButton* Selection = nullptr;
    TTabSheet* MarginsSheet = nullptr;
    TLabel* MarginLabel = nullptr;
    TSpinEdit* MarginEdit = nullptr;
    TBitBtn* HelpButton = nullptr;
    TWyButton* OkButton = nullptr;
    TWyButton* CancelButton = nullptr;
    TStatusBar* StatusBar = nullptr;
    TMainMenu* MainMenu = nullptr;
    TMenuItem* FileMenu = nullptr;
    TMenuItem* PrintItem = nullptr;
    TMenuItem* PrintToFileItem = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* CloseItem = nullptr;
    TMenuItem* ViewMenu = nullptr;
    TMenuItem* GeneralItem = nullptr;
    TMenuItem* MarginsItem = nullptr;
    TSaveDialog* PrintFileDialog = nullptr;

    // Published handler: collating means nothing for one copy of one page.
    void PagesClick(TObject* Sender);
    // The status bar names the printer chosen.
    void PrinterClick(TObject* Sender);
    // File > Print ends the dialog as OK does, File > Close as Cancel does.
    void PrintClick(TObject* Sender);
    void CloseClick(TObject* Sender);
    // File > Print to File asks for the file the printer's output would go to.
    void PrintToFileClick(TObject* Sender);
    // View > General and View > Margins turn to that page.
    void ShowGeneralClick(TObject* Sender);
    void ShowMarginsClick(TObject* Sender);

    // The settings chosen, one "name: value" a line.
    std::string Summary() const;

private:
    std::string FOutputFile;
};

// Registers TPrintSettings's fields and handler, and the classes its description names, once.
void RegisterPrintSettings();
