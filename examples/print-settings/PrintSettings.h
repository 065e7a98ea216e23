// PrintSettings: the example's dialog: a printer from a list, the copies, the orientation, two-sided
// printing, collating and colour as check boxes, the pages to print as radio buttons, and the
// pack's OK and Cancel buttons beside the platform's Help button.
#pragma once

#include "wybuttons.h"

#include <string>

class TPrintSettings : public TForm {
public:
    // Reads the description (resource TPRINTSETTINGS) and fills the fields below by name.
    explicit TPrintSettings(TComponent* AOwner);

    std::string ClassName() const override { return "TPrintSettings"; }

    // Published: one field per named component of the description.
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
    TBitBtn* HelpButton = nullptr;
    TWyButton* OkButton = nullptr;
    TWyButton* CancelButton = nullptr;

    // Published handler: collating means nothing for one copy of one page.
    void PagesClick(TObject* Sender);

    // The settings chosen, one "name: value" a line.
    std::string Summary() const;
};

// Registers TPrintSettings's fields and handler, and the classes its description names, once.
void RegisterPrintSettings();
