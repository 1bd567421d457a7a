/*
 * Tests for how cButton saves itself as an XML element and loads one back from text. They check
 * the order and text of the children, that round trips restore every stored field,
 * case-insensitive names, clamping of document values, failure on malformed text, and themes that
 * cannot be found. The EngineFixtures helpers build a plug-ins folder with templates and solid
 * button pieces, so loading and drawing run against real pictures. One test also runs the external
 * xmllint tool over a written file.
 */
#include "EngineFixtures.h"

#include "Base64.h"
#include "RuntimeException.h"
#include "TestFolders.h"
#include "XmlDocument.h"
#include "XmlElement.h"
#include "cButton.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <limits>

#include <gtest/gtest.h>

using namespace EngineFixtures;

namespace {

// Name and text of each child of the element, in order.
std::vector<std::pair<QString, QString>> children(const std::shared_ptr<XmlNode> &element)
{
    std::vector<std::pair<QString, QString>> result;
    // The loop walks the children by index; it is fine for the short elements the tests build.
    for (int i = 0; i < element->ChildCount(); ++i) {
        const std::shared_ptr<XmlNode> child = element->Child(i);
        const std::shared_ptr<XmlNode> text = child->FirstChild();
        // A child with no text node, such as an empty default, is recorded with an empty string,
        // so it compares equal to an expected "".
        result.emplace_back(child->Name(), text ? text->Value() : QString());
    }
    return result;
}

void setEverything(cButton &button, const QString &caption)
{
    // Every stored field gets a value other than its default, so any field lost on save or load
    // makes the comparison fail.
    button.Align = 3;
    button.BackGroundColor = RGB(1, 2, 3);
    button.Bold = true;
    button.ButtonWidth = 321;
    button.TextFont = QStringLiteral("Times New Roman");
    button.Caption = caption;
    button.DeltaX = -3;
    button.DeltaY = 12;
    button.Italic = true;
    button.MDTextColor = RGB(0xAB, 0xCD, 0xEF);
    button.MOTextColor = RGB(0x10, 0x20, 0x30);
    // The quotes and the ampersand must come back unchanged after escaping and Base64.
    button.MyURL = QStringLiteral("https://example.com/a?b=c&d=\"e\"");
    button.TextColor = RGB(0xFF, 0x80, 0x00);
    button.TextSize = 17;
    button.Underline = true;
    button.Zoom = -7;
}

void expectSameStoredFields(const cButton &a, const cButton &b)
{
    EXPECT_EQ(a.Align, b.Align);
    EXPECT_EQ(a.BackGroundColor, b.BackGroundColor);
    EXPECT_EQ(a.Bold, b.Bold);
    EXPECT_EQ(a.ButtonWidth, b.ButtonWidth);
    EXPECT_EQ(a.TextFont.toUtf8(), b.TextFont.toUtf8());
    EXPECT_EQ(a.Caption.toUtf8(), b.Caption.toUtf8());
    EXPECT_EQ(a.DeltaX, b.DeltaX);
    EXPECT_EQ(a.DeltaY, b.DeltaY);
    EXPECT_EQ(a.Italic, b.Italic);
    EXPECT_EQ(a.MDTextColor, b.MDTextColor);
    EXPECT_EQ(a.MOTextColor, b.MOTextColor);
    EXPECT_EQ(a.MyURL.toUtf8(), b.MyURL.toUtf8());
    EXPECT_EQ(a.TextColor, b.TextColor);
    EXPECT_EQ(a.TextSize, b.TextSize);
    EXPECT_EQ(a.Underline, b.Underline);
    EXPECT_EQ(a.Zoom, b.Zoom);
    // The theme name is compared too, although it is set through SetTheme rather than assigned as
    // a field.
    EXPECT_EQ(a.GetTheme(), b.GetTheme());
}

QString element(const QString &inner)
{
    // Wraps the given children in a <button> root, as a saved element would appear.
    return QStringLiteral("<button>") + inner + QStringLiteral("</button>");
}

}

