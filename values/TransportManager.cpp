/*
 * Converts value trees to XML text and back. Save asks the item for its element, imports it into a
 * new document under a TransportableItem root, and returns the text. DecodeTransportableItem steps
 * from a document or root element down to the value element, then picks the kind from kKinds by
 * element name and lets that kind read the rest. Values build their elements in one shared scratch
 * document through NewXMLElement and NewXMLText.
 */
#include "TransportManager.h"

#include "TransportableArray.h"
#include "TransportableBoolean.h"
#include "TransportableColor.h"
#include "TransportableDictionary.h"
#include "TransportableDouble.h"
#include "TransportableFolderItem.h"
#include "TransportableInteger.h"
#include "TransportableString.h"

#include "RuntimeException.h"
#include "Strings.h"
#include "XmlDocument.h"
#include "XmlElement.h"
#include "XmlTextNode.h"


namespace {
const QString kRootName = QStringLiteral("TransportableItem");

// Values build their elements here before the document that will hold them exists.
XmlDocument &myXMLDoc()
{
    // One document, made on first use and kept for the run; every node built through NewXMLElement
    // or NewXMLText comes from it.
    static XmlDocument document;
    return document;
}

template <typename Kind>
std::shared_ptr<TransportableItem> create()
{
    return std::make_shared<Kind>();
}

// The kinds by element name, in the order they are tried.
struct KindEntry
{
    const char *name;
    std::shared_ptr<TransportableItem> (*create)();
};
// Names are tried in this order and the first match wins; an element whose name matches no entry
// decodes to nullptr.
constexpr KindEntry kKinds[] = {
    {"string", &create<TransportableString>},
    {"integer", &create<TransportableInteger>},
    {"double", &create<TransportableDouble>},
    {"boolean", &create<TransportableBoolean>},
    {"color", &create<TransportableColor>},
    {"array", &create<TransportableArray>},
    {"dictionary", &create<TransportableDictionary>},
    {"file", &create<TransportableFolderItem>},
};
}

QString TransportManager::Save(const std::shared_ptr<TransportableItem> &item)
{
    const auto element = Checked(item).AsXMLElement();
    if (!element)
        throw NilObjectException(QStringLiteral("The value has nothing to write"));
    XmlDocument document;
    auto root = document.CreateElement(kRootName);
    // The element comes from the scratch document, so it is imported with all its children before
    // it is placed under the root.
    root->AppendChild(document.ImportNode(element, true));
    document.AppendChild(root);
    return document.ToString();
}

std::shared_ptr<TransportableItem> TransportManager::DecodeTransportableItem(const std::shared_ptr<XmlNode> &node)
{
    if (!node)
        return nullptr;
    std::shared_ptr<XmlNode> current = node;
    // A document is read from its root element (an XML declaration or comment before it
    // is not the value).
    if (TextEquals(current->Name(), QStringLiteral("#document")))
        current = XmlNode::Wrap(current->DomNode().toDocument().documentElement());
    if (!current)
        throw NilObjectException(QStringLiteral("The document has no root element"));
    // Only the wrapper's first child is taken as the value; any later children are ignored.
    if (TextEquals(current->Name(), kRootName)) {
        current = current->FirstChild();
        if (!current)
            throw NilObjectException(QStringLiteral("The TransportableItem element is empty"));
    }
    for (const KindEntry &kind : kKinds) {
        if (TextEquals(current->Name(), QLatin1String(kind.name))) {
            auto item = kind.create();
            // The new item reads its own content from the element, and any exception it raises
            // reaches the caller.
            item->Constructor(current);
            return item;
        }
    }
    return nullptr;
}

std::shared_ptr<XmlElement> TransportManager::NewXMLElement(const QString &name)
{
    return myXMLDoc().CreateElement(name);
}

std::shared_ptr<XmlTextNode> TransportManager::NewXMLText(const QString &text)
{
    return myXMLDoc().CreateTextNode(text);
}
