/*
 * Turns a version-check result into dialogs. A new version is always offered, and with
 * ShowOnNoUpdate the check also reports that it is the latest, or that it failed, with the stored
 * error text. Error makes a dropped connection a reported failure for a check the user asked for,
 * which the base class would end in silence. More Info opens the advertised page only for http or
 * https, and Disable turns off the Check_Version preference.
 */
#include "OnOpenVersionCheck.h"

#include "Dialogs.h"
#include "Localize.h"
#include "MessageDialog.h"
#include "Preferences.h"
#include "ProductSettings.h"
#include "RunningApplication.h"
#include "Strings.h"
#include "WebSettings.h"

#include <QUrl>

namespace {
// Only a web page may be opened from the description; anything else (file:, a program's
// scheme) goes to the maker's product page instead.
QString safeProductPage(const QString &url)
{
    const QString scheme = QUrl(url).scheme().toLower();
    return scheme == u"http" || scheme == u"https" ? url : WebSettings::ProductURL();
}
}

QString OnOpenVersionCheck::kNoNewVersion()
{
    return Localize::Lookup(QStringLiteral("OnOpenVersionCheck.kNoNewVersion"), QStringLiteral("You are using the latest version"));
}

QString OnOpenVersionCheck::kNoNewVersionExpl()
{
    return Localize::Lookup(QStringLiteral("OnOpenVersionCheck.kNoNewVersionExpl"),
                            QStringLiteral("This version of ^0 is the latest version available."));
}

QString OnOpenVersionCheck::kCheckFailed()
{
    return Localize::Lookup(QStringLiteral("OnOpenVersionCheck.kCheckFailed"),
                            QStringLiteral("Unable to check for a newer version"));
}

void OnOpenVersionCheck::CheckForUpdate()
{
    // Nothing else holds the check; the self-reference taken in CheckVersion keeps it alive until
    // it ends.
    auto check = std::make_shared<OnOpenVersionCheck>();
    check->ShowOnNoUpdate = true;
    // The bare version: a decorated text would not compare.
    check->CheckVersion(WebSettings::VersionURL(), QString::fromUtf8(Product::kLongVersion));
}

void OnOpenVersionCheck::Finished(int code)
{
    // A new version is offered whatever ShowOnNoUpdate says.
    if (code == kNewVersion)
        offerNewVersion();
    else if (code == MacPADVersionCheckSocket::kNoNewVersion && ShowOnNoUpdate)
        tellLatest();
    else if (code != MacPADVersionCheckSocket::kNoNewVersion && ShowOnNoUpdate)
        tellFailure();
}

void OnOpenVersionCheck::Error(int code)
{
    // A connection the server dropped ends a check quietly; the user who asked still hears of it.
    if (code == kConnectionLost && ShowOnNoUpdate) {
        // Going through returnError raises Finished with kSocketError, so tellFailure shows
        // "Socket error" and the code.
        returnError(kSocketError, QStringLiteral("Socket error ") + QString::number(code));
        return;
    }
    MacPADVersionCheckSocket::Error(code);
}

void OnOpenVersionCheck::offerNewVersion()
{
    MessageDialog dialog;
    dialog.Message = QStringLiteral("A New Version Is Available");
    dialog.Explanation = QStringLiteral(
        "A new version is now available for you to download. Click the More Info button to be taken to the "
        "download page to learn more about what the latest update has to offer.");
    dialog.ActionButton->Caption = QStringLiteral("More Info");
    dialog.AlternateActionButton->Caption = QStringLiteral("Remind Later");
    dialog.AlternateActionButton->Visible = true;
    dialog.CancelButton->Caption = QStringLiteral("Disable");
    dialog.CancelButton->Visible = true;

    // ShowModal answers the pressed button, checked by identity; Remind Later does nothing.
    const auto pressed = dialog.ShowModal();
    if (pressed == dialog.ActionButton)
        ShowURL(safeProductPage(ProductPageURL()));
    else if (pressed == dialog.CancelButton)
        Preferences::SetBooleanValue(QStringLiteral("Check_Version"), false);
}

void OnOpenVersionCheck::tellLatest()
{
    // ^0 becomes the executable's display name.
    MsgBox(kNoNewVersion() + EndOfLine() + EndOfLine() + Replace(kNoNewVersionExpl(), QStringLiteral("^0"), RunningApplication::ExecutableDisplayName()));
}

void OnOpenVersionCheck::tellFailure()
{
    MsgBox(kCheckFailed() + EndOfLine() + EndOfLine() + ErrorMessage());
}