TEST(Document, FreshButtonWritesTheDefaultsInOrder)
{
    cButton button;
    // Seventeen children in a fixed order with Theme last; colours are "#RRGGBB" text and flags
    // are "1" or "0".
    const std::vector<std::pair<QString, QString>> expected = {
        {"align", "0"},       {"BackGroundColor", "#000000"}, {"bold", "0"},        {"ButtonWidth", "150"},
        {"textfont", ""},     {"caption", ""},                {"deltax", "0"},      {"deltay", "0"},
        {"italic", "0"},      {"MDTextColor", "#000000"},     {"MOTextColor", "#000000"}, {"MyURL", ""},
        {"TextColor", "#000000"}, {"TextSize", "0"},          {"underline", "0"},   {"Zoom", "0"},
        {"Theme", ""},
    };
    const std::shared_ptr<XmlNode> node = button.OutXMLSave();
    EXPECT_EQ(node->Name(), QStringLiteral("button"));
    EXPECT_EQ(children(node), expected);
    // The element stays usable after the call.
    EXPECT_TRUE(node->ToString().startsWith(QStringLiteral("<button>"))) << node->ToString().toStdString();
}

TEST(Document, RoundTripRestoresTheStoredFields)
{
    // makeBundle and writeTemplate create a plug-ins folder holding a "Steel" template, so
    // SetTheme can succeed and the loaded button gets its pictures back.
    const QString plugins = makeBundle();
    writeTemplate(plugins, QStringLiteral("Steel"));
    const QString longCaption = QStringLiteral("A caption that is well over fifty-seven bytes long, to wrap its text");
    // A caption long enough to wrap its Base64, one with non-ASCII text including a surrogate
    // pair, and an empty one.
    for (const QString &caption : {longCaption, QStringLiteral("Grüße – 日本語 ✓ 🎉"), QString()}) {
        cButton written;
        setEverything(written, caption);
        ASSERT_TRUE(written.SetTheme(QStringLiteral("Steel")));
        // OpenInNewWindow is saved, but the shadow settings are not, so after loading they are
        // back at their defaults.
        written.OpenInNewWindow = true;
        written.shadowDrawShadow = true;
        written.shadowBlur = 4;

        // As the document file does it: the element inside a root element, read back alone.
        XmlDocument file;
        std::shared_ptr<XmlElement> root = file.CreateElement(QStringLiteral("root"));
        root->SetAttribute(QStringLiteral("version"), QStringLiteral("1.0.0"));
        file.AppendChild(root);
        root->AppendChild(file.ImportNode(written.OutXMLSave(), true));
        // Re-parsing the whole text covers the escaping and the text of the outer document, not
        // just the element in memory.
        const XmlDocument reread(file.ToString());

        cButton read;
        // The root's first child is the saved button element, passed to LoadButton as text.
        read.LoadButton(reread.DocumentElement()->FirstChild()->ToString());
        expectSameStoredFields(written, read);
        EXPECT_NE(read.LeftButtonPicture, nullptr);
        EXPECT_TRUE(read.OpenInNewWindow);
        EXPECT_FALSE(read.shadowDrawShadow);
        EXPECT_EQ(read.shadowBlur, 0);
    }
    // A long caption's Base64 text is broken into lines of 76.
    cButton button;
    button.Caption = longCaption;
    // Index 5 is the caption, following the order checked in the first test.
    const QString encoded = children(button.OutXMLSave())[5].second;
    EXPECT_EQ(encoded, EncodeBase64(longCaption, 76));
    // More than 76 characters shows that the text really holds a line break.
    EXPECT_GT(encoded.size(), 76);
}

TEST(Document, OpenInNewWindowIsOneMoreChildOnlyWhenSet)
{
    cButton button;
    button.OpenInNewWindow = true;
    const auto written = children(button.OutXMLSave());
    // The seventeen default children plus OpenInNewWindow, which comes last.
    ASSERT_EQ(written.size(), 18u);
    EXPECT_EQ(written.back(), std::make_pair(QStringLiteral("OpenInNewWindow"), QStringLiteral("1")));

    // Unset, the element is as before; a document without the child reads it unset.
    button.OpenInNewWindow = false;
    EXPECT_EQ(children(button.OutXMLSave()).size(), 17u);
    const struct {
        QString xml;
        bool expected;
    } cases[] = {
        {element("<OpenInNewWindow>1</OpenInNewWindow>"), true},
        {element("<openinnewwindow>1</openinnewwindow>"), true},
        {element("<OpenInNewWindow>0</OpenInNewWindow>"), false},
        {element("<align>1</align>"), false},
    };
    // The name is matched in any letter case, and a document without the child leaves the flag
    // false.
    for (const auto &c : cases) {
        cButton read;
        read.LoadButton(c.xml);
        EXPECT_EQ(read.OpenInNewWindow, c.expected) << c.xml.toStdString();
    }
}

