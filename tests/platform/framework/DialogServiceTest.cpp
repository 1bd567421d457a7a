/*
 * Tests the dialog layer through its two services. The scripted one, installed with
 * ScriptedDialogService::Install, answers from queues and records each call. The Qt one, used
 * after SetDialogService(nullptr), is driven here by timers that find the active modal widget and
 * act on it as a user would. The main save test runs the same cases through both services. Other
 * tests cover the open dialog's extension, injected screens, message box titles, and reading the
 * processor name from a cpuinfo text. Each test or helper that installs the scripted service
 * resets it with SetDialogService(nullptr) before it ends.
 */
#include "Dialogs.h"
#include "FileType.h"
#include "FolderItem.h"
#include "MessageDialog.h"
#include "OpenDialog.h"
#include "QtDialogService.h"
#include "SaveAsDialog.h"
#include "Screens.h"
#include "ScriptedDialogService.h"
#include "RuntimeException.h"
#include "TestFolders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSysInfo>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(DialogServiceTest, MessageDialogsAnswerFromTheQueueAndAnEmptyQueueCancels)
{
    auto dialogs = ScriptedDialogService::Install();
    // Only one answer is queued. The first ShowModal gets Alternate; the second finds the queue
    // empty and gets Cancel.
    dialogs->MessageDialogAnswers = {DialogService::Button::Alternate};
    MessageDialog dialog;
    dialog.Message = QStringLiteral("Question");
    dialog.CancelButton->Visible = true;
    dialog.AlternateActionButton->Visible = true;
    dialog.AlternateActionButton->Caption = QStringLiteral("&Other");
    EXPECT_EQ(dialog.ShowModal(), dialog.AlternateActionButton);
    EXPECT_EQ(dialog.ShowModal(), dialog.CancelButton);
    ASSERT_EQ(dialogs->CountOf("MessageDialog"), 2);
    EXPECT_EQ(dialogs->Calls[0].text, QStringLiteral("Question"));
    // Buttons are recorded in the order OK, Cancel, then the alternate one with its caption as
    // given, ampersand included.
    EXPECT_EQ(dialogs->Calls[0].buttons, (QStringList{"OK", "Cancel", "&Other"}));
    SetDialogService(nullptr);
}

namespace {
// What the user does each time the save dialog shows: types a name and presses Return,
// then answers the question about replacing a file, if one comes.
struct SaveStep
{
    QString typed;
    // The answer to the replace question: true replaces the file, false keeps it.
    bool replace = false;
};

// What a run of SaveAsDialog showed and gave.
struct SaveRun
{
    QString startFolder;
    QString startName;
    QStringList questions;
    QString chosen; // "" when nothing was chosen
};

std::shared_ptr<FileType> buttonFileType()
{
    auto type = std::make_shared<FileType>();
    type->SetName(QStringLiteral("buttonFile"));
    type->SetExtensions(QStringLiteral(".vmark"));
    return type;
}

QString chosenPath(const std::shared_ptr<FolderItem> &file)
{
    return file ? file->AbsolutePath() : QString();
}

SaveRun runScripted(const QString &folder, const std::vector<SaveStep> &steps)
{
    auto dialogs = ScriptedDialogService::Install();
    for (const SaveStep &step : steps) {
        // Each step queues a file answer and a replace answer. A step that names a new file raises
        // no question, so its replace answer is never used.
        dialogs->FileAnswers.push_back(folder + QLatin1Char('/') + step.typed);
        dialogs->MessageDialogAnswers.push_back(step.replace ? DialogService::Button::Action
                                                             : DialogService::Button::Cancel);
    }
    SaveAsDialog dialog;
    dialog.FileType = buttonFileType();
    dialog.InitialDirectory = std::make_shared<FolderItem>(folder);
    SaveRun run;
    run.chosen = chosenPath(dialog.ShowModal());
    const auto shown = dialogs->CallsOf(QStringLiteral("SaveFile"));
    // The start folder and suggested name come from the first SaveFile request.
    run.startFolder = shown.at(0).request.initialFolder;
    run.startName = shown.at(0).request.suggestedName;
    for (const auto &call : dialogs->CallsOf(QStringLiteral("MessageDialog")))
        run.questions << call.text;
    SetDialogService(nullptr);
    return run;
}

// Drives Qt's own dialogs with real key and mouse events as they come up: the n-th save
// dialog shown takes the n-th step.
SaveRun runQt(const QString &folder, const std::vector<SaveStep> &steps)
{
    // Resets to the Qt service, so SaveAsDialog shows a real QFileDialog.
    SetDialogService(nullptr);
    SaveRun run;
    int shown = 0;
    // Guarded: the next dialog may be made at the address of the last one.
    QPointer<QFileDialog> files;
    QPointer<QMessageBox> question;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // Comparing with files makes sure a dialog already handled is not typed into again on
        // later ticks.
        if (auto *dialog = qobject_cast<QFileDialog *>(modal); dialog && dialog != files && dialog->isVisible()) {
            files = dialog;
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            // shown counts the save dialogs so far. The start folder and name are read from the
            // first one only.
            if (shown++ == 0) {
                run.startFolder = dialog->directory().absolutePath();
                run.startName = name->text();
            }
            // A dialog beyond the last step is rejected, which ends the run with nothing chosen.
            if (size_t(shown) > steps.size()) {
                dialog->reject();
                return;
            }
            // Typing goes to the focused name field, as it does for a user.
            dialog->activateWindow();
            QApplication::setActiveWindow(dialog);
            name->setFocus();
            ASSERT_TRUE(name->hasFocus());
            name->selectAll();
            // Selecting all first makes the typed name replace any text already in the field.
            QTest::keyClicks(name, steps[size_t(shown) - 1].typed);
            QTest::keyClick(name, Qt::Key_Return);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal); box && box != question && box->isVisible()) {
            question = box;
            run.questions << box->text();
            const QString wanted =
                steps.at(size_t(shown) - 1).replace ? QStringLiteral("Replace") : QStringLiteral("Cancel");
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == wanted) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            }
            // A box without the expected button fails the test and is rejected, so the modal run
            // still ends.
            ADD_FAILURE() << "no button " << wanted.toStdString();
            box->reject();
        }
    });
    driver.start();
    SaveAsDialog dialog;
    dialog.FileType = buttonFileType();
    dialog.InitialDirectory = std::make_shared<FolderItem>(folder);
    run.chosen = chosenPath(dialog.ShowModal());
    return run;
}
}

