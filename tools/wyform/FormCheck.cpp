// FormCheck. Sections: 1. what is shown together  2. accelerators  3. contrast  4. cut
// captions and glyphs  5. geometry  6. Default and Cancel  7. glyphs never drawn.
#include "FormCheck.h"

#include "ButtonFace.h"
#include "Contrast.h"
#include "FormScreen.h"

#include "pack/WyButton.h"
#include "pack/WySpeedButton.h"
#include "platform/controls/Menus.h"
#include "platform/controls/WindowHost.h"
#include "platform/core/CodePage.h"
#include "platform/core/TypInfo.h"
#include "platform/graphics/Accelerator.h"
#include "platform/graphics/Canvas.h"
#include "platform/forms/BitBtn.h"
#include "platform/forms/Button.h"
#include "platform/stdctrls/ButtonControl.h"
#include "platform/stdctrls/GroupBox.h"
#include "platform/stdctrls/Image.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/Notebook.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/RadioGroup.h"
#include "platform/stdctrls/ScrollBox.h"
#include "platform/stdctrls/SpeedButton.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace {

// Gives two decimals, so 3.1 reads "3.10:1". Callers compare the unrounded number with the limit:
// 4.496 is printed as "4.50:1" and still counts as below 4.5.
std::string Ratio(double r)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f:1", r);
    return buf;
}

// Right and bottom are the first coordinates past the rectangle: a 336x13 control at 12,12 reads
// "(12,12)-(348,25)".
std::string RectText(const TRect& r)
{
    return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + ")-(" + std::to_string(r.Right) + "," + std::to_string(r.Bottom) + ")";
}

// Runs the checks over one loaded form and gathers what they find in FReport. The checks share
// FControls, whose order decides which of two clashing controls is named as the later one. Some of
// them change the live form for a while (notebook pages, captions, fonts, glyphs) and put it back
// before the next control is looked at, so a new check can rely on finding the form as described.
class TChecker {
public:
    // Keeps the form's components that are controls, in component order. Menus are not picked up
    // here; CheckMenus walks the components again for them.
    explicit TChecker(TFormFile& file)
        : FFile(file)
        , FForm(file.Form())
    {
        for (int i = 0; i < FForm->ComponentCount(); ++i)
            if (auto* c = dynamic_cast<TControl*>(FForm->Components(i)))
                FControls.push_back(c);
    }

    TCheckReport Run()
    {
        // The screen is a local of Run, and FScreen only lends it to the checks. The pointer is
        // cleared before the local goes away, so Crop and the contrast check work only from within
        // Run.
        TFormScreen screen(FForm);
        FScreen = &screen;
        CheckAccelerators();
        CheckMenus();
        CheckContrast();
        CheckCut();
        CheckGeometry();
        CheckDefaultAndCancel();
        CheckUndrawnGlyphs();
        CheckAccessibleNames();
        FScreen = nullptr;
        // The checks report by kind, while the reader wants the order of the description. The sort
        // is stable, so findings on the same line stay in the order of the checks.
        const auto byLine = [](const TFinding& a, const TFinding& b) { return a.Line < b.Line; };
        std::stable_sort(FReport.Findings.begin(), FReport.Findings.end(), byLine);
        std::stable_sort(FReport.Notes.begin(), FReport.Notes.end(), byLine);
        // A member is not moved from implicitly, hence the explicit move. It leaves FReport
        // emptied, so a checker is good for one run.
        return std::move(FReport);
    }

private:
    void Add(const char* kind, const TComponent* c, const std::string& message)
    {
        // The empty last field is the state: a finding concerns the form as described, whereas
        // Note fills in the state it was seen in.
        FReport.Findings.push_back({kind, FFile.NameOf(c), FFile.LineOf(c), message, {}});
    }
    void Note(const char* kind, const TControl* c, const std::string& state, const std::string& message)
    {
        // Notes go to a list of their own, so a weakness in a passing state such as "hot" does not
        // count among the findings.
        FReport.Notes.push_back({kind, FFile.NameOf(c), FFile.LineOf(c), message, state});
    }
    std::string Named(const TComponent* c) const { return FFile.NameOf(c) + " (line " + std::to_string(FFile.LineOf(c)) + ")"; }

    // -----------------------------------------------------------------------------------------
    // 1. What is shown together: the pages of a notebook never are.

    // The notebook pages a control lies on, from the inside out.
    static std::vector<std::pair<const TNotebook*, int>> Pages(const TControl* c)
    {
        // Climbs from the control to the root, and wherever the parent is a notebook, looks up
        // which page the current step is. A button on page 2 of an inner notebook that lies on
        // page 0 of an outer one gives (inner, 2), (outer, 0). A control outside any notebook
        // gives an empty list.
        std::vector<std::pair<const TNotebook*, int>> pages;
        for (; c; c = c->Parent()) {
            auto* nb = dynamic_cast<const TNotebook*>(c->Parent());
            if (!nb)
                continue;
            for (int i = 0; i < nb->PageCount(); ++i)
                if (nb->Page(i) == c)
                    pages.push_back({nb, i});
        }
        return pages;
    }

