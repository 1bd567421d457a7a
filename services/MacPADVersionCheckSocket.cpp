/*
 * Carries out one version check over HTTP. CheckVersion checks its arguments, takes a strong
 * reference to itself and sends a GET. PageReceived scans the reply as plain text for
 * productVersion, the optional fields and the productDownloadURL array, then compares versions.
 * Every outcome except a lost connection goes through returnError, which stores the message,
 * closes the socket, raises Finished and then drops the self-reference on the event loop. Versions
 * are compared part by part, where a part is a run of digits, a run of other characters or a
 * single period.
 */
#include "MacPADVersionCheckSocket.h"

#include <QCoreApplication>

namespace {
bool allDigits(const QString &text)
{
    // Empty text counts as not a number.
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Compares two runs of digits by their value, whatever their length: -1, 0 or 1.
int compareNumbers(const QString &a, const QString &b)
{
    // Leading zeros are stripped but one digit is kept: "007" gives "7" and "000" gives "0".
    auto significant = [](const QString &digits) {
        qsizetype start = 0;
        while (start < digits.size() - 1 && digits.at(start) == u'0')
            ++start;
        return digits.mid(start);
    };
    const QString x = significant(a);
    const QString y = significant(b);
    // A longer significant run is the bigger number, so "10" beats "9"; runs of equal length
    // compare as text, which for digits is numeric order.
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    const int order = x.compare(y);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// The text between "<string>" (searched from where key begins) and the next "<";
// empty when any of the three is missing. found tells which search failed, if any.
enum class Lookup { Found, NoKey, NoString, NoClose };

// The key is a plain substring search, so the first match wins, and the <string> may lie anywhere
// after it. For "<string>1.2.3</string>" the value is "1.2.3", with entities translated.
Lookup stringValue(const QString &document, const QString &key, QString &value)
{
    static const QString open = QStringLiteral("<string>");
    value.clear();
    const qsizetype keyAt = document.indexOf(key);
    if (keyAt < 0)
        return Lookup::NoKey;
    const qsizetype openAt = document.indexOf(open, keyAt);
    if (openAt < 0)
        return Lookup::NoString;
    const qsizetype valueAt = openAt + open.size();
    const qsizetype closeAt = document.indexOf(u'<', valueAt);
    if (closeAt < 0)
        return Lookup::NoClose;
    value = MacPADVersionCheckSocket::translateEntities(document.mid(valueAt, closeAt - valueAt));
    return Lookup::Found;
}

QStringList downloadURLs(const QString &document)
{
    static const QString arrayOpen = QStringLiteral("<array>");
    static const QString arrayClose = QStringLiteral("</array>");
    static const QString open = QStringLiteral("<string>");
    static const QString close = QStringLiteral("</string>");
    QStringList urls;
    const qsizetype keyAt = document.indexOf(QStringLiteral(">productDownloadURL<"));
    if (keyAt < 0)
        return urls;
    // Only strings inside the first <array> after the key are collected.
    const qsizetype arrayAt = document.indexOf(arrayOpen, keyAt);
    if (arrayAt < 0)
        return urls;
    const qsizetype innerAt = arrayAt + arrayOpen.size();
    const qsizetype arrayEnd = document.indexOf(arrayClose, innerAt);
    if (arrayEnd < 0)
        return urls;
    const QString inner = document.mid(innerAt, arrayEnd - innerAt);
    qsizetype openAt = inner.indexOf(open);
    qsizetype closeAt = openAt < 0 ? -1 : inner.indexOf(close, openAt + open.size());
    // A <string> that has no </string> after it ends the collection.
    while (openAt >= 0 && closeAt >= 0) {
        const qsizetype valueAt = openAt + open.size();
        urls << MacPADVersionCheckSocket::translateEntities(inner.mid(valueAt, closeAt - valueAt));
        openAt = inner.indexOf(open, closeAt);
        closeAt = openAt < 0 ? -1 : inner.indexOf(close, openAt + open.size());
    }
    return urls;
}
}

void MacPADVersionCheckSocket::CheckVersion(const QString &url, const QString &current)
{
    // Both versions are lowercased, so "1.0B2" and "1.0b2" compare equal.
    pCurrentVersion = current.toLower();
    pNewVersion.clear();
    pReleaseNotes.clear();
    pErrorMessage.clear();
    if (url.isEmpty()) {
        // This runs before self is taken, so Finished is raised inside CheckVersion and release
        // does nothing.
        returnError(kMissingArgument, QStringLiteral("URL was not given"));
        return;
    }
    if (current.isEmpty()) {
        returnError(kMissingArgument, QStringLiteral("Current version was not given"));
        return;
    }
    // weak_from_this locks to null for an object no shared_ptr owns; then nothing keeps the check
    // alive.
    self = weak_from_this().lock();
    // A version description is a few hundred bytes; a megabyte is more than any real one.
    MaximumAnswerSize = 1024 * 1024;
    Get(url);
}

QString MacPADVersionCheckSocket::DownloadURL(int index) const
{
    // An index out of range gives an empty string.
    return index >= 0 && index < pDownloadURLs.size() ? pDownloadURLs.at(index) : QString();
}

bool MacPADVersionCheckSocket::SendProgress(int, int)
{
    return false;
}

void MacPADVersionCheckSocket::DownloadComplete(const QString &, int, const HTTPHeaders &, const QString &)
{
}

void MacPADVersionCheckSocket::Error(int code)
{
    // A lost connection ends the check without a result.
    if (code == kConnectionLost) {
        release();
        return;
    }
    returnError(kSocketError, QStringLiteral("Socket error ") + QString::number(code));
}

void MacPADVersionCheckSocket::PageReceived(const QString &, int httpStatus, const HTTPHeaders &, const QByteArray &content)
{
    // Only 404 is rejected here; other statuses go on to the XML search.
    if (httpStatus == 404) {
        returnError(kUnusableAnswer, QStringLiteral("404 error returned from server"));
        return;
    }
    // Bytes before "<?xml" are dropped before the text is decoded as UTF-8.
    const qsizetype xmlAt = content.indexOf("<?xml");
    if (xmlAt < 0) {
        returnError(kUnusableAnswer, QStringLiteral("File was not valid XML"));
        return;
    }
    const QString document = QString::fromUtf8(content.mid(xmlAt));

    QString version;
    // Each failed search has its own message, and all of them give kNoVersionFound.
    switch (stringValue(document, QStringLiteral(">productVersion<"), version)) {
    case Lookup::NoKey:
        returnError(kNoVersionFound, QStringLiteral("productVersion tag was not found"));
        return;
    case Lookup::NoString:
        returnError(kNoVersionFound, QStringLiteral("string key after productVersion tag was not found"));
        return;
    case Lookup::NoClose:
        returnError(kNoVersionFound, QStringLiteral("The closing tag for the version string was not found"));
        return;
    case Lookup::Found:
        break;
    }
    pNewVersion = version.toLower();
    // The optional fields end up empty when their key is missing, because stringValue clears its
    // output first.
    stringValue(document, QStringLiteral(">productReleaseNotes<"), pReleaseNotes);
    stringValue(document, QStringLiteral(">productPageURL<"), pProductPageURL);
    pDownloadURLs = downloadURLs(document);

    // Both normal results also go through returnError, so ErrorMessage then holds "New version
    // found" or "No new version".
    if (compareVersion(pNewVersion, pCurrentVersion))
        returnError(kNewVersion, QStringLiteral("New version found"));
    else
        returnError(kNoNewVersion, QStringLiteral("No new version"));
}

void MacPADVersionCheckSocket::Finished(int)
{
}

void MacPADVersionCheckSocket::returnError(int code, const QString &message)
{
    pErrorMessage = message;
    // The socket is closed before Finished, so a handler sees a finished connection.
    Close();
    // Let go even when a handler of Finished raises, so no check outlives its outcome.
    struct Release
    {
        MacPADVersionCheckSocket &check;
        // The guard's destructor runs release on every exit from this function, a throwing
        // Finished included.
        ~Release() { check.release(); }
    } release{*this};
    Finished(code);
}

void MacPADVersionCheckSocket::release()
{
    // A second call finds self empty and does nothing.
    if (!self)
        return;
    // Freed from the event loop, after the socket event that ended the check has returned.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [check = std::move(self)] {}, Qt::QueuedConnection);
}

QString MacPADVersionCheckSocket::translateEntities(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    result.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    result.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    // &amp; is replaced last, so "&amp;lt;" becomes "&lt;" and not "<".
    result.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return result;
}

int MacPADVersionCheckSocket::getCharType(const QString &text)
{
    // For a single character the type is period, number (a digit) or string; empty text is a
    // string.
    if (text == u".")
        return kPeriod;
    // A run of digits is a number, zeros only ("00") included.
    if (allDigits(text))
        return kNumber;
    // Text that starts with 1 to 9 also counts as a number.
    if (!text.isEmpty() && text.at(0) >= u'1' && text.at(0) <= u'9')
        return kNumber;
    return kString;
}

// Example: "1.10b2" splits into "1", ".", "10", "b", "2"; each period is a part of its own, and an
// empty version gives one empty part.
void MacPADVersionCheckSocket::splitVersion(const QString &version, QStringList &parts)
{
    parts.clear();
    QString part = version.left(1);
    int lastType = getCharType(part);
    for (qsizetype i = 1; i < version.size(); ++i) {
        const QString character = version.mid(i, 1);
        const int type = getCharType(character);
        if (type != lastType || lastType == kPeriod) {
            parts << part;
            part = character;
        } else {
            part += character;
        }
        lastType = type;
    }
    parts << part;
}

bool MacPADVersionCheckSocket::compareVersion(const QString &newVersion, const QString &current)
{
    QStringList currentParts;
    QStringList newParts;
    splitVersion(current, currentParts);
    splitVersion(newVersion, newParts);

    const qsizetype common = std::min(currentParts.size(), newParts.size());
    for (qsizetype i = 0; i < common; ++i) {
        const QString &c = currentParts.at(i);
        const QString &n = newParts.at(i);
        const int tc = getCharType(c);
        const int tn = getCharType(n);
        // When the types differ, a string in the new version means older and a string in the
        // current one means newer; otherwise the new version is newer only when the current
        // version has the period.
        if (tc != tn) {
            if (tn == kString)
                return false;
            if (tc == kString)
                return true;
            return tc == kPeriod;
        }
        if (tc == kNumber) {
            const int order = compareNumbers(n, c);
            if (order != 0)
                return order > 0;
        } else if (tc == kString) {
            // String parts compare case-sensitively, but both versions are already lowercased.
            const int order = n.compare(c);
            if (order != 0)
                return order > 0;
        }
    }

    if (currentParts.size() == newParts.size())
        return false;
    const bool newIsLonger = newParts.size() > currentParts.size();
    // The first extra part decides. For new "1.0b1" against "1.0" the extra "b" is a string, so
    // the beta is not newer. For "1.0.1" against "1.0" the extra "." is not a string, so it is
    // newer.
    const QString &extra = newIsLonger ? newParts.at(common) : currentParts.at(common);
    const bool longerIsNewer = getCharType(extra) != kString;
    return longerIsNewer == newIsLonger;
}
