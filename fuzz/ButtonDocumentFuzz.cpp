// The button document reader, on the road File > Open takes: the bytes as a ".vmark" file,
// read through the framework's XML document into a button and rendered once. Whatever the
// file holds, the reader answers a button or says why not, and nothing escapes it.
#include "ButtonDocument.h"
#include "FolderItem.h"
#include "MainBundle.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
// Made once for the whole run; kept to its end.
QApplication *application = nullptr;
QTemporaryDir *folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    folder = new QTemporaryDir;
    // The templates of the build's bundle, so a document that names one is drawn with it.
    SetMainBundlePath(QStringLiteral(VM_FUZZ_BUNDLE_DIR));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = folder->filePath(QStringLiteral("input.vmark"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    QString errorText;
    const auto button = ButtonDocument::Read(std::make_shared<FolderItem>(path), errorText);
    // No button comes back without a message saying why.
    if (!button && errorText.isEmpty())
        std::abort();
    return 0;
}
