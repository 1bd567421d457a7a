#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// Reads an XML property list: dict -> QVariantMap, array -> QVariantList, string -> QString,
// integer -> qlonglong, real -> double, true/false -> bool, data -> QByteArray, date -> QDateTime.
// No document type or entity is fetched. An invalid QVariant (and the reason in error) for
// text that is no well-formed property list: bytes well-formed in their encoding, no internal
// subset in a document type declaration, one value inside one plist element and nothing
// after it, nothing but blanks, comments and processing instructions between elements,
// booleans without content, integers within signed 64 bits, base64 data of base64
// characters (and white space) that make whole bytes, no entity left unresolved. A date
// without a zone is in UTC. Input beyond
// kMaximumPropertyListSize bytes is refused unread: what the program reads (its bundle's
// lists, a version description) is far smaller.
inline constexpr qsizetype kMaximumPropertyListSize = 1024 * 1024;
QVariant ReadPropertyList(const QByteArray &xml, QString *error = nullptr);
