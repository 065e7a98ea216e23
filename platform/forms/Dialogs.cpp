// Sections: the icons; the dialog's layout; showing it.
#include "Dialogs.h"

#include "Application.h"
#include "platform/controls/Backend.h"
#include "platform/graphics/Graphics.h"
#include "platform/forms/Button.h"
#include "platform/stdctrls/Image.h"
#include "platform/stdctrls/Label.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Builds modal dialogs from a text, a type and a set of buttons, and shows them.
// CreateMessageDialog draws the icon, measures the text and lays out the row of buttons;
// MessageDlg, MessageBox and ShowMessage turn their arguments into its own and go through
// ShowDialog, which owns the form while it is up. ShowDialog fills one static report and keeps the
// open forms on a static stack, and LastMessageBox and ActiveMessageBox answer from these two.
// Without a back-end no form is shown and the default button's result comes back at once.
TMessageBoxReport& Report()
{
    static TMessageBoxReport report;
    return report;
}

// A stack, the innermost box last. The pointers do not own their forms: ShowDialog does, and it
// takes a pointer off before its form is destroyed.
std::vector<TCustomForm*>& OpenBoxes()
{
    static std::vector<TCustomForm*> boxes;
    return boxes;
}

// ---------------------------------------------------------------------------------------------
// The icons: 32 x 32 pictures drawn on the dialog's face colour.

constexpr int IconSize = 32;

// Draws the line three times with the current pen, shifted by -1, 0 and 1 pixels sideways, so a
// slanted line comes out three pixels wide. From (10, 10) to (22, 22) the starts are at x 9, 10
// and 11. A horizontal line would get longer, not thicker.
void ThickLine(TCanvas* c, int x1, int y1, int x2, int y2)
{
    for (int d = -1; d <= 1; ++d) {
        c->MoveTo(x1 + d, y1);
        c->LineTo(x2 + d, y2);
    }
}

// Leaves the pen and brush in the disc's colours, so the caller sets its own before it draws the
// sign on top.
void DrawRoundIcon(TCanvas* c, TColor face, TColor edge)
{
    c->Pen()->SetColor(edge);
    c->Brush()->SetColor(face);
    c->Ellipse(1, 1, 31, 31);
}

