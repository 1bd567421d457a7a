#include "ValueElements.h"

#include "TransportManager.h"

#include "RuntimeException.h"
#include "XmlElement.h"
#include "XmlTextNode.h"

namespace {
bool allowedInXml(char16_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c < 0xFFFE);
}

// XML 1.0 cannot carry most control characters, U+FFFE, U+FFFF or half of a surrogate pair:
// each becomes U+FFFD, so that the file always reads back.
QString xmlSafe(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate() || !allowedInXml(c.unicode()))
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}
}

std::shared_ptr<XmlElement> ValueElements::TextElement(const QString &name, const QString &text)
{
    auto element = TransportManager::NewXMLElement(name);
    Checked(element).AppendChild(TransportManager::NewXMLText(xmlSafe(text)));
    return element;
}

bool ValueElements::ReadText(const std::shared_ptr<XmlNode> &element, QString &text)
{
    const auto child = Checked(element).FirstChild();
    if (!child)
        return false;
    text = child->Value();
    return true;
}
