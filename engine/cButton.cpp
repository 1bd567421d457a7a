#include "cButton.h"

#include "Base64.h"
#include "Conversions.h"
#include "DropShadow.h"
#include "FileCommands.h"
#include "FolderItem.h"
#include "FontList.h"
#include "Graphics.h"
#include "Picture.h"
#include "ProductSettings.h"
#include "Random.h"
#include "RuntimeException.h"
#include "Strings.h"
#include "WebText.h"
#include "XmlDocument.h"
#include "XmlElement.h"
#include "XmlTextNode.h"
#include "mColor.h"
#include "mFunctions.h"

#include <QFontInfo>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace {

int widthOf(const std::shared_ptr<Picture> &picture)
{
    return picture ? picture->Width() : 0;
}

// A piece goes onto the picture with its mask: where the piece shows at all, its pixels keep
// their own colour and its mask replaces the picture's, so that a partly transparent rim holds
// the designed colour and only the mask says how much of it shows. Mixing the rim with the
// white of a new picture here would make it lighter wherever it is later composited again.
void drawWithMask(Picture &target, const std::shared_ptr<Picture> &piece, int x, int y)
{
    const QImage &pixels = piece->Image();
    const QImage &mask = Checked(piece->Mask()).Image();
    QImage &targetPixels = target.Image();
    QImage &targetMask = Checked(target.Mask()).Image();
    const QRect area = QRect(x, y, pixels.width(), pixels.height()).intersected(targetPixels.rect());
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        const auto *from = reinterpret_cast<const QRgb *>(pixels.constScanLine(ty - y));
        const uchar *fromMask = mask.constScanLine(ty - y);
        auto *to = reinterpret_cast<QRgb *>(targetPixels.scanLine(ty));
        uchar *toMask = targetMask.scanLine(ty);
        for (int tx = area.left(); tx <= area.right(); ++tx) {
            const int sx = tx - x;
            if (fromMask[sx] != 255)
                to[tx] = from[sx] | 0xFF000000u;
            toMask[tx] = fromMask[sx];
        }
    }
}

// count copies of a row of size bytes, side by side; the copies made so far are copied again,
// so that a narrow tile takes a few large copies instead of one small copy per tile.
void repeatRow(uchar *to, const uchar *from, size_t size, int count)
{
    const size_t total = size * size_t(count);
    std::memcpy(to, from, size);
    for (size_t done = size; done < total;) {
        const size_t chunk = std::min(done, total - done);
        std::memcpy(to + done, to, chunk);
        done += chunk;
    }
}

// count copies of the tile side by side, pixels and mask. Tiles never overlap one another, so
// drawing the strip once gives exactly what drawing each tile in turn gives, without a draw
// per column for a narrow tile.
std::shared_ptr<Picture> tileStrip(Picture &tile, int count)
{
    const int width = tile.Width();
    const int height = tile.Height();
    std::shared_ptr<Picture> strip = Picture::NewPicture(width * count, height, 32);
    Picture &result = Checked(strip);
    const QImage &pixels = tile.Image();
    const QImage &mask = Checked(tile.Mask()).Image();
    QImage &stripPixels = result.Image();
    QImage &stripMask = result.Mask()->Image();
    for (int y = 0; y < height; ++y) {
        repeatRow(stripPixels.scanLine(y), pixels.constScanLine(y), size_t(width) * 4, count);
        repeatRow(stripMask.scanLine(y), mask.constScanLine(y), size_t(width), count);
    }
    return strip;
}

// The picture's pixels with 255 - mask as alpha, premultiplied: one pass over the pixels
// and an in-place conversion.
QImage withAlpha(Picture &source)
{
    const QImage &pixels = source.Image();
    const int width = pixels.width();
    const int height = pixels.height();
    QImage result(width, height, QImage::Format_ARGB32);
    if (result.isNull())
        return result;
    const QImage *mask = source.HasMask() ? &Checked(source.Mask()).Image() : nullptr;
    for (int y = 0; y < height; ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        const uchar *fromMask = mask ? mask->constScanLine(y) : nullptr;
        auto *to = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const uint alpha = fromMask ? 255u - fromMask[x] : 255u;
            to[x] = (from[x] & 0x00FFFFFFu) | (alpha << 24);
        }
    }
    result.convertTo(QImage::Format_ARGB32_Premultiplied);
    return result;
}