void DrawIcon(TBitmap& b, TMsgDlgType type)
{
    TCanvas* c = b.Canvas();
    // The whole square gets the dialog's face colour first, so the corners around a disc or
    // triangle blend into the form.
    c->Brush()->SetColor(clBtnFace);
    c->FillRect({0, 0, IconSize, IconSize});
    switch (type) {
    case mtError:
        // A red disc with a white cross.
        DrawRoundIcon(c, clRed, RGB(128, 0, 0));
        c->Pen()->SetColor(clWhite);
        ThickLine(c, 10, 10, 22, 22);
        ThickLine(c, 21, 10, 9, 22);
        break;
    case mtWarning: {
        // A yellow triangle with a black exclamation mark.
        c->Pen()->SetColor(clBlack);
        c->Brush()->SetColor(clYellow);
        c->Polygon({{16, 2}, {30, 29}, {2, 29}});
        c->Brush()->SetColor(clBlack);
        c->FillRect({15, 10, 18, 21});
        c->FillRect({15, 23, 18, 26});
        break;
    }
    case mtInformation:
        // A white disc with a blue "i".
        DrawRoundIcon(c, clWhite, clNavy);
        c->Brush()->SetColor(clBlue);
        c->FillRect({14, 7, 18, 11});
        c->FillRect({14, 13, 18, 25});
        c->FillRect({12, 23, 20, 25});
        break;
    case mtConfirmation: {
        // A white disc with a blue question mark.
        DrawRoundIcon(c, clWhite, clNavy);
        // A clear brush keeps the text from painting a box of background over the disc.
        c->Brush()->SetStyle(bsClear);
        c->Font()->SetName("Arial");
        // A negative height asks for the size of the characters themselves, without the leading
        // above them.
        c->Font()->SetHeight(-22);
        c->Font()->SetStyle({fsBold});
        c->Font()->SetColor(clBlue);
        // The mark is centred by its measured size, as its width depends on the font that is
        // really found.
        TSize s = c->TextExtent("?");
        c->TextOut((IconSize - s.cx) / 2, (IconSize - s.cy) / 2, "?");
        break;
    }
    case mtCustom:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// The dialog's layout

struct TButtonKind {
    TMsgDlgBtn Button;
    const char* Name;
    const char* Caption;
    TModalResult Result;
};

// The order here is the order of the buttons in the row, whatever order the caller named them in.
// CreateMessageDialog takes the third entry, OK, by its index, so it has to stay there. Help has
// mrNone, which TButton::Click does not hand to the form, so a click on it leaves the box open.
constexpr TButtonKind ButtonKinds[] = {
    {mbYes, "Yes", "&Yes", mrYes},
    {mbNo, "No", "&No", mrNo},
    {mbOK, "OK", "OK", mrOk},
    {mbCancel, "Cancel", "Cancel", mrCancel},
    {mbAbort, "Abort", "&Abort", mrAbort},
    {mbRetry, "Retry", "&Retry", mrRetry},
    {mbIgnore, "Ignore", "&Ignore", mrIgnore},
    {mbAll, "All", "&All", mrAll},
    {mbNoToAll, "NoToAll", "N&o to All", mrNoToAll},
    {mbYesToAll, "YesToAll", "Yes to &All", mrYesToAll},
    {mbHelp, "Help", "&Help", mrNone},
};

std::string TypeCaption(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return "Warning";
    case mtError:
        return "Error";
    case mtInformation:
        return "Information";
    case mtConfirmation:
        return "Confirm";
    case mtCustom:
        break;
    }
    // Reached for mtCustom, which has no word of its own.
    return Application->Title();
}

constexpr int Margin = 12;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 6;

// Looks at the second hex digit alone: 0x24 gives 0x20, a question, and the 4 is left to
// ButtonsOfFlags. No icon bits, or unknown ones, give mtCustom and so no picture.
TMsgDlgType TypeOfFlags(unsigned flags)
{
    switch (flags & 0xF0) {
    case MB_ICONSTOP:
        return mtError;
    case MB_ICONQUESTION:
        return mtConfirmation;
    case MB_ICONWARNING:
        return mtWarning;
    case MB_ICONINFORMATION:
        return mtInformation;
    default:
        return mtCustom;
    }
}

// MB_OK and unknown values both end in the default case, so a box has at least one button to close
// it.
TMsgDlgButtons ButtonsOfFlags(unsigned flags)
{
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
        return {mbOK, mbCancel};
    case MB_ABORTRETRYIGNORE:
        return {mbAbort, mbRetry, mbIgnore};
    case MB_YESNOCANCEL:
        return {mbYes, mbNo, mbCancel};
    case MB_YESNO:
        return {mbYes, mbNo};
    case MB_RETRYCANCEL:
        return {mbRetry, mbCancel};
    default:
        return {mbOK};
    }
}

TModalResult ShowDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, const std::string& caption, int defaultButton = 0)
{
    std::unique_ptr<TCustomForm> box(CreateMessageDialog(text, type, buttons, caption, defaultButton));
    TMessageBoxReport& report = Report();
    // The report is filled before the box is up, so that it can be read while the box is open;
    // until then Result is mrNone.
    report = {box->Caption(), text, type, mrNone, report.Count + 1};
    TModalResult result = mrNone;
    if (!CurrentBackend()) {
        std::fprintf(stderr, "%s: %s\n", report.Caption.c_str(), text.c_str());
        // Nobody can answer here, so the box is built all the same and its default button is
        // looked up for the result.
        for (TControl* c : box->ControlList())
            if (auto* b = dynamic_cast<TButton*>(c); b && b->Default())
                result = b->ModalResult();
    } else {
        OpenBoxes().push_back(box.get());
        try {
            result = box->ShowModal();
        } catch (...) {
            // An exception out of the modal loop must not leave a pointer to the form on the
            // stack, as the form is destroyed on the way out.
            OpenBoxes().pop_back();
            throw;
        }
        OpenBoxes().pop_back();
    }
    Report().Result = result;
    return result;
}

}

