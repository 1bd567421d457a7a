/*
 * Takes up to 64 return addresses of the calling thread with backtrace and names each one through
 * dladdr, demangling symbol names where that succeeds. The list is then cut so that it starts
 * after the frame of CallStack itself and after any exception constructors directly above it.
 */
#include "CallStack.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace {
constexpr int kMaximumFrames = 64;

QString frameName(void *address)
{
    Dl_info info{};
    // An address that dladdr cannot place is shown as "?".
    if (!dladdr(address, &info))
        return QStringLiteral("?");
    if (info.dli_sname) {
        int status = 0;
        const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
        // When demangling fails (status other than 0), the raw symbol is kept, such as a plain C
        // function name.
        return QString::fromUtf8(status == 0 && demangled ? demangled.get() : info.dli_sname);
    }
    const QString module = info.dli_fname ? QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName() : QStringLiteral("?");
    // Example: a frame 0x1a2b bytes past the module's load base in vellumark shows as
    // "vellumark+0x1a2b".
    return module + QStringLiteral("+0x")
           + QString::number(quintptr(address) - quintptr(info.dli_fbase), 16);
}

// A constructor of an exception class, inherited ones included ("NameException::BaseException(").
bool isExceptionConstructor(const QString &name)
{
    static const QRegularExpression constructor(QStringLiteral("^(?:\\w+::)*\\w*Exception::\\w*Exception\\("));
    return constructor.match(name).hasMatch();
}
}

QStringList CallStack()
{
    void *frames[kMaximumFrames];
    const int count = backtrace(frames, kMaximumFrames);
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << frameName(frames[i]);
    // What comes before this function (a sanitizer's own frames) and the constructors that
    // called it are not where the exception was raised.
    const qsizetype self = names.indexOf(QStringLiteral("CallStack()"));
    qsizetype first = self + 1;
    // Only unbroken runs of constructor frames are skipped; the first other frame is taken as the
    // place where the exception was raised.
    while (self >= 0 && first < names.size() && isExceptionConstructor(names.at(first)))
        ++first;
    // If no frame is named "CallStack()", the whole list is returned uncut.
    return self < 0 ? names : names.mid(first);
}
