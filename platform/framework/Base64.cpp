#include "Base64.h"

QString EncodeBase64(const QByteArray &, int) { return {}; }
QString EncodeBase64(const QString &, int) { return {}; }
QByteArray DecodeBase64Bytes(const QString &) { return {}; }
QString DecodeBase64(const QString &) { return {}; }
