// Each stock control's published properties after the ones every control publishes first,
// in the order of its declaration, with their defaults and storage rules. A panel and a group
// box read a client size (as other writers store it) but are written with Width and Height.
#include "StdCtrlsRegistration.h"

#include "CheckBox.h"
#include "ComboBox.h"
#include "Edit.h"
#include "LabeledEdit.h"
#include "SpinEdit.h"
#include "GroupBox.h"
#include "Image.h"
#include "Label.h"
#include "ListBox.h"
#include "Memo.h"
#include "Notebook.h"
#include "Bevel.h"
#include "PageControl.h"
#include "ProgressBar.h"
#include "Shape.h"
#include "ScrollBox.h"
#include "Splitter.h"
#include "StatusBar.h"
#include "TrackBar.h"
#include "Panel.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "SpeedButton.h"
#include "platform/controls/PublishedTypes.h"
#include "platform/core/Geometry.h"

namespace {

inline constexpr std::array<std::pair<TBorderStyle, std::string_view>, 2> BorderStyleNames = {{
    {bsNone, "bsNone"}, {bsSingle, "bsSingle"},
}};

// The panel, scroll box, memo, edit and list box all describe their BorderStyle with this one
// type, so its names can't differ between them.
const TTypeInfo& BorderStyleType()
{
    // EnumType is called on the first use only; the static reference hands later callers the same
    // TTypeInfo, so it has to refer to an object that outlives this function.
    static const TTypeInfo& type = EnumType("TBorderStyle", BorderStyleNames);
    return type;
}

// The mouse events every stock control publishes last.
template<typename B>
B& MouseEvents(B& b)
{
    // A template, so that it takes the builder of whichever class is being registered. Callers
    // finish their own chain first and keep the builder in b, which puts these five names at the
    // end of the list. TShape, the combo box, the check box, the radio button and the radio group
    // don't call it: they publish a different set or order of events and list them themselves.
    return b.Publish("OnClick").Publish("OnDblClick").Publish("OnMouseDown").Publish("OnMouseMove").Publish("OnMouseUp");
}

// The panel shows the pattern the other functions follow. Publish takes up an inherited property
// by its name alone; Ordinal, Integer, Boolean and String describe one of the class's own, with
// its getter, setter and usually a default. Range, Default, StoredIf and Never act on the entry
// just before them, so a new entry put between a property and its modifier would take that
// modifier over.
void RegisterPanel()
{
    using T = TPanel;
    auto b = RegisterClass<T, TCustomControl>("TPanel");
    // Color is written only when the panel has a color of its own other than clBtnFace: a panel
    // set to clRed writes it, while one that follows its parent doesn't, whatever color it shows.
    // ParentColor has the default false, so true is the value that needs writing. In the same way
    // the outer bevel defaults to bvRaised and the inner to bvNone, so a flat panel has to write
    // BevelOuter as bvNone.
    b.Publish("Align")
        .Ordinal("Alignment", &T::Alignment, &T::SetAlignment, AlignmentType(), taCenter)
        .Ordinal("BevelInner", &T::BevelInner, &T::SetBevelInner, EnumType("TBevelCut", BevelCutNames), bvNone)
        .Ordinal("BevelOuter", &T::BevelOuter, &T::SetBevelOuter, EnumType("TBevelCut", BevelCutNames), bvRaised)
        .Integer("BevelWidth", &T::BevelWidth, &T::SetBevelWidth, 1)
        .Range(MinLayoutCoord, MaxLayoutCoord)
        .Integer("BorderWidth", &T::BorderWidth, &T::SetBorderWidth, 0)
        .Range(MinLayoutCoord, MaxLayoutCoord)
        .Ordinal("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, BorderStyleType(), bsNone)
        .Publish("Caption")
        .Publish("ClientHeight")
        .Never()
        .Publish("ClientWidth")
        .Never()
        .Publish("Color")
        .StoredIf([](const T& p) { return !p.ParentColor() && p.Color() != clBtnFace; })
        .Boolean("AutoSize", &T::AutoSize, &T::SetAutoSize, false)
        .Publish("Enabled")
        .Publish("Font")
        .Publish("ParentColor")
        .Default(false)
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Publish("ShowHint")
        .Publish("TabOrder")
        .Publish("TabStop")
        .Publish("Visible")
        .Publish("OnEnter")
        .Publish("OnExit");
    MouseEvents(b);
}

// Pages are written as the notebook's TPage children, so Pages itself is never stored.
void RegisterNotebook()
{
    // The page class needs a registration of its own because its objects are written as components
    // inside the notebook, each with its own properties. It publishes one event, OnClick, and
    // doesn't go through MouseEvents.
    RegisterClass<TPage, TCustomControl>("TPage")
        .Publish("Caption")
        .Publish("Color")
        .Publish("Font")
        .Publish("ParentColor")
        .Publish("ParentFont")
        .Publish("OnClick");

    using T = TNotebook;
    auto b = RegisterClass<T, TCustomControl>("TNotebook");
    // The default of 0 alone would still let a negative PageIndex such as -1 be written; the
    // condition leaves that out too, so only a page after the first, from index 1 up, is stored.
    // OnPageChanged is the notebook's own event and is given by member pointer through Event,
    // while OnEnter and OnExit are inherited and need only their names.
    b.Publish("Align")
        .Publish("Color")
        .Publish("Enabled")
        .Publish("Font")
        .Integer("PageIndex", &T::PageIndex, &T::SetPageIndex, 0)
        .StoredIf([](const T& n) { return n.PageIndex() > 0; })
        .Object("Pages", &T::Pages)
        .Never()
        .Publish("ParentColor")
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Publish("ShowHint")
        .Publish("TabOrder")
        .Publish("TabStop")
        .Publish("Visible")
        .Publish("OnEnter")
        .Publish("OnExit")
        .Event("OnPageChanged", &T::OnPageChanged);
    MouseEvents(b);
}

// A page control's sheets are written as its TTabSheet children; ActivePageIndex reads (as
// wyform --set gives it) but ActivePage is what is stored.
void RegisterPageControl()
{
    // TabVisible defaults to true, so a sheet mentions it only when its tab is hidden. ImageIndex
    // defaults to 0, which means that a sheet with index -1 writes it and one with index 0
    // doesn't. PageIndex can be read and set by name, but Never keeps it out of what is written.
    RegisterClass<TTabSheet, TCustomControl>("TTabSheet")
        .Publish("Caption")
        .Publish("Enabled")
        .Publish("Font")
        .Boolean("Highlighted", &TTabSheet::Highlighted, &TTabSheet::SetHighlighted, false)
        .Integer("ImageIndex", &TTabSheet::ImageIndex, &TTabSheet::SetImageIndex, 0)
        .Integer("PageIndex", &TTabSheet::PageIndex, &TTabSheet::SetPageIndex, 0)
        .Never()
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Publish("ShowHint")
        .Boolean("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible, true)
        .Publish("OnEnter")
        .Publish("OnExit");

    using T = TPageControl;
    auto b = RegisterClass<T, TCustomControl>("TPageControl");
    // ActivePage is a Reference, a link to another component, here one of the sheets, and not a
    // value of the page control's own. Storing the index beside it would keep the same choice
    // twice, and the two could disagree after an edit by hand; Never on ActivePageIndex avoids
    // that. TabStop defaults to true here, so only a page control taken out of the tab order
    // writes it.
    b.Reference("ActivePage", &T::ActivePage, &T::SetActivePage)
        .Integer("ActivePageIndex", &T::ActivePageIndex, &T::SetActivePageIndex, -1)
        .Never()
        .Publish("Align")
        .Publish("Enabled")
        .Publish("Font")
        .Boolean("HotTrack", &T::HotTrack, &T::SetHotTrack, false)
        .Boolean("MultiLine", &T::MultiLine, &T::SetMultiLine, false)
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Publish("ShowHint")
        .Publish("TabOrder")
        .Publish("TabStop")
        .Default(true)
        .Publish("Visible")
        .Event("OnChange", &T::OnChange)
        .Event("OnChanging", &T::OnChanging)
        .Publish("OnEnter")
        .Publish("OnExit");
    MouseEvents(b);
}

// Bars and bevels: a status bar's panels are a collection, aligned to the bottom by default.
void RegisterBarsAndBevels()
{
    // The bevel has two properties of its own, Shape and Style, and the rest is inherited. It
    // publishes no events and, as a graphic control, no TabOrder or TabStop.
    RegisterClass<TBevel, TGraphicControl>("TBevel")
        .Publish("Align")
        .Publish("ParentShowHint")
        .Ordinal("Shape", &TBevel::Shape, &TBevel::SetShape, EnumType("TBevelShape", BevelShapeNames), bsBox)
        .Publish("ShowHint")
        .Ordinal("Style", &TBevel::Style, &TBevel::SetStyle, EnumType("TBevelStyle", BevelStyleNames), bsLowered)
        .Publish("Visible");

    // The name given here, TPen, is the registered one and differs from the C++ class TShapePen.
    // No base class is named, so these three properties are the whole list. A pen left at black,
    // solid and 1 wide has nothing that differs from its defaults; a width has to lie from 1 to
    // 1000.
    RegisterClass<TShapePen>("TPen")
        .Ordinal("Color", &TShapePen::Color, &TShapePen::SetColor, ColorType(), clBlack)
        .Ordinal("Style", &TShapePen::Style, &TShapePen::SetStyle, EnumType("TPenStyle", PenStyleNames), psSolid)
        .Integer("Width", &TShapePen::Width, &TShapePen::SetWidth, 1)
        .Range(1, 1000);
    // Registered as TBrush in the same way. Its default color is white where the pen's is black,
    // so an untouched shape is a white figure with a black outline.
    RegisterClass<TShapeBrush>("TBrush")
        .Ordinal("Color", &TShapeBrush::Color, &TShapeBrush::SetColor, ColorType(), clWhite)
        .Ordinal("Style", &TShapeBrush::Style, &TShapeBrush::SetStyle, EnumType("TBrushStyle", BrushStyleNames), bsSolid);
    auto shape = RegisterClass<TShape, TGraphicControl>("TShape");
    // Brush and Pen are given with a getter only: they are objects the shape already has, and
    // their properties are set inside them rather than the objects being replaced. Their classes
    // are registered just above. The three mouse events are listed by hand because MouseEvents
    // would add OnClick and OnDblClick as well.
    shape.Publish("Align")
        .Object("Brush", &TShape::Brush)
        .Publish("ParentShowHint")
        .Object("Pen", &TShape::Pen)
        .Ordinal("Shape", &TShape::Shape, &TShape::SetShape, EnumType("TShapeType", ShapeTypeNames), stRectangle)
        .Publish("ShowHint")
        .Publish("Visible")
        .Publish("OnMouseDown")
        .Publish("OnMouseMove")
        .Publish("OnMouseUp");

    using P = TProgressBar;
    // Min and Max stand ahead of Position, so with properties stored in this order the limits are
    // in place before the position is set. For example, a bar with Max 200 and Position 150 gets
    // its new Max first, and 150 is never measured against the default Max of 100. Keep that order
    // when adding entries.
    RegisterClass<P, TCustomControl>("TProgressBar")
        .Publish("Align")
        .Integer("Min", &P::Min, &P::SetMin, 0)
        .Integer("Max", &P::Max, &P::SetMax, 100)
        .Ordinal("Orientation", &P::Orientation, &P::SetOrientation, EnumType("TProgressBarOrientation", ProgressBarOrientationNames), pbHorizontal)
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Integer("Position", &P::Position, &P::SetPosition, 0)
        .Publish("ShowHint")
        .Boolean("Smooth", &P::Smooth, &P::SetSmooth, false)
        .Integer("Step", &P::Step, &P::SetStep, 10)
        .Publish("TabOrder")
        .Publish("TabStop")
        .Publish("Visible");

    // These defaults repeat the initial values of the fields in TStatusPanel: left-justified,
    // pbLowered and 50 wide. A value equal to its default is left out, and the reader then relies
    // on the new panel already having it, so the two places must change together. The lower bound
    // of 0 agrees with SetWidth, which raises a negative width to 0.
    RegisterClass<TStatusPanel, TCollectionItem>("TStatusPanel")
        .Ordinal("Alignment", &TStatusPanel::Alignment, &TStatusPanel::SetAlignment, AlignmentType(), taLeftJustify)
        .Ordinal("Bevel", &TStatusPanel::Bevel, &TStatusPanel::SetBevel, EnumType("TStatusPanelBevel", StatusPanelBevelNames), pbLowered)
        .String("Text", &TStatusPanel::Text, &TStatusPanel::SetText)
        .Integer("Width", &TStatusPanel::Width, &TStatusPanel::SetWidth, 50)
        .Range(0, MaxLayoutCoord);
    using S = TStatusBar;
    auto b = RegisterClass<S, TCustomControl>("TStatusBar");
    // The defaults follow the constructor of TStatusBar, which sets alBottom, clBtnFace and
    // ParentColor false; change one side only and a bar that omits the property comes back
    // different. SimpleText and Panels have no condition tied to SimplePanel, so the content of
    // the mode not being shown is kept as well, and switching modes later finds it again.
    b.Publish("Align")
        .Default(alBottom)
        .Publish("Color")
        .StoredIf([](const S& s) { return !s.ParentColor() && s.Color() != clBtnFace; })
        .Publish("Font")
        .Collection("Panels", &S::Panels)
        .Publish("ParentColor")
        .Default(false)
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Publish("ShowHint")
        .Boolean("SimplePanel", &S::SimplePanel, &S::SetSimplePanel, false)
        .String("SimpleText", &S::SimpleText, &S::SetSimpleText)
        .Boolean("SizeGrip", &S::SizeGrip, &S::SetSizeGrip, true)
        .Publish("Visible");
    MouseEvents(b);
}

// A track bar takes the focus by default and is the size of its classic default.
void RegisterTrackBar()
{
    using T = TTrackBar;
    auto b = RegisterClass<T, TCustomControl>("TTrackBar");
    // Max and Min come before Position, as in the progress bar, so a stored Position of 40 with
    // Max 50 is set after Max has left its default of 10. Frequency, LineSize and PageSize all
    // start their range at 1, which rules out a step of zero or a negative one. TabStop defaults
    // to true, so a bar outside the tab order is the one that writes it.
    b.Publish("Align")
        .Publish("Enabled")
        .Integer("Frequency", &T::Frequency, &T::SetFrequency, 1)
        .Range(1, MaxLayoutCoord)
        .Integer("LineSize", &T::LineSize, &T::SetLineSize, 1)
        .Range(1, MaxLayoutCoord)
        .Integer("Max", &T::Max, &T::SetMax, 10)
        .Integer("Min", &T::Min, &T::SetMin, 0)
        .Ordinal("Orientation", &T::Orientation, &T::SetOrientation, EnumType("TTrackBarOrientation", TrackBarOrientationNames), trHorizontal)
        .Integer("PageSize", &T::PageSize, &T::SetPageSize, 2)
        .Range(1, MaxLayoutCoord)
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Integer("Position", &T::Position, &T::SetPosition, 0)
        .Publish("ShowHint")
        .Publish("TabOrder")
        .Publish("TabStop")
        .Default(true)
        .Ordinal("TickMarks", &T::TickMarks, &T::SetTickMarks, EnumType("TTickMark", TickMarkNames), tmBottomRight)
        .Ordinal("TickStyle", &T::TickStyle, &T::SetTickStyle, EnumType("TTickStyle", TickStyleNames), tsAuto)
        .Publish("Visible")
        .Event("OnChange", &T::OnChange)
        .Publish("OnEnter")
        .Publish("OnExit");
    MouseEvents(b);
}

// A splitter is aligned to the left by default; its Cursor, left at crDefault, shows the split cursor.
void RegisterSplitter()
{
    using T = TSplitter;
    // False, 30 and rsPattern are also the initial values of the matching fields in TSplitter, and
    // have to stay equal to them, since an omitted property leaves the field as it was
    // constructed. MinSize must be at least 1. Align gets its own default because alLeft is the
    // usual state here: a splitter aligned to the top writes Align, one at the left doesn't.
    RegisterClass<T, TGraphicControl>("TSplitter")
        .Publish("Align")
        .Default(alLeft)
        .Boolean("Beveled", &T::Beveled, &T::SetBeveled, false)
        .Publish("Color")
        .Integer("MinSize", &T::MinSize, &T::SetMinSize, 30)
        .Range(1, MaxLayoutCoord)
        .Publish("ParentColor")
        .Ordinal("ResizeStyle", &T::ResizeStyle, &T::SetResizeStyle, EnumType("TResizeStyle", ResizeStyleNames), rsPattern)
        .Publish("Visible")
        .Event("OnMoved", &T::OnMoved);
}

// A scroll box's bars are written inside it (HorzScrollBar.Range = 600); Position is written
// with the children at the places it gives them.
void RegisterScrollBox()
{
    using B = TScrollBoxBar;
    // One registration serves both bars of the scroll box, under the name TControlScrollBar rather
    // than that of the C++ class. Position and Range share the bound 1 << 24, that is 16777216, so
    // any scroll range allowed here can also be scrolled to; the sizes and the margin stop at
    // 32767. Increment starts at 1 where the others start at 0, so that a step always moves.
    RegisterClass<B>("TControlScrollBar")
        .Integer("ButtonSize", &B::ButtonSize, &B::SetButtonSize, 0)
        .Range(0, 32767)
        .Ordinal("Color", &B::Color, &B::SetColor, ColorType(), clBtnHighlight)
        .Integer("Increment", &B::Increment, &B::SetIncrement, 8)
        .Range(1, 32767)
        .Integer("Margin", &B::Margin, &B::SetMargin, 0)
        .Range(0, 32767)
        .Boolean("ParentColor", &B::ParentColor, &B::SetParentColor, true)
        .Integer("Position", &B::Position, &B::SetPosition, 0)
        .Range(0, 1 << 24)
        .Integer("Range", &B::Range, &B::SetRange, 0)
        .Range(0, 1 << 24)
        .Integer("Size", &B::Size, &B::SetSize, 0)
        .Range(0, 32767)
        .Boolean("Smooth", &B::Smooth, &B::SetSmooth, false)
        .Ordinal("Style", &B::Style, &B::SetStyle, EnumType("TScrollBarStyle", ScrollBarStyleNames), ssRegular)
        .Integer("ThumbSize", &B::ThumbSize, &B::SetThumbSize, 0)
        .Range(0, 32767)
        .Boolean("Tracking", &B::Tracking, &B::SetTracking, false)
        .Boolean("Visible", &B::Visible, &B::SetVisible, true);
    using T = TScrollBox;
    // Both bars are objects the box already has, so they are given by getter only and filled in
    // place. BorderStyle defaults to bsSingle here and to bsNone in the panel, though both use the
    // same type: the default belongs to the property, not to the type. OnResize is the box's own
    // event and goes through Event, while the drag and wheel events are inherited and published by
    // name.
    auto b = RegisterClass<T, TCustomControl>("TScrollBox");
    // The bars first, as the classic scrolling controls publish them.
    b.Object("HorzScrollBar", &T::HorzScrollBar)
        .Object("VertScrollBar", &T::VertScrollBar)
        .Publish("Align")
        .Boolean("AutoScroll", &T::AutoScroll, &T::SetAutoScroll, true)
        .Ordinal("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, BorderStyleType(), bsSingle)
        .Publish("Color")
        .Boolean("Ctl3D", &T::Ctl3D, &T::SetCtl3D, true)
        .Publish("DragCursor")
        .Publish("DragKind")
        .Publish("DragMode")
        .Publish("Enabled")
        .Publish("Font")
        .Publish("HelpContext")
        .Publish("ParentColor")
        .Boolean("ParentCtl3D", &T::ParentCtl3D, &T::SetParentCtl3D, true)
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Publish("ShowHint")
        .Publish("TabOrder")
        .Publish("TabStop")
        .Publish("Visible")
        .Publish("OnDragDrop")
        .Publish("OnDragOver")
        .Publish("OnEndDrag")
        .Publish("OnEnter")
        .Publish("OnExit")
        .Publish("OnMouseWheel")
        .Publish("OnMouseWheelDown")
        .Publish("OnMouseWheelUp")
        .Event("OnResize", &T::OnResize)
        .Publish("OnStartDrag");
    MouseEvents(b);
}

// Unlike the panel, the group box describes no property of its own: the whole list is inherited
// and published by name. That is also why no member pointers or enum types appear here.
void RegisterGroupBox()
{
    auto b = RegisterClass<TGroupBox, TCustomControl>("TGroupBox");
    // Color and ParentColor carry no modifier, so they keep the rules they were inherited with,
    // where the panel replaces both.
    b.Publish("Align")
        .Publish("Caption")
        .Publish("ClientHeight")
        .Never()
        .Publish("ClientWidth")
        .Never()
        .Publish("Color")
        .Publish("Enabled")
        .Publish("Font")
        .Publish("ParentColor")
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Publish("ShowHint")
        .Publish("TabOrder")
        .Publish("TabStop")
        .Publish("Visible")
        .Publish("OnEnter")
        .Publish("OnExit");
    MouseEvents(b);
}

void RegisterMemo()
{
    using T = TMemo;
    auto b = RegisterClass<T, TCustomControl>("TMemo");
    // A memo has the window color by default, so Color is compared with clWindow and not with
    // clBtnFace as in the panel; a memo with ParentColor true writes no Color at all. Lines has a
    // getter only and is filled in place. WantReturns, WordWrap and HideSelection default to true,
    // so it is turning them off that leaves a trace in the form.
    b.Publish("Align")
        .Ordinal("Alignment", &T::Alignment, &T::SetAlignment, AlignmentType(), taLeftJustify)
        .Ordinal("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, BorderStyleType(), bsSingle)
        .Publish("Color")
        .StoredIf([](const T& m) { return !m.ParentColor() && m.Color() != clWindow; })
        .Publish("Enabled")
        .Publish("Font")
        .Boolean("HideSelection", &T::HideSelection, &T::SetHideSelection, true)
        .Object("Lines", &T::Lines)
        .Publish("ParentColor")
        .Default(false)
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Boolean("ReadOnly", &T::ReadOnly, &T::SetReadOnly, false)
        .Ordinal("ScrollBars", &T::ScrollBars, &T::SetScrollBars, EnumType("TScrollStyle", ScrollStyleNames), ssNone)
        .Publish("ShowHint")
        .Publish("TabOrder")
        .Publish("TabStop")
        .Default(true)
        .Publish("Visible")
        .Boolean("WantReturns", &T::WantReturns, &T::SetWantReturns, true)
        .Boolean("WordWrap", &T::WordWrap, &T::SetWordWrap, true)
        .Event("OnChange", &T::OnChange)
        .Publish("OnEnter")
        .Publish("OnExit")
        .Publish("OnKeyDown")
        .Publish("OnKeyPress")
        .Publish("OnKeyUp");
    MouseEvents(b);
}

// The edit's Text is its window text; PasswordChar is one character ('*'), none when empty.
void RegisterEdit()
{
    using T = TEdit;
    auto b = RegisterClass<T, TCustomControl>("TEdit");
    // PasswordChar is a char in the edit but a string here, so two lambdas convert it. '*' is
    // written as "*", and '\0' as an empty string; without that test it would become a string of
    // length one holding a zero character. On reading, an empty string gives '\0' again and a
    // longer one such as "abc" gives 'a'. CharCase, MaxLength and PasswordChar stand ahead of
    // Text, so they are set before a stored text arrives.
    b.Publish("Align")
        .Ordinal("Alignment", &T::Alignment, &T::SetAlignment, AlignmentType(), taLeftJustify)
        .Boolean("AutoSelect", &T::AutoSelect, &T::SetAutoSelect, true)
        .Boolean("AutoSize", &T::AutoSize, &T::SetAutoSize, true)
        .Ordinal("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, BorderStyleType(), bsSingle)
        .Ordinal("CharCase", &T::CharCase, &T::SetCharCase, EnumType("TEditCharCase", EditCharCaseNames), ecNormal)
        .Publish("Color")
        .StoredIf([](const T& e) { return !e.ParentColor() && e.Color() != clWindow; })
        .Publish("Enabled")
        .Publish("Font")
        .Boolean("HideSelection", &T::HideSelection, &T::SetHideSelection, true)
        .Integer("MaxLength", &T::MaxLength, &T::SetMaxLength, 0)
        .Range(0, std::numeric_limits<int>::max())
        .Publish("ParentColor")
        .Default(false)
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .String("PasswordChar", [](const T& e) { return e.PasswordChar() ? std::string(1, e.PasswordChar()) : std::string(); },
                [](T& e, const std::string& v) { e.SetPasswordChar(v.empty() ? '\0' : v[0]); })
        .Publish("PopupMenu")
        .Boolean("ReadOnly", &T::ReadOnly, &T::SetReadOnly, false)
        .Publish("ShowHint")
        .Publish("TabOrder")
        .Publish("TabStop")
        .Default(true)
        .String("Text", &T::Text, &T::SetText)
        .String("TextHint", &T::TextHint, &T::SetTextHint)
        .Publish("Visible")
        .Event("OnChange", &T::OnChange)
        .Publish("OnEnter")
        .Publish("OnExit")
        .Publish("OnKeyDown")
        .Publish("OnKeyPress")
        .Publish("OnKeyUp");
    MouseEvents(b);
}

// The labeled edit publishes the edit's properties and its label's; the label's place follows
// the edit (a stored one is overridden once read), and its FocusControl is the edit.
void RegisterLabeledEdit()
{
    // The label inside a labeled edit has no properties beyond those of TLabel, but it still needs
    // an entry, because its class differs. Through TLabel's list it also gets the condition on
    // FocusControl, which tests for exactly this class.
    RegisterClass<TBoundLabel, TLabel>("TBoundLabel");
    using T = TLabeledEdit;
    // With TEdit as the base, the properties and mouse events of the edit come along, so only the
    // three additions are listed and MouseEvents isn't called again. EditLabel is an object the
    // edit already has, so its properties are set inside it. TLabel and TEdit must be registered
    // before this runs.
    RegisterClass<T, TEdit>("TLabeledEdit")
        .Object("EditLabel", &T::EditLabel)
        .Ordinal("LabelPosition", &T::LabelPosition, &T::SetLabelPosition, EnumType("TLabelPosition", LabelPositionNames), lpAbove)
        .Integer("LabelSpacing", &T::LabelSpacing, &T::SetLabelSpacing, 3)
        .Range(MinLayoutCoord, MaxLayoutCoord);
}

// The spin edit's text is its Value.
void RegisterSpinEdit()
{
    using T = TSpinEdit;
    auto b = RegisterClass<T, TCustomControl>("TSpinEdit");
    // Text isn't published here, so Value alone carries the content and nothing can contradict it.
    // MaxValue and MinValue are listed before Value, so stored limits are set first: with MaxValue
    // 20 and Value 15, the 20 is in place when the 15 comes. MaxLength takes any int from 0 up, as
    // in the edit.
    b.Publish("Align")
        .Boolean("AutoSelect", &T::AutoSelect, &T::SetAutoSelect, true)
        .Boolean("AutoSize", &T::AutoSize, &T::SetAutoSize, true)
        .Publish("Color")
        .StoredIf([](const T& e) { return !e.ParentColor() && e.Color() != clWindow; })
        .Boolean("EditorEnabled", &T::EditorEnabled, &T::SetEditorEnabled, true)
        .Publish("Enabled")
        .Publish("Font")
        .Integer("Increment", &T::Increment, &T::SetIncrement, 1)
        .Integer("MaxLength", &T::MaxLength, &T::SetMaxLength, 0)
        .Range(0, std::numeric_limits<int>::max())
        .Integer("MaxValue", &T::MaxValue, &T::SetMaxValue, 0)
        .Integer("MinValue", &T::MinValue, &T::SetMinValue, 0)
        .Publish("ParentColor")
        .Default(false)
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Boolean("ReadOnly", &T::ReadOnly, &T::SetReadOnly, false)
        .Publish("ShowHint")
        .Publish("TabOrder")
        .Publish("TabStop")
        .Default(true)
        .Integer("Value", &T::Value, &T::SetValue, 0)
        .Publish("Visible")
        .Event("OnChange", &T::OnChange)
        .Publish("OnEnter")
        .Publish("OnExit")
        .Publish("OnKeyDown")
        .Publish("OnKeyPress")
        .Publish("OnKeyUp");
    MouseEvents(b);
}

// The list also serves TBoundLabel, whose registration names TLabel as its base, so a change to an
// entry here reaches the label of a labeled edit too.
void RegisterLabel()
{
    using T = TLabel;
    auto b = RegisterClass<T, TGraphicControl>("TLabel");
    // FocusControl is stored for an ordinary label but not for the label of a labeled edit, where
    // it is the edit itself and needs no record. The condition gets its argument as a TLabel in
    // both cases, so only dynamic_cast can tell them apart: it gives null for an ordinary label,
    // which makes the condition true. AutoSize and ShowAccelChar default to true, Transparent and
    // WordWrap to false.
    b.Publish("Align")
        .Ordinal("Alignment", &T::Alignment, &T::SetAlignment, AlignmentType(), taLeftJustify)
        .Boolean("AutoSize", &T::AutoSize, &T::SetAutoSize, true)
        .Publish("Caption")
        .Publish("Color")
        .Publish("Enabled")
        .Reference("FocusControl", &T::FocusControl, &T::SetFocusControl)
        .StoredIf([](const T& l) { return !dynamic_cast<const TBoundLabel*>(&l); })
        .Publish("Font")
        .Ordinal("Layout", &T::Layout, &T::SetLayout, EnumType("TTextLayout", TextLayoutNames), tlTop)
        .Publish("ParentColor")
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Boolean("ShowAccelChar", &T::ShowAccelChar, &T::SetShowAccelChar, true)
        .Publish("ShowHint")
        .Boolean("Transparent", &T::Transparent, &T::SetTransparent, false)
        .Publish("Visible")
        .Boolean("WordWrap", &T::WordWrap, &T::SetWordWrap, false);
    MouseEvents(b);
}

void RegisterImage()
{
    using T = TImage;
    auto b = RegisterClass<T, TGraphicControl>("TImage");
    // Picture is an object the image already has, filled in place through its getter. The four
    // switches AutoSize, Center, Stretch and Transparent default to false, so an image that only
    // shows its picture mentions none of them. Neither Font nor Color is published.
    b.Publish("Align")
        .Boolean("AutoSize", &T::AutoSize, &T::SetAutoSize, false)
        .Boolean("Center", &T::Center, &T::SetCenter, false)
        .Object("Picture", &T::Picture)
        .Publish("PopupMenu")
        .Publish("ShowHint")
        .Boolean("Stretch", &T::Stretch, &T::SetStretch, false)
        .Boolean("Transparent", &T::Transparent, &T::SetTransparent, false)
        .Publish("Visible");
    MouseEvents(b);
}

// Items before ItemIndex, so that the stored choice finds its item.
void RegisterListBox()
{
    using T = TListBox;
    // The class of strings behind the list gets an entry of its own with TStrings as its base; it
    // adds no properties. It is registered ahead of the list box.
    RegisterClass<TListModel, TStrings>("TListModel");
    auto b = RegisterClass<T, TCustomControl>("TListBox");
    // ItemIndex defaults to -1, so a choice of the first item, index 0, differs from the default
    // and is written, while a list with nothing chosen writes nothing. Color follows the same rule
    // as in the memo and the edit, against clWindow. ItemHeight has to lie from 1 to 255, the same
    // limits as in the combo box.
    b.Publish("Align")
        .Ordinal("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, BorderStyleType(), bsSingle)
        .Publish("Color")
        .StoredIf([](const T& l) { return !l.ParentColor() && l.Color() != clWindow; })
        .Publish("Enabled")
        .Boolean("ExtendedSelect", &T::ExtendedSelect, &T::SetExtendedSelect, true)
        .Publish("Font")
        .Integer("ItemHeight", &T::ItemHeight, &T::SetItemHeight, 13)
        .Range(1, 255)
        .Object("Items", &T::Items)
        .Integer("ItemIndex", &T::ItemIndex, &T::SetItemIndex, -1)
        .Boolean("MultiSelect", &T::MultiSelect, &T::SetMultiSelect, false)
        .Publish("ParentColor")
        .Default(false)
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Publish("ShowHint")
        .Boolean("Sorted", &T::Sorted, &T::SetSorted, false)
        .Ordinal("Style", &T::Style, &T::SetStyle, EnumType("TListBoxStyle", ListBoxStyleNames), lbStandard)
        .Publish("TabOrder")
        .Publish("TabStop")
        .Default(true)
        .Publish("Visible")
        .Event("OnDrawItem", &T::OnDrawItem)
        .Publish("OnEnter")
        .Publish("OnExit")
        .Publish("OnKeyDown")
        .Publish("OnKeyPress")
        .Publish("OnKeyUp")
        .Publish("OnMouseWheel");
    MouseEvents(b);
}

// Style first, so that Text is read as the style has it; ItemIndex and Text wait for Items
// (written last, as other writers do) until the box is loaded.
void RegisterComboBox()
{
    using T = TComboBox;
    auto b = RegisterClass<T, TCustomControl>("TComboBox");
    // Text is stored only for csDropDown and only when there is some: such a box holding "abc"
    // writes it, an empty one doesn't. In the other styles the text is left out even when an item
    // is chosen, and ItemIndex records the choice. OnClick and OnDblClick are listed among the
    // other events, and MouseEvents isn't used, because the box doesn't publish OnMouseDown,
    // OnMouseMove and OnMouseUp.
    b.Ordinal("Style", &T::Style, &T::SetStyle, EnumType("TComboBoxStyle", ComboBoxStyleNames), csDropDown)
        .Publish("Align")
        .Publish("Color")
        .StoredIf([](const T& c) { return !c.ParentColor() && c.Color() != clWindow; })
        .Integer("DropDownCount", &T::DropDownCount, &T::SetDropDownCount, 8)
        .Range(1, 1000)
        .Publish("Enabled")
        .Publish("Font")
        .Integer("ItemHeight", &T::ItemHeight, &T::SetItemHeight, 13)
        .Range(1, 255)
        .Integer("ItemIndex", &T::ItemIndex, &T::SetItemIndex, -1)
        .Publish("ParentColor")
        .Default(false)
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Publish("ShowHint")
        .Boolean("Sorted", &T::Sorted, &T::SetSorted, false)
        .Publish("TabOrder")
        .Publish("TabStop")
        .Default(true)
        .String("Text", &T::Text, &T::SetText)
        .StoredIf([](const T& c) { return c.Style() == csDropDown && !c.Text().empty(); })
        .Publish("Visible")
        .Event("OnChange", &T::OnChange)
        .Publish("OnClick")
        .Event("OnCloseUp", &T::OnCloseUp)
        .Publish("OnDblClick")
        .Event("OnDropDown", &T::OnDropDown)
        .Publish("OnEnter")
        .Publish("OnExit")
        .Publish("OnKeyDown")
        .Publish("OnKeyPress")
        .Publish("OnKeyUp")
        .Publish("OnMouseWheel")
        .Event("OnSelect", &T::OnSelect)
        .Object("Items", &T::Items);
}

// GroupIndex before Down, so a stored Down is allowed and releases the rest of its group; the
// glyph is read into the button's own bitmap and NumGlyphs comes from the description.
void RegisterSpeedButton()
{
    using T = TSpeedButton;
    auto b = RegisterClass<T, TGraphicControl>("TSpeedButton");
    // Margin defaults to -1, so a margin of 0 is a real setting and is written. NumGlyphs comes
    // after Glyph, so a stored count is set once the bitmap has been read and has the last word
    // over it. Transparent defaults to true here, unlike in the label and the image. As a graphic
    // control the button publishes no TabOrder or TabStop.
    b.Publish("Align")
        .Boolean("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp, false)
        .Integer("GroupIndex", &T::GroupIndex, &T::SetGroupIndex, 0)
        .Boolean("Down", &T::Down, &T::SetDown, false)
        .Publish("Caption")
        .Publish("Enabled")
        .Boolean("Flat", &T::Flat, &T::SetFlat, false)
        .Publish("Font")
        .Object("Glyph", &T::Glyph)
        .Ordinal("Layout", &T::Layout, &T::SetLayout, EnumType("TButtonLayout", ButtonLayoutNames), TButtonLayout::blGlyphLeft)
        .Integer("Margin", &T::Margin, &T::SetMargin, -1)
        .Integer("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs, 1)
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Publish("ShowHint")
        .Integer("Spacing", &T::Spacing, &T::SetSpacing, 4)
        .Boolean("Transparent", &T::Transparent, &T::SetTransparent, true)
        .Publish("Visible");
    MouseEvents(b);
}

// The caption at the left or the right of the mark.
inline constexpr std::array<std::pair<TAlignment, std::string_view>, 2> LeftRightNames = {{
    {taLeftJustify, "taLeftJustify"}, {taRightJustify, "taRightJustify"},
}};

// Checked is written while checked and State while not unchecked, as other writers store both;
// either reads.
void RegisterCheckBox()
{
    using T = TCheckBox;
    auto b = RegisterClass<T, TCustomControl>("TCheckBox");
    // Alignment has the C++ type TAlignment, but the names offered are the two in LeftRightNames,
    // so taCenter has no name here. State comes after Checked: when a form stores both, State is
    // set last and decides, which lets a grayed box come back as grayed. AllowGrayed precedes
    // both. The events are listed by hand, in alphabetical order and without OnDblClick.
    b.Ordinal("Alignment", &T::Alignment, &T::SetAlignment, EnumType("TLeftRight", LeftRightNames), taRightJustify)
        .Boolean("AllowGrayed", &T::AllowGrayed, &T::SetAllowGrayed, false)
        .Boolean("AutoSize", &T::AutoSize, &T::SetAutoSize, false)
        .Publish("Caption")
        .Boolean("Checked", &T::Checked, &T::SetChecked, false)
        .Publish("Color")
        .Publish("DragCursor")
        .Publish("DragKind")
        .Publish("DragMode")
        .Publish("Enabled")
        .Publish("Font")
        .Publish("HelpContext")
        .Publish("ParentColor")
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Publish("ShowHint")
        .Ordinal("State", &T::State, &T::SetState, EnumType("TCheckBoxState", CheckBoxStateNames), cbUnchecked)
        .Publish("TabOrder")
        .Publish("TabStop")
        .Default(true)
        .Publish("Visible")
        .Publish("OnClick")
        .Publish("OnDragDrop")
        .Publish("OnDragOver")
        .Publish("OnEndDrag")
        .Publish("OnEnter")
        .Publish("OnExit")
        .Publish("OnKeyDown")
        .Publish("OnKeyPress")
        .Publish("OnKeyUp")
        .Publish("OnMouseDown")
        .Publish("OnMouseMove")
        .Publish("OnMouseUp")
        .Publish("OnStartDrag");
}

// Checked before TabStop: checking makes the button its group's tab stop. TabStop is written
// where it is on (as other writers store a checked button) and where it is off beside Checked.
void RegisterRadioButton()
{
    using T = TRadioButton;
    auto b = RegisterClass<T, TCustomControl>("TRadioButton");
    // The condition on TabStop covers four cases. On and checked, or on and unchecked, it is
    // written as true. Off but checked, it is written as false, because reading Checked has just
    // turned it on and only a stored false turns it off again. Off and unchecked, it is left out.
    // Moving TabStop ahead of Checked would let Checked overwrite the stored false.
    b.Ordinal("Alignment", &T::Alignment, &T::SetAlignment, EnumType("TLeftRight", LeftRightNames), taRightJustify)
        .Boolean("AutoSize", &T::AutoSize, &T::SetAutoSize, false)
        .Publish("Caption")
        .Boolean("Checked", &T::Checked, &T::SetChecked, false)
        .Publish("Color")
        .Publish("DragCursor")
        .Publish("DragKind")
        .Publish("DragMode")
        .Publish("Enabled")
        .Publish("Font")
        .Publish("HelpContext")
        .Publish("ParentColor")
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Publish("ShowHint")
        .Publish("TabOrder")
        .Publish("TabStop")
        .StoredIf([](const T& r) { return r.TabStop() || r.Checked(); })
        .Publish("Visible")
        .Publish("OnClick")
        .Publish("OnDblClick")
        .Publish("OnDragDrop")
        .Publish("OnDragOver")
        .Publish("OnEndDrag")
        .Publish("OnEnter")
        .Publish("OnExit")
        .Publish("OnKeyDown")
        .Publish("OnKeyPress")
        .Publish("OnKeyUp")
        .Publish("OnMouseDown")
        .Publish("OnMouseMove")
        .Publish("OnMouseUp")
        .Publish("OnStartDrag");
}

// The buttons are the group's own and never written; Items makes them again on reading.
void RegisterRadioGroup()
{
    using T = TRadioGroup;
    auto b = RegisterClass<T, TCustomControl>("TRadioGroup");
    // ItemIndex stands before Items, so in this order a stored index is set before the items that
    // create the buttons have been read; keep that in mind when changing how the group takes an
    // index. The default of -1 stands for no choice, so index 0 is written. Columns has to lie
    // from 1 to 16, which rules out a group with no columns.
    b.Publish("Align")
        .Publish("Caption")
        .Publish("Color")
        .Integer("Columns", &T::Columns, &T::SetColumns, 1)
        .Range(1, 16)
        .Publish("DragCursor")
        .Publish("DragKind")
        .Publish("DragMode")
        .Publish("Enabled")
        .Publish("Font")
        .Publish("HelpContext")
        .Integer("ItemIndex", &T::ItemIndex, &T::SetItemIndex, -1)
        .Object("Items", &T::Items)
        .Publish("ParentColor")
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Publish("ShowHint")
        .Publish("TabOrder")
        .Publish("TabStop")
        .Publish("Visible")
        .Publish("OnClick")
        .Publish("OnDragDrop")
        .Publish("OnDragOver")
        .Publish("OnEndDrag")
        .Publish("OnEnter")
        .Publish("OnExit")
        .Publish("OnStartDrag");
}

}

// Call this before reading or writing forms that use these controls. It may be called from several
// places: the first call does the work and later ones return at once.
void RegisterStdControls()
{
    // A local static is initialized once, and the language makes other threads wait until that is
    // done, so no class is registered twice by calls that overlap. Should a registration throw,
    // the static stays uninitialized and the next call starts again from the first one.
    static const bool registered = [] {
        RegisterPanel();
        RegisterNotebook();
        RegisterPageControl();
        RegisterBarsAndBevels();
        RegisterTrackBar();
        RegisterSplitter();
        RegisterScrollBox();
        RegisterGroupBox();
        RegisterMemo();
        // The edit and the label have to come before the labeled edit, which names TEdit as its
        // base and registers its inner label on top of TLabel. The other entries derive from
        // classes registered elsewhere or within their own function, so their order matters less.
        RegisterEdit();
        RegisterLabel();
        RegisterLabeledEdit();
        RegisterSpinEdit();
        RegisterImage();
        RegisterSpeedButton();
        RegisterCheckBox();
        RegisterRadioButton();
        RegisterRadioGroup();
        RegisterListBox();
        RegisterComboBox();
        // The value itself means nothing; it only gives the static something to be initialized
        // with, and the cast below keeps the unused variable from causing a warning.
        return true;
    }();
    (void)registered;
}
