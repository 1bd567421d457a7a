/*
 * Builds and runs the modal problem-report window. The constructor lays out the controls and wires
 * the two buttons to set okayToSend and hide the window. askToSend loops on ShowModal, and each
 * time the user chooses to send, ReportBody composes the text from the exception, Gestalt answers
 * and the user's description. The result is then percent-encoded into a mailto: URL and passed to
 * WNDSubmit::HandOverMail, and a refused hand-over shows the window again.
 */
#include "WNDReportIssue.h"

#include "Dialogs.h"
#include "Graphics.h"
#include "InternetConfigMBS.h"
#include "Localize.h"
#include "MBSKit.h"
#include "Picture.h"
#include "RunningApplication.h"
#include "RuntimeException.h"
#include "RuntimeExceptionPlus.h"
#include "StringFunctions.h"
#include "SystemDescription.h"
#include "WNDSubmit.h"
#include "WebSettings.h"

#include <QApplication>
#include <QStyle>

namespace {
const QString kCRLF = QStringLiteral("\r\n");

const QString kExplanation = QStringLiteral(
    "An error occured while trying to perform the operation. You can send a detailed report by email to TOLV "
    "Software so that we can fix this issue for you as soon as possible. The information sent to TOLV Software "
    "includes your operating system, the kind of computer you are using and any details you specify below. "
    "Don't worry, no data has been lost and you should be able to continue using the software without problems.");

// The desktop's caution icon, drawn with its top-left corner at (0, 0).
void DrawCautionIcon(Graphics &g)
{
    // The 32 by 32 pixmap matches the canvas's 32 by 32 bounds set in the constructor.
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const QImage image = icon.pixmap(32, 32).toImage();
    // When no Picture can be made from the image, the canvas stays blank rather than failing.
    if (auto picture = Picture::FromImageWithAlpha(image))
        g.DrawPicture(picture, 0, 0);
}

void style(StaticText &text, const QString &name, int left, int top, int width, int height, const QString &caption, int size)
{
    text.Name = name;
    text.SetBounds(left, top, width, height);
    text.SetText(caption);
    text.SetTextSize(size);
}

void style(PushButton &button, const QString &name, int left, int top, int width, int height, const QString &caption)
{
    button.Name = name;
    button.SetBounds(left, top, width, height);
    button.SetCaption(caption);
}

void style(CheckBox &box, const QString &name, int left, int top, int width, int height, const QString &caption)
{
    box.Name = name;
    box.SetBounds(left, top, width, height);
    box.SetCaption(caption);
    // Every check box styled here starts hidden, which applies to both boxes of this window.
    box.SetVisible(false);
}
}

WNDReportIssue::WNDReportIssue()
    : txtReplyToEmail(*this), LinkText1(*this), bodyFld(*this, true), iconCanvas(*this), label0(*this), label3(*this),
      cancel(*this), ok(*this), chkIncludeDoc(*this), chkDoReply(*this), StaticText3(*this)
{
    SetTitle(QStringLiteral("Report Issue"));
    SetWidth(488);
    SetHeight(311);
    Resizeable = true;
    MinimizeIcon = true;
    ZoomIcon = true;
    CloseButton = true;

    // Below the bottom edge: it shows only when the window is made taller.
    txtReplyToEmail.Name = QStringLiteral("txtReplyToEmail");
    txtReplyToEmail.SetBounds(260, 335, 80, 22);
    txtReplyToEmail.SetBorder(true);
    // The address is read from the "WEBd" InternetConfigMBS settings when the window opens. When
    // those settings are unavailable, the field keeps its empty text.
    txtReplyToEmail.OnOpen = [this] {
        InternetConfigMBS settings(QStringLiteral("WEBd"));
        if (settings.Available())
            txtReplyToEmail.SetText(settings.ICEmail());
    };

    style(LinkText1, QStringLiteral("LinkText1"), 28, 278, 100, 20, QStringLiteral("Privacy Policy"), 10);
    // The URL is assigned at open, so WebSettings is consulted each time the window opens rather
    // than at construction.
    LinkText1.OnOpen = [this] { LinkText1.sURL = WebSettings::PrivacyURL(); };

    bodyFld.Name = QStringLiteral("bodyFld");
    bodyFld.SetBounds(27, 145, 441, 111);
    bodyFld.SetBorder(true);
    bodyFld.SetScrollBarVertical(true);

    iconCanvas.Name = QStringLiteral("iconCanvas");
    iconCanvas.SetBounds(27, 19, 32, 32);
    // Painting takes nothing from the window, so the lambda captures nothing.
    iconCanvas.OnPaint = [](Graphics &g) { DrawCautionIcon(g); };

    style(label0, QStringLiteral("label"), 67, 14, 401, 109, kExplanation, 12);
    label0.SetMultiLine(true);
    style(label3, QStringLiteral("label"), 27, 122, 400, 20, QStringLiteral("Please describe what you were doing to lead to this error:"), 12);

    style(cancel, QStringLiteral("cancel"), 247, 281, 69, 20, QStringLiteral("Cancel"));
    cancel.SetCancel(true);
    // okayToSend is the only channel from the buttons to the askToSend loop. Hide() ends
    // ShowModal, and the loop then reads the flag.
    cancel.OnAction = [this] {
        okayToSend = false;
        Hide();
    };

    style(ok, QStringLiteral("ok"), 328, 281, 140, 20, QStringLiteral("E-mail Report"));
    ok.SetDefault(true);
    // Same channel as Cancel, but with the flag set, so the loop composes and hands over the mail.
    ok.OnAction = [this] {
        okayToSend = true;
        Hide();
    };

    // Both boxes sit at y 359 and 335, below the 311-pixel height, and style() also hides them.
    style(chkIncludeDoc, QStringLiteral("chkIncludeDoc"), 19, 359, 289, 20, QStringLiteral("Include Current Document"));
    style(chkDoReply, QStringLiteral("chkDoReply"), 19, 335, 229, 20, QStringLiteral("Include Email Address For Reply"));

    style(StaticText3, QStringLiteral("StaticText3"), 27, 259, 299, 20,
          QStringLiteral("Click Here for Trouble Shooting Tips if the problem persists"), 10);
    StaticText3.OnOpen = [this] { StaticText3.sURL = WebSettings::SupportURL(); };
}