    static bool ShownTogether(const TControl* a, const TControl* b)
    {
        // Two controls exclude each other only when the same notebook holds them on different
        // pages. With (inner, 2), (outer, 0) against (outer, 1) the outer notebook decides, and
        // they are never seen together. Controls that have no notebook in common count as shown
        // together.
        const auto pa = Pages(a), pb = Pages(b);
        for (const auto& [nb, page] : pa)
            for (const auto& [other, otherPage] : pb)
                if (nb == other && page != otherPage)
                    return false;
        return true;
    }

    // Visible as described: its own Visible and every parent's, a page counting as shown.
    bool Visible(const TControl* c) const
    {
        // The walk ends below the form, so the form's own Visible plays no part. For a page only
        // its own flag is skipped; the notebook that holds it is tested on the next step up.
        for (; c && c != FForm; c = c->Parent()) {
            const bool page = dynamic_cast<const TNotebook*>(c->Parent()) != nullptr;
            if (!page && !c->Visible())
                return false;
        }
        return true;
    }

    // Turns every notebook around the control to its page, so that it paints.
    void ShowPagesOf(const TControl* c)
    {
        for (const auto& [nb, page] : Pages(c)) {
            auto* notebook = const_cast<TNotebook*>(nb);
            // emplace leaves an existing entry alone, so the index saved first, the one from the
            // description, survives if a notebook is turned more than once before RestorePages.
            FSavedPages.emplace(notebook, notebook->PageIndex());
            if (notebook->PageIndex() != page)
                notebook->SetPageIndex(page);
        }
    }
    void RestorePages()
    {
        for (const auto& [nb, page] : FSavedPages)
            nb->SetPageIndex(page);
        // Emptying the map matters: an entry left behind would keep a later ShowPagesOf from
        // saving the index afresh.
        FSavedPages.clear();
    }

    // -----------------------------------------------------------------------------------------
    // 2. Accelerators, among the controls that answer them.

    static bool AnswersAccelerator(const TControl* c)
    {
        return dynamic_cast<const TWySpeedButton*>(c) || dynamic_cast<const TWyButton*>(c) || dynamic_cast<const TSpeedButton*>(c)
            || dynamic_cast<const TGroupBox*>(c) || dynamic_cast<const TButtonControl*>(c) || dynamic_cast<const TButton*>(c);
    }

    // A control with an accelerator: itself, or one of a radio group's items (reported on the
    // group, which the description holds).
    // An accelerator as a finding names it: a Latin letter in upper case.
    static std::string Shown(std::string key)
    {
        // Only a single-byte Latin letter is changed, "c" to "C". Digits, signs and keys of
        // several bytes pass through unchanged.
        if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z')
            key[0] = char(key[0] - 'a' + 'A');
        return key;
    }

    // One accelerator found on the form. For a radio group's item, Control is the group, because
    // that is what has a name and line in the description, and What tells the item apart in the
    // message.
    struct TKeyed {
        const TControl* Control;
        std::string Key; // the accelerator in lower case
        std::string What;
    };

    void CheckAccelerators()
    {
        std::vector<TKeyed> keyed;
        for (const TControl* c : FControls) {
            if (!AnswersAccelerator(c) || !Visible(c))
                continue;
            if (auto key = AcceleratorKey(PublishedCaption(c)))
                keyed.push_back({c, *key, FFile.NameOf(c)});
            // A radio group can add several entries: one for its own caption and one for each item
            // with an accelerator. They all carry the same Control, so ShownTogether holds between
            // them and two items with one key are reported.
            if (auto* group = dynamic_cast<const TRadioGroup*>(c))
                for (int i = 0; i < group->ButtonCount(); ++i)
                    if (auto key = AcceleratorKey(group->Buttons(i)->Caption()))
                        keyed.push_back({c, *key, FFile.NameOf(c) + "'s item '" + group->Buttons(i)->Caption() + "'"});
        }
        // Compares each entry with those before it and stops at the first clash, so an entry is
        // reported at most once. Three buttons on "&A" give two findings, the second and the third
        // each naming the first.
        for (std::size_t j = 0; j < keyed.size(); ++j)
            for (std::size_t i = 0; i < j; ++i) {
                const TKeyed& a = keyed[i];
                const TKeyed& b = keyed[j];
                if (a.Key != b.Key || !ShownTogether(a.Control, b.Control))
                    continue;
                const std::string letter = Shown(b.Key);
                const std::string other = a.What + " (line " + std::to_string(FFile.LineOf(a.Control)) + ")";
                Add("accelerator", b.Control, b.What + " and " + other + " are shown together with the same accelerator '" + letter + "'");
                break;
            }
    }

