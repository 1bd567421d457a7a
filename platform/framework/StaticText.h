#pragma once

#include "Control.h"

class QLabel;

// A label.
class StaticText : public Control
{
public:
    explicit StaticText(Window &parent);

    // TextAlign: 0 default (left), 1 left, 2 centre, 3 right.
    enum { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

    QString Text() const;
    void SetText(const QString &text);
    int TextAlign() const { return align; }
    void SetTextAlign(int value);
    // Pixel size; 0 means the system's default size.
    void SetTextFont(const QString &family);
    void SetTextSize(int size);
    void SetBold(bool value);
    void SetItalic(bool value);
    void SetUnderline(bool value);
    // 24-bit RGB.
    void SetTextColor(int rgb);
    bool MultiLine() const { return multiLine; }
    void SetMultiLine(bool value);
    // Grows the label to show its whole text in the font it has here: a multi-line label
    // downward, to the height its text takes at its width; a single line to the width and
    // height of its line. Never shrinks it.
    void FitToText();

private:
    QLabel *label() const;
    QString text;
    int align = AlignDefault;
    bool multiLine = false;
};
