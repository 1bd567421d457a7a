/*
 * Wraps a QLabel showing plain text, with its own fields for text, alignment and wrapping so the
 * getters answer without the widget. Font and colour setters copy the label's current font or
 * palette, change one attribute and set it back, so earlier settings survive.
 */
#include "StaticText.h"

#include <QLabel>

#include <algorithm>

StaticText::StaticText(Window &parent) : Control(parent, new QLabel)
{
    label()->setTextFormat(Qt::PlainText);
    // Top alignment keeps the text at the top when the label is taller than its lines.
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QLabel *StaticText::label() const
{
    return static_cast<QLabel *>(Widget());
}

QString StaticText::Text() const
{
    return text;
}

void StaticText::SetText(const QString &value)
{
    text = value;
    if (!label())
        return;
    // Texts end their lines with CR (or CR LF); the label breaks lines only at LF.
    QString shown = value;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // CR LF is replaced before lone CR; the other order would turn "a\r\nb" into two line breaks.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label()->setText(shown);
}

void StaticText::SetTextAlign(int value)
{
    align = value;
    if (!label())
        return;
    Qt::Alignment horizontal = Qt::AlignLeft;
    // AlignDefault, AlignLeft and any unknown value give left alignment.
    if (value == AlignCenter)
        horizontal = Qt::AlignHCenter;
    else if (value == AlignRight)
        horizontal = Qt::AlignRight;
    label()->setAlignment(horizontal | Qt::AlignTop);
}

void StaticText::SetTextFont(const QString &family)
{
    if (!label())
        return;
    QFont font = label()->font();
    // "System" in any letter case, or an empty family, keeps the current family.
    if (family.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0 && !family.isEmpty())
        font.setFamily(family);
    label()->setFont(font);
}

void StaticText::SetTextSize(int size)
{
    if (!label() || size <= 0)
        return;
    QFont font = label()->font();
    font.setPixelSize(size);
    label()->setFont(font);
}

void StaticText::SetBold(bool value)
{
    if (!label())
        return;
    QFont font = label()->font();
    font.setBold(value);
    label()->setFont(font);
}

void StaticText::SetItalic(bool value)
{
    if (!label())
        return;
    QFont font = label()->font();
    font.setItalic(value);
    label()->setFont(font);
}

void StaticText::SetUnderline(bool value)
{
    if (!label())
        return;
    QFont font = label()->font();
    font.setUnderline(value);
    label()->setFont(font);
}

void StaticText::SetTextColor(int rgb)
{
    if (!label())
        return;
    QPalette palette = label()->palette();
    // Only the low 24 bits are kept; fromRgb ignores alpha and makes the colour opaque.
    palette.setColor(QPalette::WindowText, QColor::fromRgb(QRgb(rgb & 0xFFFFFF)));
    label()->setPalette(palette);
}

void StaticText::SetMultiLine(bool value)
{
    multiLine = value;
    if (label())
        label()->setWordWrap(value);
}

void StaticText::FitToText()
{
    if (!label())
        return;
    if (multiLine) {
        // Word-wrapped text is measured at the current width, so only the height can grow.
        SetHeight(std::max(Height(), label()->heightForWidth(Width())));
        return;
    }
    const QSize line = label()->sizeHint();
    SetBounds(Left(), Top(), std::max(Width(), line.width()), std::max(Height(), line.height()));
}
