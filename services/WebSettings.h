#pragma once

#include <QString>

// The maker's addresses that the update check, the feedback form and the problem
// report use. They start as the product settings; tests point them at a loopback server.
namespace WebSettings {

QString VersionURL();
QString FeedbackURL();
QString ProductURL();
QString PrivacyURL();
QString SupportURL();
QString SupportMail();
QString FeedbackMail();
QString FeedbackCheck();

void SetVersionURL(const QString &url);
void SetFeedbackURL(const QString &url);
void SetProductURL(const QString &url);
void SetPrivacyURL(const QString &url);
void SetSupportURL(const QString &url);
void SetSupportMail(const QString &address);
void SetFeedbackMail(const QString &address);
void SetFeedbackCheck(const QString &value);

// Back to the product settings.
void Reset();

}