TCustomForm* CreateMessageDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, const std::string& caption, int defaultButton)
{
    // Held by the smart pointer until the end, so an exception halfway frees the form and the
    // controls it owns.
    auto form = std::make_unique<TForm>(nullptr);
    form->SetName("MessageBox");
    form->SetBorderStyle(bsDialog);
    form->SetPosition(poScreenCenter);
    form->SetCaption(caption.empty() ? TypeCaption(type) : caption);

    // The text wraps at half the screen's width, and stands beside the icon.
    int textLeft = Margin;
    if (type != mtCustom) {
        auto* image = new TImage(form.get());
        image->SetName("Image");
        image->SetParent(form.get());
        image->SetBounds(Margin, Margin, IconSize, IconSize);
        TBitmap icon(IconSize, IconSize);
        DrawIcon(icon, type);
        image->Picture()->SetBitmap(&icon);
        // 12 + 32 + 12 = 56, against 12 without an icon.
        textLeft = Margin + IconSize + Margin;
    }
    TSize screen = CurrentBackend() ? CurrentBackend()->ScreenSize() : TSize{1024, 768};
    // 512 on a screen 1024 wide; on a narrow screen the text may still take 200 pixels.
    int maxWidth = std::max(200, screen.cx / 2);
    TCanvas measure;
    measure.Font()->Assign(form->Font());
    TRect line{0, 0, 0, 0};
    // The first pass measures the text without wrapping. The second wraps it to that width, held
    // between 1 and maxWidth, and so finds the height.
    measure.DrawText(line, text, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    TRect wrapped{0, 0, std::min(std::max(line.Width(), 1), maxWidth), 0};
    measure.DrawText(wrapped, text, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK);
    // An empty text still gets the height of one line.
    int textHeight = std::max(wrapped.Height(), measure.TextHeight("0"));
    int contentHeight = type != mtCustom ? std::max(IconSize, textHeight) : textHeight;
    int textTop = Margin + (contentHeight - textHeight) / 2;

    auto* label = new TLabel(form.get());
    label->SetName("Message");
    label->SetParent(form.get());
    label->SetAutoSize(false);
    // An ampersand in the text is shown as it is, matching DT_NOPREFIX in the measuring above.
    label->SetShowAccelChar(false);
    label->SetWordWrap(true);
    label->SetCaption(text);
    label->SetBounds(textLeft, textTop, wrapped.Width(), textHeight);

    std::vector<const TButtonKind*> kinds;
    for (const TButtonKind& k : ButtonKinds)
        if (buttons.Contains(k.Button))
            kinds.push_back(&k);
    // An empty set gets an OK button; cancelKind below then comes out as mbOK too, so Escape
    // closes the box.
    if (kinds.empty())
        kinds.push_back(&ButtonKinds[2]);
    // Three buttons take 3 * 75 + 2 * 6 = 237 pixels, so the client area is at least 261 wide with
    // both margins.
    int rowWidth = int(kinds.size()) * ButtonWidth + (int(kinds.size()) - 1) * ButtonGap;
    int clientWidth = std::max(textLeft + wrapped.Width() + Margin, rowWidth + 2 * Margin);
    int buttonTop = Margin + contentHeight + Margin + 2;
    form->SetClientWidth(clientWidth);
    form->SetClientHeight(buttonTop + ButtonHeight + Margin);

    // With Abort, Retry and Ignore this gives mbOK, which is not in the row, so no button answers
    // Escape.
    const TMsgDlgBtn cancelKind = buttons.Contains(mbCancel) ? mbCancel : buttons.Contains(mbNo) ? mbNo : mbOK;
    int x = (clientWidth - rowWidth) / 2;
    if (defaultButton < 0 || defaultButton >= int(kinds.size()))
        defaultButton = 0;
    TButton* chosen = nullptr;
    for (const TButtonKind* k : kinds) {
        auto* b = new TButton(form.get());
        b->SetName(k->Name);
        b->SetParent(form.get());
        b->SetCaption(k->Caption);
        b->SetBounds(x, buttonTop, ButtonWidth, ButtonHeight);
        b->SetModalResult(k->Result);
        // Counts down to the chosen button: with 1 and Yes, No, Cancel, Yes brings it to 0 and No
        // is taken. Once chosen is set the count is not touched again. The range check before the
        // loop makes sure that one is found.
        if (!chosen && defaultButton-- == 0) {
            chosen = b;
            b->SetDefault(true);
        }
        if (k->Button == cancelKind)
            b->SetCancel(true);
        x += ButtonWidth + ButtonGap;
    }
    form->SetActiveControl(chosen);
    // From here on the caller has to delete the form.
    return form.release();
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext)
{
    (void)helpContext; // FIXME: there is no help system to show the context in.
    // The empty caption makes CreateMessageDialog use the type's own, such as "Warning".
    return ShowDialog(text, type, buttons, {});
}

int MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    // MB_DEFBUTTON2 is 0x100 and becomes index 1. An empty caption becomes the application's title
    // here, not the type's word as in MessageDlg.
    return ShowDialog(text, TypeOfFlags(flags), ButtonsOfFlags(flags), caption.empty() ? Application->Title() : caption, int((flags & 0xF00) >> 8));
}

void ShowMessage(const std::string& text)
{
    ShowDialog(text, mtCustom, {mbOK}, Application->Title());
}

const TMessageBoxReport& LastMessageBox()
{
    return Report();
}

TCustomForm* ActiveMessageBox()
{
    return OpenBoxes().empty() ? nullptr : OpenBoxes().back();
}
