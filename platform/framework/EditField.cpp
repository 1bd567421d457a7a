/*
 * Wraps either a QLineEdit or a QTextEdit, chosen once in the constructor; only the matching
 * pointer of lineEdit and textEdit is set. Each method branches on which one it is and does
 * nothing, or returns a neutral value, where a feature does not apply. Key presses pass through an
 * event filter into KeyDown before the widget applies them, and the widget's textChanged signal
 * feeds TextChange; both run inside RunGuarded. The mask and the typing limit become a validator
 * on the one-line widget, which is rebuilt whenever either setting changes.
 */
#include "EditField.h"

#include "UnhandledExceptionGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QValidator>
#include <QAbstractTextDocumentLayout>

namespace {
// The constructor casts Widget() back to the class chosen here, so both must agree on multiLine.
QWidget *makeWidget(bool multiLine)
{
    if (multiLine)
        return new QTextEdit;
    return new QLineEdit;
}

// Hands typed keys to KeyDown before the field applies them.
class KeyFilter : public QObject
{
public:
    KeyFilter(EditField *field, QObject *parent) : QObject(parent), field(field) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Keys that carry no text, such as arrows or function keys, are reported as a single
            // NUL character, so KeyDown always receives a one-character string.
            QString text = key->text();
            if (text.isEmpty())
                text = QString(QChar(0));
            bool swallow = false;
            // Returning true from the filter keeps the press from reaching the widget, so a true
            // from KeyDown swallows the key.
            RunGuarded([&] { swallow = field->KeyDown(text); });
            return swallow;
        }
        // Focus changes are only reported and never consumed, so the widget still handles them.
        if (event->type() == QEvent::FocusIn)
            RunGuarded([this] { field->GotFocus(); });
        if (event->type() == QEvent::FocusOut)
            RunGuarded([this] { field->LostFocus(); });
        return QObject::eventFilter(watched, event);
    }

private:
    EditField *field;
};
}

EditField::EditField(Window &parent, bool multiLine) : Control(parent, makeWidget(multiLine))
{
    if (multiLine) {
        textEdit = static_cast<QTextEdit *>(Widget());
        // Rich text is refused so that pasted content arrives as plain text, matching what Text
        // reads back.
        textEdit->setAcceptRichText(false);
        textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The filter is parented to the widget and is destroyed with it.
        textEdit->installEventFilter(new KeyFilter(this, textEdit));
        // textChanged fires for setPlainText as well as for typing, which is how SetText raises
        // TextChange.
        QObject::connect(textEdit, &QTextEdit::textChanged, textEdit, [this] { RunGuarded([this] { TextChange(); }); });
    } else {
        lineEdit = static_cast<QLineEdit *>(Widget());
        lineEdit->installEventFilter(new KeyFilter(this, lineEdit));
        QObject::connect(lineEdit, &QLineEdit::textChanged, lineEdit, [this] { RunGuarded([this] { TextChange(); }); });
    }
}

QString EditField::Text() const
{
    if (textEdit)
        return textEdit->toPlainText();
    return lineEdit ? lineEdit->text() : QString();
}

void EditField::SetText(const QString &text)
{
    if (textEdit)
        textEdit->setPlainText(text);
    else if (lineEdit)
        lineEdit->setText(text);
}

int EditField::SelStart() const
{
    if (textEdit)
        return textEdit->textCursor().selectionStart();
    // With no selection a QLineEdit reports a selection start of -1, so the cursor position is
    // used instead.
    if (lineEdit)
        return lineEdit->hasSelectedText() ? lineEdit->selectionStart() : lineEdit->cursorPosition();
    return 0;
}

void EditField::SetSelStart(int value)
{
    // The position is clamped to the text: 99 in a five-character field puts the cursor at 5.
    // Setting a position also collapses any selection.
    const int position = std::clamp(value, 0, int(Text().size()));
    if (textEdit) {
        QTextCursor cursor = textEdit->textCursor();
        cursor.setPosition(position);
        textEdit->setTextCursor(cursor);
    } else if (lineEdit) {
        lineEdit->setCursorPosition(position);
    }
}

int EditField::SelLength() const
{
    if (textEdit) {
        const QTextCursor cursor = textEdit->textCursor();
        return cursor.selectionEnd() - cursor.selectionStart();
    }
    return lineEdit ? int(lineEdit->selectedText().size()) : 0;
}

void EditField::SetSelLength(int value)
{
    // The new selection is anchored at the current start. A negative length becomes 0, and the end
    // stops at the text: start 3, value 10, text of 8 characters gives end 8 and length 5.
    const int start = SelStart();
    // The field limits the selection to its end.
    const int end = std::clamp(start + std::max(0, value), start, int(Text().size()));
    if (textEdit) {
        QTextCursor cursor = textEdit->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        textEdit->setTextCursor(cursor);
    } else if (lineEdit) {
        lineEdit->setSelection(start, end - start);
    }
}

