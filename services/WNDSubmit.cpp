/*
 * Runs the feedback window, of which Instance() keeps at most one open. The constructor lays out
 * the form and wires the HTTP socket's callbacks. Send posts FormFields to the feedback URL, and
 * the reply or error comes back through replyReceived or failed. Any outcome other than a success
 * answer leads to SendByEmailMsg, which offers the same data as a mailto: URL through
 * HandOverMail, a step WNDReportIssue also uses. CloseEvent shuts the socket so that no late reply
 * reaches a closed window.
 */
#include "WNDSubmit.h"

#include "Date.h"
#include "Dictionary.h"
#include "Dialogs.h"
#include "Localize.h"
#include "MessageDialog.h"
#include "RunningApplication.h"
#include "StringFunctions.h"
#include "Strings.h"
#include "SystemDescription.h"
#include "WebSettings.h"

#include <QWidget>

namespace {
std::weak_ptr<WNDSubmit> &openWindow()
{
    // A weak reference, so the registry never keeps a closed window alive. Instance() replaces it
    // once it has expired.
    static std::weak_ptr<WNDSubmit> window;
    return window;
}

// The post carries the row's index as "typeid" and its text as "type", so the order of these rows
// matters. Row 0 is the default.
const QStringList kFeedbackTypes = {
    QStringLiteral("N/A"),          QStringLiteral("Cosmetic Issue"), QStringLiteral("Feature Request"),
    QStringLiteral("Crash"),        QStringLiteral("Freeze"),         QStringLiteral("Documentation"),
    QStringLiteral("Incorrect Functionality"), QStringLiteral("Web Site"),
};

const QString kCRLF = QStringLiteral("\r\n");
}

WNDSubmit::WNDSubmit()
    : StaticText1(*this), txtName(*this), StaticText2(*this), txtEmail(*this), txtComment(*this, true),
      StaticText3(*this), LBLSystemInfo(*this), PushButton1(*this), popType(*this), StaticText4(*this),
      lblStatus(*this), Separator1(*this), PushButton2(*this)
{
    SetTitle(QStringLiteral("Submit Feedback"));
    SetWidth(376);
    SetHeight(347);
    Resizeable = false;
    MinimizeIcon = false;
    ZoomIcon = false;
    CloseButton = true;
    // Instance() creates the window invisible, and the caller decides when to show it.
    VisibleAtOpen = false;
    // A movable modal window: it keeps the other windows out of reach while shown.
    if (QWidget *widget = Widget())
        widget->setWindowModality(Qt::ApplicationModal);

    StaticText1.Name = QStringLiteral("StaticText1");
    StaticText1.SetBounds(20, 14, 100, 20);
    StaticText1.SetText(QStringLiteral("Name:"));

    txtName.Name = QStringLiteral("txtName");
    txtName.SetBounds(92, 13, 264, 22);
    txtName.SetBorder(true);

    StaticText2.Name = QStringLiteral("StaticText2");
    StaticText2.SetBounds(20, 47, 100, 20);
    StaticText2.SetText(QStringLiteral("Email:"));

    txtEmail.Name = QStringLiteral("txtEmail");
    txtEmail.SetBounds(92, 45, 264, 22);
    txtEmail.SetBorder(true);

    txtComment.Name = QStringLiteral("txtComment");
    txtComment.SetBounds(20, 135, 336, 103);
    txtComment.SetBorder(true);
    txtComment.SetScrollBarVertical(true);
    txtComment.SetAcceptTabs(false);

    StaticText3.Name = QStringLiteral("StaticText3");
    StaticText3.SetBounds(20, 111, 100, 20);
    StaticText3.SetText(QStringLiteral("Details"));

    LBLSystemInfo.Name = QStringLiteral("LBLSystemInfo");
    LBLSystemInfo.SetBounds(20, 250, 163, 44);
    LBLSystemInfo.SetMultiLine(true);
    // The system text is gathered when the window opens, with a line break between the system and
    // CPU lines. Either part is empty when Gestalt gives no answer.
    LBLSystemInfo.OnOpen = [this] {
        LBLSystemInfo.SetText(QStringLiteral("System: ") + GetSystem() + EndOfLine() + QStringLiteral("CPU: ") + GetCPU());
    };

    PushButton1.Name = QStringLiteral("PushButton1");
    PushButton1.SetBounds(276, 293, 80, 20);
    PushButton1.SetCaption(QStringLiteral("Send"));
    PushButton1.SetDefault(true);
    PushButton1.OnAction = [this] { send(); };

    // The server answers with a status word; nothing it sends needs more than this.
    socketsend.MaximumAnswerSize = 64 * 1024;
    // Connecting only updates the status line, and the answer arrives later through
    // OnPageReceived.
    socketsend.OnConnected = [this] { lblStatus.SetText(kBetaConnected()); };
    socketsend.OnPageReceived = [this](const QString &, int httpStatus, const HTTPHeaders &, const QByteArray &content) {
        replyReceived(httpStatus, content);
    };
    socketsend.OnError = [this](int code) { failed(code); };

    popType.Name = QStringLiteral("popType");
    popType.SetBounds(92, 79, 264, 20);
    popType.AddRows(kFeedbackTypes);
    // Index 0 selects "N/A".
    popType.SetListIndex(0);

    StaticText4.Name = QStringLiteral("StaticText4");
    StaticText4.SetBounds(20, 80, 100, 20);
    StaticText4.SetText(QStringLiteral("Type:"));

    lblStatus.Name = QStringLiteral("lblStatus");
    lblStatus.SetBounds(6, 332, 364, 14);
    lblStatus.SetTextSize(10);

    Separator1.Name = QStringLiteral("Separator1");
    // The line starts at -1 and is 500 wide in a 376-pixel window, so it runs past both edges.
    Separator1.SetBounds(-1, 327, 500, 4);

    PushButton2.Name = QStringLiteral("PushButton2");
    PushButton2.SetBounds(184, 293, 80, 20);
    PushButton2.SetCaption(QStringLiteral("Close"));
    PushButton2.SetCancel(true);
    // Closing triggers CloseEvent, which also shuts any post in progress.
    PushButton2.OnAction = [this] { Close(); };
}