    // Within each menu (a menu bar's items, the items of one menu) no two shown items share an
    // accelerator, and no shortcut belongs to two items of the form's menus.
    void CheckMenus()
    {
        // Shared by all menus of the form, since a shortcut works without its menu being open.
        // Accelerators are instead kept per menu inside CheckMenuItems.
        std::map<TShortCut, const TMenuItem*> shortCuts;
        for (int i = 0; i < FForm->ComponentCount(); ++i)
            if (auto* menu = dynamic_cast<const TMenu*>(FForm->Components(i)))
                CheckMenuItems(menu->Items(), dynamic_cast<const TMainMenu*>(menu) ? "the menu bar" : "the same menu", shortCuts);
    }

    void CheckMenuItems(const TMenuItem* parent, const char* where, std::map<TShortCut, const TMenuItem*>& shortCuts)
    {
        // A fresh map for each level of the recursion: an accelerator only has to be unique among
        // the items of one menu, so "&Open" in a submenu does not clash with "&Options" in its
        // parent.
        std::map<std::string, const TMenuItem*> keys;
        for (int i = 0; i < parent->Count(); ++i) {
            const TMenuItem* item = parent->Items(i);
            // Skipping a hidden item also skips its submenu, as the recursive call is below this
            // line.
            if (!item->Visible() || item->IsLine())
                continue;
            if (auto key = AcceleratorKey(item->Caption())) {
                // When the key is already there, emplace inserts nothing and returns the first
                // holder, which the message then names. A third item with the key is therefore
                // also reported against the first.
                if (auto [it, fresh] = keys.emplace(*key, item); !fresh) {
                    const std::string letter = Shown(*key);
                    Add("accelerator", item, FFile.NameOf(item) + " and " + Named(it->second) + " are in " + where + " with the same accelerator '" + letter + "'");
                }
            }
            // A ShortCut of 0 means that the item has none; without this test all such items would
            // clash with each other.
            if (item->ShortCut() != 0) {
                if (auto [it, fresh] = shortCuts.emplace(item->ShortCut(), item); !fresh)
                    Add("shortcut", item, FFile.NameOf(item) + " has the shortcut " + ShortCutToText(item->ShortCut()) + " of " + Named(it->second));
            }
            // Whatever the outer level was, the items below form an ordinary menu, so the wording
            // changes from "the menu bar" here.
            CheckMenuItems(item, "the same menu", shortCuts);
        }
    }

    // -----------------------------------------------------------------------------------------
    // 3. Contrast: each caption painted with and without its text on the form itself; the
    // pack's buttons also through the painter in their other states.

    static bool DrawsCaption(const TControl* c)
    {
        // Labels and panels are added for the contrast check alone: they draw text but are not
        // among the classes compared for accelerators.
        return AnswersAccelerator(c) || dynamic_cast<const TLabel*>(c) || dynamic_cast<const TPanel*>(c);
    }

    static TBitmap* GlyphOf(TControl* c)
    {
        // Returns the control's live bitmap, not a copy, because PaintCaption overwrites it and
        // later puts it back. Null means that the class has no glyph; a control with a glyph
        // property but no picture gives an empty bitmap instead.
        if (auto* b = dynamic_cast<TWySpeedButton*>(c))
            return b->Glyph();
        if (auto* b = dynamic_cast<TWyButton*>(c))
            return b->Glyph();
        if (auto* b = dynamic_cast<TSpeedButton*>(c))
            return b->Glyph();
        if (auto* b = dynamic_cast<TBitBtn*>(c))
            return b->Glyph();
        return nullptr;
    }

    // Caption written through the published property: the pack's buttons keep their own.
    static void SetProperty(TControl* c, const char* name, const std::function<void(const TPropInfo&)>& set)
    {
        // Does nothing when the class is not found or does not declare the property. The setter
        // gets the property's description and makes the typed call itself.
        if (const TClassInfo* cls = FindClassOf(*c))
            if (const TPropInfo* p = cls->FindDeclared(name))
                set(*p);
    }

