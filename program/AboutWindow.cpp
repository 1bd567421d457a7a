/*
 * Builds the About window. Its constructor creates the controls and the menu handling, and Shared
 * hands out the one open window. Show records whether credits are wanted, lays the window out
 * through SetupWindow and only then shows it. The icon and its mask are each loaded once and
 * cached in statics, and the paint handler copies the cached mask into the icon before drawing it.
 */
#include "AboutWindow.h"

#include "Application.h"
#include "Canvas.h"
#include "Conversions.h"
#include "EditField.h"
#include "Graphics.h"
#include "HIWindowCalls.h"
#include "Localize.h"
#include "MBSKit.h"
#include "MenuBar1.h"
#include "Picture.h"
#include "Resources.h"
#include "RuntimeException.h"
#include "StaticText.h"
#include "Strings.h"
#include "WindowPlacement.h"

namespace {

const QString kIconName = QStringLiteral("vellumark.png");
// The window attributes the About window clears: the collapse box among them.
constexpr uint32_t kClearedAttributes = 0x3E8;

// A weak pointer, so a released window is not kept alive, and Shared then makes a new one.
std::weak_ptr<AboutWindow> &openWindow()
{
    static std::weak_ptr<AboutWindow> window;
    return window;
}

std::shared_ptr<Picture> &keptIcon()
{
    static std::shared_ptr<Picture> icon;
    return icon;
}

std::shared_ptr<Picture> &keptMask()
{
    static std::shared_ptr<Picture> mask;
    return mask;
}

}

std::shared_ptr<Picture> AboutWindow::AppIcon()
{
    // A failed load leaves the cache empty, so the next call tries again.
    if (!keptIcon())
        keptIcon() = Resources::GetPNGPicture(kIconName);
    return keptIcon();
}

std::shared_ptr<Picture> AboutWindow::AppIconMask()
{
    // The icon's file carries its transparency; its mask is the icon's own.
    if (!keptMask()) {
        // The mask is a new picture made from the loaded icon's mask image, kept apart from the
        // icon that AppIcon returns.
        if (const auto icon = Resources::GetPNGPicture(kIconName))
            keptMask() = Picture::FromImage(icon->Mask()->Image());
    }
    return keptMask();
}

AboutWindow::AboutWindow()
{
    // A small window of its own, as About windows on this desktop are: no menu bar, and the
    // program's name in the title bar (an empty title would show the executable's name).
    // The menus' keys work all the same: Ctrl+W closes it, Ctrl+Q quits.
    SetMenuKeys(MenuBar1::Shared());
    SetWidth(284);
    // SetupWindow replaces this height with 326 or 200 before the window is shown.
    SetHeight(365);
    SetTitle(ApplicationNameMBS());
    Resizeable = false;
    CloseButton = true;
    MinimizeIcon = true;
    ZoomIcon = false;
    Placement = WindowPlacement::kMainScreen;
    // Show lays it out first.
    VisibleAtOpen = false;
    createControls();
    AddMenuHandler(QStringLiteral("FileClose"), [this] { return FileClose_Action(); });
}

AboutWindow::~AboutWindow() = default;

std::shared_ptr<AboutWindow> AboutWindow::Shared()
{
    auto window = openWindow().lock();
    // A window that is still referenced but was closed is replaced as well.
    if (!window || window->Closed()) {
        window = NewWindow<AboutWindow>();
        openWindow() = window;
    }
    return window;
}

void AboutWindow::createControls()
{
    AppIconCanvas = std::make_unique<Canvas>(*this);
    AppIconCanvas->Name = QStringLiteral("AppIconCanvas");
    AppIconCanvas->SetBounds(110, 8, 64, 64);
    AppIconCanvas->EraseBackground = true;
    AppIconCanvas->AcceptFocus = false;
    AppIconCanvas->OnPaint = [this](Graphics &g) { AppIconCanvas_Paint(g); };

    StatAppName = std::make_unique<StaticText>(*this);
    StatAppName->Name = QStringLiteral("StatAppName");
    StatAppName->SetBounds(20, 86, 244, 16);
    StatAppName->SetTextAlign(StaticText::AlignCenter);
    StatAppName->SetTextSize(14);
    StatAppName->SetBold(true);
    StatAppName->OnOpen = [this] { StatAppName_Open(); };

    StatAppVersion = std::make_unique<StaticText>(*this);
    StatAppVersion->Name = QStringLiteral("StatAppVersion");
    StatAppVersion->SetBounds(20, 112, 244, 12);
    StatAppVersion->SetTextAlign(StaticText::AlignCenter);
    StatAppVersion->SetTextSize(10);
    StatAppVersion->OnOpen = [this] { StatAppVersion_Open(); };

    EditAppCredits = std::make_unique<EditField>(*this, true);
    EditAppCredits->Name = QStringLiteral("EditAppCredits");
    EditAppCredits->SetBounds(0, 132, 284, 136);
    EditAppCredits->SetBorder(true);
    EditAppCredits->SetScrollBarVertical(true);
    EditAppCredits->SetTextColor(0x000000);
    EditAppCredits->SetBackColor(0xFFFFFF);

    StatAppCopyright = std::make_unique<StaticText>(*this);
    StatAppCopyright->Name = QStringLiteral("StatAppCopyright");
    StatAppCopyright->SetBounds(20, 280, 244, 42);
    StatAppCopyright->SetTextAlign(StaticText::AlignCenter);
    StatAppCopyright->SetTextSize(10);
    StatAppCopyright->SetMultiLine(true);
}

