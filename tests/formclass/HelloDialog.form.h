// HelloDialog.form.h: the form class THelloDialog as HelloDialog.dfm describes it, written by
// wyform header. A change of the description writes it again: it is not edited by hand.
// The program defines the handlers: void THelloDialog::FormCreate(TObject* Sender) { ... }
#pragma once

#include "wybuttons.h"

class THelloDialog : public TForm {
public:
    // Reads the description (resource THELLODIALOG): makes the components, fills the
    // fields below and binds the handlers; OnCreate, when the description binds it, follows.
    explicit THelloDialog(TComponent* AOwner);

    std::string ClassName() const override { return "THelloDialog"; }

    // Registers the class, its fields and its handlers for descriptions, once.
    static void Register();

    // The description's components.
    TLabel* Greeting = nullptr;
    TWySpeedButton* EnglishButton = nullptr;
    TWySpeedButton* GermanButton = nullptr;
    TWySpeedButton* FrenchButton = nullptr;
    TWySpeedButton* MoreButton = nullptr;
    TWyButton* OkButton = nullptr;
    TWyButton* CancelButton = nullptr;
    TPopupMenu* MoreMenu = nullptr;

    // The description's handlers.
    void FormCreate(TObject* Sender);
    void LanguageClick(TObject* Sender);
};

inline void THelloDialog::Register()
{
    static const bool registered = [] {
        RegisterPlatformClasses();
        RegisterStdControls();
        RegisterPackClasses();
        RegisterClass<THelloDialog, TForm>("THelloDialog")
            .Field("Greeting", &THelloDialog::Greeting)
            .Field("EnglishButton", &THelloDialog::EnglishButton)
            .Field("GermanButton", &THelloDialog::GermanButton)
            .Field("FrenchButton", &THelloDialog::FrenchButton)
            .Field("MoreButton", &THelloDialog::MoreButton)
            .Field("OkButton", &THelloDialog::OkButton)
            .Field("CancelButton", &THelloDialog::CancelButton)
            .Field("MoreMenu", &THelloDialog::MoreMenu)
            .Method("FormCreate", &THelloDialog::FormCreate)
            .Method("LanguageClick", &THelloDialog::LanguageClick);
        return true;
    }();
    (void)registered;
}

inline THelloDialog::THelloDialog(TComponent* AOwner)
    : TForm(AOwner)
{
    Register();
    ReadComponentResource(this);
}