QString EditField::SelText() const
{
    // A QTextCursor separates paragraphs with U+2029; these become "\n" so that SelText agrees
    // with the line breaks in Text.
    if (textEdit)
        return textEdit->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return lineEdit ? lineEdit->selectedText() : QString();
}

void EditField::SetSelText(const QString &text)
{
    if (textEdit)
        textEdit->textCursor().insertText(text);
    else if (lineEdit)
        lineEdit->insert(text);
}

namespace {
// The format is merged into the selection when there is one, and always into the current format,
// so text typed next at the cursor takes the style as well.
void mergeFormat(QTextEdit *edit, const QTextCharFormat &format)
{
    QTextCursor cursor = edit->textCursor();
    if (cursor.hasSelection())
        cursor.mergeCharFormat(format);
    edit->mergeCurrentCharFormat(format);
}
}

bool EditField::SelBold() const
{
    // One-line fields have no styled runs, so the Sel style getters report false or 0 for them.
    return textEdit && textEdit->textCursor().charFormat().fontWeight() >= QFont::Bold;
}

void EditField::SetSelBold(bool value)
{
    if (!textEdit)
        return;
    QTextCharFormat format;
    format.setFontWeight(value ? QFont::Bold : QFont::Normal);
    mergeFormat(textEdit, format);
}

bool EditField::SelItalic() const
{
    return textEdit && textEdit->textCursor().charFormat().fontItalic();
}

void EditField::SetSelItalic(bool value)
{
    if (!textEdit)
        return;
    QTextCharFormat format;
    format.setFontItalic(value);
    mergeFormat(textEdit, format);
}

int EditField::SelTextSize() const
{
    if (!textEdit)
        return 0;
    const QTextCharFormat format = textEdit->textCursor().charFormat();
    // Only an explicit pixel size counts; a run sized in points, or with no size of its own,
    // reports 0.
    return format.hasProperty(QTextFormat::FontPixelSize) ? format.intProperty(QTextFormat::FontPixelSize) : 0;
}

void EditField::SetSelTextSize(int size)
{
    if (!textEdit)
        return;
    QTextCharFormat format;
    if (size > 0) {
        format.setProperty(QTextFormat::FontPixelSize, size);
        mergeFormat(textEdit, format);
        return;
    }
    // Size 0 is the field's default size: drop the run's own size.
    QTextCursor cursor = textEdit->textCursor();
    // Both pixel and point sizes are cleared so the run falls back to the widget's font. The
    // format is replaced rather than merged, because a merge cannot remove a property.
    QTextCharFormat current = cursor.charFormat();
    current.clearProperty(QTextFormat::FontPixelSize);
    current.clearProperty(QTextFormat::FontPointSize);
    if (cursor.hasSelection())
        cursor.setCharFormat(current);
    textEdit->setCurrentCharFormat(current);
}

int EditField::ScrollPosition() const
{
    if (!textEdit)
        return 0;
    // The block under the viewport's top-left corner is the first visible one; blocks are
    // paragraphs, so a wrapped paragraph counts as one line.
    const QTextCursor top = textEdit->cursorForPosition(QPoint(0, 0));
    return top.block().blockNumber();
}

void EditField::SetScrollPosition(int line)
{
    if (!textEdit)
        return;
    if (line <= 0) {
        textEdit->verticalScrollBar()->setValue(0);
        return;
    }
    // The scroll bar is moved so that the block's top is at the top of the view; a line number
    // past the last block leaves the position unchanged.
    const QTextBlock block = textEdit->document()->findBlockByNumber(line);
    if (block.isValid())
        textEdit->verticalScrollBar()->setValue(int(textEdit->document()->documentLayout()->blockBoundingRect(block).top()));
}

bool EditField::ReadOnly() const
{
    if (textEdit)
        return textEdit->isReadOnly();
    return lineEdit && lineEdit->isReadOnly();
}

void EditField::SetReadOnly(bool value)
{
    if (textEdit)
        textEdit->setReadOnly(value);
    else if (lineEdit)
        lineEdit->setReadOnly(value);
}

