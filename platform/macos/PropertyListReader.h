#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// Reads an XML property list: dict -> QVariantMap, array -> QVariantList, string -> QString,
// integer -> qlonglong, real -> double, true/false -> bool, data -> QByteArray, date -> QDateTime.
// No document type or entity is fetched. An invalid QVariant (and the reason in error) for
// text that is no property list.
QVariant ReadPropertyList(const QByteArray &xml, QString *error = nullptr);
