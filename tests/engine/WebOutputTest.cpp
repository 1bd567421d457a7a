/*
 * Checks what a cButton writes when a design is exported for the web. OutHTMLGet writes an img tag
 * for an exported picture file. OutCSSGet writes a style sheet and hands back a newly drawn class
 * name through its first argument. OutCSSGetHTML writes the head link tag and the body div that
 * uses a given class name. GetFileName derives the export file name from the caption. exportReady
 * sets every field these read, golden loads the expected sheets from the source tree, and visible
 * shows carriage returns in failures. The tests pin the exact output, how design texts are
 * escaped, how caption whitespace is shown, and how a free file name is chosen.
 */
#include "EngineFixtures.h"

#include "FolderItem.h"
#include "FontList.h"
#include "Picture.h"
#include "ProductSettings.h"
#include "Random.h"
#include "Strings.h"
#include "TestFolders.h"
#include "cButton.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// A button as the export finds it: last render 150 x 30, "Click Here!" centred in Arial 14.
void exportReady(cButton &button)
{
    // These two sizes become the img tag's width and height, 150 and 30.
    button.RealWidth = 150;
    button.Height = 30;
    button.Caption = QStringLiteral("Click Here!");
    button.TextFont = QStringLiteral("Arial");
    button.TextSize = 14;
    button.Align = 2;
    // Mouse-over and mouse-down text colours for the hover and active rules.
    button.MOTextColor = RGB(255, 0, 0);
    button.MDTextColor = RGB(0, 0, 255);
}

