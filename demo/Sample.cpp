// Sample: TForm2's published interface for its description, its loading from resource TFORM2
// and its two handlers.
#include "Sample.h"

#include "pack/WyRegistration.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"

#include <algorithm>
#include <climits>
#include <cstdint>

// Ties a form class to its stored description and reacts to its clicks. Registration maps names to
// member pointers; the constructor registers first and then reads the resource, which creates the
// controls and fills the fields. From then on one handler turns a button's Tag into a notebook
// page and a title, and the other closes the form. The pointer here stays null until the form has
// been made, so code that runs earlier must not use it.
TForm2* Form2 = nullptr;

// The work sits in the initialiser of a local static, so it runs on the first call only, and later
// calls, such as one per constructed form, cost nothing. The language also makes concurrent first
// calls wait for each other.
void RegisterSampleClasses()
{
    static const bool registered = [] {
        // The three library registrations come along so that a caller needs just this one call
        // before reading the form.
        RegisterPlatformClasses();
        RegisterStdControls();
        RegisterPackClasses();
        // Each string must match a name in the description, and the member's type the class of
        // that control. A control added to the form needs its member in the header and its line
        // here. The numbers are neither in order nor without gaps: there is no WySpeedButton32 or
        // 33, for example.
        RegisterClass<TForm2, TForm>("TForm2")
            .Field("Panel1", &TForm2::Panel1)
            .Field("WySpeedButton1", &TForm2::WySpeedButton1)
            .Field("WySpeedButton2", &TForm2::WySpeedButton2)
            .Field("WySpeedButton3", &TForm2::WySpeedButton3)
            .Field("WySpeedButton4", &TForm2::WySpeedButton4)
            .Field("Panel2", &TForm2::Panel2)
            .Field("Panel3", &TForm2::Panel3)
            .Field("Notebook1", &TForm2::Notebook1)
            .Field("WySpeedButton5", &TForm2::WySpeedButton5)
            .Field("WySpeedButton6", &TForm2::WySpeedButton6)
            .Field("Panel4", &TForm2::Panel4)
            .Field("Panel5", &TForm2::Panel5)
            .Field("WySpeedButton7", &TForm2::WySpeedButton7)
            .Field("SpeedButton1", &TForm2::SpeedButton1)
            .Field("SpeedButton2", &TForm2::SpeedButton2)
            .Field("SpeedButton3", &TForm2::SpeedButton3)
            .Field("SpeedButton4", &TForm2::SpeedButton4)
            .Field("SpeedButton5", &TForm2::SpeedButton5)
            .Field("SpeedButton6", &TForm2::SpeedButton6)
            .Field("SpeedButton7", &TForm2::SpeedButton7)
            .Field("SpeedButton8", &TForm2::SpeedButton8)
            .Field("SpeedButton9", &TForm2::SpeedButton9)
            .Field("SpeedButton10", &TForm2::SpeedButton10)
            .Field("Panel6", &TForm2::Panel6)
            .Field("Panel7", &TForm2::Panel7)
            .Field("WySpeedButton8", &TForm2::WySpeedButton8)
            .Field("WySpeedButton9", &TForm2::WySpeedButton9)
            .Field("WySpeedButton10", &TForm2::WySpeedButton10)
            .Field("WySpeedButton11", &TForm2::WySpeedButton11)
            .Field("WySpeedButton12", &TForm2::WySpeedButton12)
            .Field("WySpeedButton13", &TForm2::WySpeedButton13)
            .Field("WySpeedButton24", &TForm2::WySpeedButton24)
            .Field("WySpeedButton25", &TForm2::WySpeedButton25)
            .Field("WySpeedButton26", &TForm2::WySpeedButton26)
            .Field("WySpeedButton27", &TForm2::WySpeedButton27)
            .Field("WySpeedButton28", &TForm2::WySpeedButton28)
            .Field("Panel8", &TForm2::Panel8)
            .Field("Memo1", &TForm2::Memo1)
            .Field("GroupBox1", &TForm2::GroupBox1)
            .Field("WySpeedButton14", &TForm2::WySpeedButton14)
            .Field("WySpeedButton15", &TForm2::WySpeedButton15)
            .Field("WySpeedButton16", &TForm2::WySpeedButton16)
            .Field("GroupBox2", &TForm2::GroupBox2)
            .Field("WySpeedButton17", &TForm2::WySpeedButton17)
            .Field("WySpeedButton18", &TForm2::WySpeedButton18)
            .Field("WySpeedButton19", &TForm2::WySpeedButton19)
            .Field("GroupBox4", &TForm2::GroupBox4)
            .Field("WySpeedButton22", &TForm2::WySpeedButton22)
            .Field("WySpeedButton23", &TForm2::WySpeedButton23)
            .Field("GroupBox5", &TForm2::GroupBox5)
            .Field("WySpeedButton37", &TForm2::WySpeedButton37)
            .Field("WySpeedButton38", &TForm2::WySpeedButton38)
            .Field("WySpeedButton36", &TForm2::WySpeedButton36)
            .Field("WySpeedButton35", &TForm2::WySpeedButton35)
            .Field("GroupBox6", &TForm2::GroupBox6)
            .Field("WySpeedButton29", &TForm2::WySpeedButton29)
            .Field("WySpeedButton30", &TForm2::WySpeedButton30)
            .Field("Image2", &TForm2::Image2)
            .Field("Memo2", &TForm2::Memo2)
            .Field("GroupBox3", &TForm2::GroupBox3)
            .Field("WySpeedButton34", &TForm2::WySpeedButton34)
            .Field("WySpeedButton39", &TForm2::WySpeedButton39)
            .Field("WySpeedButton40", &TForm2::WySpeedButton40)
            .Field("WySpeedButton41", &TForm2::WySpeedButton41)
            .Field("WySpeedButton42", &TForm2::WySpeedButton42)
            .Field("WySpeedButton43", &TForm2::WySpeedButton43)
            .Field("WySpeedButton20", &TForm2::WySpeedButton20)
            .Field("WySpeedButton21", &TForm2::WySpeedButton21)
            .Field("WyButton1", &TForm2::WyButton1)
            .Field("WyButton6", &TForm2::WyButton6)
            .Field("Memo3", &TForm2::Memo3)
            .Field("WyButton2", &TForm2::WyButton2)
            .Field("GroupBox7", &TForm2::GroupBox7)
            .Field("WySpeedButton31", &TForm2::WySpeedButton31)
            .Field("Label1", &TForm2::Label1)
            .Field("Label2", &TForm2::Label2)
            .Field("Label3", &TForm2::Label3)
            .Field("Label4", &TForm2::Label4)
            .Method("BtnClick", &TForm2::BtnClick)
            .Method("WyButton2Click", &TForm2::WyButton2Click);
        // The value itself carries nothing; it only gives the static something to be initialised
        // with.
        return true;
    }();
    (void)registered;
}

