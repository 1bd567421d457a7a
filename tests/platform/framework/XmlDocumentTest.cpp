/*
 * Checks an XML document model: building nodes and copying them between documents, parsing text or
 * bytes into a tree, writing the tree back out, and the typed wrappers handed out for each node. A
 * load is expected to replace a document's content all at once. A failed load leaves the old tree
 * in place, and a successful one is seen through every wrapper already held. Parse failures must
 * come as XmlException carrying a message and a line number.
 */
#include "RuntimeException.h"
#include "XmlDocument.h"
#include "XmlElement.h"
#include "XmlTextNode.h"

#include <gtest/gtest.h>

TEST(XmlDocument, BuildsImportsAndWritesNodes)
{
    // Nodes are built in a separate scratch document, so they must be imported before the main
    // document can hold them.
    XmlDocument scratch;
    auto button = scratch.CreateElement(QStringLiteral("button"));
    auto caption = scratch.CreateElement(QStringLiteral("caption"));
    caption->AppendChild(scratch.CreateTextNode(QStringLiteral("a < b & \"c\"")));
    button->AppendChild(caption);

    auto document = std::make_shared<XmlDocument>();
    auto root = CheckedCast<XmlElement>(document->AppendChild(document->CreateElement(QStringLiteral("root"))));
    root->SetAttribute(QStringLiteral("version"), QStringLiteral("1.0.0"));
    // ImportNode with true copies the button together with its caption and text, and the copy
    // belongs to document.
    root->AppendChild(document->ImportNode(button, true));
    EXPECT_EQ(button->Parent(), nullptr) << "the imported copy is separate";

    EXPECT_EQ(document->Name(), QStringLiteral("#document"));
    EXPECT_EQ(document->FirstChild()->Name(), QStringLiteral("root"));
    EXPECT_EQ(root->GetAttribute(QStringLiteral("version")), QStringLiteral("1.0.0"));
    auto copied = root->Child(0);
    // Only < and & are escaped in text; the double quotes are written as they are.
    EXPECT_EQ(copied->ToString(), QStringLiteral("<button><caption>a &lt; b &amp; \"c\"</caption></button>"));
    EXPECT_EQ(copied->FirstChild()->FirstChild()->Type(), XmlNode::TextNode);
    EXPECT_EQ(copied->FirstChild()->FirstChild()->Value(), QStringLiteral("a < b & \"c\""));
    EXPECT_THROW(root->Child(1), OutOfBoundsException);
    // A node made by another document is refused, not adopted.
    EXPECT_THROW(document->AppendChild(scratch.CreateElement(QStringLiteral("foreign"))), RuntimeException);

    // What ToString writes reads back to the same tree.
    XmlDocument again(document->ToString());
    EXPECT_EQ(again.DocumentElement()->ToString(), root->ToString());
}

TEST(XmlDocument, WhitespaceOnlyTextIsDroppedUnlessPreserved)
{
    const QString text = QStringLiteral("<a>\n  <b> </b>\n  <c>x</c>\n</a>");
    XmlDocument plain;
    plain.LoadXml(text);
    // With whitespace dropped, only b and c remain, and b's single space is gone too.
    EXPECT_EQ(plain.DocumentElement()->ChildCount(), 2);
    EXPECT_EQ(plain.DocumentElement()->FirstChild()->ChildCount(), 0);

    XmlDocument kept;
    kept.PreserveWhitespace = true;
    kept.LoadXml(text);
    // Kept whitespace adds the three runs of newline and indent around b and c, giving five
    // children, and b keeps its space.
    EXPECT_EQ(kept.DocumentElement()->ChildCount(), 5);
    EXPECT_EQ(kept.DocumentElement()->Child(1)->FirstChild()->Value(), QStringLiteral(" "));
}

TEST(XmlDocument, LoadErrorsRaiseXmlExceptionAndChangeNothing)
{
    // The cases cover text that is not XML, mismatched and misplaced end tags, empty input, an
    // undefined entity, an entity declared to a system file, and two root elements.
    struct Case {
        const char *text;
        int line;
    } cases[] = {
        {"plain text, not XML", 1},
        {"<a><b></a>", 1},
        {"<a>\n<b>\n</c></a>", 3},
        {"", 1},
        {"<a>&undefined;</a>", 1},
        {"<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>", 1},
        {"<a/><b/>", 1},
    };
    // Built once outside the loop: 100,000 nested elements that loading must refuse with
    // XmlException.
    const QString deep = QStringLiteral("<a>").repeated(100000) + QStringLiteral("</a>").repeated(100000);
    for (const Case &c : cases) {
        // Each case starts from a document holding <kept/>, which must survive the failed load.
        XmlDocument document(QStringLiteral("<kept/>"));
        try {
            document.LoadXml(QString::fromUtf8(c.text));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const XmlException &e) {
            EXPECT_FALSE(e.Message.isEmpty()) << c.text;
            EXPECT_EQ(e.Line, c.line) << c.text;
            EXPECT_GT(e.Column + e.Line, 0);
        }
        EXPECT_EQ(document.DocumentElement()->Name(), QStringLiteral("kept")) << c.text;
    }
    EXPECT_THROW(XmlDocument{deep}, XmlException) << "nesting deep enough to exhaust the stack";
}