QString WNDReportIssue::kMailNotOpenedExpl()
{
    // The key is looked up first, and the English text is used when Localize has no entry for it.
    return Localize::Lookup(QStringLiteral("WNDReportIssue.kMailNotOpenedExpl"),
                            QStringLiteral("Your description is still in the Report Issue window. You can try again "
                                           "later, or copy it into an email of your own."));
}

QString WNDReportIssue::encodeURL(const QString &text)
{
    return StringFunctions::EncodeURL(text);
}

QString WNDReportIssue::typeOfCPU(int32_t code)
{
    return SystemDescription::typeOfCPU(code);
}

void WNDReportIssue::askToSend(const RuntimeException &exception)
{
    // The location line of the report stays empty after "Location: ".
    askToSend(exception, QString());
}

QString WNDReportIssue::ReportBody(const RuntimeException &exception, const QString &location) const
{
    // Every line break of a mail body is CR LF.
    QString body = QStringLiteral("Issue: ") + RuntimeExceptionPlus::type(exception) + kCRLF;
    // Each stack entry becomes its own CR LF line, and an empty stack still adds one bare CR LF.
    body += exception.Stack.join(kCRLF) + kCRLF;
    body += QStringLiteral("Location: ") + location + kCRLF + kCRLF;
    int response = 0;
    // response is reused: the "cput" call overwrites the "sysv" answer, and a failed call leaves
    // out its line entirely.
    if (Gestalt(QStringLiteral("sysv"), response))
        body += QStringLiteral("OS: ") + SystemDescription::Describe(response) + kCRLF;
    if (Gestalt(QStringLiteral("cput"), response))
        body += QStringLiteral("CPU: ") + SystemDescription::NameCPU(response) + kCRLF;
    // The description is the last part and gets no trailing break. MailLineBreaks turns the user's
    // LF or CR into CR LF.
    body += kCRLF + QStringLiteral("Description: ") + StringFunctions::MailLineBreaks(bodyFld.Text());
    return body;
}

void WNDReportIssue::askToSend(const RuntimeException &exception, const QString &location)
{
    // Holds a shared reference to this window for the whole call, across the modal loop and the
    // final Close().
    auto self = shared_from_this();
    const QString address = WebSettings::SupportMail();
    // The subject is fixed for the whole call, while the body is recomputed on each pass.
    const QString subject = ApplicationNameMBS() + u' ' + RunningApplication::LongVersion() + QStringLiteral(" bug report");

    for (;;) {
        ShowModal();
        if (!okayToSend)
            break;
        // Rebuilt on each pass so that edits the user makes after a failed hand-over are sent.
        const QString body = ReportBody(exception, location);
        const QString mail = QStringLiteral("mailto:") + encodeURL(address) + QStringLiteral("?subject=") +
                             encodeURL(subject) + QStringLiteral("&body=") + encodeURL(body);
        // A refusal has already been reported to the user through HandOverMail's message box, with
        // kMailNotOpenedExpl as the explanation.
        if (WNDSubmit::HandOverMail(mail, kMailNotOpenedExpl()))
            break;
        // Without a mail program the description would be lost with the window: it comes back.
        okayToSend = false;
    }
    // Cancel only hides the window, so it is closed here unless something already closed it.
    if (!Closed())
        Close();
}
