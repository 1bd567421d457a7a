/*
 * Tests SelectColorBevel, a colour swatch button that asks a dialog service for a colour when
 * clicked. The fixture installs a scripted picker as the global dialog service before it builds a
 * 59 x 22 swatch, and counts OnColorChanged calls. The picker's WhileOpen hook runs while a pick
 * is in progress, which lets tests read the swatch's pressed state, or the new temporary files,
 * mid-pick. TemporaryFilesWatch records through inotify the names of files created in or moved
 * into the two temporary folders.
 */
#include "ControlsFixture.h"
#include "FolderItem.h"
#include "ScriptedDialogService.h"
#include "SelectColorBevel.h"
#include "SpecialFolder.h"

#include <QDir>
#include <QPushButton>

#include <sys/inotify.h>
#include <unistd.h>

namespace {
// The scripted picker, which also runs a check while it is open.
class PickerWithCheck : public ScriptedDialogService
{
public:
    // Runs before the scripted answer is given, so it sees the swatch as it is while the picker is
    // open.
    std::function<void()> WhileOpen;

    bool SelectColor(int &rgb, const QString &prompt) override
    {
        if (WhileOpen)
            WhileOpen();
        return ScriptedDialogService::SelectColor(rgb, prompt);
    }
};

// The names of files made in (or moved into) the temporary folders while it exists, from
// the kernel's own record: a file made and deleted at once is seen too.
class TemporaryFilesWatch
{
public:
    // IN_NONBLOCK lets Made return at once when nothing is queued; watching counts the folders
    // whose watch was added.
    TemporaryFilesWatch() : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString &folder : {TemporaryFolder()->AbsolutePath(), QDir::tempPath()})
            watching += inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO) >= 0;
    }
    ~TemporaryFilesWatch() { close(fd); }
    TemporaryFilesWatch(const TemporaryFilesWatch &) = delete;
    TemporaryFilesWatch &operator=(const TemporaryFilesWatch &) = delete;

    int watching = 0;

    QStringList Made() const
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        ssize_t length = 0;
        // The non-blocking read returns -1 when no events remain, which ends the loop.
        while ((length = read(fd, buffer, sizeof buffer)) > 0) {
            for (char *at = buffer; at < buffer + length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                // Names are read in the order the kernel reports them; each call takes the events
                // it reads, so a later call sees only newer files.
                names << QString::fromUtf8(event->len ? event->name : "");
                // Each record is a fixed header followed by len bytes of name, so both are skipped
                // to reach the next record.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int fd;
};

class SelectColorBevelTest : public ControlsFixture
{
protected:
    SelectColorBevelTest()
    {
        window->SetWidth(200);
        window->SetHeight(100);
        // The editor's swatch size.
        swatch = std::make_unique<SelectColorBevel>(*window);
        swatch->SetBounds(10, 10, 59, 22);
        swatch->OnColorChanged = [this] { ++changes; };
        swatch->Open();
    }
    // Clears the global service so the scripted picker does not remain installed for other tests.
    ~SelectColorBevelTest() override { SetDialogService(nullptr); }

    // Member initialisers run before the constructor body, so the scripted picker is installed
    // before the swatch is built.
    std::shared_ptr<PickerWithCheck> dialogs = [] {
        auto service = std::make_shared<PickerWithCheck>();
        SetDialogService(service);
        return service;
    }();
    std::unique_ptr<SelectColorBevel> swatch;
    int changes = 0;
};
}

TEST_F(SelectColorBevelTest, SwatchHasTwoFramesDarkenedFromTheColour)
{
    struct Row
    {
        const char *name;
        Color colour;
        QColor outer, inner;
    };
    // The outer frame is the colour times 0.8 and the inner one times 0.9: white gives 204 and 230
    // (229.5 rounded up), orange 250,100,10 gives 200,80,8 and 225,90,9.
    const Row rows[] = {
        {"white", RGB(255, 255, 255), QColor(204, 204, 204), QColor(230, 230, 230)},
        {"black", RGB(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0)},
        {"orange", RGB(250, 100, 10), QColor(200, 80, 8), QColor(225, 90, 9)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        swatch->SetColor(row.colour);
        const auto icon = swatch->Icon();
        ASSERT_TRUE(icon);
        // The icon is 12 pixels smaller than the button each way: 59 x 22 gives 47 x 10.
        ASSERT_EQ(icon->Width(), 47);
        ASSERT_EQ(icon->Height(), 10);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 47; ++x) {
                // The outer frame is the icon's edge ring and the inner frame the ring just inside
                // it; everything else is the plain colour.
                const bool outer = x == 0 || y == 0 || x == 46 || y == 9;
                const bool inner = !outer && (x == 1 || y == 1 || x == 45 || y == 8);
                const QColor expected = outer ? row.outer : inner ? row.inner : row.colour.ToQColor();
                ASSERT_EQ(pixel(icon, x, y), expected) << x << "," << y;
            }
        }
        EXPECT_EQ(swatch->Caption(), "");
        EXPECT_EQ(swatch->IconAlign, 1);
    }
    EXPECT_EQ(changes, 0) << "a colour set by code raises nothing";
    EXPECT_EQ(qobject_cast<QPushButton *>(swatch->Widget())->iconSize(), QSize(47, 10));
}

