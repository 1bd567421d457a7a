#include "EditorWindowTest.h"

#include "FolderItem.h"
#include "ScriptedDialogService.h"
#include "XmlNode.h"
#include "cButton.h"
#include "cButtonEditor.h"

#include <QFile>
#include <QProcess>

#include <optional>

#include <gtest/gtest.h>

// Documents as other programs write them: each variant opens as the plain document it stands
// beside, and each ill-formed one is refused with the open error. Every file goes the road of
// File > Open: a window reads it and shows the open error when it cannot.

namespace {

const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// A document of the button's children on the "Beta" template.
QByteArray document(const QByteArray &children, const QByteArray &declaration = kDeclaration)
{
    return declaration + "<root version=\"1.0.0\"><button>" + children + "<Theme>QmV0YQ==</Theme></button></root>";
}

// A design of several fields ("Grüße" as its caption) with a comment outside the ASCII
// range, in the text of any encoding; the declaration names the encoding.
QString design(const QString &encoding)
{
    const QString declaration =
        encoding.isEmpty() ? QString() : QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(encoding);
    return declaration + QString::fromUtf8("\n<!-- Grüße, café -->\n<root version=\"1.0.0\">\n  <button>\n    "
                                           "<align>1</align>\n    <bold>1</bold>\n    <ButtonWidth>200</ButtonWidth>\n"
                                           "    <caption>R3LDvMOfZQ==</caption>\n    <TextColor>#112233</TextColor>\n"
                                           "    <Theme>QmV0YQ==</Theme>\n  </button>\n</root>\n");
}

QByteArray utf16(const QString &text, bool bigEndian, bool mark = true)
{
    QByteArray bytes;
    if (mark)
        bytes += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

class DocumentVariantsTest : public EditorWindowTest
{
protected:
    // The design read from a file of these bytes, as its children's texts; none when the
    // window showed the open error.
    std::optional<QString> open(const QByteArray &bytes)
    {
        const QString path = EditorFixture::NewFolder("documents") + "/design.vmark";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        lastPath = path;

        const int errorsBefore = dialogs->CountOf("MessageDialog");
        const auto window = newWindow();
        window->RestoreItem(std::make_shared<FolderItem>(path));
        if (dialogs->CountOf("MessageDialog") > errorsBefore) {
            const auto shown = dialogs->CallsOf("MessageDialog").back();
            EXPECT_EQ(shown.text, "There was an error opening the document 'design.vmark'");
            EXPECT_TRUE(shown.explanation.startsWith("The document could not be opened")
                        && shown.explanation.contains("The format of the document was invalid:  "))
                << shown.explanation.toStdString();
            return std::nullopt;
        }
        return window->ButtonEditor->MyButton->OutXMLSave()->ToString();
    }

    // Whether xmllint takes the last file opened as well-formed.
    bool xmllintAccepts() const
    {
        QProcess lint;
        lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), lastPath});
        EXPECT_TRUE(lint.waitForFinished(30000)) << "xmllint is needed for this test";
        return lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
    }

    QString lastPath;
};

