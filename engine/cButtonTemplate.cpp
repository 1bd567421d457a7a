/*
 * Loads a button template's nine state pictures from a folder, either one passed in or one named
 * inside the plug-ins folder. SetTheme checks the name and hands the child folder to
 * LoadButtonTemplate. LoadButtonTemplate records the folder's name as Theme, then reads the PNG
 * files in a fixed order, stopping at the first one that is missing or unreadable.
 */
#include "cButtonTemplate.h"

#include "FileCommands.h"
#include "FolderItem.h"
#include "PNGu.h"
#include "Picture.h"
#include "Resources.h"

#include <array>
#include <utility>

bool cButtonTemplate::SetTheme(const QString &name)
{
    // The name comes from documents, so it must stay inside the plug-ins folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QChar(0))
        || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    std::shared_ptr<FolderItem> plugins = Resources::GetPluginsFolder();
    if (!FileCommands::FileIsOK(plugins))
        return false;
    // Child only builds the item; LoadButtonTemplate then checks that it exists and is a folder.
    return LoadButtonTemplate(plugins->Child(name));
}

bool cButtonTemplate::LoadButtonTemplate(const std::shared_ptr<FolderItem> &folder)
{
    if (!FileCommands::FileIsOK(folder) || !folder->Directory())
        return false;
    // Theme is set before any picture is read, so a failed load still leaves the new name.
    Theme = folder->Name();

    // The files in the order they are read, each with the field it fills.
    const std::array<std::pair<const char *, std::shared_ptr<Picture> cButtonTemplate::*>, 9> pieces = {{
        {"left.png", &cButtonTemplate::LeftButtonPicture},
        {"middle.png", &cButtonTemplate::MiddleButtonPicture},
        {"right.png", &cButtonTemplate::RightButtonPicture},
        {"onleft.png", &cButtonTemplate::ButtonOnLeft},
        {"onmiddle.png", &cButtonTemplate::ButtonOnMiddle},
        {"onright.png", &cButtonTemplate::ButtonOnRight},
        {"downleft.png", &cButtonTemplate::ButtonDownLeft},
        {"downmiddle.png", &cButtonTemplate::ButtonDownMiddle},
        {"downright.png", &cButtonTemplate::ButtonDownRight},
    }};
    for (const auto &[fileName, field] : pieces) {
        std::shared_ptr<FolderItem> file = folder->Child(QLatin1String(fileName));
        // A missing file stops the loop, so the fields of later files keep their old pictures.
        if (!FileCommands::FileIsOK(file))
            return false;
        std::shared_ptr<Picture> picture = PNGu::OpenAsPictureWithMask(file, -1.0f);
        if (!picture)
            return false;
        this->*field = std::move(picture);
    }
    return true;
}

QString cButtonTemplate::GetTheme() const
{
    return Theme;
}
