// Fixture classes for the form-description tests: a control with a value of every type whose
// setters log their order and the loading state, a panel that counts its alignments, and two
// form classes (one with published fields) with published handlers.
#pragma once

#include "pack/WyRegistration.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/controls/CustomControl.h"
#include "platform/controls/GraphicControl.h"
#include "platform/controls/Menus.h"
#include "platform/controls/WinControl.h"
#include "platform/core/Collection.h"
#include "platform/core/StringList.h"
#include "platform/graphics/Graphics.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"
#include "platform/streaming/Writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

enum TFixtureShape : std::uint8_t { shCircle, shSquare, shTriangle };
// The order of declaration is also the order in which a set is written: foOutline comes before
// foGrid, however the text listed them.
enum TFixtureOption : std::uint8_t { foOutline, foShadow, foGrid };
using TFixtureOptions = TSet<TFixtureOption>;
// stCentred centres the caption, so Alignment must be restored before Style.
enum TFixtureStyle : std::uint8_t { stPlain, stCentred };

// One entry per setter call: which, and whether every component of the form was loading then.
struct TSetterCall {
    // The component's name and the property, joined by a dot, as in "S.Checked".
    std::string What;
    // False as well for a control that has no owner, as there is no form to ask.
    bool AllLoading;
};

// Checks the root first and then the components it owns directly; one that has already left the
// loading state decides the result. For a root without components its own state is the answer.
inline bool AllLoading(const TComponent* root)
{
    if (!root->ComponentState().Contains(csLoading))
        return false;
    for (int i = 0; i < root->ComponentCount(); ++i)
        if (!root->Components(i)->ComponentState().Contains(csLoading))
            return false;
    return true;
}

// An item of the fixture control's collection.
class TFixtureColumn : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    std::string ClassName() const override { return "TFixtureColumn"; }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& v) { FCaption = v; }
    int Width() const { return FWidth; }
    void SetWidth(int v) { FWidth = v; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment v) { FAlignment = v; }

private:
    std::string FCaption;
    // Must equal the default registered for Width. The writer omits a value equal to the
    // registered one, so with 50 here and 64 there an item of width 64 would be left out of the
    // text and come back as 50.
    int FWidth = 64;
    TAlignment FAlignment = taLeftJustify;
};

// Stands in for a control of the pack whose setters act at once. Each simple property goes through
// Store, which leaves a trace in the log and paints, so a test can tell in which order the reader
// set the values and whether the form was still loading. The counters further down record the
// paints and the call of Loaded.
class TFixtureControl : public TGraphicControl {
public:
    explicit TFixtureControl(TComponent* owner)
        : TGraphicControl(owner)
    {
        // The size a control keeps when its description gives no bounds.
        SetBounds(0, 0, 100, 23);
    }

    std::string ClassName() const override { return "TFixtureControl"; }