void EditField::SetTextFont(const QString &family)
{
    // An empty family, or "System" in any case, keeps the widget's current font.
    if (!Widget() || family.isEmpty() || family.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        return;
    QFont font = Widget()->font();
    font.setFamily(family);
    Widget()->setFont(font);
}

void EditField::SetTextSize(int size)
{
    if (!Widget() || size <= 0)
        return;
    QFont font = Widget()->font();
    font.setPixelSize(size);
    Widget()->setFont(font);
}

void EditField::SetTextColor(int rgb)
{
    if (!Widget())
        return;
    QPalette palette = Widget()->palette();
    // Only the low 24 bits are used as red, green and blue: 0xFF0000 is red, and any higher bits
    // are dropped.
    palette.setColor(QPalette::Text, QColor::fromRgb(QRgb(rgb & 0xFFFFFF)));
    Widget()->setPalette(palette);
}

void EditField::SetBackColor(int rgb)
{
    if (!Widget())
        return;
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Base, QColor::fromRgb(QRgb(rgb & 0xFFFFFF)));
    Widget()->setPalette(palette);
}

void EditField::SetBorder(bool value)
{
    if (lineEdit)
        lineEdit->setFrame(value);
    else if (textEdit)
        textEdit->setFrameShape(value ? QFrame::StyledPanel : QFrame::NoFrame);
}

void EditField::SetScrollBarVertical(bool value)
{
    // The setting is remembered for ScrollBarVertical even in a one-line field, where it has no
    // visible effect.
    scrollBarVertical = value;
    if (textEdit)
        textEdit->setVerticalScrollBarPolicy(value ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void EditField::SetAcceptTabs(bool value)
{
    // The flag is inverted: accepting tabs means that Tab no longer moves the focus.
    if (textEdit)
        textEdit->setTabChangesFocus(!value);
}

void EditField::SetPassword(bool value)
{
    if (lineEdit)
        lineEdit->setEchoMode(value ? QLineEdit::Password : QLineEdit::Normal);
}

// Qt applies a validator only to what the user types or pastes, never to setText, which is
// what the mask and the limit ask for (a maximum length would also cut text set by code).
class EditField::TypingValidator : public QValidator
{
public:
    TypingValidator(const QString &mask, int limit, QObject *parent) : QValidator(parent), mask(mask), limit(limit) {}

    State validate(QString &input, int &) const override
    {
        // The limit is checked before the mask. Against "#.##", "1.5" passes ('1' is a digit, '.'
        // matches itself, '5' is a digit), "1x" fails, and "1.500" fails as longer than the mask.
        if (limit > 0 && input.size() > limit)
            return Invalid;
        if (mask.isEmpty())
            return Acceptable;
        if (input.size() > mask.size())
            return Invalid;
        for (qsizetype i = 0; i < input.size(); ++i) {
            // Only ASCII digits fit a '#', so digits from other scripts are rejected.
            const bool fits = mask[i] == u'#' ? input[i].isDigit() && input[i].unicode() < 128 : input[i] == mask[i];
            if (!fits)
                return Invalid;
        }
        return Acceptable;
    }

private:
    QString mask;
    int limit;
};

void EditField::SetLimitText(int count)
{
    // Negative counts become 0, meaning no limit.
    limitText = count > 0 ? count : 0;
    applyTypingRules();
}

void EditField::SetMask(const QString &value)
{
    mask = value;
    applyTypingRules();
}

void EditField::applyTypingRules()
{
    // Multi-line fields get no validator; their mask and limit are stored but have no effect.
    if (!lineEdit)
        return;
    // The old validator is deleted before its replacement is set, so repeated changes do not pile
    // up validators; with no mask and no limit, none is installed.
    delete lineEdit->validator();
    lineEdit->setValidator(mask.isEmpty() && limitText == 0 ? nullptr : new TypingValidator(mask, limitText, lineEdit));
}

void EditField::SetAlignment(int textAlign)
{
    // 2 centres and 3 right-aligns; any other value left-aligns. One-line fields are also centred
    // vertically.
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (textAlign == 2)
        horizontal = Qt::AlignHCenter;
    else if (textAlign == 3)
        horizontal = Qt::AlignRight;
    if (lineEdit)
        lineEdit->setAlignment(horizontal | Qt::AlignVCenter);
    else if (textEdit)
        textEdit->setAlignment(horizontal);
}

void EditField::TextChange()
{
    if (OnTextChange)
        OnTextChange();
}

bool EditField::KeyDown(const QString &key)
{
    // With no OnKeyDown handler, no key is swallowed.
    return OnKeyDown ? OnKeyDown(key) : false;
}

void EditField::TypeKey(const QString &key)
{
    // TypeKey takes the same KeyDown path as a real key press, then inserts the key at the cursor
    // in place of any selection.
    bool swallow = false;
    RunGuarded([&] { swallow = KeyDown(key); });
    if (swallow)
        return;
    if (textEdit)
        textEdit->textCursor().insertText(key);
    else if (lineEdit)
        lineEdit->insert(key);
}
