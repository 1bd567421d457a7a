#pragma once

#include "Control.h"

class QLineEdit;
class QTextEdit;

// A text field: one line (QLineEdit) or several (QTextEdit, with styled runs
// set through the selection). Positions count characters from 0.
class EditField : public Control
{
public:
    EditField(Window &parent, bool multiLine = false);

    bool MultiLine() const { return textEdit != nullptr; }

    QString Text() const;
    // Raises TextChange when the text changes, also when code sets it.
    void SetText(const QString &text);

    int SelStart() const;
    void SetSelStart(int value);
    int SelLength() const;
    void SetSelLength(int value);
    QString SelText() const;
    // Replaces the selection.
    void SetSelText(const QString &text);
    // Styles of the selection (multi-line fields only).
    bool SelBold() const;
    void SetSelBold(bool value);
    bool SelItalic() const;
    void SetSelItalic(bool value);
    // Pixel size of the selection's text; 0 is the field's default size.
    int SelTextSize() const;
    void SetSelTextSize(int size);
    // The first visible line.
    int ScrollPosition() const;
    void SetScrollPosition(int line);

    bool ReadOnly() const;
    void SetReadOnly(bool value);
    void SetTextFont(const QString &family);
    void SetTextSize(int size);
    void SetTextColor(int rgb);
    void SetBackColor(int rgb);
    void SetBorder(bool value);
    void SetScrollBarVertical(bool value);
    bool ScrollBarVertical() const { return scrollBarVertical; }
    bool ScrollBarHorizontal() const { return false; }
    // Whether Tab types a tab into a multi-line field (the default) or moves the focus on;
    // in a one-line field Tab always moves the focus.
    void SetAcceptTabs(bool value);
    void SetPassword(bool value);
    // The most characters the user may type; 0 for no limit. Like the mask, it governs
    // typing only: text set by code is never cut.
    void SetLimitText(int count);
    // What the user may type: each "#" admits one digit, any other character stands for
    // itself, and a prefix of the mask is accepted ("#.##": "1", "1.", "1.5", "1.50").
    void SetMask(const QString &mask);
    QString Mask() const { return mask; }
    void SetAlignment(int textAlign);

    virtual void TextChange();
    // The typed key before the field applies it; True swallows it.
    virtual bool KeyDown(const QString &key);

    std::function<void()> OnTextChange;
    std::function<bool(const QString &)> OnKeyDown;

    // Types a key as the user would (goes through KeyDown).
    void TypeKey(const QString &key);

private:
    class TypingValidator;
    void applyTypingRules();

    QLineEdit *lineEdit = nullptr;
    QString mask;
    int limitText = 0;
    QTextEdit *textEdit = nullptr;
    bool scrollBarVertical = false;
};