    // Shared by all instances, because the reader creates the controls itself and a test cannot
    // hand each one a log. Null switches logging off; StreamingTest sets and clears it.
    static inline std::vector<TSetterCall>* Log = nullptr;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment v) { Store("Alignment", FAlignment, v); }
    TColor Accent() const { return FAccent; }
    void SetAccent(TColor v) { Store("Accent", FAccent, v); }
    bool Checked() const { return FChecked; }
    void SetChecked(bool v) { Store("Checked", FChecked, v); }
    // Columns, Lines and Picture have no setter: the reader fills the object that is already
    // there. The pointers stay owned by the control and must not be deleted by the caller.
    TCollectionOf<TFixtureColumn>* Columns() const { return FColumns.get(); }
    int Count() const { return FCount; }
    void SetCount(int v) { Store("Count", FCount, v); }
    TStrings* Lines() const { return FLines.get(); }
    TFixtureOptions Options() const { return FOptions; }
    void SetOptions(TFixtureOptions v) { Store("Options", FOptions, v); }
    TBitmap* Picture() const { return FPicture.get(); }
    double Ratio() const { return FRatio; }
    void SetRatio(double v) { Store("Ratio", FRatio, v); }
    TFixtureShape Shape() const { return FShape; }
    void SetShape(TFixtureShape v) { Store("Shape", FShape, v); }
    TFixtureStyle Style() const { return FStyle; }
    // The alignment is written straight to its field, so the log shows Style but no extra
    // Alignment entry. With taLeftJustify and stCentred both stored, setting the alignment first
    // ends in taCenter, and setting it last ends in taLeftJustify. stPlain leaves the alignment as
    // it is.
    void SetStyle(TFixtureStyle v)
    {
        if (v == stCentred)
            FAlignment = taCenter;
        Store("Style", FStyle, v);
    }
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& v) { Store("Title", FTitle, v); }

    int PaintsDrawn = 0;
    int PaintsWhileLoading = 0;
    int LoadedCalls = 0;
    // Whether csLoading was still set when Loaded was called.
    bool LoadingAtLoaded = false;

    void Loaded() override
    {
        ++LoadedCalls;
        // Taken before the inherited call, so that it shows the state on entry, whatever the base
        // class does to it.
        LoadingAtLoaded = ComponentState().Contains(csLoading);
        TGraphicControl::Loaded();
    }

protected:
    // Like the pack's controls: draws nothing while loading.
    void Paint() override
    {
        // Returns before the canvas is touched, but counts the attempt: a setter that ran during
        // loading thus shows up here and not in PaintsDrawn.
        if (ComponentState().Contains(csLoading)) {
            ++PaintsWhileLoading;
            return;
        }
        ++PaintsDrawn;
        Canvas()->FillRect(ClientRect());
    }

private:
    // Every setter stores and repaints at once.
    template<typename V>
    void Store(const char* what, V& field, const V& value)
    {
        // Equal values are not filtered out: setting the same value twice gives two log entries
        // and two paints. The field is assigned first, so the log and the paint already see the
        // new state.
        field = value;
        // The owner is tested before AllLoading, which dereferences its argument. Name() is read
        // at this moment, so the entry shows the name the control has by then.
        if (Log)
            Log->push_back({Name() + "." + what, Owner() && AllLoading(Owner())});
        Paint();
    }

    // These starting values repeat the defaults given in RegisterFixtureClasses and have to be
    // changed together with them, since a value equal to its registered default is not written.
    TAlignment FAlignment = taLeftJustify;
    TColor FAccent = clNone;
    bool FChecked = false;
    // The collection, the lines and the picture are created along with the control, so their
    // accessors return a valid object throughout its life.
    std::unique_ptr<TCollectionOf<TFixtureColumn>> FColumns = std::make_unique<TCollectionOf<TFixtureColumn>>();
    int FCount = 0;
    std::unique_ptr<TStringList> FLines = std::make_unique<TStringList>();
    TFixtureOptions FOptions;
    std::unique_ptr<TBitmap> FPicture = std::make_unique<TBitmap>();
    double FRatio = 1;
    TFixtureShape FShape = shCircle;
    TFixtureStyle FStyle = stPlain;
    std::string FTitle;
};

class TFixturePanel : public TCustomControl {
public:
    explicit TFixturePanel(TComponent* owner)
        : TCustomControl(owner)
    {
        SetBounds(0, 0, 185, 41);
    }
    std::string ClassName() const override { return "TFixturePanel"; }

    // Grows with each call, including those made before a description is read, so a test that
    // wants the calls of one step has to compare two readings.
    int AlignCalls = 0;
    void AlignControls(TControl* control, TRect& rect) override
    {
        ++AlignCalls;
        // The base class does the actual placing; without this call the aligned children would
        // stay where they are.
        TCustomControl::AlignControls(control, rect);
    }
};

// A form without fields, for descriptions of any content.
class TPlainForm : public TWinControl {
public:
    explicit TPlainForm(TComponent* owner)
        : TWinControl(owner)
    {
    }
    std::string ClassName() const override { return "TPlainForm"; }