TEST(Document, WrittenDocumentIsWellFormedForAnIndependentParser)
{
    cButton button;
    // Angle brackets, an ampersand and quotes in the caption, plus an apostrophe and brackets in
    // the font name, all have to be escaped in the written file.
    setEverything(button, QStringLiteral("<Tom & \"Jerry\"> — a caption long enough for two Base64 lines"));
    button.TextFont = QStringLiteral("Font's <name>");
    XmlDocument file;
    std::shared_ptr<XmlElement> root = file.CreateElement(QStringLiteral("root"));
    root->SetAttribute(QStringLiteral("version"), QStringLiteral("1.0.0"));
    file.AppendChild(root);
    root->AppendChild(file.ImportNode(button.OutXMLSave(), true));

    const QString path = TestFolders::root() + QStringLiteral("/button.vmark");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file.ToString().toUtf8());
    out.close();

    QProcess lint;
    // With --noout, xmllint prints nothing for a well-formed file and exits with 0; any parse
    // error gives a non-zero exit code and text on stderr.
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    // The wait fails if xmllint cannot be started or runs for more than thirty seconds.
    ASSERT_TRUE(lint.waitForFinished(30000)) << "xmllint is needed for this test";
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
}

TEST(Document, NamesAreReadIgnoringLetterCase)
{
    const struct {
        QString xml;
        std::function<bool(const cButton &)> check;
    } cases[] = {
        {element("<ALIGN>2</ALIGN>"), [](const cButton &b) { return b.Align == 2; }},
        {element("<Align>3</Align>"), [](const cButton &b) { return b.Align == 3; }},
        {element("<backgroundcolor>#0000FF</backgroundcolor>"), [](const cButton &b) { return b.BackGroundColor == RGB(0, 0, 255); }},
        {element("<BUTTONWIDTH>200</BUTTONWIDTH>"), [](const cButton &b) { return b.ButtonWidth == 200; }},
        {element("<myurl>" + EncodeBase64(QStringLiteral("a.html"), 76) + "</myurl>"), [](const cButton &b) { return b.MyURL == "a.html"; }},
        {element("<zoom>100</zoom><Italic>1</Italic>"), [](const cButton &b) { return b.Zoom == 100 && b.Italic; }},
        {element("<textcolor>lime</textcolor>"), [](const cButton &b) { return b.TextColor == RGB(0, 255, 0); }},
        // Other root names, comments, white space and unknown children make no difference.
        {"<design> <!-- note --> <width>9</width>\n<deltax>-3</deltax> </design>",
         [](const cButton &b) { return b.DeltaX == -3 && b.ButtonWidth == 150; }},
        // The later of two children wins.
        {element("<TextSize>10</TextSize><textsize>12</textsize>"), [](const cButton &b) { return b.TextSize == 12; }},
        {element("<bold>2</bold>"), [](const cButton &b) { return b.Bold; }},
        {element("<bold>-1</bold><underline>yes</underline>"), [](const cButton &b) { return !b.Bold && !b.Underline; }},
        {element("<TextSize>12.7</TextSize><deltay>x</deltay>"), [](const cButton &b) { return b.TextSize == 13 && b.DeltaY == 0; }},
    };
    // Each case starts from a fresh button, so a check only sees what its own text set.
    for (const auto &c : cases) {
        cButton button;
        button.LoadButton(c.xml);
        EXPECT_TRUE(c.check(button)) << c.xml.toStdString();
    }

    // A child without content leaves its field as it was.
    cButton button;
    button.Caption = QStringLiteral("kept");
    button.TextFont = QStringLiteral("Arial");
    // Empty, self-closing and empty-Theme children have no text node, so nothing is assigned.
    button.LoadButton(element("<caption></caption><textfont/><Theme></Theme>"));
    EXPECT_EQ(button.Caption, QStringLiteral("kept"));
    EXPECT_EQ(button.TextFont, QStringLiteral("Arial"));
}

