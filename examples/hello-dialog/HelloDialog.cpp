// HelloDialog: the handlers of THelloDialog, whose class wy_add_form declares from
// HelloDialog.dfm. Three grouped speed buttons pick the language of the greeting, a menu
// button offers a few more, OK and Cancel end the dialog.
#include "HelloDialog.form.h"

#include <array>

// OnCreate: the description is read and the fields are filled. Menu items are made in code;
// the description only names the menu.
void THelloDialog::FormCreate(TObject*)
{
    for (const char* caption : {"Good morning!", "Good evening!", "Good night!"}) {
        auto* item = new TMenuItem(MoreMenu);
        item->SetCaption(caption);
        item->OnClick = [this, text = std::string(caption)](TObject*) { Greeting->SetCaption(text); };
        MoreMenu->Items()->Add(item);
    }
}

// The greeting in the language of the button's Tag.
void THelloDialog::LanguageClick(TObject* Sender)
{
    static const std::array<const char*, 3> greetings = {"Hello, world!", "Hallo, Welt!", "Bonjour, le monde !"};
    const auto tag = CheckedCast<TComponent>(Sender)->Tag();
    // Tag 1 picks "Hallo, Welt!"; a Tag outside 0 to 2 leaves the greeting as it is.
    if (tag >= 0 && std::size_t(tag) < greetings.size())
        Greeting->SetCaption(greetings[std::size_t(tag)]);
}