// The picture stretched to a new picture of width x height, pixels (straight colour, as the
// pieces hold it) and mask. Pixels and mask are scaled together in one smooth pass (colours
// premultiplied, so transparent pixels do not bleed), which keeps a zoomed render cheap
// enough to repeat on every change. Nil when no picture of that size can be made.
std::shared_ptr<Picture> scaled(Picture &source, int width, int height)
{
    std::shared_ptr<Picture> result = Picture::NewPicture(width, height, 32);
    if (!result)
        return nullptr;
    const QImage stretched = withAlpha(source).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (stretched.isNull())
        return nullptr;
    QImage &pixels = result->Image();
    QImage &mask = result->Mask()->Image();
    for (int y = 0; y < height; ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(stretched.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(pixels.scanLine(y));
        uchar *toMask = mask.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // Back to straight colour; what shows nowhere stays the new picture's white.
            const QRgb p = from[x];
            if (qAlpha(p) != 0)
                to[x] = qUnpremultiply(p) | 0xFF000000u;
            toMask[x] = uchar(255 - qAlpha(p));
        }
    }
    return result;
}

// A sum of values that may come from a document, kept in range instead of overflowing.
int saturatedSum(int64_t a, int64_t b)
{
    return int(std::clamp<int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The first length characters of the text, never half of a surrogate pair.
QString leftCharacters(const QString &text, int length)
{
    if (text.size() <= length)
        return text;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

// A key that changes with every change to the picture's pixels or mask (none: 0).
qint64 imageKey(const std::shared_ptr<Picture> &picture)
{
    return picture->Image().cacheKey();
}

qint64 maskKey(const std::shared_ptr<Picture> &picture)
{
    return picture->HasMask() ? picture->Mask()->Image().cacheKey() : 0;
}

// Renders larger than this (in pixels) are not kept for the next one, which would double
// the memory they take.
constexpr int64_t kMaxKeptBackground = 4 * 1024 * 1024;

// The CSS font families for the caption: the named one; the face that draws it here when that
// is another (a missing font, or one the system stands in for), so that a browser on this
// system uses the face the editor shows; and the generic family of that face, so that a
// browser without either falls back to a face of the same kind. Families go by the names a
// browser knows, without the foundry that the font list may add.
QString fontFamilies(const QString &named, const QFont &font)
{
    const QString name = FontFamilyName(named);
    const QString used = FontFamilyName(QFontInfo(font).family());
    QString families = QStringLiteral("'") + WebText::CssString(name) + QStringLiteral("', ");
    if (!used.isEmpty() && used.compare(name, Qt::CaseInsensitive) != 0)
        families += QStringLiteral("'") + WebText::CssString(used) + QStringLiteral("', ");
    return families + GenericFontFamily(font);
}

// The caption's font settings, as a render draws the caption.
void useCaptionFont(::Graphics &g, const cButton &button)
{
    g.TextFont = button.TextFont;
    g.TextSize = button.TextSize;
    g.Bold = button.Bold;
    g.Italic = button.Italic;
    g.Underline = button.Underline;
}

// The class name ties the style sheet to the markup of one export.
QString newClassName()
{
    Random random;
    return QStringLiteral("tolv_button_") + Str(random.InRange(1, 999999));
}

}

void cButton::LoadButton(const std::shared_ptr<cButtonTemplate> &)
{
}

void cButton::LoadButton(const std::vector<std::shared_ptr<Picture>> &pictures)
{
    std::shared_ptr<Picture> *const fields[] = {
        &LeftButtonPicture, &MiddleButtonPicture, &RightButtonPicture,
        &ButtonDownLeft,    &ButtonDownMiddle,    &ButtonDownRight,
        &ButtonOnLeft,      &ButtonOnMiddle,      &ButtonOnRight,
    };
    if (pictures.size() < 2)
        return;
    // Whole states only: a state is set when the list holds all three of its pieces.
    const size_t count = std::min<size_t>(pictures.size() / 3 * 3, 9);
    for (size_t i = 0; i < count; ++i)
        *fields[i] = pictures[i];
}

void cButton::DrawButton()
{
    std::shared_ptr<Picture> left = LeftButtonPicture;
    std::shared_ptr<Picture> middle = MiddleButtonPicture;
    std::shared_ptr<Picture> right = RightButtonPicture;
    Color captionColour = TextColor;
    size_t state = 0;
    if (MouseDown) {
        left = ButtonDownLeft;
        middle = ButtonDownMiddle;
        right = ButtonDownRight;
        captionColour = MDTextColor;
        state = 2;
    } else if (MouseOver) {
        left = ButtonOnLeft;
        middle = ButtonOnMiddle;
        right = ButtonOnRight;
        captionColour = MOTextColor;
        state = 1;
    }
    if (!left || !middle || !right || ButtonWidth < 1)
        return;

    // Most changes leave the button under the caption as it was: then the render starts from
    // a copy of the last one of this state.
    const auto making = [&] {
        BackgroundKey key{{imageKey(left), maskKey(left), imageKey(middle), maskKey(middle), imageKey(right),
                           maskKey(right)},
                          ButtonWidth,
                          Zoom,
                          {}};
        if (shadowDrawShadow)
            key.shadow = {1, shadowAngle, shadowBlur, shadowOpacity, shadowOffset};
        return key;
    };
    Background &kept = backgrounds[state];
    if (!kept.picture || kept.key != making()) {
        kept = Background();
        if (!DrawBackground(left, middle, right))
            return;
        // The key is taken again: drawing gave the pieces without a mask their opaque one.
        const Picture &made = Checked(FinalButtonPicture);
        if (int64_t{made.Width()} * made.Height() <= kMaxKeptBackground)
            kept = {making(), FinalButtonPicture};
    }
    if (kept.picture) {
        std::shared_ptr<Picture> copy = kept.picture->Copy();
        if (!copy)
            return;
        FinalButtonPicture = copy;
    }

    Picture &final = Checked(FinalButtonPicture);
    Height = final.Height();
    RealWidth = final.Width();

    // The caption goes on last, unscaled and unshadowed, onto the pixels only: it shows
    // only where the button is opaque.
    std::shared_ptr<::Graphics> g = final.Graphics();
    useCaptionFont(*g, *this);
    const QString caption = ShownCaption();
    const int captionWidth = g->StringWidth(caption);
    // Margins come from the normal caps at their own size, so the caption keeps its place
    // in every state.
    int x = 0;
    switch (Align) {
    case 0:
    case 1: x = widthOf(LeftButtonPicture); break;
    case 2: x = (RealWidth - captionWidth) / 2; break;
    case 3: x = RealWidth - widthOf(RightButtonPicture) - captionWidth; break;
    default: x = 0;
    }
    x = saturatedSum(x, DeltaX);
    const int y = saturatedSum((Height - g->TextHeight()) / 2, DeltaY);
    g->ForeColor = captionColour;
    g->DrawString(caption, x, saturatedSum(y, g->TextAscent()), 0, false);
}

QString cButton::ShownCaption() const
{
    QString shown;
    shown.reserve(Caption.size());
    for (qsizetype i = 0; i < Caption.size(); ++i) {
        const char16_t u = Caption.at(i).unicode();
        // Tab, LF, VT, FF, CR, NEL and the line and paragraph separators: a one-line caption
        // has no other way to show them, and Qt, a text field and a browser each show them
        // their own way.
        const bool blank = (u >= '\t' && u <= '\r') || u == 0x85 || u == 0x2028 || u == 0x2029;
        if (!blank) {
            shown += Caption.at(i);
            continue;
        }
        shown += QLatin1Char(' ');
        if (u == '\r' && i + 1 < Caption.size() && Caption.at(i + 1) == QLatin1Char('\n'))
            ++i;
    }
    return shown;
}

bool cButton::DrawBackground(const std::shared_ptr<Picture> &left, const std::shared_ptr<Picture> &middle,
                             const std::shared_ptr<Picture> &right)
{
    const int middleWidth = middle->Width();
    const int rightWidth = right->Width();
    const int pieceHeight = middle->Height();
    const double factor = Zoom / double(kZoomBase);
    const auto tooLarge = [&](int side) {
        return side > kMaxPictureSide || (Zoom != 0 && side * factor > kMaxPictureSide);
    };
    if (tooLarge(ButtonWidth) || tooLarge(pieceHeight))
        return false;

    const std::shared_ptr<Picture> unscaled = Picture::NewPicture(ButtonWidth, pieceHeight, 32);
    if (!unscaled)
        return false;
    Height = pieceHeight;
    FinalButtonPicture = unscaled;
    Picture &plain = *unscaled;
    drawWithMask(plain, left, 0, 0);
    drawWithMask(plain, right, ButtonWidth - rightWidth, 0);
    // The tiles go on last, over the left cap's last column and the right cap's first.
    const int firstTile = left->Width() - 1;
    if (ButtonWidth - rightWidth >= firstTile) {
        const int tiles = (ButtonWidth - rightWidth - firstTile) / middleWidth + 1;
        drawWithMask(plain, tileStrip(*middle, tiles), firstTile, 0);
    }

    if (Zoom != 0) {
        Height = RealToInteger(std::max(pieceHeight * factor, 1.0));
        RealWidth = RealToInteger(std::max(ButtonWidth * factor, 1.0));
        if (std::shared_ptr<Picture> zoomed = scaled(plain, RealWidth, Height))
            FinalButtonPicture = zoomed;
    }

    // A shadow too large to make is left out.
    if (shadowDrawShadow) {
        if (std::shared_ptr<Picture> shadowed = DropShadow::DropShadow(
                FinalButtonPicture, static_cast<double>(shadowAngle), shadowBlur, shadowOpacity, shadowOffset))
            FinalButtonPicture = shadowed;
    }
    return true;
}

int cButton::GetHeight() const
{
    if (Height != 0)
        return Height;
    if (MiddleButtonPicture)
        return MiddleButtonPicture->Height();
    return 5;
}

int cButton::GetWidth() const
{
    return RealWidth;
}

// ---- Export pictures and file name

std::shared_ptr<Picture> cButton::OutHTMLGetButton()
{
    std::shared_ptr<Picture> result = Picture::NewPicture(GetWidth(), GetHeight(), 32);
    MouseDown = false;
    MouseOver = false;
    DrawButton();
    // Never rendered: there is no size to make a picture of, and the caller gets none.
    if (result && FinalButtonPicture)
        drawWithMask(*result, FinalButtonPicture, 0, 0);
    return result;
}

std::shared_ptr<Picture> cButton::OutCSSGetButton(bool justBackground)
{
    const QString caption = Caption;
    if (justBackground)
        Caption = QString();
    std::shared_ptr<Picture> sprite = Picture::NewPicture(3 * GetWidth(), GetHeight(), 32);

    const auto drawState = [&](bool over, bool down, int cell) {
        MouseOver = over;
        MouseDown = down;
        DrawButton();
        if (sprite && FinalButtonPicture)
            drawWithMask(*sprite, FinalButtonPicture, cell * GetWidth(), 0);
    };
    drawState(false, false, 0);
    drawState(true, false, 1);
    drawState(false, true, 2);

    MouseDown = false;
    MouseOver = false;
    Caption = caption;
    return sprite;
}

QString cButton::GetFileName(const std::shared_ptr<FolderItem> &folder, const QString &extension)
{
    QString base = Trim(Caption);
    if (base.isEmpty()) {
        base = QStringLiteral("button");
    } else {
        // The name must stay one path component in the export folder: blanks, separators and
        // control characters (C0, DEL and C1) become "_", and it never starts with "." (a
        // hidden file).
        for (QChar &c : base) {
            const char16_t u = c.unicode();
            if (u == ' ' || u == '/' || u == '\\' || u < 0x20 || (u >= 0x7F && u <= 0x9F))
                c = QLatin1Char('_');
        }
        base = Lowercase(base);
        // 25 characters, counted as code points: a pair of surrogates is one character.
        qsizetype end = 0;
        for (int characters = 0; characters < 25 && end < base.size(); ++characters)
            end += base.at(end).isHighSurrogate() && end + 1 < base.size() && base.at(end + 1).isLowSurrogate() ? 2 : 1;
        base.truncate(end);
        if (base.startsWith(QLatin1Char('.')))
            base[0] = QLatin1Char('_');
    }

    const QString suffix = QStringLiteral(".") + extension;
    if (!FileCommands::FileIsOK(folder))
        return base + suffix;
    QString candidate = base;
    for (int counter = 1;; ++counter) {
        std::shared_ptr<FolderItem> item = folder->TrueChild(candidate + suffix);
        if (!item || !item->Exists())
            break;
        candidate = base + QStringLiteral("_") + Str(counter);
    }
    return candidate + suffix;
}

// ---- HTML and CSS output

QString cButton::OutHTMLGet(const QString &imageName) const
{
    return QStringLiteral("<img src=\"") + WebText::Html(WebText::Address(imageName))
           + QStringLiteral("\" height=\"") + Str(GetHeight()) + QStringLiteral("\" width=\"") + Str(GetWidth())
           + QStringLiteral("\" alt=\"") + WebText::Html(imageName) + QStringLiteral("\">");
}

QString cButton::OutCSSGet(QString &className, const QString &imageURL)
{
    className = newClassName();
    const int width = GetWidth();
    const int height = GetHeight();
    const QString tab = QStringLiteral("\t");
    const QString rule = QStringLiteral("div.") + className;
    const bool offset = DeltaX != 0 || DeltaY != 0;
    const auto pixels = [](int64_t value) { return Str(value) + QStringLiteral("px;"); };

    // The caption in the font the editor draws it with: its size (the editor's default for
    // none) and the kind of face it falls back to.
    ::Graphics measure(std::make_shared<QImage>(1, 1, QImage::Format_RGB32));
    useCaptionFont(measure, *this);
    const QFont font = measure.CurrentFont();

    // Placed as a render places it: left and right captions keep off the caps by the normal
    // caps' own widths; an overflowing caption stays one line, centred or cut as the editor
    // cuts it (a flex line overflows on both sides when centred, a block line only at its end).
    QString align = QStringLiteral("left");
    QString justify = QStringLiteral("flex-start");
    QString padding;
    switch (Align) {
    case 0:
    case 1: padding = QStringLiteral("padding-left: ") + pixels(widthOf(LeftButtonPicture)); break;
    case 2:
        align = QStringLiteral("center");
        justify = QStringLiteral("center");
        break;
    case 3:
        align = QStringLiteral("right");
        justify = QStringLiteral("flex-end");
        padding = QStringLiteral("padding-right: ") + pixels(widthOf(RightButtonPicture));
        break;
    default: break;
    }

    QStringList lines;
    lines << QStringLiteral("/* Created with TOLV Vellumark ") + QString::fromUtf8(Product::kProductURL)
                 + QStringLiteral(" */")
          << QString();
    lines << rule + QStringLiteral(" {") << tab + QStringLiteral("float: left;")
          << tab + QStringLiteral("width: ") + pixels(width) << tab + QStringLiteral("height: ") + pixels(height)
          << QStringLiteral("}") << QString() << QString();

    // The caption's blanks count as the editor counts them, and its first strong letter sets
    // its reading order as in the editor (in the span too, when the caption is shifted), while
    // the line itself stays left to right so that flex-start and the padding keep their sides.
    lines << rule + QStringLiteral(" a {") << tab + QStringLiteral("display: flex;")
          << tab + QStringLiteral("margin: 0px;") << tab + QStringLiteral("overflow: hidden;")
          << tab + QStringLiteral("white-space: pre;") << tab + QStringLiteral("unicode-bidi: plaintext;")
          << tab + QStringLiteral("text-decoration: ") + (Underline ? QStringLiteral("underline") : QStringLiteral("none"))
                 + QStringLiteral(";")
          << tab + QStringLiteral("height: 100%;") << tab + QStringLiteral("box-sizing: border-box;");
    if (!padding.isEmpty())
        lines << tab + padding;
    lines << tab + QStringLiteral("background: url('") + WebText::CssString(WebText::Address(imageURL))
                 + QStringLiteral("') top left no-repeat;")
          << tab + QStringLiteral("color: ") + mColor::ToHex(TextColor) + QStringLiteral(";")
          << tab + QStringLiteral("font-family: ") + fontFamilies(TextFont, font) + QStringLiteral(";")
          << tab + QStringLiteral("font-size:") + pixels(font.pixelSize());
    if (Italic)
        lines << tab + QStringLiteral("font-style: italic;");
    if (Bold)
        lines << tab + QStringLiteral("font-weight: bold;");
    lines << tab + QStringLiteral("line-height: ") + pixels(height)
          << tab + QStringLiteral("text-align: ") + align + QStringLiteral(";")
          << tab + QStringLiteral("justify-content: ") + justify + QStringLiteral(";") << QStringLiteral("}")
          << QString() << QString();

    if (offset) {
        lines << rule + QStringLiteral(" span {") << tab + QStringLiteral("position: relative;")
              << tab + QStringLiteral("unicode-bidi: plaintext;");
        if (DeltaX != 0)
            lines << tab + QStringLiteral("left:") + pixels(DeltaX);
        if (DeltaY != 0)
            lines << tab + QStringLiteral("top:") + pixels(DeltaY);
        lines << tab + QStringLiteral("}") << QString() << QString();
    }

    lines << rule + QStringLiteral(" a:hover {")
          << tab + QStringLiteral("background-position: ") + Str(-static_cast<int64_t>(width)) + QStringLiteral("px 0;")
          << tab + QStringLiteral("color: ") + mColor::ToHex(MOTextColor) + QStringLiteral(";") << QStringLiteral("}")
          << QString() << QString();
    lines << rule + QStringLiteral(" a:active {")
          << tab + QStringLiteral("background-position: ") + Str(-2 * static_cast<int64_t>(width))
                 + QStringLiteral("px 0;")
          << tab + QStringLiteral("color: ") + mColor::ToHex(MDTextColor) + QStringLiteral(";") << QStringLiteral("}");
    return lines.join(QLatin1Char('\n'));
}

void cButton::OutCSSGetHTML(QString &head, QString &body, const QString &cssFile, const QString &className) const
{
    head = QStringLiteral("<link href=\"") + WebText::Html(cssFile)
           + QStringLiteral("\" rel=\"stylesheet\" type=\"text/css\">");

    const bool offset = DeltaX != 0 || DeltaY != 0;
    body = QStringLiteral("<div class=\"") + WebText::Html(className) + QStringLiteral("\">\n\t<a href=\"")
           + WebText::Html(WebText::SafeLink(MyURL)) + QStringLiteral("\"");
    if (OpenInNewWindow)
        body += QStringLiteral(" target=\"_blank\"");
    body += QStringLiteral(">");
    if (offset)
        body += QStringLiteral("<span>");
    body += WebText::Html(ShownCaption());
    if (offset)
        body += QStringLiteral("</span>");
    body += QStringLiteral("</a>\n</div>");
}

// ---- Document element

std::shared_ptr<XmlNode> cButton::OutXMLSave() const
{
    const auto text = [](const QString &value) { return EncodeBase64(value, 76); };
    const std::pair<const char *, QString> children[] = {
        {"align", Str(Align)},
        {"BackGroundColor", mColor::ToHex(BackGroundColor)},
        {"bold", mFunctions::BoolToString(Bold)},
        {"ButtonWidth", Str(ButtonWidth)},
        {"textfont", text(TextFont)},
        {"caption", text(Caption)},
        {"deltax", Str(DeltaX)},
        {"deltay", Str(DeltaY)},
        {"italic", mFunctions::BoolToString(Italic)},
        {"MDTextColor", mColor::ToHex(MDTextColor)},
        {"MOTextColor", mColor::ToHex(MOTextColor)},
        {"MyURL", text(MyURL)},
        {"TextColor", mColor::ToHex(TextColor)},
        {"TextSize", Str(TextSize)},
        {"underline", mFunctions::BoolToString(Underline)},
        {"Zoom", Str(Zoom)},
        {"Theme", text(GetTheme())},
    };

    auto document = std::make_shared<XmlDocument>();
    std::shared_ptr<XmlElement> button = document->CreateElement(QStringLiteral("button"));
    document->AppendChild(button);
    const auto append = [&](const char *name, const QString &value) {
        std::shared_ptr<XmlElement> child = document->CreateElement(QLatin1String(name));
        button->AppendChild(child);
        child->AppendChild(document->CreateTextNode(value));
    };
    for (const auto &[name, value] : children)
        append(name, value);
    // Only when set: a document without it reads as before, and readers that know only the
    // children above skip it.
    if (OpenInNewWindow)
        append("OpenInNewWindow", mFunctions::BoolToString(OpenInNewWindow));
    return document->FirstChild();
}

void cButton::LoadButton(const QString &xmlText)
{
    XmlDocument document;
    document.PreserveWhitespace = true;
    document.LoadXml(xmlText);
    std::shared_ptr<XmlElement> root = document.DocumentElement();
    if (!root)
        return;

    // White space around a value (a pretty-printed document's line ends) is no part of it.
    const auto integer = [](const QString &value) { return ValInteger(Trim(value)); };
    const auto flag = [](const QString &value) { return mFunctions::StringToBool(Trim(value)); };
    const auto colour = [](const QString &value) { return mColor::HexToColor(Trim(value)); };
    const auto text = [](const QString &value) { return DecodeBase64(value); };
    const std::pair<const char *, std::function<void(const QString &)>> readers[] = {
        {"align", [&](const QString &v) { Align = integer(v); }},
        {"BackGroundColor", [&](const QString &v) { BackGroundColor = colour(v); }},
        {"bold", [&](const QString &v) { Bold = flag(v); }},
        // A document may ask for any size; these limits keep every render cheap.
        {"ButtonWidth", [&](const QString &v) { ButtonWidth = std::clamp(integer(v), 1, kMaxButtonWidth); }},
        {"textfont", [&](const QString &v) { TextFont = text(v); }},
        {"caption", [&](const QString &v) { Caption = leftCharacters(text(v), kMaxCaptionLength); }},
        {"deltax", [&](const QString &v) { DeltaX = std::clamp(integer(v), -kMaxDelta, kMaxDelta); }},
        {"deltay", [&](const QString &v) { DeltaY = std::clamp(integer(v), -kMaxDelta, kMaxDelta); }},
        {"italic", [&](const QString &v) { Italic = flag(v); }},
        {"MDTextColor", [&](const QString &v) { MDTextColor = colour(v); }},
        {"MOTextColor", [&](const QString &v) { MOTextColor = colour(v); }},
        {"MyURL", [&](const QString &v) { MyURL = text(v); }},
        {"TextColor", [&](const QString &v) { TextColor = colour(v); }},
        {"TextSize", [&](const QString &v) { TextSize = std::clamp(integer(v), 0, kMaxTextSize); }},
        {"underline", [&](const QString &v) { Underline = flag(v); }},
        {"Zoom", [&](const QString &v) { Zoom = std::clamp(integer(v), -kMaxZoom, kMaxZoom); }},
        {"OpenInNewWindow", [&](const QString &v) { OpenInNewWindow = flag(v); }},
        // A template that is not installed loads nothing, but the button keeps its name, so
        // that saving the document again does not lose which template it asks for.
        {"Theme", [&](const QString &v) {
             const QString name = text(v);
             if (!SetTheme(name))
                 Theme = name;
         }},
    };

    // Sibling steps, not indexes: an index walks the list again on every call.
    for (std::shared_ptr<XmlNode> child = root->FirstChild(); child; child = child->NextSibling()) {
        const auto element = std::dynamic_pointer_cast<XmlElement>(child);
        if (!element)
            continue;
        // All of a value's text, wherever comments or CDATA sections split it; a child
        // without any leaves its field as it was.
        const QString value = element->StringValue();
        if (value.isEmpty())
            continue;
        const QString name = child->Name();
        for (const auto &[readerName, read] : readers) {
            if (name.compare(QLatin1String(readerName), Qt::CaseInsensitive) == 0) {
                read(value);
                break;
            }
        }
    }
}