    // What the handlers below were called with, oldest first, as "event:sender". This is not the
    // Calls of StreamingTest, which holds the setter log.
    std::vector<std::string> Calls;
    // As in the other handlers, the sender must be a TComponent; the static_cast does not check
    // it.
    void ShapeClick(TObject* sender) { Calls.push_back("click:" + static_cast<TComponent*>(sender)->Name()); }
    void ShapeMouseDown(TObject* sender, TMouseButton, TShiftState, int x, int y)
    {
        Calls.push_back("down:" + static_cast<TComponent*>(sender)->Name() + "@" + std::to_string(x) + "," + std::to_string(y));
    }
    void ShapeDragDrop(TObject* sender, TObject*, int, int) { Calls.push_back("drop:" + static_cast<TComponent*>(sender)->Name()); }
    void ShapeDragOver(TObject* sender, TObject*, int, int, TDragState, bool& accept)
    {
        Calls.push_back("over:" + static_cast<TComponent*>(sender)->Name());
        // Makes a drag-over visible to its caller too, not just in the list.
        accept = true;
    }
    void ShapeEndDrag(TObject* sender, TObject*, int, int) { Calls.push_back("end:" + static_cast<TComponent*>(sender)->Name()); }
    void ShapeStartDrag(TObject* sender, TDragObject*&) { Calls.push_back("start:" + static_cast<TComponent*>(sender)->Name()); }
};

// A form whose published fields name two of its controls.
class TTestForm : public TPlainForm {
public:
    using TPlainForm::TPlainForm;
    std::string ClassName() const override { return "TTestForm"; }

    // Null until a description with a component of the same name is read. The form owns the
    // component, so these pointers are not deleted here.
    TFixturePanel* Panel1 = nullptr;
    TFixtureControl* Shape1 = nullptr;
};

