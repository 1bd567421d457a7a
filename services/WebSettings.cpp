/*
 * Keeps one process-wide set of the maker's addresses, each read and written through its own
 * getter and setter. The set lives in a function-local static, so every field starts as the
 * matching product constant converted from UTF-8. A setter overwrites one field in place, and
 * Reset replaces the whole set with a freshly built one.
 */
#include "WebSettings.h"

#include "ProductSettings.h"

namespace {
struct Values
{
    QString versionURL = QString::fromUtf8(Product::kVersionURL);
    QString feedbackURL = QString::fromUtf8(Product::kFeedbackURL);
    QString productURL = QString::fromUtf8(Product::kProductURL);
    QString privacyURL = QString::fromUtf8(Product::kPrivacyURL);
    QString supportURL = QString::fromUtf8(Product::kSupportURL);
    QString supportMail = QString::fromUtf8(Product::kSupportMail);
    QString feedbackMail = QString::fromUtf8(Product::kFeedbackMail);
    QString feedbackCheck = QString::fromUtf8(Product::kFeedbackCheck);
};

Values &values()
{
    // Built on the first call rather than at load time, so no other static has to be initialised
    // before it.
    static Values current;
    return current;
}
}

namespace WebSettings {

QString VersionURL() { return values().versionURL; }
QString FeedbackURL() { return values().feedbackURL; }
QString ProductURL() { return values().productURL; }
QString PrivacyURL() { return values().privacyURL; }
QString SupportURL() { return values().supportURL; }
QString SupportMail() { return values().supportMail; }
QString FeedbackMail() { return values().feedbackMail; }
QString FeedbackCheck() { return values().feedbackCheck; }

void SetVersionURL(const QString &url) { values().versionURL = url; }
void SetFeedbackURL(const QString &url) { values().feedbackURL = url; }
void SetProductURL(const QString &url) { values().productURL = url; }
void SetPrivacyURL(const QString &url) { values().privacyURL = url; }
void SetSupportURL(const QString &url) { values().supportURL = url; }
void SetSupportMail(const QString &address) { values().supportMail = address; }
void SetFeedbackMail(const QString &address) { values().feedbackMail = address; }
void SetFeedbackCheck(const QString &value) { values().feedbackCheck = value; }

// A default-built Values is assigned, so every field takes its product constant again, including
// fields never set.
void Reset() { values() = Values(); }

}
