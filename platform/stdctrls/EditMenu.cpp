// The text boxes' context menu: built afresh for each showing, so that its items say what
// applies at that moment.
#include "EditMenu.h"

#include "platform/controls/Clipboard.h"
#include "platform/controls/Menus.h"

#include <memory>
#include <string>

// Decides which editing commands apply to a text editor, carries them out and offers them in a
// popup menu. A control asks for the menu at a client point; unless it has a PopupMenu of its own,
// the items are built with their enabled state, and the command chosen goes back to the function
// the control passed in. RunEditCommand's result tells its caller whether the text changed, so
// that the control can bring its caret into view.
bool EditCommandEnabled(const TTextEditor& editor, TEditCommand command)
{
    bool selected = editor.HasSelection();
    bool editable = !editor.ReadOnly();
    switch (command) {
    case TEditCommand::Undo: return editable && editor.CanUndo();
    case TEditCommand::Cut: return editable && selected && !editor.Masked();
    case TEditCommand::Copy: return selected && !editor.Masked();
    case TEditCommand::Paste: return editor.CanPaste();
    case TEditCommand::Delete: return editable && selected;
    case TEditCommand::SelectAll: {
        auto [from, to] = editor.Selection();
        // Off when everything is selected already, which covers an empty text: its selection and
        // its end are both at the start.
        return from != TTextPos{} || to != editor.TextEnd();
    }
    }
    return false;
}

bool RunEditCommand(TTextEditor& editor, TEditCommand command)
{
    switch (command) {
    case TEditCommand::Undo: return editor.Undo();
    case TEditCommand::Cut: return editor.CutToClipboard();
    case TEditCommand::Copy: editor.CopyToClipboard(); return false;
    case TEditCommand::Paste: return editor.PasteFromClipboard();
    case TEditCommand::Delete: return editor.ClearSelection();
    case TEditCommand::SelectAll: break;
    }
    return false;
}

void ShowTextContextMenu(TControl* control, TPoint client, const TTextEditor& editor, const std::function<void(TEditCommand)>& run)
{
    const TPoint screen = control->ClientToScreen(client);
    if (control->PopupMenu()) {
        control->PopupMenu()->Popup(screen.X, screen.Y);
        return;
    }
    TComponentGuard alive(control);
    PopupEditMenu(screen, editor, [&run, &alive](TEditCommand command) {
        // Other code can run while the menu is open, so the control may be gone by the time a
        // command is chosen.
        if (alive.Alive())
            run(command);
    });
}

void PopupEditMenu(TPoint screen, const TTextEditor& editor, const std::function<void(TEditCommand)>& run)
{
    struct TEntry {
        const char* Caption;
        TEditCommand Command;
        bool LineBefore;
    };
    static const TEntry entries[] = {
        {"&Undo", TEditCommand::Undo, false},   {"Cu&t", TEditCommand::Cut, true},
        {"&Copy", TEditCommand::Copy, false},   {"&Paste", TEditCommand::Paste, false},
        {"&Delete", TEditCommand::Delete, false}, {"Select &All", TEditCommand::SelectAll, true},
    };
    TPopupMenu menu(nullptr);
    // Items without an owner belong to the menu's root item, and go with it.
    auto add = [&](const std::string& caption) {
        auto* item = new TMenuItem(nullptr);
        item->SetCaption(caption);
        menu.Items()->Add(item);
        return item;
    };
    for (const TEntry& e : entries) {
        if (e.LineBefore)
            add("-");
        TMenuItem* item = add(e.Caption);
        item->SetEnabled(EditCommandEnabled(editor, e.Command));
        TEditCommand command = e.Command;
        // The handler holds copies of run and command, since command ends with this turn of the
        // loop and the click comes later, once the menu is up.
        item->OnClick = [run, command](TObject*) { run(command); };
    }
    menu.Popup(screen.X, screen.Y);
}
