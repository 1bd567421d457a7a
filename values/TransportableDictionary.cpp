/*
 * Wraps a text-keyed map of values in which a key may hold none. Writing emits a dictionary
 * element with one item per key, holding a key element and the value's element, and skips keys
 * that give no element. Reading walks the item children, takes a key and a value from each, and
 * stores the decoded value, so a later item with the same key replaces the earlier one.
 */
#include "TransportableDictionary.h"

#include "TransportManager.h"
#include "ValueElements.h"

#include "RuntimeException.h"
#include "Strings.h"
#include "XmlElement.h"

int32_t TransportableDictionary::Count() const
{
    return pDict.Count();
}

QString TransportableDictionary::Key(int32_t index) const
{
    return pDict.Key(index);
}

std::shared_ptr<TransportableItem> TransportableDictionary::Value(const QString &key) const
{
    // An absent key and a key stored with none both give nullptr; HasKey tells them apart.
    return pDict.Lookup(key, nullptr);
}

void TransportableDictionary::SetValue(const QString &key, std::shared_ptr<TransportableItem> item)
{
    pDict.SetValue(key, std::move(item));
}

bool TransportableDictionary::HasKey(const QString &key) const
{
    return pDict.HasKey(key);
}

std::shared_ptr<XmlElement> TransportableDictionary::AsXMLElement() const
{
    auto dictionary = TransportManager::NewXMLElement(QStringLiteral("dictionary"));
    for (const auto &[key, value] : pDict) {
        // Keys without a value (none, or a file value without a file) are left out.
        if (!value)
            continue;
        auto valueElement = value->AsXMLElement();
        if (!valueElement)
            continue;
        auto item = TransportManager::NewXMLElement(QStringLiteral("item"));
        item->AppendChild(ValueElements::TextElement(QStringLiteral("key"), key));
        item->AppendChild(valueElement);
        dictionary->AppendChild(item);
    }
    return dictionary;
}

void TransportableDictionary::Constructor(const std::shared_ptr<XmlNode> &node)
{
    const XmlNode &element = Checked(node);
    // The item's own name is not looked at; within it, "key" names the key and any other
    // child is the value, the last of each counting.
    for (auto item = element.FirstChild(); item; item = item->NextSibling()) {
        std::shared_ptr<XmlNode> keyNode;
        std::shared_ptr<XmlNode> valueNode;
        for (auto child = item->FirstChild(); child; child = child->NextSibling()) {
            if (TextEquals(child->Name(), QStringLiteral("key")))
                keyNode = child;
            else
                valueNode = child;
        }
        // An item without a key element stops the whole read, while an unknown value is only
        // stored as none.
        if (!keyNode)
            throw NilObjectException(QStringLiteral("A dictionary item has no key"));
        QString key;
        if (!ValueElements::ReadText(keyNode, key))
            throw NilObjectException(QStringLiteral("A dictionary key has no text"));
        // With no value child, valueNode stays null and the key is stored with none:
        // <item><key>a</key></item> gives HasKey("a") true and Value("a") nullptr.
        SetValue(key, TransportManager::DecodeTransportableItem(valueNode));
    }
}