    TBitmap Crop(const TControl* c)
    {
        // The surface is brought up to date first, so a change made just before the call is in the
        // picture.
        FScreen->Capture();
        const TSurface& s = FForm->Host()->Surface();
        const TPoint o = c->ClientOriginInWindow();
        TBitmap b(c->Width(), c->Height());
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) {
                // The surface is the whole window's, so the control's origin is added to each
                // pixel. Parts beyond the window are left as the new bitmap has them: with an
                // origin of -5 the columns 0 to 4 are not copied. The bitmap keeps the control's
                // full size either way, so pictures of one control line up pixel by pixel.
                const int sx = o.X + x, sy = o.Y + y;
                if (sx >= 0 && sy >= 0 && sx < s.Width() && sy < s.Height())
                    b.Surface().At(x, y) = s.At(sx, sy);
            }
        return b;
    }

    // Three pictures of equal size that differ only in the caption, in the form MeasureCaption
    // takes them.
    struct TCaptionPictures {
        TBitmap Black, White, Without;
    };

    // The control as it shows, with a clear glyph of the same size: the caption in black, in
    // white, and no caption.
    TCaptionPictures PaintCaption(TControl* c)
    {
        // Works in three steps: save and neutralise whatever else could change the pixels, paint
        // three times, then restore. Anything newly altered in the first step needs its
        // counterpart after the painting, or the later checks would see a changed form.
        const std::string caption = PublishedCaption(c);
        TBitmap* glyph = GlyphOf(c);
        TBitmap saved;
        int numGlyphs = 0;
        if (glyph && !glyph->Empty()) {
            saved.Assign(glyph);
            if (auto* b = dynamic_cast<TSpeedButton*>(c))
                numGlyphs = b->NumGlyphs();
            if (auto* b = dynamic_cast<TBitBtn*>(c))
                numGlyphs = b->NumGlyphs();
            // One flat colour over the whole bitmap: when the transparent colour is taken from one
            // of its own pixels, nothing of it remains to be drawn. Keeping the size keeps the
            // caption where the real glyph puts it.
            TBitmap clear(glyph->Width(), glyph->Height());
            clear.Canvas()->Brush()->SetColor(clFuchsia);
            clear.Canvas()->FillRect(Rect(0, 0, clear.Width(), clear.Height()));
            glyph->Assign(&clear);
        }
        // A label that sizes itself would shrink with the empty caption, and the third picture
        // would no longer match the other two.
        auto* label = dynamic_cast<TLabel*>(c);
        const bool autoSize = label && label->AutoSize();
        if (autoSize)
            label->SetAutoSize(false);
        // Read before the colour is touched, because giving a control a font colour of its own can
        // end its following of the parent's font.
        const bool parentFont = c->ParentFont();
        const TColor fontColor = c->Font()->Color();
        // The controls inside keep their font while the caption's colour changes, so that
        // only the caption's pixels differ.
        std::vector<TControl*> following;
        // Only children that follow the parent's font are detached and remembered; one with its
        // own font must not be made to follow afterwards.
        if (auto* container = dynamic_cast<TWinControl*>(c))
            for (int i = 0; i < container->ControlCount(); ++i)
                if (TControl* child = container->Controls(i); child->ParentFont()) {
                    child->SetParentFont(false);
                    following.push_back(child);
                }
        const auto setCaption = [c](const std::string& text) { SetProperty(c, "Caption", [&](const TPropInfo& p) { p.SetString(*c, text); }); };
        const auto paint = [&](TColor color, const std::string& text) {
            c->Font()->SetColor(color);
            setCaption(text);
            c->Invalidate();
            return Crop(c);
        };

        // Members in braces are evaluated from left to right, so the paintings happen in this
        // order and each is captured before the next one changes the control.
        TCaptionPictures pictures{paint(clBlack, caption), paint(clWhite, caption), paint(fontColor, "")};

        // Still empty when there was no glyph to replace. NumGlyphs is set after the bitmap is
        // back, so the saved count holds whatever the assignment does to it.
        if (!saved.Empty()) {
            glyph->Assign(&saved);
            if (auto* b = dynamic_cast<TSpeedButton*>(c))
                b->SetNumGlyphs(numGlyphs);
            if (auto* b = dynamic_cast<TBitBtn*>(c))
                b->SetNumGlyphs(numGlyphs);
        }
        if (autoSize)
            label->SetAutoSize(true);
        // The colour goes back before ParentFont, so that the flag is written last and is not
        // upset by the change of colour. The children follow again only after that, when the font
        // they take over is the right one.
        c->Font()->SetColor(fontColor);
        c->SetParentFont(parentFont);
        for (TControl* child : following)
            child->SetParentFont(true);
        setCaption(caption);
        c->Invalidate();
        // Brings the surface back in line with the restored control, so that the last test
        // painting does not linger there.
        FScreen->Capture();
        return pictures;
    }

    void CheckContrast()
    {
        for (TControl* c : FControls) {
            // The accelerator mark is taken out before looking for a character other than a space.
            // An empty caption and one of spaces both end here, as neither has pixels to measure.
            if (!DrawsCaption(c) || !Visible(c) || ParsePrefixedText(PublishedCaption(c)).Text.find_first_not_of(' ') == std::string::npos)
                continue;
            ShowPagesOf(c);
            // Asked only after the pages are turned: a control on a page that is not current does
            // not show until then. The size test keeps empty bitmaps out of the painting.
            if (c->IsShowing() && c->Width() > 0 && c->Height() > 0)
                CheckContrastOf(c);
            RestorePages();
        }
        FScreen->Capture();
    }

    // A disabled caption is exempt: it is meant to recede.
    void CheckContrastOf(TControl* c)
    {
        if (!c->Enabled())
            return;
        const std::optional<TButtonFace> face = TButtonFace::Of(c);
        const TCaptionPictures pictures = PaintCaption(c);
        // The painter of the pack's buttons may choose a caption colour other than the font's, so
        // it is asked; for other controls the font's colour counts.
        const TColor captionColor = face ? face->CaptionColor(face->Described()) : c->Font()->Color();
        const auto described = [](const char* state, const TCaptionContrast& m) {
            return std::string(state) + "caption contrast " + Ratio(m.Ratio) + " (" + HexColor(m.Caption) + " on " + HexColor(m.Face)
                + ") is below 4.5:1";
        };
        // An empty result means that black and white looked the same, for instance with a caption
        // hidden under another control; nothing is reported then.
        if (auto m = MeasureCaption(pictures.Black, pictures.White, pictures.Without, captionColor); m && m->Ratio < MinimumContrast)
            Add("contrast", c, FFile.NameOf(c) + ": " + described("", *m));
        if (!face)
            return;
        // The other states a user reads the caption in, through the painter.
        const TFaceState normal = face->Described();
        // Name, hot, pressed, enabled. "hot" keeps the Down of the description, so a button that
        // is down is judged as down with the pointer over it; "pressed" has the pointer over it as
        // well.
        const TFaceState others[] = {{"hot", true, normal.Pressed, true}, {"pressed", true, true, true}};
        for (const TFaceState& s : others) {
            if (s.Pressed == normal.Pressed && s.Hot == normal.Hot)
                continue;
            // The captured control without its caption serves as the backdrop, so what shows
            // through the face is what lies there on the form. These pictures come from the
            // painter alone; the control itself is not put into the state.
            const TBitmap& under = pictures.Without;
            auto m = MeasureCaption(face->Paint(s, under, clBlack), face->Paint(s, under, clWhite), face->Paint(s, under, std::nullopt),
                face->CaptionColor(s));
            // A note and not a finding, since the description does not show the button in this
            // state.
            if (m && m->Ratio < MinimumContrast)
                Note("contrast", c, s.Name, FFile.NameOf(c) + ": " + described((std::string(s.Name) + " ").c_str(), *m));
        }
    }

    // -----------------------------------------------------------------------------------------
    // 4. Captions and glyphs the painter would cut; a label's caption beyond its bounds.

    // What a caption (with a bitmap button's glyph and spacing) needs beside what it has: a
    // check box's or radio button's room beside its mark, a push button's inside its edges.
    struct TNeed {
        // Room can come out negative in a very small control. The comparison works with that, and
        // the messages print 0 instead.
        std::string Caption;
        int cx, cy;
        TSize Room;
    };
    static std::optional<TNeed> CaptionNeeds(TControl* c)
    {
        const std::string caption = PublishedCaption(c);
        // Measured without the accelerator mark, which takes no width of its own: "&Close" is as
        // wide as "Close".
        const std::string text = ParsePrefixedText(caption).Text;
        if (text.empty())
            return std::nullopt;
        // A single pixel is enough, as the bitmap only lends its canvas for measuring in the
        // control's font.
        TBitmap probe(1, 1);
        probe.Canvas()->Font()->Assign(c->Font());
        TSize size = probe.Canvas()->TextExtent(text);
        if (auto* b = dynamic_cast<TButtonControl*>(c)) {
            // With the text to the right of the mark, the room runs from 4 pixels after the mark
            // to the control's edge: width 97 and a mark ending at 13 leave 97 - 17 = 80. With
            // taLeftJustify the mark is on the right and the text starts at 1: a mark beginning at
            // 84 leaves 81 - 1 = 80.
            const TRect mark = b->MarkRect();
            const int left = b->Alignment() == taLeftJustify ? 1 : mark.Right + 4;
            const int right = b->Alignment() == taLeftJustify ? mark.Left - 3 : c->Width();
            return TNeed{caption, size.cx, size.cy, {right - left, c->Height()}};
        }
        // Looked at before TButton, so that the glyph and the spacing are counted in.
        if (auto* b = dynamic_cast<TBitBtn*>(c)) {
            const TBitmap* glyph = b->Glyph();
            const bool hasGlyph = !glyph->Empty();
            // A glyph is a strip of pictures side by side, and only one is drawn: a 36x18 strip
            // with NumGlyphs 2 takes 18x18.
            const TSize g = hasGlyph ? TSize{glyph->Width() / b->NumGlyphs(), glyph->Height()} : TSize{};
            const bool horizontal = b->Layout() == TButtonLayout::blGlyphLeft || b->Layout() == TButtonLayout::blGlyphRight;
            // Spacing counts only between a glyph and a caption. Negative values of spacing and
            // margin add nothing to the need.
            const int spacing = hasGlyph ? std::max(0, b->Spacing()) : 0;
            const int margin = std::max(0, b->Margin());
            // Beside each other the widths add up and the larger height counts; above each other
            // it is the reverse. An 18x18 picture, spacing 4, margin 0 and a 40x13 caption need
            // 62x18 side by side, which fits the 71x21 inside a 75x25 button, but 40x35 stacked,
            // which does not.
            if (horizontal)
                return TNeed{caption, margin + g.cx + spacing + size.cx, std::max(size.cy, g.cy), {c->Width() - 4, c->Height() - 4}};
            return TNeed{caption, std::max(size.cx, g.cx), margin + g.cy + spacing + size.cy, {c->Width() - 4, c->Height() - 4}};
        }
        if (dynamic_cast<TButton*>(c))
            return TNeed{caption, size.cx, size.cy, {c->Width() - 4, c->Height() - 4}};
        return std::nullopt;
    }

    void CheckCut()
    {
        for (TControl* c : FControls) {
            if (!Visible(c))
                continue;
            // The pack's buttons are judged by their painter, which counts the pixels lost. Other
            // controls have no such count, so their need is worked out from the font and compared
            // with the room.
            if (auto face = TButtonFace::Of(c)) {
                const TButtonFace::TOverflow o = face->Overflow();
                if (o.Caption > 0)
                    Add("cut", c,
                        FFile.NameOf(c) + ": the caption '" + PublishedCaption(c) + "' does not fit the " + std::to_string(c->Width()) + "x"
                            + std::to_string(c->Height()) + " face; " + std::to_string(o.Caption) + " of its pixels are cut");
                if (o.Glyph > 0)
                    Add("cut", c,
                        FFile.NameOf(c) + ": the glyph does not fit the " + std::to_string(c->Width()) + "x" + std::to_string(c->Height())
                            + " face; " + std::to_string(o.Glyph) + " of its pixels are cut");
            } else if (auto need = CaptionNeeds(c); need || dynamic_cast<TRadioGroup*>(c)) {
                // The branch is also entered for a radio group for which no need was worked out,
                // so the value must be tested again.
                if (need && (need->cx > need->Room.cx || need->cy > need->Room.cy))
                    Add("cut", c,
                        FFile.NameOf(c) + ": the caption '" + need->Caption + "' needs " + std::to_string(need->cx) + "x" + std::to_string(need->cy)
                            + " pixels, it has " + std::to_string(std::max(0, need->Room.cx)) + "x" + std::to_string(std::max(0, need->Room.cy)));
                // The buttons inside the group have no line of their own in the description, so a
                // cut item is reported on the group.
                if (auto* group = dynamic_cast<TRadioGroup*>(c))
                    for (int i = 0; i < group->ButtonCount(); ++i)
                        if (auto item = CaptionNeeds(group->Buttons(i)); item && (item->cx > item->Room.cx || item->cy > item->Room.cy))
                            Add("cut", c,
                                FFile.NameOf(c) + ": the item '" + item->Caption + "' needs " + std::to_string(item->cx) + "x"
                                    + std::to_string(item->cy) + " pixels, its button has " + std::to_string(std::max(0, item->Room.cx)) + "x"
                                    + std::to_string(std::max(0, item->Room.cy)));
            } else if (auto* label = dynamic_cast<TLabel*>(c); label && !label->AutoSize() && !label->WordWrap()) {
                // Only labels of fixed size on a single line get here: one that sizes itself fits
                // its text, and for a wrapped one the width of the whole text says nothing.
                TBitmap probe(1, 1);
                probe.Canvas()->Font()->Assign(label->Font());
                // Without ShowAccelChar an ampersand is drawn like any other character and adds to
                // the width, so the caption is then measured as written.
                const std::string text = label->ShowAccelChar() ? ParsePrefixedText(label->Caption()).Text : label->Caption();
                const int w = probe.Canvas()->TextWidth(text), h = probe.Canvas()->TextHeight(text);
                if (w > label->Width() || h > label->Height())
                    Add("cut", c,
                        FFile.NameOf(c) + ": the caption '" + label->Caption() + "' needs " + std::to_string(w) + "x" + std::to_string(h)
                            + " pixels, the label is " + std::to_string(label->Width()) + "x" + std::to_string(label->Height()));
            }
        }
    }

    // -----------------------------------------------------------------------------------------
    // 5. Geometry: inside the parent's client area; siblings shown together not covering
    // each other unless one of them lets the other show through.

    static bool Transparent(const TControl* c)
    {
        // Controls of other classes count as opaque, so an overlap with one of them is reported
        // unless the sibling is transparent.
        if (auto* b = dynamic_cast<const TWySpeedButton*>(c))
            return b->Transparent();
        if (auto* b = dynamic_cast<const TSpeedButton*>(c))
            return b->Transparent();
        if (auto* l = dynamic_cast<const TLabel*>(c))
            return l->Transparent();
        if (auto* i = dynamic_cast<const TImage*>(c))
            return i->Transparent();
        return false;
    }

    void CheckGeometry()
    {
        for (const TControl* c : FControls) {
            const TWinControl* parent = c->Parent();
            // The children of a notebook are its pages, which take turns in the same place, so
            // neither this loop nor the next one judges them.
            if (!parent || dynamic_cast<const TNotebook*>(parent) || !Visible(c) || c->Width() <= 0 || c->Height() <= 0)
                continue;
            ShowPagesOf(c);
            const TRect r = c->BoundsRect();
            // A scroll box's children may lie anywhere its bars reach.
            const auto* box = dynamic_cast<const TScrollBox*>(parent);
            TRect area = parent->ClientRect();
            // A child's bounds count from the corner of the parent's client area, so the area is
            // moved to start at 0,0 and keeps its size.
            area = Rect(0, 0, area.Width(), area.Height());
            if (box)
                box->AdjustClientRect(area);
            RestorePages();
            // Both texts begin with " lies", five characters, which the message for a partly
            // visible control cuts off to put " lies partly" in their place. A change of wording
            // has to keep that beginning.
            const std::string where = std::string(box ? " lies outside the scrolled area of " : " lies outside the client area of ");
            // The part of the control within the area. If it is empty, the control is wholly
            // outside; if it merely differs from the bounds, some of it sticks out. Bounds
            // (300,10)-(400,40) in a client area 360 wide leave (300,10)-(360,40), which is partly
            // outside.
            const TRect inside = Rect(std::max(r.Left, area.Left), std::max(r.Top, area.Top), std::min(r.Right, area.Right), std::min(r.Bottom, area.Bottom));
            if (inside.Left >= inside.Right || inside.Top >= inside.Bottom)
                Add("outside", c, FFile.NameOf(c) + " " + RectText(r) + where + FFile.NameOf(parent) + " " + RectText(area));
            else if (inside.Left != r.Left || inside.Top != r.Top || inside.Right != r.Right || inside.Bottom != r.Bottom)
                Add("outside", c, FFile.NameOf(c) + " " + RectText(r) + " lies partly" + where.substr(5) + FFile.NameOf(parent) + " "
                    + RectText(area));
        }
        for (std::size_t j = 0; j < FControls.size(); ++j) {
            const TControl* b = FControls[j];
            if (!b->Parent() || dynamic_cast<const TNotebook*>(b->Parent()) || !Visible(b) || Transparent(b))
                continue;
            for (std::size_t i = 0; i < j; ++i) {
                const TControl* a = FControls[i];
                // Only siblings are compared, as their bounds share an origin. They also lie on
                // the same notebook pages, so ShownTogether is not needed here.
                if (a->Parent() != b->Parent() || !Visible(a) || Transparent(a))
                    continue;
                const TRect ra = a->BoundsRect(), rb = b->BoundsRect();
                // Negative or 0 when the two do not meet. Spans 10 to 60 and 50 to 90 overlap by
                // 60 - 50 = 10, while 10 to 50 and 50 to 90 only touch and give 0. Both directions
                // must be positive, and every overlapping pair is reported, not just the first.
                const int w = std::min(ra.Right, rb.Right) - std::max(ra.Left, rb.Left);
                const int h = std::min(ra.Bottom, rb.Bottom) - std::max(ra.Top, rb.Top);
                if (w > 0 && h > 0)
                    Add("overlap", b, FFile.NameOf(b) + " and " + Named(a) + " overlap by " + std::to_string(w) + "x" + std::to_string(h)
                        + " pixels and neither is transparent");
            }
        }
    }

    // -----------------------------------------------------------------------------------------
    // 6. One Default and one Cancel button a form.

    // The pack's push button and the platform's (a bitmap button's kind may have set them).
    static std::optional<std::pair<bool, bool>> DefaultAndCancel(const TControl* c)
    {
        // The first value is Default and the second Cancel. An empty result means that the control
        // is no push button and takes no part in the check.
        if (auto* b = dynamic_cast<const TWyButton*>(c))
            return std::pair{b->Default(), b->Cancel()};
        if (auto* b = dynamic_cast<const TButton*>(c))
            return std::pair{b->Default(), b->Cancel()};
        return std::nullopt;
    }

    void CheckDefaultAndCancel()
    {
        // The first holder stays the reference, so a third Default button is also reported against
        // the first. The two keys are independent: one button may hold both.
        const TControl* firstDefault = nullptr;
        const TControl* firstCancel = nullptr;
        for (const TControl* c : FControls) {
            auto keys = DefaultAndCancel(c);
            if (!keys)
                continue;
            if (keys->first) {
                if (firstDefault)
                    Add("default", c, FFile.NameOf(c) + " is a second Default button after " + Named(firstDefault) + "; Enter presses only one");
                else
                    firstDefault = c;
            }
            if (keys->second) {
                if (firstCancel)
                    Add("cancel", c, FFile.NameOf(c) + " is a second Cancel button after " + Named(firstCancel) + "; Escape presses only one");
                else
                    firstCancel = c;
            }
        }
    }

    // -----------------------------------------------------------------------------------------
    // 7. A picture in a glyph strip of NumGlyphs 0 is never drawn; the stream leaves a 0 out,
    // so a description that gives a Glyph without NumGlyphs shows none. Any class that
    // publishes both is looked at.

    void CheckUndrawnGlyphs()
    {
        for (TControl* c : FControls) {
            // Goes by the published properties and not by the class, so a new kind of button is
            // covered without a change here.
            const TClassInfo* cls = FindClassOf(*c);
            const TPropInfo* glyph = cls ? cls->FindProperty("Glyph") : nullptr;
            const TPropInfo* count = cls ? cls->FindProperty("NumGlyphs") : nullptr;
            // Leaves out classes where Glyph is not an object or the count cannot be read as a
            // number; the calls below depend on both.
            if (!glyph || !count || glyph->Kind != TTypeKind::Class || !count->GetOrdinal)
                continue;
            const auto* bitmap = dynamic_cast<const TBitmap*>(glyph->GetObject(*c));
            // Only a picture that exists and has a count of 0 is reported; a button without a
            // glyph may well have NumGlyphs 0.
            if (!bitmap || bitmap->Empty() || count->GetOrdinal(*c) != 0)
                continue;
            Add("glyph", c,
                FFile.NameOf(c) + ": the " + std::to_string(bitmap->Width()) + "x" + std::to_string(bitmap->Height())
                    + " glyph is never drawn: NumGlyphs is 0; give NumGlyphs the number of pictures in the strip (1 to 4)");
        }
    }

    // -----------------------------------------------------------------------------------------
    // 8. What a screen reader can say of a control: a button or image needs a caption or a
    // hint, an edit or list a label that names it (its FocusControl) or a hint; two siblings of
    // one role and one name cannot be told apart. A read-only memo is read for its text.

    void CheckAccessibleNames()
    {
        for (const TControl* c : FControls) {
            if (!Visible(c))
                continue;
            const TAccessibleRole role = c->AccessibleRole();
            // AccessibleName is taken as the control gives it, so whatever can name a control is
            // decided there and not repeated here.
            const bool named = !c->AccessibleName().empty();
            if ((role == arPushButton || role == arToggleButton || role == arImage) && !named)
                Add("name", c, FFile.NameOf(c) + " has neither caption nor hint: a screen reader finds no name for the "
                    + std::string(AccessibleRoleName(role)) + "; give it a Hint");
            // Both states are needed for the exemption: a read-only edit of one line still has to
            // be named.
            const bool readOnlyText = role == arText && c->AccessibleStates().Contains(asReadOnly) && c->AccessibleStates().Contains(asMultiLine);
            if ((role == arText || role == arList || role == arComboBox) && !named && !readOnlyText)
                Add("label", c, FFile.NameOf(c) + ": no label names this " + std::string(AccessibleRoleName(role))
                    + "; set a label's FocusControl to it, or give it a Hint");
        }
        for (std::size_t j = 0; j < FControls.size(); ++j) {
            const TControl* b = FControls[j];
            // Controls without a name are left out, or all the nameless siblings would be reported
            // as alike.
            if (!b->Parent() || !Visible(b) || b->AccessibleName().empty())
                continue;
            for (std::size_t i = 0; i < j; ++i) {
                const TControl* a = FControls[i];
                // Unlike the overlap check, this one lets a notebook's pages through as siblings,
                // so ShownTogether is needed to keep two pages of one name from being reported.
                if (a->Parent() != b->Parent() || !Visible(a) || !ShownTogether(a, b) || a->AccessibleRole() != b->AccessibleRole()
                    || a->AccessibleName() != b->AccessibleName())
                    continue;
                Add("samename", b, FFile.NameOf(b) + " and " + Named(a) + " are both the " + std::string(AccessibleRoleName(b->AccessibleRole()))
                    + " \"" + b->AccessibleName() + "\": a screen reader cannot tell them apart; give one another caption or hint");
                // One finding for each control is enough, naming the earliest sibling it is
                // confused with.
                break;
            }
        }
    }

    // A reference: the file must outlive the checker. It supplies the names and line numbers for
    // the messages.
    TFormFile& FFile;
    TForm* FForm;
    std::vector<TControl*> FControls;
    // Set only while Run is under way; null otherwise.
    TFormScreen* FScreen = nullptr;
    // The page each turned notebook had before, filled by ShowPagesOf and emptied by RestorePages.
    std::map<TNotebook*, int> FSavedPages;
    TCheckReport FReport;
};

}

TCheckReport CheckForm(TFormFile& file)
{
    // The checker is a temporary made for this one call, which suits it, as Run gives its report
    // away. The file is taken without const because the checks work on its live form.
    return TChecker(file).Run();
}
