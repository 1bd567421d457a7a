/*
 * Implements the ValueTrees helpers: one builder per value kind, list and map builders that add
 * entries in the given order, a recursive structural comparison, an XML decoder and a file maker.
 * compare walks both trees together and returns at the first difference, with a message whose path
 * grows as it descends, such as value{RecentItems}[1]. difference starts that path at value, and
 * decode wraps the text in an XmlDocument and hands it to TransportManager.
 */
#include "ValueTrees.h"

#include "TestFolders.h"

#include "TransportManager.h"
#include "TransportableArray.h"
#include "TransportableBoolean.h"
#include "TransportableColor.h"
#include "TransportableDictionary.h"
#include "TransportableDouble.h"
#include "TransportableFolderItem.h"
#include "TransportableInteger.h"
#include "TransportableString.h"

#include "FolderItem.h"
#include "XmlDocument.h"

#include <QDir>
#include <QFile>

using namespace ValueTrees;

std::shared_ptr<TransportableItem> ValueTrees::text(const QString &value)
{
    return std::make_shared<TransportableString>(value);
}

std::shared_ptr<TransportableItem> ValueTrees::integer(int32_t value)
{
    return std::make_shared<TransportableInteger>(value);
}

std::shared_ptr<TransportableItem> ValueTrees::real(double value)
{
    return std::make_shared<TransportableDouble>(value);
}

std::shared_ptr<TransportableItem> ValueTrees::boolean(bool value)
{
    return std::make_shared<TransportableBoolean>(value);
}

std::shared_ptr<TransportableItem> ValueTrees::color(int32_t word)
{
    return std::make_shared<TransportableColor>(Color(word));
}

std::shared_ptr<TransportableItem> ValueTrees::file(const QString &path)
{
    // The FolderItem holds the given path; compare later matches files by its AbsolutePath.
    return std::make_shared<TransportableFolderItem>(std::make_shared<FolderItem>(path));
}

std::shared_ptr<TransportableItem> ValueTrees::noFile()
{
    // Built without a FolderItem, so Value is empty; compare reports it as no file.
    return std::make_shared<TransportableFolderItem>();
}

std::shared_ptr<TransportableArray> ValueTrees::list(std::initializer_list<std::shared_ptr<TransportableItem>> items)
{
    auto array = std::make_shared<TransportableArray>();
    // Elements are appended in order, none included, so the list's indexes match the initializer
    // list.
    for (const auto &item : items)
        array->Append(item);
    return array;
}

std::shared_ptr<TransportableDictionary> ValueTrees::map(
    std::initializer_list<std::pair<QString, std::shared_ptr<TransportableItem>>> entries)
{
    auto dictionary = std::make_shared<TransportableDictionary>();
    // SetValue replaces the value of a repeated key, so a later duplicate wins while the key keeps
    // its first position.
    for (const auto &[key, item] : entries)
        dictionary->SetValue(key, item);
    return dictionary;
}