TEST_F(SelectColorBevelTest, ANewSizeGetsANewSwatchAndATooSmallButtonShowsNone)
{
    swatch->SetBounds(10, 10, 80, 30);
    swatch->SetColor(RGB(1, 2, 3));
    ASSERT_TRUE(swatch->Scrap);
    // 80 x 30 gives 68 x 18, kept as Scrap and also shown as the icon.
    EXPECT_EQ(QSize(swatch->Scrap->Width(), swatch->Scrap->Height()), QSize(68, 18));
    EXPECT_EQ(QSize(swatch->Icon()->Width(), swatch->Icon()->Height()), QSize(68, 18));
    // A side of 12 or less leaves no room once 12 is taken off, so no icon is shown, yet the
    // colour is still stored.
    for (const QSize size : {QSize(12, 30), QSize(30, 12), QSize(5, 5)}) {
        SCOPED_TRACE(size.width() * 100 + size.height());
        swatch->SetBounds(10, 10, size.width(), size.height());
        swatch->SetColor(RGB(200, 0, 0));
        EXPECT_FALSE(swatch->Icon());
        EXPECT_EQ(swatch->GetColor(), RGB(200, 0, 0));
    }
}

TEST_F(SelectColorBevelTest, AClickTellsOnlyANewPickedColour)
{
    swatch->SetColor(RGB(10, 20, 30));
    struct Row
    {
        const char *name;
        int answer; // -1 cancels
        Color after;
        int changes;
    };
    // 0x0A141E is 10, 20, 30, the colour already set, so only the third row counts as a change;
    // the click itself acts once in every row.
    const Row rows[] = {
        {"cancelled", -1, RGB(10, 20, 30), 0},
        {"the same colour", 0x0A141E, RGB(10, 20, 30), 0},
        {"a new colour", 0x336699, RGB(0x33, 0x66, 0x99), 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        changes = 0;
        dialogs->ColorAnswers.push_back(row.answer);
        dialogs->Calls.clear();
        int actions = 0;
        swatch->OnAction = [&] { ++actions; };
        bool pressedWhilePicking = false;
        // Records whether the button looks pressed while the picker is running.
        dialogs->WhileOpen = [&] { pressedWhilePicking = swatch->Value(); };
        click(swatch->Widget(), 20, 10);
        ASSERT_EQ(dialogs->CountOf("SelectColor"), 1);
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(swatch->GetColor(), row.after);
        EXPECT_EQ(changes, row.changes);
        EXPECT_TRUE(pressedWhilePicking) << "pressed in while the picker is open";
        EXPECT_FALSE(swatch->Value()) << "up again after the picker";
        // Pixel (20, 5) lies inside both frames, so it shows the colour now held.
        EXPECT_EQ(pixel(swatch->Icon(), 20, 5), row.after.ToQColor());
    }
}

TEST_F(SelectColorBevelTest, NoFileIsMadeWhileAColourIsPickedAndShown)
{
    // The watch starts before any pick, resize or new colour, so every file made during them is
    // seen.
    TemporaryFilesWatch watch;
    // At least one folder must be watched, or the empty lists below would prove nothing.
    ASSERT_GT(watch.watching, 0);
    QStringList whilePicking;
    dialogs->WhileOpen = [&] { whilePicking = watch.Made(); };
    dialogs->ColorAnswers.push_back(0x336699);
    click(swatch->Widget(), 20, 10);
    swatch->SetColor(RGB(1, 2, 3));
    swatch->SetBounds(10, 10, 70, 30);
    swatch->SetColor(RGB(4, 5, 6));
    EXPECT_EQ(swatch->GetColor(), RGB(4, 5, 6));
    EXPECT_EQ(pixel(swatch->Icon(), 20, 5), QColor(4, 5, 6)) << "drawn";
    EXPECT_EQ(whilePicking, QStringList());
    EXPECT_EQ(watch.Made(), QStringList());
}

TEST_F(SelectColorBevelTest, ColourTextsAndDarkening)
{
    swatch->SetColor(RGB(255, 8, 0));
    // The text form is "&h" and two upper-case hex digits for each of red, green and blue.
    EXPECT_EQ(swatch->GetColorAsString(), "&hFF0800");
    swatch->SetColor(RGB(0, 0, 0));
    swatch->SetColorFromString("&hFF0800");
    EXPECT_EQ(swatch->GetColor(), RGB(255, 8, 0));
    swatch->SetColorFromString("&hab0c0d");
    EXPECT_EQ(swatch->GetColor(), RGB(0xAB, 0x0C, 0x0D));
    // Text shorter than "&h" and six digits leaves the colour unchanged.
    for (const QString shorter : {"", "&h", "&h12345"}) {
        swatch->SetColorFromString(shorter);
        EXPECT_EQ(swatch->GetColor(), RGB(0xAB, 0x0C, 0x0D)) << shorter.toStdString();
    }
    Color c = RGB(255, 100, 255);
    // Each component is multiplied by 0.8: 255 becomes 204, 100 becomes 80.
    SelectColorBevel::DarkenColorByPercent(0.8, c);
    EXPECT_EQ(c, RGB(204, 80, 204));
}
