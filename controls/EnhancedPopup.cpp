#include "EnhancedPopup.h"

EnhancedPopup::EnhancedPopup(Window &parent) : PopupMenu(parent)
{
}

void EnhancedPopup::SelectText(const QString &text)
{
    const int count = ListCount();
    for (int index = 0; index < count; ++index) {
        if (List(index).compare(text, Qt::CaseInsensitive) == 0) {
            SetListIndex(index);
            return;
        }
    }
}

void EnhancedPopup::Change()
{
    if (ChangeIsUsers()) {
        if (OnUserSelected)
            OnUserSelected();
        UserMouseDown = false;
    }
    PopupMenu::Change();
}

bool EnhancedPopup::MouseDown(int x, int y)
{
    UserMouseDown = true;
    return PopupMenu::MouseDown(x, y);
}

bool EnhancedPopup::MouseUp(int x, int y)
{
    UserMouseDown = false;
    return PopupMenu::MouseUp(x, y);
}
