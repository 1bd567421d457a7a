#pragma once

#include "TransportableItem.h"

#include <QString>

#include <memory>

class TransportableArray;
class TransportableDictionary;

// Small builders and a structural comparison for value trees in tests.
namespace ValueTrees {
std::shared_ptr<TransportableItem> text(const QString &value);
std::shared_ptr<TransportableItem> integer(int32_t value);
std::shared_ptr<TransportableItem> real(double value);
std::shared_ptr<TransportableItem> boolean(bool value);
std::shared_ptr<TransportableItem> color(int32_t word);
std::shared_ptr<TransportableItem> file(const QString &path);
std::shared_ptr<TransportableItem> noFile();
std::shared_ptr<TransportableArray> list(std::initializer_list<std::shared_ptr<TransportableItem>> items);
std::shared_ptr<TransportableDictionary> map(
    std::initializer_list<std::pair<QString, std::shared_ptr<TransportableItem>>> entries);

// Same kinds, same values, same keys and elements in the same order; an empty text when
// equal, else where they differ.
QString difference(const std::shared_ptr<TransportableItem> &expected,
                   const std::shared_ptr<TransportableItem> &actual);

// The value tree of an XML text.
std::shared_ptr<TransportableItem> decode(const QString &xml);
// A file with a little content in the test's folder; its path.
QString makeFile(const QString &name);
}
