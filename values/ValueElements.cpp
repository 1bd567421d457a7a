#include "ValueElements.h"

#include "TransportManager.h"

#include "RuntimeException.h"
#include "XmlElement.h"
#include "XmlTextNode.h"

std::shared_ptr<XmlElement> ValueElements::TextElement(const QString &name, const QString &text)
{
    auto element = TransportManager::NewXMLElement(name);
    Checked(element).AppendChild(TransportManager::NewXMLText(text));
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