namespace {
// An unchecked downcast; compare uses it only after both items' Type() has matched the kind.
template <typename Kind>
const Kind &as(const std::shared_ptr<TransportableItem> &item)
{
    return static_cast<const Kind &>(*item);
}

QString show(const QString &where, const QString &expected, const QString &actual)
{
    return QStringLiteral("%1: expected %2, got %3").arg(where, expected, actual);
}

QString compare(const QString &where, const std::shared_ptr<TransportableItem> &expected,
                const std::shared_ptr<TransportableItem> &actual)
{
    // Two nones are equal. Exactly one none is a difference, reported as a value against none.
    if (!expected || !actual)
        return bool(expected) == bool(actual) ? QString() : show(where, expected ? "a value" : "none", actual ? "a value" : "none");
    // Kinds are compared before values, so every cast below sees the type it expects.
    if (expected->Type() != actual->Type())
        return show(where, QString("type %1").arg(expected->Type()), QString("type %1").arg(actual->Type()));
    switch (expected->Type()) {
    case TransportableItem::kStringType:
        if (as<TransportableString>(expected).Value != as<TransportableString>(actual).Value)
            return show(where, as<TransportableString>(expected).Value, as<TransportableString>(actual).Value);
        return {};
    case TransportableItem::kIntegerType:
        if (as<TransportableInteger>(expected).Value != as<TransportableInteger>(actual).Value)
            return show(where, QString::number(as<TransportableInteger>(expected).Value),
                        QString::number(as<TransportableInteger>(actual).Value));
        return {};
    case TransportableItem::kDoubleType:
        // Doubles must match exactly; 17 significant digits make two values that differ only in
        // their last bits print differently.
        if (as<TransportableDouble>(expected).Value != as<TransportableDouble>(actual).Value)
            return show(where, QString::number(as<TransportableDouble>(expected).Value, 'g', 17),
                        QString::number(as<TransportableDouble>(actual).Value, 'g', 17));
        return {};
    case TransportableItem::kBooleanType:
        if (as<TransportableBoolean>(expected).Value != as<TransportableBoolean>(actual).Value)
            return show(where, as<TransportableBoolean>(expected).Value ? "True" : "False",
                        as<TransportableBoolean>(actual).Value ? "True" : "False");
        return {};
    case TransportableItem::kColorType:
        // Colours are shown as their integer word in hex, so the message can be read against the
        // builder's argument.
        if (as<TransportableColor>(expected).Value != as<TransportableColor>(actual).Value)
            return show(where, QString::number(as<TransportableColor>(expected).Value.ToInteger(), 16),
                        QString::number(as<TransportableColor>(actual).Value.ToInteger(), 16));
        return {};
    case TransportableItem::kFolderItemType: {
        const auto &a = as<TransportableFolderItem>(expected).Value;
        const auto &b = as<TransportableFolderItem>(actual).Value;
        // Files compare by absolute path, with an empty value standing as no file. A file against
        // no file therefore differs, while two empty values match.
        const QString pathA = a ? a->AbsolutePath() : QStringLiteral("no file");
        const QString pathB = b ? b->AbsolutePath() : QStringLiteral("no file");
        return pathA == pathB ? QString() : show(where, pathA, pathB);
    }
    case TransportableItem::kArrayType: {
        const auto &a = as<TransportableArray>(expected);
        const auto &b = as<TransportableArray>(actual);
        // Counts are checked first, so the index loop never reads past the end of the actual list.
        if (a.Count() != b.Count())
            return show(where + " count", QString::number(a.Count()), QString::number(b.Count()));
        for (int i = 0; i < a.Count(); ++i)
            if (QString d = compare(QString("%1[%2]").arg(where).arg(i), a.Item(i), b.Item(i)); !d.isEmpty())
                return d;
        return {};
    }
    case TransportableItem::kDictionaryType: {
        const auto &a = as<TransportableDictionary>(expected);
        const auto &b = as<TransportableDictionary>(actual);
        if (a.Count() != b.Count())
            return show(where + " count", QString::number(a.Count()), QString::number(b.Count()));
        // Keys are looked up by name in actual, so the same keys stored in another order still
        // compare as equal here.
        for (int i = 0; i < a.Count(); ++i) {
            const QString key = a.Key(i);
            if (!b.HasKey(key))
                return show(where, "key " + key, "no such key");
            if (QString d = compare(QString("%1{%2}").arg(where, key), a.Value(key), b.Value(key)); !d.isEmpty())
                return d;
        }
        return {};
    }
    }
    // Reached only for a type that none of the cases above handles.
    return show(where, "a known type", QString::number(expected->Type()));
}
}

QString ValueTrees::difference(const std::shared_ptr<TransportableItem> &expected,
                               const std::shared_ptr<TransportableItem> &actual)
{
    return compare(QStringLiteral("value"), expected, actual);
}

std::shared_ptr<TransportableItem> ValueTrees::decode(const QString &xml)
{
    return TransportManager::DecodeTransportableItem(std::make_shared<XmlDocument>(xml));
}

QString ValueTrees::makeFile(const QString &name)
{
    // Files go in a files folder under TestFolders::root(), which is created if it is absent.
    const QString folder = TestFolders::root() + QStringLiteral("/files");
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    // Opening for writing creates or truncates the file, and the write leaves it non-empty. The
    // full path built above is returned.
    file.open(QIODevice::WriteOnly);
    file.write("content");
    return file.fileName();
}
