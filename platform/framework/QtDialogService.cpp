/*
 * Carries out the dialog service with Qt widgets and the system's files. It covers message boxes,
 * file and folder choosers, and the colour, page set-up and print dialogs, and it opens URLs and
 * files and starts programs. Each dialog runs modally through exec, and its result is mapped back
 * to the framework's types (buttons, FolderItem, PrinterSetup). It also answers system queries:
 * the OS version from /etc/debian_version or /etc/os-release, the processor name from
 * /proc/cpuinfo, and two Gestalt selectors built on these.
 */
#include "QtDialogService.h"

#include "DesktopOpener.h"
#include "FileType.h"
#include "FolderItem.h"
#include "MessageDialog.h"
#include "PrinterSetup.h"
#include "Window.h"

#include <ProductSettings.h>

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>

namespace {
// Message boxes carry the program's name: an empty title would show the executable's.
QString programName()
{
    return QString::fromUtf8(Product::kAppName);
}

QWidget *parentWidget(Window *within)
{
    return within ? within->Widget() : nullptr;
}

QString nameFilter(const DialogService::FileRequest &request)
{
    // With no extension there is no filter, and the caller then sets none, so the dialog lists
    // every file.
    if (request.extension.isEmpty())
        return {};
    const QString label = request.typeName.isEmpty() ? request.extension : request.typeName;
    // An extension ".txt" with no type name gives ".txt (*.txt)"; the pattern is "*" followed
    // directly by the extension.
    return QStringLiteral("%1 (*%2)").arg(label, request.extension);
}

QMessageBox::Icon iconOf(int icon)
{
    // Maps MessageDialog's icon numbers; any number not listed, 0 included, gets the information
    // icon.
    switch (icon) {
    case 1:
        return QMessageBox::Warning;
    case 2:
        return QMessageBox::Critical;
    case 3:
        return QMessageBox::Question;
    case -1:
        return QMessageBox::NoIcon;
    default:
        return QMessageBox::Information;
    }
}

// "1.2" or "12.5" of the running system. Debian's version file carries the point release
// ("12.5") where os-release has only "12", so it goes first when it holds a number.
QString systemVersionText()
{
    // Only a plain dotted number is accepted; any other content falls through to os-release.
    const QRegularExpression number(QStringLiteral("^([0-9]+(\\.[0-9]+)*)$"));
    QFile debian(QStringLiteral("/etc/debian_version"));
    if (debian.open(QIODevice::ReadOnly)) {
        const QRegularExpressionMatch match = number.match(QString::fromUtf8(debian.readAll()).trimmed());
        if (match.hasMatch())
            return match.captured(1);
    }
    QFile release(QStringLiteral("/etc/os-release"));
    if (release.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(release.readAll());
        // VERSION_ID may be quoted. Digits and dots are taken up to the first other character, and
        // an empty answer means neither file gave a version.
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^VERSION_ID=\"?([0-9.]+)"), QRegularExpression::MultilineOption)
                .match(text);
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}
}

void QtDialogService::MsgBox(const QString &text)
{
    // The box has no parent, and exec blocks until it closes.
    QMessageBox box(QMessageBox::NoIcon, programName(), text, QMessageBox::Ok);
    box.exec();
}

DialogService::Button QtDialogService::ShowMessageDialog(const MessageDialog &dialog, Window *within)
{
    QMessageBox box(parentWidget(within));
    box.setWindowTitle(dialog.Title.isEmpty() ? programName() : dialog.Title);
    box.setText(dialog.Message);
    box.setInformativeText(dialog.Explanation);
    box.setIcon(iconOf(dialog.Icon));
    // With a parent, the box blocks only that window rather than the whole application.
    if (within)
        box.setWindowModality(Qt::WindowModal);
    QPushButton *action = nullptr, *cancel = nullptr, *alternate = nullptr;
    if (dialog.ActionButton && dialog.ActionButton->Visible)
        action = box.addButton(dialog.ActionButton->Caption, QMessageBox::AcceptRole);
    if (dialog.AlternateActionButton && dialog.AlternateActionButton->Visible)
        alternate = box.addButton(dialog.AlternateActionButton->Caption, QMessageBox::DestructiveRole);
    if (dialog.CancelButton && dialog.CancelButton->Visible) {
        cancel = box.addButton(dialog.CancelButton->Caption, QMessageBox::RejectRole);
        // Escape presses Cancel only when a cancel button exists.
        box.setEscapeButton(cancel);
    }
    if (action)
        box.setDefaultButton(action);
    box.exec();
    QAbstractButton *pressed = box.clickedButton();
    if (pressed && pressed == action)
        return Button::Action;
    if (pressed && pressed == cancel)
        return Button::Cancel;
    if (pressed && pressed == alternate)
        return Button::Alternate;
    // A box closed without a recognised press counts as cancelled when it had a Cancel button, and
    // otherwise as no button.
    return cancel ? Button::Cancel : Button::None;
}