// A golden style sheet, byte for byte but for the class name and the product's address.
QString golden(const QString &name, const QString &className)
{
    // Golden files live under engine/golden in the test source folder.
    QFile file(TestFolders::sourceDir() + QStringLiteral("/engine/golden/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("missing golden ") + name;
    // The golden files hold @CLASS@ and @URL@ placeholders, because the class name changes with
    // the seed and the address is the product's.
    return QString::fromUtf8(file.readAll())
        .replace(QStringLiteral("@CLASS@"), className)
        .replace(QStringLiteral("@URL@"), QString::fromUtf8(Product::kProductURL));
}


// Line ends shown, so that a CR where an LF belongs is seen in a failure.
std::string visible(const QString &text)
{
    // The copy is needed because text is const and replace works in place.
    return QString(text).replace(QLatin1Char('\r'), QStringLiteral("\\r")).toStdString();
}

}

TEST(WebOutput, ImageTag)
{
    cButton button;
    exportReady(button);
    // The alt text repeats the file name, and height and width come from exportReady.
    EXPECT_EQ(button.OutHTMLGet(QStringLiteral("click_here!.png")),
              QStringLiteral("<img src=\"click_here!.png\" height=\"30\" width=\"150\" alt=\"click_here!.png\">"));
}

TEST(WebOutput, StyleSheetGoldens)
{
    // With the seed 4242 the first draw from 1 to 999999 is 324950.
    Random::SetDefaultSeed(4242);
    // The class name is the prefix followed by that first draw.
    const QString expectedClass = QStringLiteral("tolv_button_324950");
    cButton button;
    exportReady(button);
    // A non-empty starting value shows that OutCSSGet overwrites the out-parameter.
    QString className = QStringLiteral("stale");
    QString css = button.OutCSSGet(className, QStringLiteral("click_here!.png"));
    EXPECT_EQ(className, expectedClass);
    EXPECT_EQ(visible(css), visible(golden(QStringLiteral("plain.css"), className)));

    // The second sheet adds all three text styles, left alignment, a caption offset and a 12-wide
    // left cap.
    button.Italic = true;
    button.Bold = true;
    button.Underline = true;
    button.Align = 1;
    button.DeltaX = 3;
    button.DeltaY = -2;
    button.LeftButtonPicture = Picture::NewPicture(12, 30);
    css = button.OutCSSGet(className, QStringLiteral("click_here!.png"));
    EXPECT_EQ(visible(css), visible(golden(QStringLiteral("offset.css"), className)));
    // Style sheets use LF line ends only and end without a trailing line break.
    EXPECT_FALSE(css.contains(QLatin1Char('\r')));
    EXPECT_FALSE(css.endsWith(QLatin1Char('\n')));
}

TEST(WebOutput, StyleSheetVariants)
{
    // Caps 10 and 8 wide: left and right captions keep off them as the editor's do.
    const struct {
        // name labels the SCOPED_TRACE, and the other fields go straight into the button before
        // OutCSSGet.
        const char *name;
        int align, deltaX, deltaY;
        bool italic, bold;
        // A size of 0 gives the 12px default in the sheet.
        int textSize;
        // The font-family line names the face asked for, then the face drawn instead when that
        // differs, then a generic kind.
        const char *font;
        const char *part;  // with C for the class name
    } cases[] = {
        {"align 0 draws left", 0, 0, 0, false, false, 14, "Arial",
         "\tpadding-left: 10px;\n\tbackground"},
        {"align 0 is a valid left", 0, 0, 0, false, false, 14, "Arial",
         "\ttext-align: left;\n\tjustify-content: flex-start;\n}\n\n\ndiv.C a:hover {"},
        {"left", 1, 0, 0, false, false, 14, "Arial", "\tpadding-left: 10px;\n"},
        {"centre", 2, 0, 0, false, false, 14, "Arial",
         "\tbox-sizing: border-box;\n\tbackground: url('b.png') top left no-repeat;\n"},
        {"right", 3, 0, 0, false, false, 14, "Arial",
         "\tpadding-right: 8px;\n\tbackground"},
        {"right aligns right", 3, 0, 0, false, false, 14, "Arial",
         "\ttext-align: right;\n\tjustify-content: flex-end;\n"},
        {"another align starts at the edge", 7, 0, 0, false, false, 14, "Arial",
         "\tbox-sizing: border-box;\n\tbackground: url('b.png') top left no-repeat;\n"},
        {"another align is left", 7, 0, 0, false, false, 14, "Arial", "\ttext-align: left;\n"},
        // One line that keeps the caption's blanks, read in the order its first strong letter sets.
        {"one line", 2, 0, 0, false, false, 14, "Arial",
         "\toverflow: hidden;\n\twhite-space: pre;\n\tunicode-bidi: plaintext;\n"},
        {"offset x", 2, 3, 0, false, false, 14, "Arial",
         "\ndiv.C span {\n\tposition: relative;\n\tunicode-bidi: plaintext;\n\tleft:3px;\n\t}\n\n\ndiv.C a:hover {"},
        {"offset y", 2, 0, -2, false, false, 14, "Arial",
         "\ndiv.C span {\n\tposition: relative;\n\tunicode-bidi: plaintext;\n\ttop:-2px;\n\t}\n\n\ndiv.C a:hover {"},
        {"italic", 2, 0, 0, true, false, 14, "Arial", "\tfont-size:14px;\n\tfont-style: italic;\n\tline-height: 30px;\n"},
        {"bold", 2, 0, 0, false, true, 14, "Arial", "\tfont-size:14px;\n\tfont-weight: bold;\n\tline-height: 30px;\n"},
        {"no size draws the default size", 2, 0, 0, false, false, 0, "Arial", "\tfont-size:12px;\n"},
        {"a missing font names the face drawn instead", 2, 0, 0, false, false, 14, "No Such Font VM",
         "\tfont-family: 'No Such Font VM', 'DejaVu Sans', sans-serif;\n"},
        {"a face the system stands in for", 2, 0, 0, false, false, 14, "Arial",
         "\tfont-family: 'Arial', 'Liberation Sans', sans-serif;\n"},
        {"the face itself", 2, 0, 0, false, false, 14, "Liberation Sans", "\tfont-family: 'Liberation Sans', sans-serif;\n"},
        {"a serif face", 2, 0, 0, false, false, 14, "Times New Roman", "\tfont-family: 'Times New Roman', 'Liberation Serif', serif;\n"},
        {"a fixed-pitch face", 2, 0, 0, false, false, 14, "Courier New", "\tfont-family: 'Courier New', 'Liberation Mono', monospace;\n"},
        {"a serif face the font system gives no kind", 2, 0, 0, false, false, 14, "DejaVu Serif Condensed",
         "\tfont-family: 'DejaVu Serif Condensed', serif;\n"},
    };
    // Left alignment pads by the 10-wide left cap and right alignment by the 8-wide right cap.
    // Align 0 pads like left, but 7 gets no padding, so the background line follows box-sizing
    // directly. Both 0 and 7 set text-align: left.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        cButton button;
        exportReady(button);
        // Caps of different widths show which side a padding belongs to.
        button.LeftButtonPicture = Picture::NewPicture(10, 30);
        button.RightButtonPicture = Picture::NewPicture(8, 30);
        button.Align = c.align;
        button.DeltaX = c.deltaX;
        button.DeltaY = c.deltaY;
        button.Italic = c.italic;
        button.Bold = c.bold;
        button.TextSize = c.textSize;
        button.TextFont = QString::fromLatin1(c.font);
        // Empty on entry; OutCSSGet fills it with the drawn class name.
        QString className;
        const QString css = button.OutCSSGet(className, QStringLiteral("b.png"));
        // Each case writes div.C, and the real class name is put in before the search.
        const QString part = QString::fromLatin1(c.part).replace(QStringLiteral("div.C"), QStringLiteral("div.") + className);
        EXPECT_TRUE(css.contains(part)) << visible(part) << "\n" << visible(css);
        // Whatever the alignment, the sheet never pads both sides.
        EXPECT_FALSE(css.contains(QStringLiteral("padding-left")) && css.contains(QStringLiteral("padding-right")));
    }
}

