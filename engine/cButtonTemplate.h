#pragma once

#include <QString>

#include <memory>

class FolderItem;
class Picture;

// A button template: a left cap, a middle tile and a right cap for each of the normal,
// mouse-over and mouse-down states, read from a folder of nine PNG files whose name is
// the template's name.
class cButtonTemplate
{
public:
    virtual ~cButtonTemplate() = default;

    // Loads the template folder called name from the bundle's plug-ins folder. True when all
    // nine pictures were read. A name that is not one path component is refused.
    virtual bool SetTheme(const QString &name);
    // Loads the template held in folder. True when all nine pictures were read. Not
    // all-or-nothing: the name changes first and each picture replaces its field as it is read.
    virtual bool LoadButtonTemplate(const std::shared_ptr<FolderItem> &folder);
    virtual QString GetTheme() const;

    std::shared_ptr<Picture> MiddleButtonPicture;
    std::shared_ptr<Picture> LeftButtonPicture;
    std::shared_ptr<Picture> RightButtonPicture;
    std::shared_ptr<Picture> ButtonDownLeft;
    std::shared_ptr<Picture> ButtonOnMiddle;
    std::shared_ptr<Picture> ButtonDownRight;
    std::shared_ptr<Picture> ButtonDownMiddle;
    std::shared_ptr<Picture> ButtonOnLeft;
    std::shared_ptr<Picture> ButtonOnRight;
    QString Theme;
};
