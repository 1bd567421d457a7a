#pragma once

#include "Window.h"

#include <memory>

class Canvas;
class EditField;
class Picture;
class StaticText;

// The About window: the application's icon, name, version and copyright notice, and an
// optional credits field below them. There is at most one.
class AboutWindow : public Window
{
public:
    AboutWindow();
    ~AboutWindow() override;

    // The open About window, or a new one.
    static std::shared_ptr<AboutWindow> Shared();

    // Whether the credits field is shown (set by Show).
    bool UseCredits = false;

    std::unique_ptr<Canvas> AppIconCanvas;
    std::unique_ptr<StaticText> StatAppName;
    std::unique_ptr<StaticText> StatAppVersion;
    std::unique_ptr<EditField> EditAppCredits;
    std::unique_ptr<StaticText> StatAppCopyright;

    void AppIconCanvas_Paint(Graphics &g);
    void StatAppName_Open();
    void StatAppVersion_Open();
    bool FileClose_Action();
    // Escape closes the window.
    bool KeyDown(const QString &key) override;

    // Puts text into the credits field; with useStyles the tags <b>, </b>, <i>, </i>,
    // <font ..."size"...> and </font> become styles and every tag is removed.
    void SetCreditsFieldText(const QString &text, bool useStyles);
    // Lays the window out for useCredits and brings it to the front.
    void Show(bool useCredits);
    void SetupWindow();

    // The application icon and its mask, read once and kept.
    static std::shared_ptr<Picture> AppIcon();
    static std::shared_ptr<Picture> AppIconMask();

private:
    void createControls();
};
