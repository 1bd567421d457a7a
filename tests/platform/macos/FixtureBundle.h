/*
 * Builds small application bundle trees on disk, under TestFolders::root(), for tests to read.
 * writeFile and writePNG create any missing parent folders before writing, infoPlist fills an XML
 * property-list template, readInfo parses a bundle's Info.plist through ReadPropertyList, and make
 * puts these together into a complete bundle and returns its path. Errors are not reported: a file
 * that cannot be opened is simply not written, and readInfo returns an empty map.
 */
#pragma once

#include "PropertyListReader.h"
#include "TestFolders.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>

// Small application bundles made in the test's own folder.
namespace FixtureBundle {

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    // Creating the parent folders first lets one call write a file deep in a tree that does not
    // exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // If open fails, nothing is written and no error is raised, so a test notices only through its
    // later checks.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

inline QByteArray infoPlist(const QString &identifier, const QString &version)
{
    // %1 receives the identifier and %2 the version. Both are inserted in one arg call, so a '%'
    // inside the identifier is not substituted again.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                          "<key>CFBundleIdentifier</key><string>%1</string>"
                          "<key>CFBundleVersion</key><string>%2</string>"
                          "<key>CFBundlePackageType</key><string>APPL</string>"
                          "<key>CFBundleSignature</key><string>TEST</string>"
                          "<key>CFBundleDevelopmentRegion</key><string>English</string>"
                          "<key>CFBundleExecutable</key><string>tool</string>"
                          "</dict></plist>\n")
        .arg(identifier, version)
        .toUtf8();
}

inline void writePNG(const QString &path, int width, int height)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_ARGB32);
    // The fill is half transparent, so the saved PNG carries an alpha channel.
    image.fill(qRgba(200, 40, 40, 128));
    image.save(path, "PNG");
}

// The bundle's Info.plist as our reader sees it.
inline QVariantMap readInfo(const QString &bundle)
{
    QFile file(bundle + QStringLiteral("/Contents/Info.plist"));
    return file.open(QIODevice::ReadOnly) ? ReadPropertyList(file.readAll()).toMap() : QVariantMap();
}

// <root>/<name>.app with Contents/Info.plist, Resources (note.txt, pic.png, fake.png,
// English.lproj/only.txt and Localizable.strings) and, when withPlugIns, PlugIns holding
// "Blue" and "Red" folders, "x.PNG", "y.png", "z.txt" and ".hidden.png".
inline QString make(const QString &name, bool withPlugIns, const QString &identifier = QStringLiteral("com.example.fixture"))
{
    // The path returned at the end is this folder, <root>/<name>.app.
    const QString bundle = TestFolders::root() + u'/' + name + QStringLiteral(".app");
    const QString contents = bundle + QStringLiteral("/Contents");
    writeFile(contents + QStringLiteral("/Info.plist"), infoPlist(identifier, QStringLiteral("1.0.0")));
    writeFile(contents + QStringLiteral("/MacOS/tool"), "#!/bin/sh\n");
    writeFile(contents + QStringLiteral("/Resources/note.txt"), "note\n");
    writePNG(contents + QStringLiteral("/Resources/pic.png"), 12, 7);
    // This file has a .png name but text content, for tests that must tell a file's name from what
    // it holds.
    writeFile(contents + QStringLiteral("/Resources/fake.png"), "not a picture");
    writeFile(contents + QStringLiteral("/Resources/English.lproj/only.txt"), "localised\n");
    writeFile(contents + QStringLiteral("/Resources/English.lproj/Localizable.strings"),
              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Hello</key><string>Hallo</string></dict></plist>");
    if (withPlugIns) {
        const QString plugIns = contents + QStringLiteral("/PlugIns/");
        for (const QString &folder : {QStringLiteral("Blue"), QStringLiteral("Red")})
            QDir().mkpath(plugIns + folder);
        // Mixes upper and lower case extensions and a hidden dot file, so listings can be checked
        // for case and hidden-file handling.
        for (const QString &file : {QStringLiteral("x.PNG"), QStringLiteral("y.png"), QStringLiteral("z.txt"),
                                    QStringLiteral(".hidden.png")})
            writeFile(plugIns + file, "x");
    }
    return bundle;
}

}