WNDSubmit::~WNDSubmit() = default;

std::shared_ptr<WNDSubmit> WNDSubmit::Instance()
{
    auto window = openWindow().lock();
    // A window that is closed but still referenced elsewhere is not reused, and a fresh one
    // replaces it in the registry.
    if (!window || window->Closed()) {
        window = NewWindow<WNDSubmit>();
        openWindow() = window;
    }
    return window;
}

QString WNDSubmit::kBetaConnected()
{
    return Localize::Lookup(QStringLiteral("WNDSubmit.kBetaConnected"), QStringLiteral("Connected"));
}

QString WNDSubmit::kBetaSent()
{
    return Localize::Lookup(QStringLiteral("WNDSubmit.kBetaSent"), QStringLiteral("Sent..."));
}

QString WNDSubmit::kBetaError()
{
    return Localize::Lookup(QStringLiteral("WNDSubmit.kBetaError"), QStringLiteral("Unable To Send. Error: "));
}

QString WNDSubmit::kBetaSendByEmail()
{
    return Localize::Lookup(QStringLiteral("WNDSubmit.kBetaSendByEmail"), QStringLiteral("Would You Like to Send the Report By Email"));
}

QString WNDSubmit::kBetaSendEmailExpl()
{
    return Localize::Lookup(QStringLiteral("WNDSubmit.kBetaSendEmailExpl"),
                            QStringLiteral("Your default email client will be opened and you will be able to send the report by email"));
}

QString WNDSubmit::kBetaMailNotOpened()
{
    return Localize::Lookup(QStringLiteral("WNDSubmit.kBetaMailNotOpened"), QStringLiteral("Your Email Program Could Not Be Opened"));
}

QString WNDSubmit::kBetaMailNotOpenedExpl()
{
    return Localize::Lookup(QStringLiteral("WNDSubmit.kBetaMailNotOpenedExpl"),
                            QStringLiteral("The report is still in the feedback window. You can try again later, or copy "
                                           "its details into an email of your own."));
}

QString WNDSubmit::typeOfCPU(int32_t code)
{
    return SystemDescription::typeOfCPU(code);
}

QString WNDSubmit::GetSystem()
{
    return SystemDescription::GetSystem();
}

QString WNDSubmit::GetCPU()
{
    return SystemDescription::GetCPU();
}

QList<QPair<QString, QString>> WNDSubmit::FormFields(const QString &date) const
{
    // The date is passed in, so the caller decides which moment the post records. Both "typeid"
    // and "type" describe the same popup row.
    return {
        {QStringLiteral("name"), txtName.Text()},
        {QStringLiteral("email"), txtEmail.Text()},
        {QStringLiteral("typeid"), QString::number(popType.ListIndex())},
        {QStringLiteral("type"), popType.Text()},
        {QStringLiteral("comment"), txtComment.Text()},
        {QStringLiteral("application"), RunningApplication::ExecutableName()},
        {QStringLiteral("builddate"), RunningApplication::BuildDateSQL()},
        {QStringLiteral("version"), RunningApplication::LongVersion()},
        {QStringLiteral("OS"), GetSystem()},
        {QStringLiteral("CPU"), GetCPU()},
        {QStringLiteral("check"), WebSettings::FeedbackCheck()},
        {QStringLiteral("date"), date},
    };
}

