#pragma once

#include "Canvas.h"
#include "CheckBox.h"
#include "EditField.h"
#include "LinkText.h"
#include "PushButton.h"
#include "StaticText.h"
#include "Window.h"

#include <QString>

#include <cstdint>

class RuntimeException;

// Shown when an error reaches the application unhandled: tells the user that no data was
// lost and, when asked to, hands a problem report to the user's mail program.
class WNDReportIssue : public Window
{
public:
    WNDReportIssue();

    // Shows the window modally; when the user chooses "E-mail Report", composes the report
    // of the exception and the location as a mailto: URL for the mail program. When no mail
    // program takes it, says so and shows the window again with its text. The window is
    // closed before this returns.
    void askToSend(const RuntimeException &exception, const QString &location);
    void askToSend(const RuntimeException &exception);

    static QString kMailNotOpenedExpl();

    static QString encodeURL(const QString &text);
    static QString typeOfCPU(int32_t code);

    // The report's body (before encoding) as askToSend composes it.
    QString ReportBody(const RuntimeException &exception, const QString &location) const;

    bool okayToSend = false;

    EditField txtReplyToEmail;
    LinkText LinkText1;
    EditField bodyFld;
    Canvas iconCanvas;
    StaticText label0;
    StaticText label3;
    PushButton cancel;
    PushButton ok;
    CheckBox chkIncludeDoc;
    CheckBox chkDoReply;
    LinkText StaticText3;
};
