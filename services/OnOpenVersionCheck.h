#pragma once

#include "MacPADVersionCheckSocket.h"

#include <QString>

// The check the user starts with "Check For Update": offers the product page when a newer
// version is advertised; when asked to (ShowOnNoUpdate), also says so when the running
// version is the latest, and tells a failed check with its error text. A check nobody
// asked for passes its failures in silence.
class OnOpenVersionCheck : public MacPADVersionCheckSocket
{
public:
    OnOpenVersionCheck() = default;

    // Also tell the user when no newer version was found, or when the check failed.
    bool ShowOnNoUpdate = false;

    static QString kNoNewVersion();
    static QString kNoNewVersionExpl();
    static QString kCheckFailed();

    // What the "Check For Update" command does: a new check of the maker's version
    // description against the running version, that also reports no news. Nobody keeps it.
    static void CheckForUpdate();

    void Error(int code) override;

protected:
    void Finished(int code) override;

private:
    void offerNewVersion();
    void tellLatest();
    void tellFailure();
};
