#pragma once

#include "MacPADVersionCheckSocket.h"

#include <QString>

// The check the user starts with "Check For Update": offers the product page when a newer
// version is advertised, says so when the running version is the latest (if asked to),
// and passes every failure in silence.
class OnOpenVersionCheck : public MacPADVersionCheckSocket
{
public:
    OnOpenVersionCheck() = default;

    // Also tell the user when no newer version was found.
    bool ShowOnNoUpdate = false;

    static QString kNoNewVersion();
    static QString kNoNewVersionExpl();

    // What the "Check For Update" command does: a new check of the maker's version
    // description against the running version, that also reports no news. Nobody keeps it.
    static void CheckForUpdate();

protected:
    void Finished(int code) override;

private:
    void offerNewVersion();
    void tellLatest();
};
