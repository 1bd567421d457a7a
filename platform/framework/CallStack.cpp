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
    if (!dladdr(address, &info))
        return QStringLiteral("?");
    if (info.dli_sname) {
        int status = 0;
        const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
        return QString::fromUtf8(status == 0 && demangled ? demangled.get() : info.dli_sname);
    }
    const QString module = info.dli_fname ? QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName() : QStringLiteral("?");
    return module + QStringLiteral("+0x")
           + QString::number(quintptr(address) - quintptr(info.dli_fbase), 16);
}

// This function, or a constructor of an exception class (Name::Name( with Name ending in Exception).
bool isCaptureFrame(const QString &name)
{
    static const QRegularExpression constructor(QStringLiteral("^(?:.*::)?(\\w*Exception)::\\1\\("));
    return name.startsWith(QLatin1String("CallStack(")) || constructor.match(name).hasMatch();
}
}

QStringList CallStack()
{
    void *frames[kMaximumFrames];
    const int count = backtrace(frames, kMaximumFrames);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const QString name = frameName(frames[i]);
        if (names.isEmpty() && isCaptureFrame(name))
            continue;
        names << name;
    }
    return names;
}
