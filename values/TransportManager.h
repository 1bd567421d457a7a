#pragma once

#include <QString>

#include <memory>

class TransportableItem;
class XmlElement;
class XmlNode;
class XmlTextNode;

// Turns value trees into XML documents (root "TransportableItem") and back.
namespace TransportManager {
// The XML text of a new document holding the item; NilObjectException for none.
QString Save(const std::shared_ptr<TransportableItem> &item);
// The value tree of a document, a "TransportableItem" element or a value element;
// nullptr for none or a node that names no kind.
std::shared_ptr<TransportableItem> DecodeTransportableItem(const std::shared_ptr<XmlNode> &node);
// Nodes of the scratch document, where values build their elements before a document
// to hold them exists.
std::shared_ptr<XmlElement> NewXMLElement(const QString &name);
std::shared_ptr<XmlTextNode> NewXMLText(const QString &text);
}