TEST(Document, ValuesFromADocumentAreKeptInRange)
{
    const struct {
        const char *name, *value;
        int cButton::*field;
        int expected;
    } cases[] = {
        {"ButtonWidth", "0", &cButton::ButtonWidth, 1},
        {"ButtonWidth", "-40", &cButton::ButtonWidth, 1},
        {"ButtonWidth", "10000", &cButton::ButtonWidth, 4500},
        {"ButtonWidth", "2147483647", &cButton::ButtonWidth, 4500},
        {"ButtonWidth", "4500", &cButton::ButtonWidth, 4500},
        {"Zoom", "1000", &cButton::Zoom, 200},
        {"Zoom", "-5000", &cButton::Zoom, -200},
        {"Zoom", "-200", &cButton::Zoom, -200},
        {"TextSize", "2147483647", &cButton::TextSize, 1000},
        {"TextSize", "-3", &cButton::TextSize, 0},
        {"TextSize", "1000", &cButton::TextSize, 1000},
        {"deltax", "2147483647", &cButton::DeltaX, 10000},
        {"deltax", "-99999", &cButton::DeltaX, -10000},
        {"deltay", "&amp;hFFFFFFFFFFFFFFFF", &cButton::DeltaY, 10000},
        {"deltay", "-10000", &cButton::DeltaY, -10000},
    };
    // The ranges this table pins down are ButtonWidth 1 to 4500, Zoom -200 to 200, TextSize 0 to
    // 1000, and the offsets -10000 to 10000. Overflowing numbers clamp, and so does the escaped
    // "&h" hex number in deltay.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.value);
        cButton button;
        // Builds "<name>value</name>" inside a <button> root.
        button.LoadButton(element(QStringLiteral("<%1>%2</%1>").arg(QLatin1String(c.name), QLatin1String(c.value))));
        EXPECT_EQ(button.*c.field, c.expected);
    }

    // The first 4096 characters of a caption, never half of a pair.
    const QString pair = QStringLiteral("\U0001F389");
    const struct {
        QString caption, expected;
    } captions[] = {
        {QString(10000, QLatin1Char('a')), QString(4096, QLatin1Char('a'))},
        {QString(4095, QLatin1Char('a')) + pair, QString(4095, QLatin1Char('a'))},
        {QString(4094, QLatin1Char('a')) + pair, QString(4094, QLatin1Char('a')) + pair},
    };
    // 4095 letters plus the pair would be cut inside the pair, so the pair is dropped. With 4094
    // letters the pair ends exactly at 4096 and is kept.
    for (const auto &c : captions) {
        cButton button;
        button.LoadButton(element("<caption>" + EncodeBase64(c.caption, 76) + "</caption>"));
        EXPECT_EQ(button.Caption, c.expected) << c.caption.size();
    }
}

TEST(Document, RendersOfLargeDocumentSizesStayBounded)
{
    const struct {
        const char *xml;
        int width, height;  // 0: nothing drawn
    } renders[] = {
        {"<ButtonWidth>10000</ButtonWidth><Zoom>1000</Zoom>", 0, 0},
        {"<ButtonWidth>4500</ButtonWidth><Zoom>200</Zoom>", 0, 0},
        {"<ButtonWidth>4000</ButtonWidth><Zoom>200</Zoom>", 16000, 120},
        {"<ButtonWidth>99999</ButtonWidth><Zoom>50</Zoom>", 4500, 30},
        {"<ButtonWidth>25</ButtonWidth><Zoom>99999</Zoom>", 100, 120},
        // Offsets at the ends of the integer range place the caption out of sight.
        {"<deltax>2147483647</deltax><deltay>-2147483648</deltay><caption>SGk=</caption>", 150, 30},
    };
    // At Zoom 200 the picture is four times the stored size: width 4000 gives 16000 x 120 and
    // width 25 gives 100 x 120. Width 4500 at that zoom, including the clamped 10000, draws
    // nothing. Zoom 50 keeps 4500 x 30.
    for (const auto &r : renders) {
        SCOPED_TRACE(r.xml);
        cButton button;
        // Three solid pieces 10, 7 and 10 pixels wide and 30 high; their height is the one
        // expected when nothing is drawn.
        setPieces(button, solid(10, 30, RGB(1, 1, 1)), solid(7, 30, RGB(2, 2, 2)), solid(10, 30, RGB(3, 3, 3)));
        button.LoadButton(element(QString::fromLatin1(r.xml)));
        button.DrawButton();
        // The hover render of the editor and the three states of the CSS export.
        button.MouseOver = true;
        button.DrawButton();
        // OutCSSGetButton returns null exactly when nothing was drawn, which the expectation below
        // ties to a zero width.
        const std::shared_ptr<Picture> sprite = button.OutCSSGetButton(false);
        EXPECT_EQ(button.GetWidth(), r.width);
        EXPECT_EQ(button.GetHeight(), r.width ? r.height : 30);
        EXPECT_EQ(sprite != nullptr, r.width != 0);
    }

    // The renderer itself keeps sums of offsets in range, whatever the fields hold.
    cButton button;
    setPieces(button, solid(10, 30, RGB(1, 1, 1)), solid(7, 30, RGB(2, 2, 2)), solid(10, 30, RGB(3, 3, 3)));
    button.Caption = QStringLiteral("Hi");
    button.TextSize = 14;
    // Assigning the fields directly skips the clamping done on load, so these extremes reach the
    // renderer itself. The width stays the default 150.
    for (const int delta : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        button.DeltaX = delta;
        button.DeltaY = delta;
        button.Align = 3;
        button.DrawButton();
        EXPECT_EQ(button.GetWidth(), 150);
    }
}

