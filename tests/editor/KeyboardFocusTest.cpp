#include "EditorWindowTest.h"

#include "ButtonStyleList.h"
#include "DirectionController.h"
#include "EditField.h"
#include "PlasticButtonClass.h"
#include "RuzovAvoduzod.h"
#include "cButtonEditor.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {
// The widgets Tab stops at in a window, in order, once round from the caption field.
QList<QWidget *> tabStops(QWidget *first)
{
    QList<QWidget *> stops;
    first->setFocus(Qt::TabFocusReason);
    for (QWidget *at = QApplication::focusWidget(); at && !stops.contains(at) && stops.size() < 100;
         at = QApplication::focusWidget()) {
        stops << at;
        QTest::keyClick(at, Qt::Key_Tab);
    }
    return stops;
}

QString nameOf(const QWidget *widget)
{
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}
}

TEST_F(EditorWindowTest, EveryTabStopShowsTheFocus)
{
    const auto window = newWindow();
    QWidget *top = window->Widget();
    top->show();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    const QList<QWidget *> stops = tabStops(window->txtCaption->Widget());
    ASSERT_GT(stops.size(), 3);
    for (int i = 0; i < stops.size(); ++i) {
        QWidget *stop = stops[i];
        SCOPED_TRACE(nameOf(stop).toStdString());
        const QRect place(stop->mapTo(top, QPoint(0, 0)), stop->size());
        EXPECT_TRUE(top->rect().contains(place)) << "inside the window, where it can be seen";
        stop->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(stop->hasFocus());
        const QImage focused = stop->grab().toImage();
        stops[(i + 1) % stops.size()]->setFocus(Qt::TabFocusReason);
        ASSERT_FALSE(stop->hasFocus());
        const QImage unfocused = stop->grab().toImage();
        EXPECT_NE(focused, unfocused) << "the focus shows";
    }
}

TEST_F(EditorWindowTest, ControlsThatTakeNoKeysTakeNoFocus)
{
    const auto window = newWindow();
    const Control *keyless[] = {window->ButtonEditor.get(), window->SplitStyles.get(), window->PBBold.get(),
                                window->PBItalic.get(), window->PBUnderline.get(), window->PBAlignLeft.get(),
                                window->PBAlignCenter.get(), window->PBAlignRight.get(),
                                window->DirectionController1.get()};
    for (const Control *control : keyless) {
        SCOPED_TRACE(control->Name.toStdString());
        EXPECT_EQ(control->Widget()->focusPolicy(), Qt::NoFocus);
    }
}
