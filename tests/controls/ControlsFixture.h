#pragma once

#include "Application.h"
#include "Color.h"
#include "MainBundle.h"
#include "Picture.h"
#include "TestFolders.h"
#include "Window.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// An open window on the build tree's bundle, and the real mouse on a control's widget.
class ControlsFixture : public ::testing::Test
{
protected:
    ControlsFixture() { SetMainBundlePath(TestFolders::bundleDir()); }
    ~ControlsFixture() override
    {
        window->Close();
        SetMainBundlePath(QString());
    }

    static void press(QWidget *widget, int x, int y) { QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(x, y)); }
    static void move(QWidget *widget, int x, int y) { QTest::mouseMove(widget, QPoint(x, y)); }
    static void release(QWidget *widget, int x, int y) { QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(x, y)); }
    static void click(QWidget *widget, int x, int y) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(x, y)); }

    // Points the main bundle at a copy of the build tree's resources whose index leaves out
    // the given resource numbers.
    static void useResourcesWithout(const QList<int> &numbers)
    {
        const QString from = TestFolders::bundleDir() + "/Contents/Resources";
        const QString bundle = TestFolders::root() + "/Partial.app";
        const QString to = bundle + "/Contents/Resources";
        QDir().mkpath(to);
        for (const QString &name : QDir(from).entryList({"*.png"}, QDir::Files))
            QFile::copy(from + "/" + name, to + "/" + name);
        QFile in(from + "/resource-numbers.txt");
        QFile out(to + "/resource-numbers.txt");
        ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        for (const QByteArray &line : in.readAll().split('\n'))
            if (!numbers.contains(line.split(' ').value(1).toInt()))
                out.write(line + "\n");
        out.close();
        SetMainBundlePath(bundle);
    }

    static QColor pixel(const std::shared_ptr<Picture> &picture, int x, int y)
    {
        return picture ? QColor(picture->Image().pixel(x, y)) : QColor();
    }
    // The grey of a picture's mask (0 opaque, 255 transparent).
    static int maskAt(const std::shared_ptr<Picture> &picture, int x, int y)
    {
        return picture->HasMask() ? qRed(picture->Mask()->Image().pixel(x, y)) : 0;
    }

    Application app;
    std::shared_ptr<Window> window = NewWindow<Window>();
};
