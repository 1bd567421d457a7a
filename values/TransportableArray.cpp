/*
 * Keeps an ordered list of values in which none is a legal element. Item, SetItem and Remove check
 * the index first, so any index outside 0 to Count()-1 raises OutOfBoundsException, while Append
 * grows the list. Writing emits an array element with one child for each value that gives an
 * element. Reading appends one decoded child per node and keeps unknown children as none.
 */
#include "TransportableArray.h"

#include "TransportManager.h"
#include "TransportableString.h"

#include "RuntimeException.h"
#include "Strings.h"
#include "XmlElement.h"

int32_t TransportableArray::Count() const
{
    return int32_t(Values.size());
}

void TransportableArray::checkIndex(int32_t index) const
{
    // For a list of 3, indexes 0 to 2 pass, while -1 or 3 throw.
    if (index < 0 || index >= Count())
        throw OutOfBoundsException(QStringLiteral("Index %1 is outside a list of %2").arg(index).arg(Count()));
}

std::shared_ptr<TransportableItem> TransportableArray::Item(int32_t index) const
{
    checkIndex(index);
    return Values[size_t(index)];
}

void TransportableArray::SetItem(int32_t index, std::shared_ptr<TransportableItem> item)
{
    checkIndex(index);
    Values[size_t(index)] = std::move(item);
}

void TransportableArray::Append(std::shared_ptr<TransportableItem> item)
{
    Values.push_back(std::move(item));
}

void TransportableArray::Remove(int32_t index)
{
    checkIndex(index);
    // The elements after it move down one place, so each of their indexes drops by one.
    Values.erase(Values.begin() + index);
}

bool TransportableArray::HasString(const QString &text) const
{
    for (const auto &value : Values) {
        // Checked stops the walk at a none element, even when a later element would match.
        if (Checked(value).Type() != kStringType)
            continue;
        if (TextEquals(CheckedCast<TransportableString>(value)->Value, text))
            return true;
    }
    return false;
}

std::shared_ptr<XmlElement> TransportableArray::AsXMLElement() const
{
    auto array = TransportManager::NewXMLElement(QStringLiteral("array"));
    for (const auto &value : Values) {
        // A file value without a file writes nothing; the other elements are still written.
        if (auto element = Checked(value).AsXMLElement())
            array->AppendChild(element);
    }
    return array;
}

void TransportableArray::Constructor(const std::shared_ptr<XmlNode> &node)
{
    const XmlNode &element = Checked(node);
    // A child that names no kind keeps its place as none, so later indexes match the document.
    for (auto child = element.FirstChild(); child; child = child->NextSibling())
        Append(TransportManager::DecodeTransportableItem(child));
}