// Where several foundries make a family, the font list names each entry with its foundry
// ("Nimbus Roman [urw]"); a browser knows only the family, and its kind comes from the face.
TEST(WebOutput, FontListEntriesQualifiedByTheirFoundryNameTheFamily)
{
    // Each family is paired with the generic kind its sheet must name.
    const struct {
        QString family;
        QString generic;
    } faces[] = {
        {QStringLiteral("Nimbus Roman"), QStringLiteral("serif")},
        {QStringLiteral("C059"), QStringLiteral("serif")},
        {QStringLiteral("P052"), QStringLiteral("serif")},
        {QStringLiteral("URW Bookman"), QStringLiteral("serif")},
        {QStringLiteral("Nimbus Mono PS"), QStringLiteral("monospace")},
        {QStringLiteral("Nimbus Sans"), QStringLiteral("sans-serif")},
        {QStringLiteral("Z003"), QStringLiteral("cursive")},
    };
    for (const auto &face : faces) {
        SCOPED_TRACE(face.family.toStdString());
        // Matches entries that are the family followed by a space and a bracketed foundry name.
        const QStringList entries = FontList().filter(QRegularExpression(
            QStringLiteral("^") + QRegularExpression::escape(face.family) + QStringLiteral(" \\[.*\\]$")));
        // Without such entries the inner loop would check nothing, so an empty list fails here.
        EXPECT_FALSE(entries.isEmpty()) << "the URW base fonts are installed with two foundries each";
        for (const QString &entry : entries) {
            cButton button;
            exportReady(button);
            button.TextFont = entry;
            QString className;
            const QString css = button.OutCSSGet(className, QStringLiteral("b.png"));
            const QString expected = QStringLiteral("\tfont-family: '%1', %2;\n").arg(face.family, face.generic);
            EXPECT_TRUE(css.contains(expected)) << entry.toStdString() << "\n" << visible(css);
            // Only the exported sheet drops the foundry; the button field keeps the full list
            // entry.
            EXPECT_EQ(button.TextFont, entry) << "the design keeps the entry the user picked";
        }
    }
}

TEST(WebOutput, ClassNamesAreDrawnFromOneToAMillion)
{
    // Without a fixed seed every draw differs, so 20 draws sample the range.
    Random::ClearDefaultSeed();
    cButton button;
    exportReady(button);
    // A first digit from 1 to 9 followed by at most five more means 1 to 999999 with no leading
    // zero.
    const QRegularExpression form(QStringLiteral("^tolv_button_([1-9][0-9]{0,5})$"));
    for (int i = 0; i < 20; ++i) {
        QString className;
        button.OutCSSGet(className, QStringLiteral("b.png"));
        const QRegularExpressionMatch match = form.match(className);
        ASSERT_TRUE(match.hasMatch()) << className.toStdString();
        EXPECT_LE(match.captured(1).toInt(), 999999);
    }
}

