// HelloDialog: the example's dialog. Three grouped speed buttons pick the language of the
// greeting, a menu button offers a few more, OK and Cancel end it.
#pragma once

#include "wybuttons.h"

class THelloDialog : public TForm {
public:
    // Reads the description (resource THELLODIALOG): creates the controls and fills the
    // fields below by name; OnClick = LanguageClick binds the handler.
    explicit THelloDialog(TComponent* AOwner);

    std::string ClassName() const override { return "THelloDialog"; }

    // Published: one field per named component of the description.
    TLabel* Greeting = nullptr;
    TWySpeedButton* EnglishButton = nullptr;
    TWySpeedButton* GermanButton = nullptr;
    TWySpeedButton* FrenchButton = nullptr;
    TWySpeedButton* MoreButton = nullptr;
    TPopupMenu* MoreMenu = nullptr;
    TWyButton* OkButton = nullptr;
    TWyButton* CancelButton = nullptr;

    // Published handler: the greeting in the language of the button's Tag.
    void LanguageClick(TObject* Sender);

private:
    void AddMenuItem(const std::string& caption);
};

// Registers THelloDialog's fields and handler, and the classes its description names, once.
void RegisterHelloDialog();
