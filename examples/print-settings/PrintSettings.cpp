// PrintSettings: TPrintSettings's published interface, its loading and its handler.
#include "PrintSettings.h"

// Registers the dialog's class, builds its controls from a resource and turns their state into
// text. The constructor registers first and then reads the description, because the reader finds
// fields and handlers by the names given here. The menu handlers work on those same fields: two
// set the modal result, two turn the page and one stores a file name in FOutputFile. Summary reads
// the controls and that name directly, so it needs a form whose description has been read.
void RegisterPrintSettings()
{
    // The initialiser of a function-local static runs once, so every further dialog constructed
    // passes straight through without registering again.
    static const bool registered = [] {
        RegisterPlatformClasses();
        RegisterStdControls();
        RegisterPackClasses();
        // Each string must match the name used in the description. Renaming a control or handler
        // there means changing its entry here as well as the member.
        RegisterClass<TPrintSettings, TForm>("TPrintSettings")
            .Field("Pages", &TPrintSettings::Pages)
            .Field("GeneralSheet", &TPrintSettings::GeneralSheet)
            .Field("PrinterLabel", &TPrintSettings::PrinterLabel)
            .Field("PrinterList", &TPrintSettings::PrinterList)
            .Field("CopiesLabel", &TPrintSettings::CopiesLabel)
            .Field("CopiesEdit", &TPrintSettings::CopiesEdit)
            .Field("Orientation", &TPrintSettings::Orientation)
            .Field("Options", &TPrintSettings::Options)
            .Field("Duplex", &TPrintSettings::Duplex)
            .Field("Collate", &TPrintSettings::Collate)
            .Field("Colour", &TPrintSettings::Colour)
            .Field("AllPages", &TPrintSettings::AllPages)
            .Field("CurrentPage", &TPrintSettings::CurrentPage)
            .Field("Selection", &TPrintSettings::Selection)
            .Field("MarginsSheet", &TPrintSettings::MarginsSheet)
            .Field("MarginLabel", &TPrintSettings::MarginLabel)
            .Field("MarginEdit", &TPrintSettings::MarginEdit)
            .Field("HelpButton", &TPrintSettings::HelpButton)
            .Field("OkButton", &TPrintSettings::OkButton)
            .Field("CancelButton", &TPrintSettings::CancelButton)
            .Field("StatusBar", &TPrintSettings::StatusBar)
            .Field("MainMenu", &TPrintSettings::MainMenu)
            .Field("FileMenu", &TPrintSettings::FileMenu)
            .Field("PrintItem", &TPrintSettings::PrintItem)
            .Field("PrintToFileItem", &TPrintSettings::PrintToFileItem)
            .Field("N1", &TPrintSettings::N1)
            .Field("CloseItem", &TPrintSettings::CloseItem)
            .Field("ViewMenu", &TPrintSettings::ViewMenu)
            .Field("GeneralItem", &TPrintSettings::GeneralItem)
            .Field("MarginsItem", &TPrintSettings::MarginsItem)
            .Field("PrintFileDialog", &TPrintSettings::PrintFileDialog)
            .Method("PagesClick", &TPrintSettings::PagesClick)
            .Method("PrinterClick", &TPrintSettings::PrinterClick)
            .Method("PrintClick", &TPrintSettings::PrintClick)
            .Method("CloseClick", &TPrintSettings::CloseClick)
            .Method("PrintToFileClick", &TPrintSettings::PrintToFileClick)
            .Method("ShowGeneralClick", &TPrintSettings::ShowGeneralClick)
            .Method("ShowMarginsClick", &TPrintSettings::ShowMarginsClick);
        return true;
    }();
    (void)registered;
}

TPrintSettings::TPrintSettings(TComponent* AOwner)
    : TForm(AOwner)
{
    RegisterPrintSettings();
    ReadComponentResource(this);
}

void TPrintSettings::PagesClick(TObject*)
{
    // Only the enabled state changes. The check mark stays as it was, and Summary still reports
    // it.
    Collate->SetEnabled(!CurrentPage->Checked());
}

void TPrintSettings::PrinterClick(TObject*)
{
    // The index is negative while no printer is selected, so it is tested before the list is asked
    // for a string.
    const int printer = PrinterList->ItemIndex();
    StatusBar->SetSimpleText(printer >= 0 ? "Prints on " + PrinterList->Items()->Strings(printer) : std::string("Choose a printer"));
}

void TPrintSettings::PrintClick(TObject*)
{
    SetModalResult(mrOk);
}

void TPrintSettings::CloseClick(TObject*)
{
    SetModalResult(mrCancel);
}

// Nothing is written here: the chosen name is kept for the printing to come.
void TPrintSettings::PrintToFileClick(TObject*)
{
    // A cancelled dialog leaves both the earlier file name and the status text as they were.
    if (!PrintFileDialog->Execute())
        return;
    FOutputFile = PrintFileDialog->FileName();
    StatusBar->SetSimpleText("Prints to " + FOutputFile);
}

void TPrintSettings::ShowGeneralClick(TObject*)
{
    Pages->SetActivePage(GeneralSheet);
}

void TPrintSettings::ShowMarginsClick(TObject*)
{
    Pages->SetActivePage(MarginsSheet);
}

std::string TPrintSettings::Summary() const
{
    // Every branch returns a string literal, so the lambda's type is const char* and callers wrap
    // the label in std::string before adding. A grayed box is a third answer, which Checked()
    // alone could not tell apart.
    const auto yesNo = [](const TCheckBox* box) {
        switch (box->State()) {
        case cbChecked:
            return "yes";
        case cbGrayed:
            return "as the printer likes";
        default:
            return "no";
        }
    };
    const int printer = PrinterList->ItemIndex();
    const int orientation = Orientation->ItemIndex();
    std::string s;
    s += "printer: " + (printer >= 0 ? PrinterList->Items()->Strings(printer) : std::string("none")) + "\n";
    s += "copies: " + CopiesEdit->Text() + "\n";
    // Only the Text part of the parsed item is written, not the raw list string; with no item
    // selected the line reads "orientation: none".
    s += "orientation: " + (orientation >= 0 ? ParsePrefixedText(Orientation->Items()->Strings(orientation)).Text : std::string("none")) + "\n";
    s += std::string("duplex: ") + yesNo(Duplex) + "\n";
    s += std::string("collate: ") + yesNo(Collate) + "\n";
    s += std::string("colour: ") + yesNo(Colour) + "\n";
    s += "margin: " + std::to_string(MarginEdit->Value()) + " mm\n";
    // Selection is the fallback and is not tested: with AllPages clear and CurrentPage set the
    // line is "pages: current", with both clear it is "pages: selection".
    s += std::string("pages: ") + (AllPages->Checked() ? "all" : CurrentPage->Checked() ? "current" : "selection") + "\n";
    // The line appears only once a file has been chosen, so readers of the summary must treat it
    // as optional.
    if (!FOutputFile.empty())
        s += "to file: " + FOutputFile + "\n";
    return s;
}
