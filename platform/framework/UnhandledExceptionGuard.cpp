/*
 * Turns any exception into a RuntimeException and reports it to the current application. Without
 * an application it becomes a Qt warning instead. RunGuarded wraps a call so that no exception
 * leaves it.
 */
#include "UnhandledExceptionGuard.h"

#include "Application.h"
#include "OutOfMemoryException.h"
#include "RuntimeException.h"

#include <QtGlobal>

#include <exception>
#include <new>

namespace {
void report(const RuntimeException &error)
{
    if (auto *app = CurrentApplication())
        app->ReportException(error);
    else
        qWarning("Unhandled %s", error.what());
}
}

void ReportCurrentException()
{
    try {
        // Rethrows the exception being handled; outside a catch block this would call
        // std::terminate.
        throw;
    } catch (const RuntimeException &error) {
        report(error);
    } catch (const std::bad_alloc &error) {
        // Its stack is the guard's own: where the allocation failed is gone by now.
        report(OutOfMemoryException(QString::fromLocal8Bit(error.what())));
    } catch (const std::exception &error) {
        // The message of a standard exception is read in the local 8-bit encoding.
        report(RuntimeException(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        report(RuntimeException(QStringLiteral("Unknown exception")));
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