std::shared_ptr<FolderItem> QtDialogService::OpenFile(const FileRequest &request)
{
    // The title falls back to the prompt. The open dialog gets no parent window, and the initial
    // folder goes to the constructor.
    QFileDialog dialog(nullptr, request.title.isEmpty() ? request.prompt : request.title, request.initialFolder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (const QString filter = nameFilter(request); !filter.isEmpty())
        dialog.setNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return nullptr;
    return FolderItemForPath(dialog.selectedFiles().first());
}

std::shared_ptr<FolderItem> QtDialogService::SaveFile(const FileRequest &request, Window *within)
{
    QFileDialog dialog(parentWidget(within), request.title.isEmpty() ? request.prompt : request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own widget dialog is used instead of the platform's native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // SaveAsDialog adds the type's extension to every name that lacks it and then asks
    // about replacing the final file; Qt would add it only to names without a dot, and
    // ask about the name as typed.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Set apart from the name: a folder given to the constructor that does not exist yet
    // would show up as the suggested name.
    if (QFileInfo(request.initialFolder).isDir())
        dialog.setDirectory(request.initialFolder);
    if (const QString filter = nameFilter(request); !filter.isEmpty())
        dialog.setNameFilter(filter);
    // The suggested name is preselected in the name field, within the folder set above.
    if (!request.suggestedName.isEmpty())
        dialog.selectFile(request.suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return nullptr;
    // The path is answered as chosen; with overwrite confirmation off, asking about an existing
    // file is left to the caller.
    return FolderItemForPath(dialog.selectedFiles().first());
}

std::shared_ptr<FolderItem> QtDialogService::SelectFolder(const FileRequest &request, Window *within)
{
    // A cancelled choice gives an empty path, which is handed to FolderItemForPath as it is.
    const QString path = QFileDialog::getExistingDirectory(
        parentWidget(within), request.title.isEmpty() ? request.prompt : request.title, request.initialFolder);
    return FolderItemForPath(path);
}

bool QtDialogService::SelectColor(int &rgb, const QString &prompt)
{
    // Only the low 24 bits are used, both for the starting colour and for the answer, so 0x123456
    // kept unchanged comes back as 0x123456 and any alpha byte is dropped.
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(QRgb(rgb & 0xFFFFFF)), nullptr, prompt);
    // An invalid colour means the user cancelled, and rgb is left as it was.
    if (!chosen.isValid())
        return false;
    rgb = int(chosen.rgb() & 0xFFFFFF);
    return true;
}

bool QtDialogService::PageSetup(PrinterSetup &setup)
{
    QPrinter printer;
    // The dialog starts from the default printer, with only the stored orientation applied.
    printer.setPageOrientation(setup.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPageSetupDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    setup.Landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    // fullRectPoints is the whole paper in points, margins included: 612 by 792 for US Letter in
    // portrait.
    const QRect page = printer.pageLayout().fullRectPoints();
    setup.PageWidth = page.width();
    setup.PageHeight = page.height();
    return true;
}

bool QtDialogService::Print(PrinterSetup &setup, Window *within)
{
    QPrinter printer;
    printer.setPageOrientation(setup.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, parentWidget(within));
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogService::ShowURL(const QString &url)
{
    return DesktopOpener::Open(url);
}

void QtDialogService::Beep()
{
    // A program without an application object (a tool using the object layer) has no
    // display to sound the alert on.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QApplication::beep();
}

bool QtDialogService::Launch(const std::shared_ptr<FolderItem> &file, bool)
{
    // A null file answers false without opening anything; the second parameter is ignored.
    return file && DesktopOpener::Open(file->AbsolutePath());
}

bool QtDialogService::StartProgram(const QString &program, const QStringList &arguments)
{
    // Starts the program detached, so it runs on after this process ends; answers whether it
    // started.
    return QProcess::startDetached(program, arguments);
}

QString QtDialogService::SystemVersion()
{
    return systemVersionText();
}

QString QtDialogService::ProcessorName()
{
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    // A file that cannot be read gives empty text, which falls back to the architecture name.
    return ProcessorNameOf(cpuinfo.open(QIODevice::ReadOnly) ? QString::fromUtf8(cpuinfo.readAll()) : QString());
}

QString QtDialogService::ProcessorNameOf(const QString &cpuinfo)
{
    // Many ARM systems name no model.
    const QString model = ModelName(cpuinfo);
    // Qt's architecture name, such as "x86_64" or "arm64", is answered when no model is named.
    return model.isEmpty() ? QSysInfo::currentCpuArchitecture() : model;
}

QString QtDialogService::ModelName(const QString &cpuinfo)
{
    // "model name\t: Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz", once for every processor.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^model name\\s*:[ \\t]*(\\S[^\\n]*)$"), QRegularExpression::MultilineOption)
            .match(cpuinfo);
    // The first matching line wins. A line with only blanks after the colon does not match, since
    // the capture must start with a non-space character.
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

bool QtDialogService::Gestalt(const QString &selector, int &response)
{
    if (selector == QLatin1String("sysv")) {
        const QStringList parts = systemVersionText().split(QLatin1Char('.'));
        bool ok = false;
        // A version text with no leading number, an empty one included, answers false and leaves
        // response untouched.
        const int major = parts.value(0).toInt(&ok);
        if (!ok)
            return false;
        // Minor and update are clamped to 0–9 so that each fits one hexadecimal digit; 12.15 gives
        // minor 9.
        const int minor = std::clamp(parts.value(1).toInt(), 0, 9);
        const int update = std::clamp(parts.value(2).toInt(), 0, 9);
        // One decimal digit per hexadecimal digit: 12.5.0 answers 0x1250.
        response = QString::number(major).toInt(nullptr, 16) * 0x100 + minor * 0x10 + update;
        return true;
    }
    if (selector == QLatin1String("cput")) {
        // No processor of the old table runs this system.
        response = -1;
        return true;
    }
    // Any other selector is unknown and answers false, leaving response unchanged.
    return false;
}