TEST_F(DocumentVariantsTest, EachVariantOpensAsThePlainDocument)
{
    const QByteArray width = document("<ButtonWidth>200</ButtonWidth>");
    const QByteArray caption = document("<caption>SGk=</caption>");
    const QByteArray colour = document("<TextColor>#112233</TextColor>");
    const QByteArray plain = design("UTF-8").toUtf8();
    struct Row
    {
        const char *name;
        QByteArray variant, plain;
    };
    const Row rows[] = {
        // A value is all of its text, wherever comments, processing instructions or CDATA
        // sections split it.
        {"comment inside a number", document("<ButtonWidth>2<!---->00</ButtonWidth>"), width},
        {"CDATA inside a number", document("<ButtonWidth>2<![CDATA[00]]></ButtonWidth>"), width},
        {"processing instruction inside a number", document("<ButtonWidth>2<?note?>00</ButtonWidth>"), width},
        {"comment before a caption", document("<caption><!--x-->SGk=</caption>"), caption},
        {"caption in pieces", document("<caption>S<![CDATA[Gk]]><!-- - -->=</caption>"), caption},
        {"blanks between pieces of a number", document("<ButtonWidth>2<!----> <!---->00</ButtonWidth>"), document("<ButtonWidth>2</ButtonWidth>")},
        {"caption wholly in CDATA", document("<caption><![CDATA[SGk=]]></caption>"), caption},
        {"colour split by a comment", document("<TextColor>#11<!---->2233</TextColor>"), colour},
        {"child holding only a comment", document("<caption><!--SGk=--></caption>"), document("<caption/>")},
        // White space around a value is no part of it.
        {"blanks around a colour", document("<TextColor> #112233 </TextColor>"), colour},
        {"line ends around a colour", document("<TextColor>\r\n\t#112233\r\n</TextColor>"), colour},
        {"blanks around a colour name", document("<TextColor> teal </TextColor>"), document("<TextColor>#008080</TextColor>")},
        {"line ends around a number", document("<ButtonWidth>\n  200\n</ButtonWidth>"), width},
        {"blanks around a flag", document("<bold> 1 </bold>"), document("<bold>1</bold>")},
        // Encodings, by byte-order mark or declaration.
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + plain, plain},
        {"no declaration", design(QString()).toUtf8(), plain},
        {"UTF-16, little-endian", utf16(design("UTF-16"), false), plain},
        {"UTF-16, big-endian", utf16(design("UTF-16"), true), plain},
        {"UTF-16 without a declaration", utf16(design(QString()), true), plain},
        {"UTF-16LE declared, without a mark", utf16(design("UTF-16LE"), false, false), plain},
        {"ISO-8859-1", design("ISO-8859-1").toLatin1(), plain},
        {"CR line ends", design("UTF-8").toUtf8().replace('\n', '\r'), plain},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<QString> expected = open(row.plain);
        ASSERT_TRUE(expected.has_value());
        const std::optional<QString> read = open(row.variant);
        EXPECT_TRUE(xmllintAccepts());
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->toStdString(), expected->toStdString());
    }

    // The plain design as written.
    ASSERT_TRUE(open(plain).has_value());
    const cButton &read = *windows.back()->ButtonEditor->MyButton;
    EXPECT_EQ(read.Caption, QString::fromUtf8("Grüße"));
    EXPECT_EQ(read.ButtonWidth, 200);
    EXPECT_EQ(read.TextColor, Color(0x112233));
    EXPECT_TRUE(read.Bold);
    EXPECT_EQ(read.GetTheme(), "Beta");
}

TEST_F(DocumentVariantsTest, DocumentsNotWellFormedInTheirEncodingAreRefused)
{
    const QString plain = design("UTF-8");
    QString loneSurrogate = design("UTF-16");
    loneSurrogate.replace(QStringLiteral("café"), QStringLiteral("caf") + QChar(0xD800));
    struct Row
    {
        const char *name;
        QByteArray document;
        // xmllint takes a last half unit of UTF-16 in silence, and lets a byte-order mark
        // overrule the declaration; we do neither.
        bool xmllintRefuses = true;
    };
    const Row rows[] = {
        {"bad UTF-8 in a comment", document("<!-- \xC3( -->"), true},
        {"a 0xFF byte in a colour", document("<TextColor>#11\xFF" "2233</TextColor>"), true},
        {"an overlong UTF-8 form", document("<caption>\xC0\xAF</caption>"), true},
        {"UTF-8 cut inside a character", plain.toUtf8() + "<!--\xE2\x82-->", true},
        {"UTF-16 with an odd last byte", utf16(design("UTF-16"), false) + "\n", false},
        {"UTF-16 with a lone surrogate", utf16(loneSurrogate, false), true},
        {"a byte above 127 in US-ASCII", design("US-ASCII").toLatin1(), true},
        {"UTF-16 declared, UTF-8 bytes", design("UTF-16").toUtf8(), true},
        {"UTF-16 mark, UTF-8 declared", utf16(plain, false), false},
        {"UTF-8 mark, ISO-8859-1 declared", "\xEF\xBB\xBF" + design("ISO-8859-1").toUtf8(), false},
        {"an unknown encoding", design("x-no-such-encoding").toUtf8(), true},
        // Kept as refused.
        {"a document type declaration", "<!DOCTYPE root>" + document("", ""), false},
        {"a root whose first element is not the button", "<root><picture/><button/></root>", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(open(row.document).has_value());
        if (row.xmllintRefuses) {
            EXPECT_FALSE(xmllintAccepts());
        }
    }
}

}
