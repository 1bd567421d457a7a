/*
 * Reports display geometry from Qt's screens with the primary one first. When tests have injected
 * a list, that list replaces the system's screens. Each query reads the list again.
 */
#include "Screens.h"

#include "RuntimeException.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
std::vector<ScreenInfo> &injected()
{
    // An empty list means no screens are injected.
    static std::vector<ScreenInfo> screens;
    return screens;
}

std::vector<ScreenInfo> systemScreens()
{
    std::vector<ScreenInfo> result;
    QList<QScreen *> list = QGuiApplication::screens();
    // The primary screen is screen 0, as on the desktop the menu bar's screen is.
    if (QScreen *primary = QGuiApplication::primaryScreen()) {
        list.removeAll(primary);
        list.prepend(primary);
    }
    for (QScreen *screen : list) {
        const QRect whole = screen->geometry();
        const QRect available = screen->availableGeometry();
        result.push_back({whole.x(), whole.y(), whole.width(), whole.height(), available.x(), available.y(),
                          available.width(), available.height()});
    }
    // With no screens reported, a single 1024 by 768 screen is returned, so ScreenCount is at
    // least 1.
    if (result.empty())
        result.push_back({0, 0, 1024, 768, 0, 0, 1024, 768});
    return result;
}

std::vector<ScreenInfo> screens()
{
    return injected().empty() ? systemScreens() : injected();
}
}

int ScreenCount()
{
    return int(screens().size());
}

ScreenInfo Screen(int index)
{
    // Copies the whole list on each call; index 0 is the primary screen.
    const auto list = screens();
    if (index < 0 || index >= int(list.size()))
        throw OutOfBoundsException(QStringLiteral("Screen %1 does not exist").arg(index));
    return list[size_t(index)];
}

void SetScreensForTesting(std::vector<ScreenInfo> list)
{
    injected() = std::move(list);
}
