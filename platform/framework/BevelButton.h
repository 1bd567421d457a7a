#pragma once

#include "Control.h"

#include <memory>

class Picture;
class QPushButton;

// A bevel button: a caption and an icon, Action when clicked. Value True shows it pressed in.
class BevelButton : public Control
{
public:
    explicit BevelButton(Window &parent);

    QString Caption() const;
    void SetCaption(const QString &text);
    // 0 default, 1 centred (the only placement the icon takes here: Qt centres icon and text).
    int IconAlign = 0;
    // The icon, shown at its own size through its mask; nullptr for none.
    std::shared_ptr<Picture> Icon() const { return icon; }
    void SetIcon(const std::shared_ptr<Picture> &picture);
    bool Value() const;
    void SetValue(bool value);

    virtual void Action();
    std::function<void()> OnAction;

private:
    QPushButton *button() const;
    std::shared_ptr<Picture> icon;
};
