#pragma once

#include "EditField.h"
#include "HTTPSocket.h"
#include "PopupMenu.h"
#include "PushButton.h"
#include "Separator.h"
#include "StaticText.h"
#include "Window.h"

#include <QString>

#include <cstdint>
#include <memory>

// The feedback form: posts the user's name, address, kind of feedback and details, with a
// description of the application and the system, to the maker's web server; when that
// fails it offers to send the same by e-mail. At most one exists at a time.
class WNDSubmit : public Window
{
public:
    WNDSubmit();
    ~WNDSubmit() override;

    // The open feedback window, or a new one (created invisible) when none is open.
    static std::shared_ptr<WNDSubmit> Instance();

    static QString kBetaConnected();
    static QString kBetaSent();
    static QString kBetaError();
    static QString kBetaSendByEmail();
    static QString kBetaSendEmailExpl();
    static QString kBetaMailNotOpened();
    static QString kBetaMailNotOpenedExpl();

    static QString typeOfCPU(int32_t code);
    static QString GetSystem();
    static QString GetCPU();

    // Offers the e-mail; when the user accepts, hands the mail to the mail program and closes,
    // or, when no mail program takes it, says so and stays open.
    void SendByEmailMsg();

    // Hands a mailto: URL to the user's mail program. When none takes it, tells the user so,
    // with whereTheTextIs as the explanation, and answers False: the caller keeps the text.
    static bool HandOverMail(const QString &mailto, const QString &whereTheTextIs);

    // The fields posted by Send, in their order.
    QList<QPair<QString, QString>> FormFields(const QString &date) const;

    StaticText StaticText1;
    EditField txtName;
    StaticText StaticText2;
    EditField txtEmail;
    EditField txtComment;
    StaticText StaticText3;
    StaticText LBLSystemInfo;
    PushButton PushButton1;
    HTTPSocket socketsend;
    PopupMenu popType;
    StaticText StaticText4;
    StaticText lblStatus;
    Separator Separator1;
    PushButton PushButton2;

protected:
    void CloseEvent() override;

private:
    void send();
    void replyReceived(int httpStatus, const QByteArray &content);
    void failed(int code);
    QString mailBody(const QString &date) const;
};
