/*
 * Builds the pictures, template folders and comparisons the engine tests share. solid and columns
 * make pictures in memory with a chosen mask grey, and setPieces hands one set of three pieces to
 * every button state. makeBundle lays out a bundle and answers the plug-ins folder that
 * writeTemplate then fills with PNG pieces coloured by pieceColour. difference finds the first
 * place two pictures part: by size, then by colour channels, then by mask grey, row by row.
 */
#include "EngineFixtures.h"

#include "Graphics.h"
#include "MainBundle.h"
#include "Picture.h"
#include "TestFolders.h"
#include "cButton.h"

#include <QDir>
#include <QFile>

namespace EngineFixtures {

std::shared_ptr<Picture> solid(int width, int height, Color colour, int maskGrey)
{
    std::shared_ptr<Picture> picture = Picture::NewPicture(width, height, 32);
    picture->Image().fill(qRgb(colour.Red(), colour.Green(), colour.Blue()));
    QImage &mask = picture->Mask()->Image();
    for (int y = 0; y < height; ++y)
        memset(mask.scanLine(y), maskGrey, size_t(width));
    return picture;
}

std::shared_ptr<Picture> columns(int height, const std::vector<Color> &colours)
{
    // The picture starts with one column per colour and an opaque mask (grey 0), and its pixels
    // are overwritten below; an empty vector gives a picture zero pixels wide.
    std::shared_ptr<Picture> picture = solid(int(colours.size()), height, Color());
    for (int y = 0; y < height; ++y) {
        // Each row is read as 32-bit QRgb, which holds because the picture was made with depth 32.
        auto *row = reinterpret_cast<QRgb *>(picture->Image().scanLine(y));
        for (size_t x = 0; x < colours.size(); ++x)
            row[x] = qRgb(colours[x].Red(), colours[x].Green(), colours[x].Blue());
    }
    return picture;
}

void setPieces(cButton &button, const std::shared_ptr<Picture> &left, const std::shared_ptr<Picture> &middle,
               const std::shared_ptr<Picture> &right)
{
    // The chained assignments share one picture among the normal, over and down states, so a piece
    // changed in place changes in every state.
    button.LeftButtonPicture = button.ButtonOnLeft = button.ButtonDownLeft = left;
    button.MiddleButtonPicture = button.ButtonOnMiddle = button.ButtonDownMiddle = middle;
    button.RightButtonPicture = button.ButtonOnRight = button.ButtonDownRight = right;
}

QString makeBundle()
{
    const QString bundle = TestFolders::root() + QStringLiteral("/Fixture.app");
    const QString plugins = bundle + QStringLiteral("/Contents/PlugIns");
    // mkpath also makes the missing parent folders and succeeds when the folder already exists, so
    // a second call in the same test folder does no harm.
    QDir().mkpath(plugins);
    QDir().mkpath(bundle + QStringLiteral("/Contents/Resources"));
    SetMainBundlePath(bundle);
    return plugins;
}

QStringList pieceFileNames()
{
    // The order fixes each file's index, and through pieceColour its colour.
    return {"left.png",     "middle.png",     "right.png",     "onleft.png",   "onmiddle.png",
            "onright.png",  "downleft.png",   "downmiddle.png", "downright.png"};
}

Color pieceColour(int index)
{
    // Index 0 gives (10, 200, 100) and index 8 gives (170, 120, 100); over 0..8 the red differs
    // for each file.
    return RGB(20 * index + 10, 200 - 10 * index, 100);
}

QString writeTemplate(const QString &pluginsFolder, const QString &name, const QStringList &files, int height)
{
    const QString folder = pluginsFolder + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    const QStringList all = pieceFileNames();
    for (int i = 0; i < all.size(); ++i) {
        // An empty list writes all nine files; a name that is not in pieceFileNames is never
        // written.
        if (!files.isEmpty() && !files.contains(all[i]))
            continue;
        const Color colour = pieceColour(i);
        // Caps 10 wide, tiles 1 wide; half-transparent in the bottom row.
        const int width = all[i].contains(QLatin1String("middle")) ? 1 : 10;
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(qRgba(colour.Red(), colour.Green(), colour.Blue(), 255));
        for (int x = 0; x < width; ++x)
            image.setPixel(x, height - 1, qRgba(colour.Red(), colour.Green(), colour.Blue(), 128));
        image.save(folder + QLatin1Char('/') + all[i], "PNG");
    }
    return folder;
}

QString difference(Picture &expected, Picture &actual)
{
    if (expected.Width() != actual.Width() || expected.Height() != actual.Height())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.Width()).arg(actual.Height()).arg(expected.Width()).arg(expected.Height());
    QImage &expectedMask = expected.Mask()->Image();
    QImage &actualMask = actual.Mask()->Image();
    for (int y = 0; y < expected.Height(); ++y) {
        const auto *e = reinterpret_cast<const QRgb *>(expected.Image().constScanLine(y));
        const auto *a = reinterpret_cast<const QRgb *>(actual.Image().constScanLine(y));
        for (int x = 0; x < expected.Width(); ++x) {
            // Masking with 0xFFFFFF drops the alpha byte, so 0xFF102030 and 0x00102030 compare
            // equal; transparency is checked through the masks instead.
            if ((e[x] & 0xFFFFFF) != (a[x] & 0xFFFFFF))
                return QStringLiteral("pixel (%1, %2): %3, expected %4")
                    .arg(x).arg(y).arg(a[x] & 0xFFFFFF, 6, 16, QLatin1Char('0')).arg(e[x] & 0xFFFFFF, 6, 16, QLatin1Char('0'));
            // At a given pixel the colour is checked before the mask grey, so a colour mismatch is
            // reported first.
            const int em = expectedMask.constScanLine(y)[x];
            const int am = actualMask.constScanLine(y)[x];
            if (em != am)
                return QStringLiteral("mask (%1, %2): %3, expected %4").arg(x).arg(y).arg(am).arg(em);
        }
    }
    // An empty string means equal, and callers compare the result with QString().
    return QString();
}

}
