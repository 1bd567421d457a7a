#include "Base64.h"

#include <QStringDecoder>

QString EncodeBase64(const QByteArray &bytes, int lineLength)
{
    const QString encoded = QString::fromLatin1(bytes.toBase64());
    if (lineLength <= 0)
        return encoded;
    QString result;
    result.reserve(encoded.size() + encoded.size() / lineLength + 1);
    for (qsizetype i = 0; i < encoded.size(); i += lineLength) {
        if (i > 0)
            result += QLatin1Char('\n');
        result += QStringView(encoded).mid(i, lineLength);
    }
    return result;
}

QString EncodeBase64(const QString &text, int lineLength)
{
    return EncodeBase64(text.toUtf8(), lineLength);
}

QByteArray DecodeBase64Bytes(const QString &text)
{
    QByteArray alphabetOnly;
    alphabetOnly.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' || u == '/'
            || u == '=')
            alphabetOnly.append(char(u));
    }
    return QByteArray::fromBase64(alphabetOnly);
}

QString DecodeBase64(const QString &text)
{
    // A U+FEFF at the start is a character of the text, not a byte-order mark. Stateless:
    // bytes cut off at the end give a replacement character, as bad bytes elsewhere do.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    return decoder.decode(DecodeBase64Bytes(text));
}