TEST(DialogServiceTest, SaveDialogAddsTheExtensionBeforeItAsksAboutReplacingInBothServices)
{
    struct Case
    {
        const char *what;
        QStringList existing;
        std::vector<SaveStep> steps;
        QString chosen;
        QStringList asked; // the files the replace questions named
    };
    // The extension is added unless the name already ends with it in any case, and only then is
    // the replace question asked. "photo.png" becomes "photo.png.vmark", which does not exist, so
    // it raises no question. In "kept", the Cancel answer leads to a second dialog where "other"
    // is saved.
    const Case cases[] = {
        {"plain name", {}, {{"design"}}, "design.vmark", {}},
        {"name with a dot", {}, {{"Buy.Now"}}, "Buy.Now.vmark", {}},
        {"version number", {}, {{"v1.2"}}, "v1.2.vmark", {}},
        {"extension in capitals", {}, {{"LOUD.VMARK"}}, "LOUD.VMARK", {}},
        {"another file's name", {"photo.png"}, {{"photo.png"}}, "photo.png.vmark", {}},
        {"existing document replaced", {"design.vmark"}, {{"design", true}}, "design.vmark", {"design.vmark"}},
        {"existing document kept", {"design.vmark"}, {{"design", false}, {"other"}}, "other.vmark", {"design.vmark"}},
    };
    for (const bool qt : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(qt ? "Qt: " : "scripted: ") + c.what);
            // Each service and case gets its own folder, emptied first, so files from one run
            // cannot change another.
            const QString folder = TestFolders::root() + QStringLiteral("/save-") + QString::number(qt) + c.what;
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
            for (const QString &name : c.existing) {
                QFile file(folder + QLatin1Char('/') + name);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("existing");
            }
            const SaveRun run = qt ? runQt(folder, c.steps) : runScripted(folder, c.steps);
            EXPECT_EQ(run.startFolder, folder);
            EXPECT_EQ(run.startName, QString()) << "no suggested name";
            EXPECT_EQ(run.chosen, folder + QLatin1Char('/') + c.chosen);
            ASSERT_EQ(run.questions.size(), c.asked.size()) << run.questions.join(" / ").toStdString();
            for (int i = 0; i < c.asked.size(); ++i)
                EXPECT_TRUE(run.questions[i].contains(c.asked[i])) << run.questions[i].toStdString();
            for (const QString &name : c.existing) {
                QFile file(folder + QLatin1Char('/') + name);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                // The existing files still hold their original bytes, which shows the dialog wrote
                // nothing.
                EXPECT_EQ(file.readAll(), "existing") << "the dialog writes nothing";
            }
        }
    }
}