TEST(WebOutput, LinkAndMarkup)
{
    cButton button;
    exportReady(button);
    // Both out-parameters are overwritten, not appended to.
    QString head = QStringLiteral("old");
    QString body = QStringLiteral("old");
    button.MyURL = QStringLiteral("https://www.example.com/");
    button.OutCSSGetHTML(head, body, QStringLiteral("tolv_style.css"), QStringLiteral("tolv_button_77"));
    // The head holds only the link to the sheet name passed in.
    EXPECT_EQ(head, QStringLiteral("<link href=\"tolv_style.css\" rel=\"stylesheet\" type=\"text/css\">"));
    EXPECT_EQ(visible(body), visible(QStringLiteral("<div class=\"tolv_button_77\">\n\t<a href=\"https://www.example.com/\">"
                                                    "Click Here!</a>\n</div>")));

    // An empty address still writes href="", and OpenInNewWindow adds target="_blank".
    button.MyURL.clear();
    button.OpenInNewWindow = true;
    // A non-zero vertical offset wraps the caption in a span, the element the sheet's offset rule
    // moves.
    button.DeltaY = -2;
    button.OutCSSGetHTML(head, body, QStringLiteral("tolv_style.css"), QStringLiteral("tolv_button_77"));
    EXPECT_EQ(visible(body), visible(QStringLiteral("<div class=\"tolv_button_77\">\n\t<a href=\"\" target=\"_blank\">"
                                                    "<span>Click Here!</span></a>\n</div>")));
}