TEST(XmlDocument, WrappersHaveTheClassOfTheirNode)
{
    XmlDocument document(QStringLiteral("<r a=\"1\" b=\"2\"><!--note-->text<e/></r>"));
    auto root = document.DocumentElement();
    EXPECT_EQ(root->AttributeCount(), 2);
    // Attribute order is not relied on, so the two name-value pairs are matched in either order.
    const QStringList pair{root->AttributeName(0) + root->AttributeValue(0), root->AttributeName(1) + root->AttributeValue(1)};
    EXPECT_TRUE(pair.contains(QStringLiteral("a1")) && pair.contains(QStringLiteral("b2")));
    // An attribute index past the end gives an empty string, where Child past the end throws.
    EXPECT_EQ(root->AttributeName(2), QString());
    EXPECT_NE(std::dynamic_pointer_cast<XmlComment>(root->Child(0)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<XmlTextNode>(root->Child(1)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<XmlElement>(root->Child(2)), nullptr);
    // CheckedCast throws when the node is not of the requested class.
    EXPECT_THROW(CheckedCast<XmlElement>(root->Child(1)), IllegalCastException);
    EXPECT_TRUE(root->Child(2)->Parent()->IsSameNode(root));
    EXPECT_EQ(root->Child(2)->NextSibling(), nullptr);
    EXPECT_EQ(root->Child(2)->OwnerDocument()->DocumentElement()->Name(), QStringLiteral("r"));
}

TEST(XmlDocument, LoadingReplacesTheContentThatEveryWrapperSees)
{
    XmlDocument document(QStringLiteral("<old><x/></old>"));
    // other is the document as reached through its element's wrapper, held across the load that
    // follows.
    const std::shared_ptr<XmlDocument> other = document.DocumentElement()->OwnerDocument();
    document.LoadXml(QStringLiteral("<!--top--><r a=\"1\"><b/><b c=\"2\"/><d>t<![CDATA[<u>]]></d><b/></r><?pi data?>"));
    // The document's own writer puts each top-level node on a line.
    EXPECT_EQ(other->ToString(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!--top-->\n<r a=\"1\"><b/>"
                                                "<b c=\"2\"/><d>t<![CDATA[<u>]]></d><b/></r><?pi data?>\n"));
    EXPECT_EQ(other->FirstChild()->Type(), XmlNode::CommentNode);
    EXPECT_EQ(other->LastChild()->Type(), XmlNode::ProcessingInstructionNode);
    const auto root = other->DocumentElement();
    EXPECT_EQ(root->Child(2)->Child(1)->Type(), XmlNode::CDataNode);
    EXPECT_TRUE(root->OwnerDocument()->IsSameNode(other));
    // A text with no element is refused, and the content loaded before stays in place.
    EXPECT_THROW(document.LoadXml(QStringLiteral("<!--only a comment-->")), XmlException);
    EXPECT_EQ(other->DocumentElement()->Name(), QStringLiteral("r"));
}

TEST(XmlDocument, BytesAreReadInTheirEncodingOrRefused)
{
    // Builds UTF-16 little-endian bytes: a byte order mark, then each UTF-16 unit as its low byte
    // followed by its high byte.
    const auto utf16le = [](const QString &text) {
        QByteArray bytes("\xFF\xFE");
        for (const QChar c : text)
            bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        return bytes;
    };
    // The last character lies outside the 16-bit range, so in UTF-16 it takes a pair of units;
    // chopped(1) below removes the second of them.
    const QString value = QString::fromUtf8("caf\u00e9 \U0001F389");
    const struct {
        const char *name;
        QByteArray bytes;
        QString value;
    } read[] = {
        {"UTF-8", "<r>" + value.toUtf8() + "</r>", value},
        {"UTF-16", utf16le("<r>" + value + "</r>"), value},
        {"ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>caf\xE9</r>", QString::fromUtf8("caf\u00e9")},
    };
    for (const auto &c : read) {
        SCOPED_TRACE(c.name);
        XmlDocument document;
        document.LoadXml(c.bytes);
        EXPECT_EQ(document.DocumentElement()->StringValue(), c.value);
    }

    // The refused inputs are an odd byte count caused by the trailing newline, a lone first half
    // of a pair, a byte above 127 in text declared US-ASCII, and a byte that is not valid UTF-8 in
    // undeclared text.
    const struct {
        const char *name;
        QByteArray bytes;
    } refused[] = {
        {"UTF-16 cut in half a unit", utf16le("<r/>") + "\n"},
        {"UTF-16 with half a pair", utf16le("<r>" + value.chopped(1) + "</r>")},
        {"US-ASCII above 127", "<?xml version=\"1.0\" encoding=\"US-ASCII\"?><r>caf\xE9</r>"},
        {"bad UTF-8", "<r>caf\xE9</r>"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        XmlDocument document(QStringLiteral("<kept/>"));
        try {
            document.LoadXml(c.bytes);
            ADD_FAILURE() << "accepted";
        } catch (const XmlException &e) {
            EXPECT_FALSE(e.Message.isEmpty());
            EXPECT_GT(e.Line, 0);
        }
        EXPECT_EQ(document.DocumentElement()->Name(), QStringLiteral("kept"));
    }
}

TEST(XmlDocument, StringValueIsAllTheTextBelowAnElement)
{
    // Comments and processing instructions add nothing; CDATA adds its text as written, and the
    // nested element adds its own text.
    XmlDocument document(QStringLiteral("<r>a<!--x-->b<?pi d?>c<![CDATA[<d>]]><e>f</e></r>"));
    EXPECT_EQ(document.DocumentElement()->StringValue(), QStringLiteral("abc<d>f"));
    // Written and read again, the element has the same text.
    const XmlDocument again(document.DocumentElement()->ToString());
    EXPECT_EQ(again.DocumentElement()->StringValue(), QStringLiteral("abc<d>f"));
}
