// PrintSettings: TPrintSettings's published interface, its loading and its handler.
#include "PrintSettings.h"

void RegisterPrintSettings()
{
    static const bool registered = [] {
        RegisterPlatformClasses();
        RegisterStdControls();
        RegisterPackClasses();
        RegisterClass<TPrintSettings, TForm>("TPrintSettings")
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
            .Field("HelpButton", &TPrintSettings::HelpButton)
            .Field("OkButton", &TPrintSettings::OkButton)
            .Field("CancelButton", &TPrintSettings::CancelButton)
            .Method("PagesClick", &TPrintSettings::PagesClick);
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
    Collate->SetEnabled(!CurrentPage->Checked());
}

std::string TPrintSettings::Summary() const
{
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
    s += "orientation: " + (orientation >= 0 ? ParsePrefixedText(Orientation->Items()->Strings(orientation)).Text : std::string("none")) + "\n";
    s += std::string("duplex: ") + yesNo(Duplex) + "\n";
    s += std::string("collate: ") + yesNo(Collate) + "\n";
    s += std::string("colour: ") + yesNo(Colour) + "\n";
    s += std::string("pages: ") + (AllPages->Checked() ? "all" : CurrentPage->Checked() ? "current" : "selection") + "\n";
    return s;
}