// The editor draws the caption and the page writes it alike: blanks as typed, and a tab or a
// line break (CR LF counting as one) as one blank, which a one-line caption has no other way to
// show; the design keeps the characters it holds.
TEST(WebOutput, TheRenderAndTheMarkupShowTheSameCaption)
{
    const struct {
        const char *name;
        QString caption;
        QString shown;
    } cases[] = {
        {"blanks before and between", QStringLiteral("    Click  Here"), QStringLiteral("    Click  Here")},
        {"blanks after", QStringLiteral("Click  Here    "), QStringLiteral("Click  Here    ")},
        {"tab", QStringLiteral("Tab\there"), QStringLiteral("Tab here")},
        {"line feed", QStringLiteral("Line\nbreak"), QStringLiteral("Line break")},
        {"CR", QStringLiteral("Line\rbreak"), QStringLiteral("Line break")},
        {"CR LF is one break", QStringLiteral("Line\r\nbreak"), QStringLiteral("Line break")},
        {"LF CR is two", QStringLiteral("Line\n\rbreak"), QStringLiteral("Line  break")},
        {"CR CR LF is two", QStringLiteral("Line\r\r\nbreak"), QStringLiteral("Line  break")},
        {"VT, FF and NEL", QStringLiteral("a\vb\fc") + QChar(0x85) + QStringLiteral("d"), QStringLiteral("a b c d")},
        {"line and paragraph separators", QChar(0x2028) + QStringLiteral("ab") + QChar(0x2029), QStringLiteral(" ab ")},
        {"a no-break space stays", QStringLiteral("a") + QChar(0xA0) + QStringLiteral("b"),
         QStringLiteral("a") + QChar(0xA0) + QStringLiteral("b")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        cButton button;
        exportReady(button);
        // Caps 10 wide in red and blue around a 1-wide middle, so that the caption is drawn over
        // the pieces.
        EngineFixtures::setPieces(button, EngineFixtures::solid(10, 30, RGB(255, 0, 0)),
                                  EngineFixtures::solid(1, 30, RGB(255, 0, 0)), EngineFixtures::solid(10, 30, RGB(0, 0, 255)));
        button.ButtonWidth = 120;
        button.TextColor = RGB(255, 255, 255);
        // The reference render uses the text that should be shown, drawn as typed.
        button.Caption = c.shown;
        button.DrawButton();
        const std::shared_ptr<Picture> typed = button.FinalButtonPicture;

        // Then the raw caption is shown and drawn. For "Line\r\nbreak" the CR LF pair counts as
        // one break and gives one blank, while LF CR gives two.
        button.Caption = c.caption;
        EXPECT_EQ(button.ShownCaption().toStdString(), c.shown.toStdString());
        button.DrawButton();
        // difference returns an empty string when the two pictures match.
        EXPECT_EQ(EngineFixtures::difference(*typed, *button.FinalButtonPicture), QString()) << "the render";
        QString head, body;
        button.OutCSSGetHTML(head, body, QStringLiteral("tolv_style.css"), QStringLiteral("c"));
        // The markup carries the shown text, so the page and the render agree.
        EXPECT_EQ(visible(body), visible(QStringLiteral("<div class=\"c\">\n\t<a href=\"\">") + c.shown
                                         + QStringLiteral("</a>\n</div>")));
        EXPECT_EQ(button.Caption.toStdString(), c.caption.toStdString()) << "the design keeps what it holds";
    }
}

// Every picture address is relative and names the exported file, whatever the caption made of
// the file's name: a colon would otherwise turn the name before it into an address's scheme.
TEST(WebOutput, PictureAddressesNameTheFileBesideThePage)
{
    // The page sits in a folder whose name has a space, so every address is resolved against that
    // folder.
    const QUrl page(QStringLiteral("file:///site/TOLV%20Button/index.html"));
    const QRegularExpression src(QStringLiteral("<img src=\"([^\"]*)\""));
    // Captures the address inside the single-quoted url() of the background rule.
    const QRegularExpression url(QStringLiteral("background: url\\('([^']*)'\\)"));
    const char *const names[] = {
        "click_here!.png", "info:_more.png", "a:b:c.png", "c:.png", "mailto:me.png",
        "#1_deal?.png",    "100%_off.png",   "grüße.png", "a&b.png", "it's_\"q\".png",
        // A line or paragraph separator stays in the name that the caption gives.
        "a\u2028b\u2029c.png",
    };
    for (const char *name : names) {
        SCOPED_TRACE(name);
        const QString fileName = QString::fromUtf8(name);
        cButton button;
        exportReady(button);
        const QRegularExpressionMatch tag = src.match(button.OutHTMLGet(fileName));
        ASSERT_TRUE(tag.hasMatch());
        QString className;
        const QRegularExpressionMatch sheet = url.match(button.OutCSSGet(className, fileName));
        ASSERT_TRUE(sheet.hasMatch());
        // The img address is an HTML attribute, so &amp; is turned back into & before resolving;
        // the style sheet address needs no such step.
        const QString fromTag = tag.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        for (const QString &address : {fromTag, sheet.captured(1)}) {
            // Each address must resolve to a file-scheme path beside the page. A name like
            // "c:.png" must not be read as scheme "c", and "#" or "?" must not start a fragment or
            // a query.
            const QUrl resolved = page.resolved(QUrl(address));
            EXPECT_EQ(resolved.scheme(), QStringLiteral("file")) << address.toStdString();
            EXPECT_EQ(resolved.toLocalFile(), QStringLiteral("/site/TOLV Button/") + fileName) << address.toStdString();
        }
    }
}

TEST(WebOutput, DesignTextsCannotChangeThePageOrStyleSheet)
{
    cButton button;
    exportReady(button);
    // Markup characters, an apostrophe, an ampersand and a double quote in one caption.
    button.Caption = QStringLiteral("<script>alert('x')</script> & \"q\"");
    QString head, body;
    button.OutCSSGetHTML(head, body, QStringLiteral("tolv_style.css"), QStringLiteral("c"));
    // All five come out as entities, so the caption stays text inside the anchor.
    EXPECT_TRUE(body.contains(QStringLiteral(
        ">&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;q&quot;</a>")))
        << visible(body);

    // Script, data, vbscript and file addresses give an empty href, even with a leading blank,
    // mixed case or a tab inside the scheme. Web, mail, phone and ftp addresses, relative paths
    // and fragments pass through with & and " turned into entities, so the attribute cannot be
    // closed early.
    const struct {
        const char *url;
        const char *href;
    } links[] = {
        {"javascript:alert(1)", ""},
        {" JaVaScRiPt:alert(1)", ""},
        {"java\tscript:alert(1)", ""},
        {"data:text/html,<b>x</b>", ""},
        {"vbscript:msgbox", ""},
        {"file:///etc/passwd", ""},
        {"https://ex.com/?a=1&b=2", "https://ex.com/?a=1&amp;b=2"},
        {"HTTP://EX.COM", "HTTP://EX.COM"},
        {"mailto:me@example.com", "mailto:me@example.com"},
        {"tel:+4912345", "tel:+4912345"},
        {"ftp://files.example.com/a", "ftp://files.example.com/a"},
        {"page.html", "page.html"},
        {"/shop/cart?x=1:2", "/shop/cart?x=1:2"},
        {"#top", "#top"},
        {"x\" onclick=\"y", "x&quot; onclick=&quot;y"},
    };
    for (const auto &l : links) {
        button.MyURL = QString::fromUtf8(l.url);
        button.OutCSSGetHTML(head, body, QStringLiteral("tolv_style.css"), QStringLiteral("c"));
        EXPECT_TRUE(body.contains(QStringLiteral("<a href=\"") + QString::fromUtf8(l.href) + QStringLiteral("\">")))
            << l.url << "\n" << visible(body);
    }

    // A face name with a quote, braces, a backslash and a line break.
    button.TextFont = QStringLiteral("Evil'; } body { background: url(x) } a\\b\nc");
    QString className;
    QString css = button.OutCSSGet(className, QStringLiteral("a b#c?d%e'f\"g\\h\x01.png"));
    // Inside the quoted family the quote becomes \', the backslash is doubled, and the line break
    // becomes the CSS escape \a followed by a blank. As an unknown face, it is followed by the
    // face drawn instead.
    EXPECT_TRUE(css.contains(QStringLiteral("\tfont-family: 'Evil\\'; } body { background: url(x) } a\\\\b\\a c', 'DejaVu Sans', sans-serif;\n")))
        << visible(css);
    // In url() the blank, #, ?, %, both quotes and the control character are percent-encoded, and
    // the backslash is CSS-escaped.
    EXPECT_TRUE(css.contains(QStringLiteral("\tbackground: url('a%20b%23c%3Fd%25e%27f%22g\\\\h%01.png') top left")))
        << visible(css);

    const QString tag = button.OutHTMLGet(QStringLiteral("a b#c?d%e'f\"g&<.png"));
    // src percent-encodes the same characters but writes & and < as entities; alt keeps the name
    // as it is, using entities only.
    EXPECT_EQ(tag, QStringLiteral("<img src=\"a%20b%23c%3Fd%25e%27f%22g&amp;&lt;.png\" height=\"30\" width=\"150\" "
                                  "alt=\"a b#c?d%e&#39;f&quot;g&amp;&lt;.png\">"));
}

TEST(WebOutput, FileNameFromTheCaption)
{
    // Only the folder is created here; the assertions below require that GetFileName adds nothing
    // to it.
    const QString folderPath = TestFolders::root() + QStringLiteral("/export");
    QDir().mkpath(folderPath);
    const auto folder = std::make_shared<FolderItem>(folderPath);
    // Blanks are trimmed at the ends and the rest become underscores, letters are lowered, and an
    // empty or blank-only caption gives "button". The name is cut to 25 characters: "ABCDEFGHIJ
    // KLMNOPQRST UVWXYZ1234" keeps 10 + 1 + 10 + 1 + 3 of them. Slashes, backslashes and controls
    // become underscores, and a leading dot does too, so ".hidden" gives "_hidden".
    const struct {
        const char *caption;
        const char *extension;
        const char *name;
    } cases[] = {
        {"  Click Here!  ", "png", "click_here!.png"},
        {"", "png", "button.png"},
        {" \t ", "jpg", "button.jpg"},
        {"ABCDEFGHIJ KLMNOPQRST UVWXYZ1234", "png", "abcdefghij_klmnopqrst_uvw.png"},
        {"Grüße", "png", "grüße.png"},
        {"#1 Deal?", "png", "#1_deal?.png"},
        {"../../etc/passwd", "png", "_._.._etc_passwd.png"},
        {".hidden", "png", "_hidden.png"},
        {"a\\b\tc\x01" "d", "png", "a_b_c_d.png"},
        // DEL and the C1 controls (U+0080 to U+009F) too; U+00A0 after them is kept.
        {"a\u0080b\u009Fc\x7F" "d\u00A0e", "png", "a_b_c_d\u00A0e.png"},
        // 25 characters counted as code points: 28 party poppers give 25 of them.
        {"\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389"
         "\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389"
         "\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389",
         "png",
         "\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389"
         "\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389"
         "\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389.png"},
        {"abcdefghijklmnopqrstuvwx\U0001F389yz", "png", "abcdefghijklmnopqrstuvwx\U0001F389.png"},
    };
    // A caption that does not fit Latin-1 still needs fromUtf8, while the extension is plain
    // ASCII.
    for (const auto &c : cases) {
        cButton button;
        button.Caption = QString::fromUtf8(c.caption);
        EXPECT_EQ(button.GetFileName(folder, QString::fromLatin1(c.extension)), QString::fromUtf8(c.name)) << c.caption;
    }
    cButton button;
    // A NUL inside the caption becomes an underscore like any other control.
    button.Caption = QStringLiteral("x") + QChar(0) + QStringLiteral("y");
    EXPECT_EQ(button.GetFileName(folder, QStringLiteral("png")), QStringLiteral("x_y.png"));
}

TEST(WebOutput, FileNameSkipsTakenNames)
{
    const QString folderPath = TestFolders::root() + QStringLiteral("/export");
    QDir().mkpath(folderPath);
    const auto folder = std::make_shared<FolderItem>(folderPath);
    cButton button;
    button.Caption = QStringLiteral("Click Here!");

    // Each existing name pushes the choice to the next counter: _1, then _2.
    QFile(folderPath + QStringLiteral("/click_here!.png")).open(QIODevice::WriteOnly);
    EXPECT_EQ(button.GetFileName(folder, QStringLiteral("png")), QStringLiteral("click_here!_1.png"));
    QFile(folderPath + QStringLiteral("/click_here!_1.png")).open(QIODevice::WriteOnly);
    EXPECT_EQ(button.GetFileName(folder, QStringLiteral("png")), QStringLiteral("click_here!_2.png"));
    // Another extension is another name.
    EXPECT_EQ(button.GetFileName(folder, QStringLiteral("jpg")), QStringLiteral("click_here!.jpg"));
    // A folder and a dangling link take a name too.
    QDir().mkpath(folderPath + QStringLiteral("/click_here!_2.png"));
    // The link points at nothing, yet it still takes the _3 name, so the search checks for the
    // entry itself and not its target.
    ASSERT_TRUE(QFile::link(folderPath + QStringLiteral("/nowhere"), folderPath + QStringLiteral("/click_here!_3.png")));
    EXPECT_EQ(button.GetFileName(folder, QStringLiteral("png")), QStringLiteral("click_here!_4.png"));
    // The name's 25 characters come before the counter.
    button.Caption = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QFile(folderPath + QStringLiteral("/abcdefghijklmnopqrstuvwxy.png")).open(QIODevice::WriteOnly);
    // A cut name gets the counter after its 25 characters, not in their place.
    EXPECT_EQ(button.GetFileName(folder, QStringLiteral("png")), QStringLiteral("abcdefghijklmnopqrstuvwxy_1.png"));

    // Without a usable folder nothing is tested.
    button.Caption = QStringLiteral("Click Here!");
    // A null folder or a missing one gives the base name with no counter.
    EXPECT_EQ(button.GetFileName(nullptr, QStringLiteral("png")), QStringLiteral("click_here!.png"));
    EXPECT_EQ(button.GetFileName(std::make_shared<FolderItem>(folderPath + QStringLiteral("/missing")), QStringLiteral("png")),
              QStringLiteral("click_here!.png"));
    // Five entries exist: the plain name, _1, the _2 folder, the _3 link and the 25-character
    // name. GetFileName created none of them.
    EXPECT_EQ(QDir(folderPath).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size(), 5);
}