void AboutWindow::AppIconCanvas_Paint(Graphics &g)
{
    const auto icon = AppIcon();
    // Each paint copies AppIconMask into the icon's own mask before drawing. The icon is then
    // scaled from its full size into the 64 by 64 canvas.
    Checked(Checked(icon).Mask()).Graphics()->DrawPicture(AppIconMask(), 0, 0);
    g.DrawPicture(icon, 0, 0, 64, 64, 0, 0, icon->Width(), icon->Height());
}

void AboutWindow::StatAppName_Open()
{
    StatAppName->SetText(ApplicationNameMBS());
}

void AboutWindow::StatAppVersion_Open()
{
    StatAppVersion->SetText(QStringLiteral("Version ") + Checked(CurrentApplication()).LongVersion());
}

bool AboutWindow::FileClose_Action()
{
    Close();
    return false;
}

bool AboutWindow::KeyDown(const QString &key)
{
    // Only Escape (character 27) closes the window; any other key returns false and is not handled
    // here.
    if (key != QChar(27))
        return false;
    Close();
    return true;
}

void AboutWindow::SetCreditsFieldText(const QString &text, bool useStyles)
{
    EditField &field = *EditAppCredits;
    field.SetText(text);
    if (!useStyles)
        return;
    int savedSize = 0;
    // Each pass removes the first tag and styles everything from its position to the end, so a
    // later tag overrides the rest. For example, "a<b>bc</b>d" becomes "abcd", with bold set from
    // 1 and cleared from 3, which leaves "bc" bold. Every pass removes at least two characters, so
    // the loop ends.
    for (;;) {
        const QString t = field.Text();
        const int open = t.indexOf(QLatin1Char('<'));
        if (open < 0)
            break;
        const int close = t.indexOf(QLatin1Char('>'), open);
        // A "<" that no ">" follows stays as text; nothing after it can be a tag either.
        if (close < 0)
            break;
        const QString content = t.mid(open + 1, close - open - 1);
        // The tag's name is the text before its first space, so <font size="12"> is named font.
        // Tags with unknown names are simply removed.
        const QString name = content.section(QLatin1Char(' '), 0, 0);

        field.SetSelStart(open);
        field.SetSelLength(close - open + 1);
        field.SetSelText(QString());
        // From the tag's place to the end of the text.
        field.SetSelStart(open);
        field.SetSelLength(field.Text().length() - open);

        if (TextEquals(name, QStringLiteral("b"))) {
            field.SetSelBold(true);
        } else if (TextEquals(name, QStringLiteral("/b"))) {
            field.SetSelBold(false);
        } else if (TextEquals(name, QStringLiteral("i"))) {
            field.SetSelItalic(true);
        } else if (TextEquals(name, QStringLiteral("/i"))) {
            field.SetSelItalic(false);
        } else if (TextEquals(name, QStringLiteral("font"))) {
            const int size = RealToInteger(Val(NthField(content, QStringLiteral("\""), 2)));
            // Only the size at the latest font tag is remembered, and each /font restores that
            // one.
            savedSize = field.SelTextSize();
            field.SetSelTextSize(size);
        } else if (TextEquals(name, QStringLiteral("/font"))) {
            field.SetSelTextSize(savedSize);
        }
    }
    field.SetScrollPosition(0);
    field.SetSelStart(0);
    field.SetSelLength(0);
}

void AboutWindow::Show(bool useCredits)
{
    UseCredits = useCredits;
    // Layout must come before Window::Show, since the window is not visible at open.
    SetupWindow();
    Window::Show();
}

void AboutWindow::SetupWindow()
{
    ChangeWindowAttributes(this, 0, kClearedAttributes);
    StatAppCopyright->SetText(AboutWinConstants::kAppCopyright());
    if (UseCredits) {
        SetCreditsFieldText(QString(), true);
        StatAppCopyright->SetTop(280);
        EditAppCredits->SetVisible(true);
        SetHeight(326);
    } else {
        EditAppCredits->SetVisible(false);
        StatAppCopyright->SetTop(132);
        SetHeight(200);
    }
}
