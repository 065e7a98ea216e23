/*
 * Describes the platform's own classes to the streaming system: for each class its ancestor and
 * its properties, with accessors, type, default, permitted range and the condition for storing.
 * Each RegisterClass call starts a chain in which Range, Always, Never, StoredIf and Default
 * qualify the property named just before them. Properties that follow Declared are only made
 * known, and a descendant takes them up with Publish at the place in its own order. Ancestors are
 * therefore registered before their descendants, and RegisterPlatformClasses runs the groups in
 * that order, once per process.
 */
#include "PlatformRegistration.h"

#include "PictureData.h"

#include "platform/controls/Component.h"
#include "platform/controls/CustomControl.h"
#include "platform/controls/GraphicControl.h"
#include "platform/controls/Menus.h"
#include "platform/controls/Timer.h"
#include "platform/controls/WinControl.h"
#include "platform/core/Collection.h"
#include "platform/core/Geometry.h"
#include "platform/core/StringList.h"
#include "platform/forms/BitBtn.h"
#include "platform/forms/Button.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/Form.h"
#include "platform/graphics/FontCache.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Icon.h"
#include "platform/graphics/Resources.h"

#include <span>
#include <string>
#include <vector>

namespace {

// The built-in bitmap a picture holds exactly, if any.
std::string ResourceNameOf(const TGraphic* graphic)
{
    // The cast gives null for a null graphic as well as for one that is not a bitmap, such as an
    // icon, so both yield an empty name.
    auto* bitmap = dynamic_cast<const TBitmap*>(graphic);
    return bitmap ? bitmap->ResourceName() : "";
}

// Registers the objects that other classes hold as properties, such as fonts, glyphs and icons,
// along with collections and string lists. The default given to a property has to be the value a
// new object starts with: a value equal to it can be left out of the description, and reading then
// leaves the object as it was constructed.
void RegisterGraphics()
{
    // Pitch is the one font property without Always, so fpDefault may be left out while the others
    // are written even at their defaults. The range of Height is symmetrical because the sign
    // carries meaning: a negative height measures the characters, a positive one the whole line
    // cell, so -11 is an ordinary value.
    RegisterClass<TFont>("TFont")
        .Ordinal("Charset", &TFont::Charset, &TFont::SetCharset, FontCharsetType(), DEFAULT_CHARSET)
        .Always()
        .Ordinal("Color", &TFont::Color, &TFont::SetColor, ColorType(), clWindowText)
        .Always()
        .Integer("Height", &TFont::Height, &TFont::SetHeight, -11)
        .Range(-TFontCache::MaxPixelHeight, TFontCache::MaxPixelHeight)
        .Always()
        .String("Name", &TFont::Name, &TFont::SetName)
        .Always()
        .Ordinal("Pitch", &TFont::Pitch, &TFont::SetPitch, FontPitchType(), fpDefault)
        .Ordinal("Style", &TFont::Style, &TFont::SetStyle, FontStylesType(), TFontStyles{})
        .Always();

    // A picture is stored as the bytes of its BMP file, or by the name of the built-in bitmap
    // it was read from for as long as it holds exactly that bitmap's picture; the classic
    // framings of the data read too (PictureData.h).
    RegisterClass<TBitmap>("TBitmap")
        .Binary(
            "Data", [](const TBitmap& b) { return BitmapData(b); },
            [](TBitmap& b, std::span<const std::uint8_t> bytes) { LoadBitmapData(b, bytes); })
        .StoredIf([](const TBitmap& b) { return !b.Empty() && b.ResourceName().empty(); })
        .String(
            "Resource", [](const TBitmap& b) { return b.ResourceName(); },
            [](TBitmap& b, const std::string& name) { b.LoadFromResourceName(HInstance, name); });

    // An icon is stored as its ICO file, as every writer of descriptions does.
    RegisterClass<TIcon>("TIcon").Binary(
        "Data", [](const TIcon& i) { return i.SaveToBytes(); }, [](TIcon& i, std::span<const std::uint8_t> bytes) { i.LoadFromBytes(bytes); });

    // Data and Resource exclude each other when stored: Data is written only while ResourceNameOf
    // gives no name. An icon has no such name and so is stored as Data. The null test on Graphic
    // comes first because the calls after it dereference the pointer. Reading Resource goes
    // through Bitmap, since a built-in picture named this way is a bitmap.
    RegisterClass<TPicture>("TPicture")
        .Binary(
            "Data", [](const TPicture& p) { return PictureData(p); },
            [](TPicture& p, std::span<const std::uint8_t> bytes) { LoadPictureData(p, bytes); })
        .StoredIf([](const TPicture& p) { return p.Graphic() && !p.Graphic()->Empty() && ResourceNameOf(p.Graphic()).empty(); })
        .String(
            "Resource", [](const TPicture& p) { return ResourceNameOf(p.Graphic()); },
            [](TPicture& p, const std::string& name) { p.Bitmap()->LoadFromResourceName(HInstance, name); });

    // These two have no properties of their own; they are registered so that the classes are known
    // and can serve as ancestors.
    RegisterClass<TCollection>("TCollection");
    RegisterClass<TCollectionItem>("TCollectionItem");
    RegisterClass<TStrings>("TStrings").StringList("Strings", &TStrings::ToVector, &TStrings::SetVector);
    // The second template argument names the ancestor, from which TStringList has its Strings
    // property; nothing needs repeating here.
    RegisterClass<TStringList, TStrings>("TStringList");
}

// Positions and sizes lie in the layout range (Geometry.h); a description beyond it is
// refused. Every control publishes Tag, Left, Top, Width, Height, Cursor and Hint first; the rest of
// TControl's and TWinControl's properties are declared for descendants to publish where their
// own order puts them.
void RegisterControls()
{
    // The root of the component classes below. It publishes nothing itself: even Tag, whose
    // accessors belong to TComponent, is registered with TControl, so menus, timers and dialogs do
    // not get it from here.
    RegisterClass<TComponent>("TComponent");

    // The enumeration's value names come from the table passed in. A set type is built on the type
    // of its members, so for the anchors the inner EnumType call has to come first.
    static const TTypeInfo& helpType = EnumType("THelpType", HelpTypeNames);
    static const TTypeInfo& anchors = SetType("TAnchors", EnumType("TAnchorKind", AnchorKindNames));
    // All four limits default to 0 and cannot be negative. TControl stores the whole object only
    // when its Empty says there is something to keep, so an unconstrained control writes none of
    // them.
    RegisterClass<TSizeConstraints>("TSizeConstraints")
        .Integer("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight, 0)
        .Range(0, MaxLayoutCoord)
        .Integer("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth, 0)
        .Range(0, MaxLayoutCoord)
        .Integer("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight, 0)
        .Range(0, MaxLayoutCoord)
        .Integer("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth, 0)
        .Range(0, MaxLayoutCoord);
    // What stands before Declared, Anchors and Constraints included, is published by every
    // control; what follows has to be named by a descendant's Publish. Left, Top, Width and Height
    // are Always, so a control at 0, 0 still writes both coordinates. Color, Font and ShowHint
    // each depend on their Parent flag: while ParentFont is true the font comes from the parent
    // and is not stored, and once it is false the control's own font is. A property moved across
    // Declared changes what every descendant publishes.
    RegisterClass<TControl, TComponent>("TControl")
        .Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
        .Integer("Left", &TControl::Left, &TControl::SetLeft, 0)
        .Range(MinLayoutCoord, MaxLayoutCoord)
        .Always()
        .Integer("Top", &TControl::Top, &TControl::SetTop, 0)
        .Range(MinLayoutCoord, MaxLayoutCoord)
        .Always()
        .Integer("Width", &TControl::Width, &TControl::SetWidth, 0)
        .Range(MinLayoutCoord, MaxLayoutCoord)
        .Always()
        .Integer("Height", &TControl::Height, &TControl::SetHeight, 0)
        .Range(MinLayoutCoord, MaxLayoutCoord)
        .Always()
        .Ordinal("Cursor", &TControl::Cursor, &TControl::SetCursor, CursorType(), crDefault)
        .String("Hint", &TControl::Hint, &TControl::SetHint)
        .Ordinal("Anchors", &TControl::Anchors, &TControl::SetAnchors, anchors, TAnchors{akLeft, akTop})
        .Object("Constraints", [](TControl& c) { return c.Constraints(); })
        .StoredIf([](const TControl& c) { return !c.Constraints()->Empty(); })
        .Declared()
        .Ordinal("Align", &TControl::Align, &TControl::SetAlign, AlignType(), alNone)
        .String("Caption", &TControl::Caption, &TControl::SetCaption)
        .Integer("ClientHeight", &TControl::ClientHeight, &TControl::SetClientHeight, 0)
        .Range(MinLayoutCoord, MaxLayoutCoord)
        .Always()
        .Integer("ClientWidth", &TControl::ClientWidth, &TControl::SetClientWidth, 0)
        .Range(MinLayoutCoord, MaxLayoutCoord)
        .Always()
        .Ordinal("Color", &TControl::Color, &TControl::SetColor, ColorType(), clWindow)
        .StoredIf([](const TControl& c) { return !c.ParentColor(); })
        .Ordinal("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor, CursorType(), crDrag)
        .Ordinal("DragKind", &TControl::DragKind, &TControl::SetDragKind, DragKindType(), dkDrag)
        .Ordinal("DragMode", &TControl::DragMode, &TControl::SetDragMode, DragModeType(), dmManual)
        .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true)
        .Object("Font", [](TControl& c) { return c.Font(); })
        .StoredIf([](const TControl& c) { return !c.ParentFont(); })
        .Integer("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext, 0)
        .String("HelpKeyword", &TControl::HelpKeyword, &TControl::SetHelpKeyword)
        .Ordinal("HelpType", &TControl::HelpType, &TControl::SetHelpType, helpType, htContext)
        .Boolean("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, true)
        .Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true)
        .Boolean("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint, true)
        .Reference("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu)
        .Boolean("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, false)
        .StoredIf([](const TControl& c) { return !c.ParentShowHint(); })
        .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true)
        .Event("OnClick", &TControl::OnClick)
        .Event("OnDblClick", &TControl::OnDblClick)
        .Event("OnDragDrop", &TControl::OnDragDrop)
        .Event("OnDragOver", &TControl::OnDragOver)
        .Event("OnEndDrag", &TControl::OnEndDrag)
        .Event("OnMouseDown", &TControl::OnMouseDown)
        .Event("OnMouseMove", &TControl::OnMouseMove)
        .Event("OnMouseUp", &TControl::OnMouseUp)
        .Event("OnMouseWheel", &TControl::OnMouseWheel)
        .Event("OnMouseWheelDown", &TControl::OnMouseWheelDown)
        .Event("OnMouseWheelUp", &TControl::OnMouseWheelUp)
        .Event("OnStartDrag", &TControl::OnStartDrag);

    // Declared comes first, so nothing here is published until a descendant asks for it. TabStop
    // defaults to false at this level; a class whose new controls take the focus by Tab must
    // change that with Default(true) when it publishes the property, as the buttons do.
    RegisterClass<TWinControl, TControl>("TWinControl")
        .Declared()
        .Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1)
        .Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, false)
        .Event("OnEnter", &TWinControl::OnEnter)
        .Event("OnExit", &TWinControl::OnExit)
        .Event("OnKeyDown", &TWinControl::OnKeyDown)
        .Event("OnKeyPress", &TWinControl::OnKeyPress)
        .Event("OnKeyUp", &TWinControl::OnKeyUp);

    // These add no properties, but they link the chain of ancestors: the buttons name
    // TCustomControl and reach the declarations of TWinControl and TControl through it.
    RegisterClass<TGraphicControl, TControl>("TGraphicControl");
    RegisterClass<TCustomControl, TWinControl>("TCustomControl");
    // A designer's place for a menu or a timer on the form, kept as descriptions hold it.
    auto designLeft = [](const TComponent& c) { return c.DesignPosition().X; };
    auto designTop = [](const TComponent& c) { return c.DesignPosition().Y; };
    // The position is set as a pair, so each setter reads the other coordinate back and passes it
    // on unchanged: from 10, 20, setting Left to 30 gives 30, 20. Left and Top can thus be read in
    // either order, or one without the other.
    auto setDesignLeft = [](TComponent& c, int v) { c.SetDesignPosition({v, c.DesignPosition().Y}); };
    auto setDesignTop = [](TComponent& c, int v) { c.SetDesignPosition({c.DesignPosition().X, v}); };
    // Menu items are written inside their menu or parent item, a shortcut as its classic
    // integer (Ctrl+S is 16467).
    using I = TMenuItem;
    // Enabled and Visible default to true and the other flags to false, so a plain item writes
    // little more than its caption. GroupIndex is held to 0 to 255, while ShortCut has no range
    // here and takes the combined integer as it comes: 16467 is 16384 for Ctrl plus 83, the
    // character code of S.
    RegisterClass<I, TComponent>("TMenuItem")
        .Boolean("AutoCheck", &I::AutoCheck, &I::SetAutoCheck, false)
        .String("Caption", &I::Caption, &I::SetCaption)
        .Boolean("Checked", &I::Checked, &I::SetChecked, false)
        .Boolean("Default", &I::Default, &I::SetDefault, false)
        .Boolean("Enabled", &I::Enabled, &I::SetEnabled, true)
        .Integer("GroupIndex", &I::GroupIndex, &I::SetGroupIndex, 0)
        .Range(0, 255)
        .Integer("HelpContext", &I::HelpContext, &I::SetHelpContext, 0)
        .String("Hint", &I::Hint, &I::SetHint)
        .Boolean("RadioItem", &I::RadioItem, &I::SetRadioItem, false)
        .Integer("ShortCut", &I::ShortCut, &I::SetShortCut, 0)
        .Boolean("Visible", &I::Visible, &I::SetVisible, true)
        .Event("OnClick", &I::OnClick);
    // The common ancestor publishes nothing, so Left and Top are given to each kind of menu
    // separately below.
    RegisterClass<TMenu, TComponent>("TMenu");
    // Unlike a control's Left and Top, these are not Always: a menu whose design position is 0, 0
    // may leave both out. They go through the design position because a menu has no place of its
    // own on the form.
    RegisterClass<TMainMenu, TMenu>("TMainMenu")
        .Integer("Left", designLeft, setDesignLeft, 0)
        .Range(MinLayoutCoord, MaxLayoutCoord)
        .Integer("Top", designTop, setDesignTop, 0)
        .Range(MinLayoutCoord, MaxLayoutCoord);
    // The same accessors as for the main menu, with the event after the position. A property added
    // here does not reach TMainMenu; one meant for both belongs to TMenu.
    RegisterClass<TPopupMenu, TMenu>("TPopupMenu")
        .Integer("Left", designLeft, setDesignLeft, 0)
        .Range(MinLayoutCoord, MaxLayoutCoord)
        .Integer("Top", designTop, setDesignTop, 0)
        .Range(MinLayoutCoord, MaxLayoutCoord)
        .Event("OnPopup", &TPopupMenu::OnPopup);
    // A new timer is enabled at an interval of 1000 milliseconds, so a timer left at those values
    // need not write either; one set to 250 writes only the interval. The design position comes
    // after the event here, while the popup menu has it before.
    RegisterClass<TTimer, TComponent>("TTimer")
        .Boolean("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true)
        .Integer("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000)
        .Event("OnTimer", &TTimer::OnTimer)
        .Integer("Left", designLeft, setDesignLeft, 0)
        .Range(MinLayoutCoord, MaxLayoutCoord)
        .Integer("Top", designTop, setDesignTop, 0)
        .Range(MinLayoutCoord, MaxLayoutCoord);
}

// A form stores its client size and the metrics its layout was made at; Loaded scales it when
// the font measures otherwise now.
void RegisterForms()
{
    // The types used only by forms. BorderIcons is a set, so its member enumeration is made first;
    // the others are plain enumerations. Being statics, they are made on the first run and last as
    // long as the program.
    static const TTypeInfo& borderStyle = EnumType("TFormBorderStyle", FormBorderStyleNames);
    static const TTypeInfo& position = EnumType("TPosition", PositionNames);
    static const TTypeInfo& borderIcons = SetType("TBorderIcons", EnumType("TBorderIcon", BorderIconNames));
    static const TTypeInfo& formStyle = EnumType("TFormStyle", FormStyleNames);
    static const TTypeInfo& windowState = EnumType("TWindowState", WindowStateNames);
    // Publishes nothing; it only joins TForm to the window control's declarations.
    RegisterClass<TCustomForm, TWinControl>("TCustomForm");
    using F = TForm;
    // Publish takes the accessors from TControl and TWinControl, and Default after it changes only
    // the default: a form's Color is measured against clBtnFace, not clWindow. Visible is instead
    // declared anew over VisibleOnCreate with a default of false, so reading it does not call the
    // setter that controls use. PixelsPerInch and DesignTimePPI share one getter and setter; the
    // second is Never, so it is accepted on reading but not written. PixelsPerInch and TextHeight
    // are Always, because scaling needs the original metrics even when they equal the defaults.
    RegisterClass<F, TCustomForm>("TForm")
        .Reference("ActiveControl", &F::ActiveControl, &F::SetActiveControl)
        .Boolean("AllowDropFiles", &F::AllowDropFiles, &F::SetAllowDropFiles, false)
        .Boolean("AutoScroll", &F::AutoScroll, &F::SetAutoScroll, true)
        .Boolean("AutoSize", &F::AutoSize, &F::SetAutoSize, false)
        .Ordinal("BorderIcons", &F::BorderIcons, &F::SetBorderIcons, borderIcons, TBorderIcons{biSystemMenu, biMinimize, biMaximize})
        .Ordinal("BorderStyle", &F::BorderStyle, &F::SetBorderStyle, borderStyle, bsSizeable)
        .Publish("Caption")
        .Publish("ClientHeight")
        .Publish("ClientWidth")
        .Publish("Color")
        .Default(clBtnFace)
        .Publish("Font")
        .Ordinal("FormStyle", &F::FormStyle, &F::SetFormStyle, formStyle, fsNormal)
        .Publish("HelpContext")
        .String("HelpFile", &F::HelpFile, &F::SetHelpFile)
        .Publish("HelpKeyword")
        .Publish("HelpType")
        .Object("Icon", [](F& f) { return f.Icon(); })
        .StoredIf([](const F& f) { return !f.Icon()->Empty(); })
        .Boolean("KeyPreview", &F::KeyPreview, &F::SetKeyPreview, false)
        .Reference("Menu", &F::Menu, &F::SetMenu)
        .Ordinal("Position", &F::Position, &F::SetPosition, position, poDesigned)
        .Boolean("Scaled", &F::Scaled, &F::SetScaled, true)
        .Boolean("Visible", &F::VisibleOnCreate, &F::SetVisibleOnCreate, false)
        .Ordinal("WindowState", &F::WindowState, &F::SetWindowState, windowState, wsNormal)
        .Integer("PixelsPerInch", &F::PixelsPerInch, &F::SetPixelsPerInch, 96)
        .Always()
        // The density a newer designer stored the layout at; it is the one that counts.
        .Integer("DesignTimePPI", &F::PixelsPerInch, &F::SetPixelsPerInch, 96)
        .Never()
        .Integer("TextHeight", &F::TextHeight, &F::SetTextHeight, 13)
        .Always()
        .Event("OnActivate", &F::OnActivate)
        .Publish("OnClick")
        .Event("OnClose", &F::OnClose)
        .Event("OnCloseQuery", &F::OnCloseQuery)
        .Event("OnCreate", &F::OnCreate)
        .Event("OnDeactivate", &F::OnDeactivate)
        .Event("OnDestroy", &F::OnDestroy)
        .Event("OnDropFiles", &F::OnDropFiles)
        .Event("OnHide", &F::OnHide)
        .Publish("OnKeyDown")
        .Publish("OnKeyPress")
        .Publish("OnKeyUp")
        .Publish("OnMouseDown")
        .Publish("OnMouseMove")
        .Publish("OnMouseUp")
        .Event("OnShow", &F::OnShow);
}

// The push buttons' properties in the classic order. A bitmap button's kind is read after its
// caption, glyph and keys: a stored kind sets them again (the caption only where none was read),
// and what a kind sets is not stored beside it.
void RegisterButtons()
{
    using B = TButton;
    // Only Cancel, Default and ModalResult are declared here; the rest are taken from the
    // ancestors by name, each at the place where it should be written. Moving a line therefore
    // changes the order in stored descriptions. TabStop gets a default of true in place of the
    // inherited false, so it is a button taken out of the tab order that needs the line TabStop =
    // False.
    auto b = RegisterClass<B, TCustomControl>("TButton");
    b.Boolean("Cancel", &B::Cancel, &B::SetCancel, false)
        .Publish("Caption")
        .Boolean("Default", &B::Default, &B::SetDefault, false)
        .Publish("DragCursor")
        .Publish("DragKind")
        .Publish("DragMode")
        .Publish("Enabled")
        .Publish("Font")
        .Publish("HelpContext")
        .Integer("ModalResult", &B::ModalResult, &B::SetModalResult, mrNone)
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Publish("ShowHint")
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

    using T = TBitBtn;
    // True for a button whose look and result are its own and not given by a kind. The conditions
    // below capture it by value, since they are called long after this function has returned and
    // its locals are gone.
    auto custom = [](const T& t) { return t.Kind() == TBitBtnKind::bkCustom; };
    // The ancestor is TCustomControl, not TButton, so the shared properties are listed again and a
    // change to TButton's list must be repeated here. For a kind other than bkCustom, Glyph,
    // ModalResult and NumGlyphs are not stored, and Caption only when it differs from KindCaption.
    // The conditions for ModalResult and NumGlyphs test the default themselves: a custom button
    // with two glyphs writes NumGlyphs = 2, one with a single glyph writes nothing, and a button
    // of another kind writes nothing in either case.
    auto bb = RegisterClass<T, TCustomControl>("TBitBtn");
    bb.Boolean("Cancel", &T::Cancel, &T::SetCancel, false)
        .Publish("Caption")
        .StoredIf([](const T& t) { return t.Kind() == TBitBtnKind::bkCustom || t.Caption() != TBitBtn::KindCaption(t.Kind()); })
        .Boolean("Default", &T::Default, &T::SetDefault, false)
        .Publish("DragCursor")
        .Publish("DragKind")
        .Publish("DragMode")
        .Publish("Enabled")
        .Publish("Font")
        .Object("Glyph", &T::Glyph)
        .StoredIf(custom)
        .Publish("HelpContext")
        .Ordinal("Kind", &T::Kind, &T::SetKind, EnumType("TBitBtnKind", BitBtnKindNames), TBitBtnKind::bkCustom)
        .Ordinal("Layout", &T::Layout, &T::SetLayout, EnumType("TButtonLayout", ButtonLayoutNames), TButtonLayout::blGlyphLeft)
        .Integer("Margin", &T::Margin, &T::SetMargin, -1)
        .Integer("ModalResult", &T::ModalResult, &T::SetModalResult, mrNone)
        .StoredIf([custom](const T& t) { return custom(t) && t.ModalResult() != mrNone; })
        .Integer("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs, 1)
        .Range(1, 4)
        .StoredIf([custom](const T& t) { return custom(t) && t.NumGlyphs() != 1; })
        .Publish("ParentFont")
        .Publish("ParentShowHint")
        .Publish("PopupMenu")
        .Publish("ShowHint")
        .Integer("Spacing", &T::Spacing, &T::SetSpacing, 4)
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

// The file dialogs in the classic order; a designer's place on the form is written last, as
// the timer's is.
void RegisterDialogs()
{
    // Both option properties are sets, each built on its own enumeration, so that a description
    // can list the members by name in brackets.
    static const TTypeInfo& options = SetType("TOpenOptions", EnumType("TOpenOption", OpenOptionNames));
    static const TTypeInfo& optionsEx = SetType("TOpenOptionsEx", EnumType("TOpenOptionEx", OpenOptionExNames));
    auto designLeft = [](const TComponent& c) { return c.DesignPosition().X; };
    auto designTop = [](const TComponent& c) { return c.DesignPosition().Y; };
    // As with the menus, each setter keeps the other coordinate: with the position at 5, 7,
    // setting Left to 40 gives 40, 7.
    auto setDesignLeft = [](TComponent& c, int v) { c.SetDesignPosition({v, c.DesignPosition().Y}); };
    auto setDesignTop = [](TComponent& c, int v) { c.SetDesignPosition({c.DesignPosition().X, v}); };
    // Registered without properties, as the ancestor that TOpenDialog names.
    RegisterClass<TCommonDialog, TComponent>("TCommonDialog");
    using D = TOpenDialog;
    // The default of Options is not the empty set. A dialog with exactly ofHideReadOnly and
    // ofEnableSizing can leave the property out, while one with both switched off has to write
    // Options = [], or reading would bring the two back. FilterIndex counts from 1, which is also
    // its default. Whatever is added to this chain is published by the save dialog too.
    RegisterClass<D, TCommonDialog>("TOpenDialog")
        .Integer("HelpContext", &D::HelpContext, &D::SetHelpContext, 0)
        .String("DefaultExt", &D::DefaultExt, &D::SetDefaultExt)
        .String("FileName", &D::FileName, &D::SetFileName)
        .String("Filter", &D::Filter, &D::SetFilter)
        .Integer("FilterIndex", &D::FilterIndex, &D::SetFilterIndex, 1)
        .String("InitialDir", &D::InitialDir, &D::SetInitialDir)
        .Ordinal("Options", &D::Options, &D::SetOptions, options, TOpenOptions{ofHideReadOnly, ofEnableSizing})
        .Ordinal("OptionsEx", &D::OptionsEx, &D::SetOptionsEx, optionsEx, TOpenOptionsEx{})
        .String("Title", &D::Title, &D::SetTitle)
        .Event("OnCanClose", &D::OnCanClose)
        .Event("OnClose", &D::OnClose)
        .Event("OnFolderChange", &D::OnFolderChange)
        .Event("OnSelectionChange", &D::OnSelectionChange)
        .Event("OnShow", &D::OnShow)
        .Event("OnTypeChange", &D::OnTypeChange)
        .Integer("Left", designLeft, setDesignLeft, 0)
        .Range(MinLayoutCoord, MaxLayoutCoord)
        .Integer("Top", designTop, setDesignTop, 0)
        .Range(MinLayoutCoord, MaxLayoutCoord);
    // The save dialog publishes what it inherits.
    RegisterClass<TSaveDialog, TOpenDialog>("TSaveDialog");
}

}

// Must have run before a description that uses these classes is read or written. It may be called
// any number of times and from several places: the work is done by the first call and later ones
// return at once.
void RegisterPlatformClasses()
{
    // The initialiser of a local static runs once, and another thread arriving meanwhile waits for
    // it to finish. If a registration throws, the static stays uninitialised and the next call
    // starts again from RegisterGraphics. The registration functions must not call back into
    // RegisterPlatformClasses, since entering the initialiser again while it runs is undefined.
    static const bool registered = [] {
        RegisterGraphics();
        // Follows the graphics because a control's Font is an object of the class TFont registered
        // there.
        RegisterControls();
        // Forms, and the buttons after them, publish properties by name from TControl and
        // TWinControl, so the controls have to be registered by now.
        RegisterForms();
        RegisterButtons();
        // The dialogs need only TComponent from the groups before them. A new group goes after the
        // ones that hold its ancestors and the classes of its object properties.
        RegisterDialogs();
        return true;
    }();
    (void)registered;
}
