/*
 * Maps an Edit menu item's name to one of seven commands and asks the focused widget, a QLineEdit
 * or a QTextEdit, whether it can carry that command out now. Available and Perform share the
 * routine run, so the test that enables a menu item is the same test that guards the action; with
 * perform false, run only evaluates the conditions. An unknown name or any other focused widget
 * gives false.
 */
#include "EditCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTextEdit>

namespace {
enum class Command { None, Undo, Redo, Cut, Copy, Paste, Clear, SelectAll };

// The match ignores case, so "editcopy" is Copy; a name not in the table gives None.
Command commandOf(const QString &name)
{
    static const std::pair<const char *, Command> names[] = {
        {"EditUndo", Command::Undo},   {"EditRedo", Command::Redo},   {"EditCut", Command::Cut},
        {"EditCopy", Command::Copy},   {"EditPaste", Command::Paste}, {"EditClear", Command::Clear},
        {"EditSelectAll", Command::SelectAll}};
    for (const auto &[text, command] : names)
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return command;
    return Command::None;
}

bool clipboardHasText()
{
    // The clipboard is checked for existence before it is read; empty clipboard text counts as
    // nothing to paste.
    return QApplication::clipboard() && !QApplication::clipboard()->text().isEmpty();
}

bool run(Command command, bool perform)
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        const bool editable = !line->isReadOnly();
        switch (command) {
        case Command::Undo:
            // Each case is "condition && (!perform || (action, true))": when only asking, the
            // short circuit skips the action; when performing, the comma expression runs the
            // action and then yields true. The result is therefore whether the condition held.
            return line->isUndoAvailable() && (!perform || (line->undo(), true));
        case Command::Redo:
            return line->isRedoAvailable() && (!perform || (line->redo(), true));
        case Command::Cut:
            return editable && line->hasSelectedText() && (!perform || (line->cut(), true));
        case Command::Copy:
            return line->hasSelectedText() && (!perform || (line->copy(), true));
        case Command::Paste:
            return editable && clipboardHasText() && (!perform || (line->paste(), true));
        case Command::Clear:
            return editable && line->hasSelectedText() && (!perform || (line->del(), true));
        case Command::SelectAll:
            return !line->text().isEmpty() && (!perform || (line->selectAll(), true));
        case Command::None:
            break;
        }
        return false;
    }
    // In a multi-line field, undo and redo also need the field to be editable, and paste asks the
    // widget itself through canPaste.
    if (auto *text = qobject_cast<QTextEdit *>(focus)) {
        const bool editable = !text->isReadOnly();
        const bool selection = text->textCursor().hasSelection();
        switch (command) {
        case Command::Undo:
            return editable && text->document()->isUndoAvailable() && (!perform || (text->undo(), true));
        case Command::Redo:
            return editable && text->document()->isRedoAvailable() && (!perform || (text->redo(), true));
        case Command::Cut:
            return editable && selection && (!perform || (text->cut(), true));
        case Command::Copy:
            return selection && (!perform || (text->copy(), true));
        case Command::Paste:
            return editable && text->canPaste() && (!perform || (text->paste(), true));
        case Command::Clear:
            // The selection is removed through the cursor, which deletes the text without putting
            // it on the clipboard.
            return editable && selection && (!perform || (text->textCursor().removeSelectedText(), true));
        case Command::SelectAll:
            return !text->document()->isEmpty() && (!perform || (text->selectAll(), true));
        case Command::None:
            break;
        }
    }
    // Reached when nothing has focus, when the focused widget is of another kind, and for None in
    // a QTextEdit.
    return false;
}
}

namespace EditCommands {
bool IsEditCommand(const QString &itemName)
{
    return commandOf(itemName) != Command::None;
}

bool Available(const QString &itemName)
{
    return run(commandOf(itemName), false);
}

bool Perform(const QString &itemName)
{
    return run(commandOf(itemName), true);
}
}
