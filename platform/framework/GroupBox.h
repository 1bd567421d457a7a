#pragma once

#include "Control.h"

class QGroupBox;

// A titled frame around other controls (which name it as their Parent).
class GroupBox : public Control
{
public:
    explicit GroupBox(Window &parent);

    QString Caption() const;
    void SetCaption(const QString &text);

private:
    QGroupBox *group() const;
};
