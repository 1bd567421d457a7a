#include "UnhandledExceptionGuard.h"

#include "Application.h"
#include "RuntimeException.h"

#include <QtGlobal>

#include <exception>

void ReportCurrentException()
{
    try {
        throw;
    } catch (const RuntimeException &error) {
        if (auto *app = CurrentApplication())
            app->ReportException(error);
        else
            qWarning("Unhandled %s", error.what());
    } catch (const std::exception &error) {
        RuntimeException wrapped(QString::fromLocal8Bit(error.what()));
        if (auto *app = CurrentApplication())
            app->ReportException(wrapped);
        else
            qWarning("Unhandled exception: %s", error.what());
    } catch (...) {
        RuntimeException wrapped(QStringLiteral("Unknown exception"));
        if (auto *app = CurrentApplication())
            app->ReportException(wrapped);
        else
            qWarning("Unhandled unknown exception");
    }
}

bool RunGuarded(const std::function<void()> &code)
{
    try {
        code();
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}
