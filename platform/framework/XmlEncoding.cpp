#include "XmlEncoding.h"

#include <QStringConverter>
#include <QtEndian>

namespace {
// Whether the bytes after a byte-order mark are well-formed UTF-16: whole code units, and
// every surrogate in a pair.
bool isUtf16(QByteArrayView bytes, bool bigEndian)
{
    if (bytes.size() % 2 != 0)
        return false;
    QString units(bytes.size() / 2, Qt::Uninitialized);
    const auto *from = reinterpret_cast<const uchar *>(bytes.data());
    for (qsizetype i = 0; i < units.size(); ++i)
        units[i] = QChar(bigEndian ? qFromBigEndian<quint16>(from + 2 * i) : qFromLittleEndian<quint16>(from + 2 * i));
    return QStringView(units).isValidUtf16();
}
}

QString MalformedXmlEncoding(const QByteArray &bytes, QStringView declared)
{
    QByteArray name = declared.toLatin1();
    qsizetype mark = 0;
    if (bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE")) {
        name = bytes.startsWith("\xFE") ? "UTF-16BE" : "UTF-16LE";
        mark = 2;
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        name = "UTF-8";
    } else if (name.isEmpty()) {
        name = bytes.size() < 2 || (bytes[0] != 0 && bytes[1] != 0) ? "UTF-8" : bytes[0] == 0 ? "UTF-16BE" : "UTF-16LE";
    }
    const auto encoding = QStringConverter::encodingForName(name.constData());
    bool wellFormed = false;
    if (encoding == QStringConverter::Utf16 || encoding == QStringConverter::Utf16LE
        || encoding == QStringConverter::Utf16BE) {
        // "UTF-16" without a mark: the order the first character shows.
        const bool bigEndian = encoding == QStringConverter::Utf16BE
                               || (encoding == QStringConverter::Utf16 && bytes.startsWith('\0'));
        wellFormed = isUtf16(QByteArrayView(bytes).sliced(mark), bigEndian);
    } else {
        QStringDecoder decoder(name.constData());
        // The decoder works when its result is taken, not before.
        [[maybe_unused]] const QString text = decoder.decode(bytes);
        wellFormed = decoder.isValid() && !decoder.hasError();
    }
    return wellFormed ? QString() : QString::fromLatin1(name);
}