void WNDSubmit::send()
{
    Dictionary<QString> form;
    // Each field becomes one dictionary entry, and the keys of FormFields are all distinct.
    for (const auto &[key, value] : FormFields(Date().SQLDate()))
        form.SetValue(key, value);
    socketsend.SetFormData(form);
    // One post at a time: Send comes back with the answer.
    PushButton1.SetEnabled(false);
    // The post runs asynchronously, and its outcome comes back through the callbacks wired in the
    // constructor.
    socketsend.Post(WebSettings::FeedbackURL());
}

void WNDSubmit::replyReceived(int httpStatus, const QByteArray &content)
{
    // Closing the window may free it; keep it until this handler is done.
    auto self = shared_from_this();
    PushButton1.SetEnabled(true);
    if (httpStatus == 200) {
        // Success means status 200 and a trimmed answer starting with "1". For example, " 1\n"
        // succeeds, while "0", "" or "OK" lead to the e-mail offer.
        if (StringFunctions::TrimWhiteSpaces(QString::fromUtf8(content)).startsWith(u'1')) {
            lblStatus.SetText(kBetaSent());
            Close();
        } else {
            SendByEmailMsg();
        }
        return;
    }
    // The error status is shown only if the window is still open after the e-mail offer, which
    // closes it when the mail is handed over.
    SendByEmailMsg();
    if (!Closed())
        lblStatus.SetText(kBetaError() + QString::number(httpStatus));
}

void WNDSubmit::failed(int code)
{
    auto self = shared_from_this();
    PushButton1.SetEnabled(true);
    // Network errors take the same route as a bad HTTP status, with the socket's error code shown
    // instead.
    SendByEmailMsg();
    if (!Closed())
        lblStatus.SetText(kBetaError() + QString::number(code));
}

QString WNDSubmit::mailBody(const QString &date) const
{
    // Every line of a mail body ends with CR LF, the user's own lines included.
    const QStringList lines = {
        QStringLiteral("Name: ") + txtName.Text(),
        QStringLiteral("email: ") + txtEmail.Text(),
        QStringLiteral("type: ") + popType.Text(),
        QStringLiteral("comment: ") + txtComment.Text(),
        QStringLiteral("application: ") + RunningApplication::ExecutableName(),
        QStringLiteral("builddate ") + RunningApplication::BuildDateSQL(),
        QStringLiteral("version: ") + RunningApplication::LongVersion(),
        QStringLiteral("OS: ") + GetSystem(),
        QStringLiteral("CPU: ") + GetCPU(),
        QStringLiteral("date: ") + date,
    };
    // The joined lines get one more CR LF so the last line ends like the others. MailLineBreaks
    // keeps those pairs and converts the user's lone CR or LF in the comment.
    return StringFunctions::MailLineBreaks(lines.join(kCRLF) + kCRLF);
}

void WNDSubmit::SendByEmailMsg()
{
    auto self = shared_from_this();
    // The date is taken once, before the dialog, and both the body and its "date:" line use it.
    const QString date = Date().SQLDate();

    MessageDialog question;
    question.Icon = 3;
    question.Message = kBetaSendByEmail();
    question.Explanation = kBetaSendEmailExpl();
    question.ActionButton->Caption = QStringLiteral("Yes");
    question.CancelButton->Caption = QStringLiteral("No");
    question.CancelButton->Visible = true;
    // Only the Yes button continues. No, or any other way of dismissing the dialog, leaves the
    // window as it is.
    if (question.ShowModal() != question.ActionButton)
        return;

    const QString subject = RunningApplication::ExecutableDisplayName() + QStringLiteral(" feedback");
    const QString mail = QStringLiteral("mailto:") + StringFunctions::EncodeURL(WebSettings::FeedbackMail()) +
                         QStringLiteral("?subject=") + StringFunctions::EncodeURL(subject) + QStringLiteral("&body=") +
                         StringFunctions::EncodeURL(mailBody(date));
    // Without a mail program the report would be lost with the window: it stays open.
    if (!HandOverMail(mail, kBetaMailNotOpenedExpl()))
        return;
    Close();
}

bool WNDSubmit::HandOverMail(const QString &mailto, const QString &whereTheTextIs)
{
    // A true result from ShowURL counts as delivered, and the user then sends the mail from the
    // mail program.
    if (ShowURL(mailto))
        return true;
    // Two line breaks separate the headline from the caller's explanation of where the text is
    // kept.
    MsgBox(kBetaMailNotOpened() + EndOfLine() + EndOfLine() + whereTheTextIs);
    return false;
}

void WNDSubmit::CloseEvent()
{
    // A reply that has not arrived by now must not reach a closed window.
    socketsend.Close();
}