// Reading happens in the body, after the members' null initialisers have run; done any earlier,
// those initialisers would wipe the pointers just filled in.
TForm2::TForm2(TComponent* AOwner)
    : TForm(AOwner)
{
    // Must precede the read, which looks up classes, fields and handlers by name.
    RegisterSampleClasses();
    ReadComponentResource(this);
}

// One handler serves every navigation entry, told apart by Tag alone: 0 to 2 are the speed button
// pages, 3 is the push button page. A new page needs its own case below as well as an entry with
// that Tag.
void TForm2::BtnClick(TObject* Sender)
{
    TWySpeedButton* button = CheckedCast<TWySpeedButton>(Sender);
    // Without a button there is neither a Tag nor a caption to go by, so the handler stops before
    // it touches the notebook.
    if (!button)
        throw EInvalidCast("Invalid class typecast");
    // A tag beyond int stays out of the pages' range instead of wrapping into it.
    const std::intptr_t tag = button->Tag();
    // With a 64-bit Tag, 4294967296 would become page 0 in a plain cast; clamped it is INT_MAX.
    Notebook1->SetPageIndex(int(std::clamp<std::intptr_t>(tag, INT_MIN, INT_MAX)));
    // Switches on the unclamped tag, so an oversized value reaches the default case too.
    switch (tag) {
    case 0:
    case 1:
    case 2:
        // An entry captioned "Flat" gives "  WySpeedButton - Flat".
        Panel3->SetCaption("  WySpeedButton - " + button->Caption());
        break;
    case 3:
        Panel3->SetCaption("  WyButton - " + button->Caption());
        break;
    default:
        // Reached for a negative Tag or one above 3. The page index has been set by now, while the
        // title keeps its former text.
        throw Exception("Whoops...");
    }
}

void TForm2::WyButton2Click(TObject*)
{
    // Closes rather than deletes: the form owns the button whose click is still being handled.
    Close();
}
