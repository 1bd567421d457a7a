#pragma once

#include "RuntimeException.h"

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

// A text-keyed map that keeps its keys in the order of first insertion; the value type is
// the caller's (a shared object reference, a text, a number). Keys compare exactly.
// Keys are found through a hash, so a file with many keys costs linear time to read.
template <typename V>
class Dictionary
{
public:
    int Count() const { return int(entries.size()); }
    bool HasKey(const QString &key) const { return find(key) >= 0; }

    // The value under the key; KeyNotFoundException when the key is absent.
    const V &Value(const QString &key) const
    {
        const int i = find(key);
        if (i < 0)
            throw KeyNotFoundException(QStringLiteral("The key \"%1\" is not in the dictionary").arg(key));
        return entries[size_t(i)].second;
    }
    // The value under the key, or fallback when the key is absent.
    V Lookup(const QString &key, const V &fallback) const
    {
        const int i = find(key);
        return i < 0 ? fallback : entries[size_t(i)].second;
    }
    // Stores under the key, replacing what was there (the key keeps its place).
    void SetValue(const QString &key, V value)
    {
        const int i = find(key);
        if (i < 0) {
            positions.insert(key, entries.size());
            entries.emplace_back(key, std::move(value));
        } else
            entries[size_t(i)].second = std::move(value);
    }
    // Removes the key; KeyNotFoundException when absent.
    void Remove(const QString &key)
    {
        const int i = find(key);
        if (i < 0)
            throw KeyNotFoundException(QStringLiteral("The key \"%1\" is not in the dictionary").arg(key));
        positions.remove(key);
        entries.erase(entries.begin() + i);
        for (size_t later = size_t(i); later < entries.size(); ++later)
            positions[entries[later].first] = later;
    }
    void Clear()
    {
        entries.clear();
        positions.clear();
    }

    // The key and value at a 0-based index; OutOfBoundsException out of range.
    const QString &Key(int index) const { return at(index).first; }
    const V &ValueAt(int index) const { return at(index).second; }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    int find(const QString &key) const
    {
        const auto found = positions.constFind(key);
        return found == positions.cend() ? -1 : int(*found);
    }
    const std::pair<QString, V> &at(int index) const
    {
        if (index < 0 || index >= Count())
            throw OutOfBoundsException();
        return entries[size_t(index)];
    }

    std::vector<std::pair<QString, V>> entries;
    QHash<QString, size_t> positions;  // key -> index in entries
};