inline void RegisterFixtureClasses()
{
    // SetUp calls this function for every test, but the initialiser of a static runs once per
    // process, so the classes are registered a single time.
    static const bool registered = [] {
        // The platform's classes come first, because the fixture classes below name them as their
        // bases and publish properties inherited from them. The pack supplies the buttons used in
        // the descriptions.
        RegisterPlatformClasses();
        RegisterPackClasses();
        // The names in these tables are the words used in a description. Reading ignores their
        // case, and writing uses the spelling given here.
        static const TTypeInfo& shape = EnumType("TFixtureShape",
            std::array<std::pair<TFixtureShape, std::string_view>, 3>{{{shCircle, "shCircle"}, {shSquare, "shSquare"}, {shTriangle, "shTriangle"}}});
        static const TTypeInfo& option = EnumType("TFixtureOption",
            std::array<std::pair<TFixtureOption, std::string_view>, 3>{{{foOutline, "foOutline"}, {foShadow, "foShadow"}, {foGrid, "foGrid"}}});
        static const TTypeInfo& style
            = EnumType("TFixtureStyle", std::array<std::pair<TFixtureStyle, std::string_view>, 2>{{{stPlain, "stPlain"}, {stCentred, "stCentred"}}});
        RegisterClass<TFixtureColumn, TCollectionItem>("TFixtureColumn")
            .Ordinal("Alignment", &TFixtureColumn::Alignment, &TFixtureColumn::SetAlignment, AlignmentType(), taLeftJustify)
            .String("Caption", &TFixtureColumn::Caption, &TFixtureColumn::SetCaption)
            .Integer("Width", &TFixtureColumn::Width, &TFixtureColumn::SetWidth, 64);
        using C = TFixtureControl;
        // Publish takes up a property the base class already has, by name alone; the other calls
        // bring their own accessors and default. The writer follows the order of this list, so
        // moving an entry changes the text that the round-trip tests expect. Alignment stands
        // before Style, as SetStyle requires.
        RegisterClass<C, TGraphicControl>("TFixtureControl")
            .Publish("Align")
            .Ordinal("Alignment", &C::Alignment, &C::SetAlignment, AlignmentType(), taLeftJustify)
            .Ordinal("Accent", &C::Accent, &C::SetAccent, ColorType(), clNone)
            .Boolean("Checked", &C::Checked, &C::SetChecked, false)
            .Collection("Columns", &C::Columns)
            .Integer("Count", &C::Count, &C::SetCount, 0)
            .Publish("Font")
            .Object("Lines", &C::Lines)
            .Ordinal("Options", &C::Options, &C::SetOptions, SetType("TFixtureOptions", option), TFixtureOptions{})
            .Publish("ParentFont")
            .Object("Picture", &C::Picture)
            .Publish("PopupMenu")
            .Float("Ratio", &C::Ratio, &C::SetRatio, 1.0)
            .Ordinal("Shape", &C::Shape, &C::SetShape, shape, shCircle)
            .Ordinal("Style", &C::Style, &C::SetStyle, style, stPlain)
            .String("Title", &C::Title, &C::SetTitle)
            .Publish("OnClick")
            .Publish("OnMouseDown");
        RegisterClass<TFixturePanel, TCustomControl>("TFixturePanel")
            .Publish("Align")
            .Publish("Caption")
            .Publish("Color")
            .Publish("ParentColor")
            .Publish("TabOrder")
            .Publish("OnClick");
        // The Method entries give the names a description may assign to an event, as in "OnClick =
        // ShapeClick". TTestForm is registered with this class as its base and finds them there
        // too.
        RegisterClass<TPlainForm, TWinControl>("TPlainForm")
            .Publish("Caption")
            .Publish("Color")
            .Publish("Font")
            .Method("ShapeClick", &TPlainForm::ShapeClick)
            .Method("ShapeMouseDown", &TPlainForm::ShapeMouseDown)
            .Method("ShapeDragDrop", &TPlainForm::ShapeDragDrop)
            .Method("ShapeDragOver", &TPlainForm::ShapeDragOver)
            .Method("ShapeEndDrag", &TPlainForm::ShapeEndDrag)
            .Method("ShapeStartDrag", &TPlainForm::ShapeStartDrag);
        // Ties each component name to the member that receives the pointer. The string has to
        // match the name in the description, not just the name of the member.
        RegisterClass<TTestForm, TPlainForm>("TTestForm").Field("Panel1", &TTestForm::Panel1).Field("Shape1", &TTestForm::Shape1);
        return true;
    }();
    (void)registered;
}

// A headless desktop, the fixture classes registered, and the setter log.
class StreamingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFixtureClasses();
        // The raw pointer is kept for calls specific to the headless backend, such as changing the
        // colour depth. Ownership passes to the platform on the next line.
        Backend = new THeadlessBackend(800, 600, 32);
        SetBackend(std::unique_ptr<TBackend>(Backend));
        TFixtureControl::Log = &Calls;
    }
    void TearDown() override
    {
        // The log is a member of this test object and ends with it, while the static pointer would
        // live on into the next test.
        TFixtureControl::Log = nullptr;
        // Destroys the backend, so Backend must not be used after this. Forms held in a test body
        // are gone by now, because its locals end before TearDown runs.
        SetBackend(nullptr);
    }

    // Reads `text` into a new root of class F.
    template<typename F = TPlainForm>
    std::unique_ptr<F> Read(const std::string& text)
    {
        // The root has no owner and belongs to the caller. If reading throws, the unique_ptr
        // releases the partly filled form and the exception goes on to the test.
        auto form = std::make_unique<F>(nullptr);
        ReadComponent(form.get(), text);
        return form;
    }

    THeadlessBackend* Backend = nullptr;
    std::vector<TSetterCall> Calls;
};

// The error text of reading `text` into a fresh root; "" when it reads.
template<typename F = TPlainForm>
std::string ReadError(const std::string& text)
{
    // Lives on the stack, so whatever was read before an error is released on return.
    F form(nullptr);
    // Only EReadError becomes text. An exception of another type passes through and fails the test
    // instead of looking like a reported error.
    try {
        ReadComponent(&form, text);
    } catch (const EReadError& e) {
        return e.Message();
    }
    return "";
}
