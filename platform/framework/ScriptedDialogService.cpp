/*
 * Test double for the dialog service: each method records a Call with its kind and arguments
 * instead of showing anything. It then answers from queues the test filled beforehand, or from
 * fixed success flags. Queued answers are used in order, one per call, with a cancel-like fallback
 * once a queue runs dry. Install makes a new instance the current service, and CallsOf and CountOf
 * filter the recorded calls by kind.
 */
#include "ScriptedDialogService.h"

#include "FolderItem.h"
#include "MessageDialog.h"

namespace {
// The next queued answer, or the fallback when the test queued none (a cancel).
template <typename T>
T takeAnswer(std::deque<T> &queue, T fallback)
{
    if (queue.empty())
        return fallback;
    // Answers are taken front first: queuing 3 then 5 gives 3 to the first call and 5 to the
    // second.
    T answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}
}

std::shared_ptr<ScriptedDialogService> ScriptedDialogService::Install()
{
    auto service = std::make_shared<ScriptedDialogService>();
    // The caller keeps the returned pointer to queue answers and to inspect calls.
    SetDialogService(service);
    return service;
}

std::vector<ScriptedDialogService::Call> ScriptedDialogService::CallsOf(const QString &kind) const
{
    std::vector<Call> result;
    // A linear scan over every call, kept in the order the calls were made.
    for (const Call &call : Calls)
        if (call.kind == kind)
            result.push_back(call);
    return result;
}

int ScriptedDialogService::CountOf(const QString &kind) const
{
    return int(CallsOf(kind).size());
}

void ScriptedDialogService::MsgBox(const QString &text)
{
    Call call;
    call.kind = QStringLiteral("MsgBox");
    call.text = text;
    Calls.push_back(call);
}

DialogService::Button ScriptedDialogService::ShowMessageDialog(const MessageDialog &dialog, Window *within)
{
    Call call;
    call.kind = QStringLiteral("MessageDialog");
    call.text = dialog.Message;
    call.explanation = dialog.Explanation;
    call.title = dialog.Title;
    // Buttons are recorded as action, cancel, then alternate; a missing or hidden button records
    // an empty caption, so three entries are always added.
    for (const auto &button : {dialog.ActionButton, dialog.CancelButton, dialog.AlternateActionButton})
        call.buttons << (button && button->Visible ? button->Caption : QString());
    call.within = within != nullptr;
    Calls.push_back(call);
    // The hook runs after recording and before an answer is taken, so it already sees this call in
    // Calls.
    if (OnMessageDialog)
        OnMessageDialog(dialog);
    // With no queued answer, a visible cancel button yields Cancel; otherwise the answer is None.
    return takeAnswer(MessageDialogAnswers,
                      dialog.CancelButton && dialog.CancelButton->Visible ? Button::Cancel : Button::None);
}

std::shared_ptr<FolderItem> ScriptedDialogService::nextFile(const QString &kind, const FileRequest &request,
                                                            bool within)
{
    Call call;
    call.kind = kind;
    call.request = request;
    call.within = within;
    // An empty queue gives an empty path, and the recorded text is the same path that is returned.
    const QString path = takeAnswer(FileAnswers, QString());
    call.text = path;
    Calls.push_back(call);
    return FolderItemForPath(path);
}

std::shared_ptr<FolderItem> ScriptedDialogService::OpenFile(const FileRequest &request)
{
    return nextFile(QStringLiteral("OpenFile"), request, false);
}

std::shared_ptr<FolderItem> ScriptedDialogService::SaveFile(const FileRequest &request, Window *within)
{
    return nextFile(QStringLiteral("SaveFile"), request, within != nullptr);
}

std::shared_ptr<FolderItem> ScriptedDialogService::SelectFolder(const FileRequest &request, Window *within)
{
    return nextFile(QStringLiteral("SelectFolder"), request, within != nullptr);
}

bool ScriptedDialogService::SelectColor(int &rgb, const QString &prompt)
{
    Call call;
    call.kind = QStringLiteral("SelectColor");
    call.text = prompt;
    Calls.push_back(call);
    // -1 marks no answer; any negative queued value also cancels and leaves rgb unchanged.
    const int answer = takeAnswer(ColorAnswers, -1);
    if (answer < 0)
        return false;
    rgb = answer;
    return true;
}

bool ScriptedDialogService::PageSetup(PrinterSetup &)
{
    Call call;
    call.kind = QStringLiteral("PageSetup");
    Calls.push_back(call);
    // PageSetup and Print share one answer queue, so each answer goes to whichever of them is
    // called next; an empty queue answers false.
    return takeAnswer(PrintAnswers, false);
}

bool ScriptedDialogService::Print(PrinterSetup &, Window *within)
{
    Call call;
    call.kind = QStringLiteral("Print");
    call.within = within != nullptr;
    Calls.push_back(call);
    return takeAnswer(PrintAnswers, false);
}

bool ScriptedDialogService::ShowURL(const QString &url)
{
    Call call;
    call.kind = QStringLiteral("ShowURL");
    call.text = url;
    Calls.push_back(call);
    // Answered from a fixed flag rather than a queue, so every call gets the same result.
    return ShowURLSucceeds;
}

void ScriptedDialogService::Beep()
{
    Call call;
    call.kind = QStringLiteral("Beep");
    Calls.push_back(call);
}

// The activate flag is neither recorded nor used.
bool ScriptedDialogService::Launch(const std::shared_ptr<FolderItem> &file, bool)
{
    Call call;
    call.kind = QStringLiteral("Launch");
    call.text = FolderPath(file);
    Calls.push_back(call);
    return LaunchSucceeds;
}

bool ScriptedDialogService::StartProgram(const QString &program, const QStringList &arguments)
{
    Call call;
    call.kind = QStringLiteral("StartProgram");
    call.text = program;
    call.arguments = arguments;
    Calls.push_back(call);
    return StartProgramSucceeds;
}

bool ScriptedDialogService::Gestalt(const QString &selector, int &response)
{
    Call call;
    call.kind = QStringLiteral("Gestalt");
    call.text = selector;
    Calls.push_back(call);
    // Only selectors present in GestaltAnswers succeed; any other selector returns false and
    // leaves response unchanged.
    auto found = GestaltAnswers.find(selector);
    if (found == GestaltAnswers.end())
        return false;
    response = found->second;
    return true;
}
