// HelloDialog: THelloDialog's published interface, its loading and its handlers.
#include "HelloDialog.h"

#include <array>

void RegisterHelloDialog()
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
            .Field("MoreMenu", &THelloDialog::MoreMenu)
            .Field("OkButton", &THelloDialog::OkButton)
            .Field("CancelButton", &THelloDialog::CancelButton)
            .Method("LanguageClick", &THelloDialog::LanguageClick);
        return true;
    }();
    (void)registered;
}

THelloDialog::THelloDialog(TComponent* AOwner)
    : TForm(AOwner)
{
    RegisterHelloDialog();
    ReadComponentResource(this);
    // Menu items are made in code; the description only names the menu.
    AddMenuItem("Good morning!");
    AddMenuItem("Good evening!");
    AddMenuItem("Good night!");
}

void THelloDialog::LanguageClick(TObject* Sender)
{
    static const std::array<const char*, 3> greetings = {"Hello, world!", "Hallo, Welt!", "Bonjour, le monde !"};
    const auto tag = CheckedCast<TComponent>(Sender)->Tag();
    if (tag >= 0 && std::size_t(tag) < greetings.size())
        Greeting->SetCaption(greetings[std::size_t(tag)]);
}

void THelloDialog::AddMenuItem(const std::string& caption)
{
    auto* item = new TMenuItem(MoreMenu);
    item->SetCaption(caption);
    item->OnClick = [this, caption](TObject*) { Greeting->SetCaption(caption); };
    MoreMenu->Items()->Add(item);
}