// Children are walked in linear time: 200,000 empty children before the one that counts took
// many minutes when each child was found by its index.
TEST(Document, ManyChildrenAreReadInLinearTime)
{
    QString xml = QStringLiteral("<button>");
    // Reserving the full 800,000 characters up front keeps the build of the test input from
    // reallocating again and again.
    xml.reserve(200000 * 4 + 100);
    for (int i = 0; i < 200000; ++i)
        xml += QStringLiteral("<a/>");
    xml += QStringLiteral("<TextSize>33</TextSize></button>");
    cButton button;
    // Only the last child is known; the 200,000 empty <a/> children before it are unknown names
    // and are skipped.
    button.LoadButton(xml);
    EXPECT_EQ(button.TextSize, 33);
}

TEST(Document, BadInputChangesNothing)
{
    const QString plugins = makeBundle();
    writeTemplate(plugins, QStringLiteral("Steel"));
    // A second template is written beside the plug-ins folder, outside it, as in the theme test
    // below.
    writeTemplate(QFileInfo(plugins).absolutePath(), QStringLiteral("Outside"));

    cButton before;
    setEverything(before, QStringLiteral("Click Here!"));
    // Text that is unclosed, empty, mismatched or not XML at all.
    for (const QString &text : {QStringLiteral("<button><align>2</align>"), QStringLiteral(""),
                                QStringLiteral("<button><align>1</button>"), QStringLiteral("not xml at all")}) {
        cButton button;
        setEverything(button, QStringLiteral("Click Here!"));
        // LoadButton throws XmlException, and the field-by-field comparison shows that no field
        // was assigned before the failure.
        EXPECT_THROW(button.LoadButton(text), XmlException) << text.toStdString();
        expectSameStoredFields(before, button);
    }
}

TEST(Document, TemplateNotInstalledLoadsNothingButKeepsItsName)
{
    const QString plugins = makeBundle();
    writeTemplate(plugins, QStringLiteral("Steel"));
    writeTemplate(QFileInfo(plugins).absolutePath(), QStringLiteral("Outside"));

    // A name that leaves the plug-ins folder, or names no template there.
    for (const char *name : {"../Outside", "Nowhere", ".."}) {
        const QString theme = QString::fromUtf8(name);
        cButton button;
        button.LoadButton(element(QStringLiteral("<Theme>%1</Theme><caption>%2</caption>")
                                      .arg(EncodeBase64(theme, 76), EncodeBase64(QStringLiteral("Hi"), 76))));
        // The name is kept as written even though no pictures load, while the other fields, such
        // as the caption, still load.
        EXPECT_EQ(button.GetTheme(), theme);
        EXPECT_EQ(button.LeftButtonPicture, nullptr) << name;
        EXPECT_EQ(button.Caption, QStringLiteral("Hi"));
        button.DrawButton();
        // Without pictures DrawButton produces no final picture.
        EXPECT_EQ(button.FinalButtonPicture, nullptr);
        // Saved again, the document still names its template.
        EXPECT_EQ(children(button.OutXMLSave()).back(),
                  std::make_pair(QStringLiteral("Theme"), EncodeBase64(theme, 76)))
            << name;
    }
}
