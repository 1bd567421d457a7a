#pragma once

#include "HTTPSocket.h"

#include <QString>
#include <QStringList>

#include <memory>

// Finds out whether the maker offers a newer version: fetches the version description
// (an XML property list), picks the advertised version and the optional release notes,
// product page and download URLs out of it, compares the version with the running one
// and ends every check by raising Finished once with a result code.
class MacPADVersionCheckSocket : public HTTPSocket, public std::enable_shared_from_this<MacPADVersionCheckSocket>
{
public:
    // Result codes of Finished.
    enum Result : int {
        kNoNewVersion = 0,
        kMissingArgument = 1,
        kSocketError = 2,
        kUnusableAnswer = 3,
        kNoVersionFound = 4,
        kNewVersion = 5,
    };
    // Character and part types of the version comparison.
    enum CharType : int { kNumber = 1, kString = 2, kPeriod = 3 };

    MacPADVersionCheckSocket() = default;

    // Starts a check; its outcome comes through Finished. A check held by a shared_ptr
    // keeps itself alive until it has ended, so its creator need keep no reference.
    void CheckVersion(const QString &url, const QString &current);

    QString ErrorMessage() const { return pErrorMessage; }
    QString ReleaseNotes() const { return pReleaseNotes; }
    QString NewVersion() const { return pNewVersion; }
    QString ProductPageURL() const { return pProductPageURL; }
    QString DownloadURL(int index) const;
    int DownloadURLCount() const { return int(pDownloadURLs.size()); }

    // True when newVersion is newer than current.
    static bool compareVersion(const QString &newVersion, const QString &current);
    static void splitVersion(const QString &version, QStringList &parts);
    static QString translateEntities(const QString &text);
    static int getCharType(const QString &text);

    // Socket events.
    bool SendProgress(int bytesSent, int bytesLeft) override;
    void DownloadComplete(const QString &url, int httpStatus, const HTTPHeaders &headers, const QString &filePath) override;
    void Error(int code) override;
    void PageReceived(const QString &url, int httpStatus, const HTTPHeaders &headers, const QByteArray &content) override;

protected:
    // Raised once at the end of every check with its result code.
    virtual void Finished(int code);

    void returnError(int code, const QString &message);

private:
    // Ends the check's hold on itself, once the event that ended it has returned.
    void release();

    QString pNewVersion;
    QString pCurrentVersion;
    QString pReleaseNotes;
    QString pErrorMessage;
    QString pProductPageURL;
    QStringList pDownloadURLs;
    std::shared_ptr<MacPADVersionCheckSocket> self;
};