TEST(DialogServiceTest, OpenDialogPassesTheTypesExtension)
{
    auto dialogs = ScriptedDialogService::Install();
    SaveAsDialog cancelled;
    // With no file answer queued, the save dialog returns nullptr.
    EXPECT_EQ(cancelled.ShowModal(), nullptr);

    OpenDialog open;
    open.Filter = buttonFileType()->ToString();
    dialogs->FileAnswers.push_back(QStringLiteral("/tmp/x.vmark"));
    EXPECT_NE(open.ShowModal(), nullptr);
    // The extension passed in the request comes from the file type's filter text.
    EXPECT_EQ(dialogs->CallsOf("OpenFile").back().request.extension, QStringLiteral(".vmark"));
    SetDialogService(nullptr);
}

TEST(DialogServiceTest, ScreensCanBeInjected)
{
    // Two screens of eight values each. Screen(1).AvailableWidth reads the seventh value of the
    // second entry.
    SetScreensForTesting({{0, 0, 800, 600, 0, 22, 800, 578}, {800, 0, 1024, 768, 800, 0, 1024, 768}});
    EXPECT_EQ(ScreenCount(), 2);
    EXPECT_EQ(Screen(1).AvailableWidth, 1024);
    // An index equal to the count is out of range and throws.
    EXPECT_THROW(Screen(2), OutOfBoundsException);
    // After an empty list, ScreenCount reports at least one screen again.
    SetScreensForTesting({});
    EXPECT_GE(ScreenCount(), 1);
}

// Message boxes carry the program's name, unless the dialog names itself.
TEST(DialogServiceTest, QtMessageBoxesAreTitledWithTheProgramsName)
{
    SetDialogService(nullptr);
    QStringList titles;
    QTimer driver;
    driver.setInterval(10);
    // Every 10 ms the timer records the title of the visible message box and closes it with
    // done(0), so each call below returns.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && box->isVisible()) {
            titles << box->windowTitle();
            box->done(0);
        }
    });
    driver.start();
    MsgBox(QStringLiteral("A simple message"));
    MessageDialog untitled;
    untitled.Message = QStringLiteral("No title of its own");
    untitled.ShowModal();
    MessageDialog titled;
    titled.Title = QStringLiteral("Save Changes?");
    titled.ShowModal();
    // The first two titles are the program's name; the third is the one the dialog set.
    EXPECT_EQ(titles, (QStringList{"Vellumark", "Vellumark", "Save Changes?"}));
}

TEST(DialogServiceTest, ProcessorIsTheModelNameOfTheSystemsProcessorListElseTheArchitecture)
{
    const QString architecture = QSysInfo::currentCpuArchitecture();
    ASSERT_FALSE(architecture.isEmpty());
    const struct {
        const char *what, *cpuinfo, *model;
    } cases[] = {
        {"a PC", "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel\t\t: 142\n"
                 "model name\t: Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz\nstepping\t: 10\n\n"
                 "processor\t: 1\nmodel name\t: Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz\n",
         "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz"},
        {"a 32-bit ARM board", "processor\t: 0\nmodel name\t: ARMv7 Processor rev 4 (v7l)\nBogoMIPS\t: 38.40\n"
                               "Hardware\t: BCM2835\nModel\t\t: Raspberry Pi 3 Model B Rev 1.2\n",
         "ARMv7 Processor rev 4 (v7l)"},
        {"a board that names no model", "processor\t: 0\nBogoMIPS\t: 108.00\nCPU implementer\t: 0x41\n"
                                        "Model\t\t: Raspberry Pi 4 Model B Rev 1.4\n", ""},
        {"an older 64-bit ARM kernel", "Processor\t: AArch64 Processor rev 4 (aarch64)\nprocessor\t: 0\n", ""},
        {"an empty model name", "model name\t:\nflags\t\t: fpu\n", ""},
        {"nothing (the list could not be read)", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString cpuinfo = QString::fromUtf8(c.cpuinfo);
        // ModelName takes the value of a "model name" line. A capitalized "Processor" line, a
        // missing line, an empty value and empty text all give empty. ProcessorNameOf then falls
        // back to the architecture, never to empty text.
        EXPECT_EQ(QtDialogService::ModelName(cpuinfo), c.model);
        // Without a model name: the architecture, never the empty text or "unknown".
        EXPECT_EQ(QtDialogService::ProcessorNameOf(cpuinfo), *c.model ? QString::fromUtf8(c.model) : architecture);
    }
}
