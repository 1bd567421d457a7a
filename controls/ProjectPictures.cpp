/*
 * Maps resource numbers to pictures read from the application's resource file and keeps each one
 * for the rest of the run. ProjectPicture does the lookup and caching; every accessor below only
 * forwards its own fixed number to it, so all callers of one accessor share one Picture. A picture
 * the resource file lacks is cached as an empty entry and read again on the next call.
 */
#include "ProjectPictures.h"

#include "ResourceFork.h"

#include <map>

std::shared_ptr<Picture> ProjectPicture(int number)
{
    // A function-local static, so the map is built at the first call and every later call sees the
    // same entries.
    static std::map<int, std::shared_ptr<Picture>> cache;
    // operator[] inserts an empty pointer for a number not seen before, and the reference lets the
    // read below store straight into the map.
    std::shared_ptr<Picture> &picture = cache[number];
    // An empty entry means either the first call or an earlier read that found nothing, so both
    // cases read the resource again; a found picture is read only once.
    if (!picture)
        picture = ApplicationResourceFork().GetPicture(number);
    return picture;
}

// The nine slices drawn by PlasticButtonClass, numbered 170 to 178: for the left, middle and right
// pieces in turn, the normal look, its mask and the pressed look.
std::shared_ptr<Picture> PBButtonLeft()
{
    return ProjectPicture(170);
}

std::shared_ptr<Picture> PBButtonLeftMask()
{
    return ProjectPicture(171);
}

std::shared_ptr<Picture> PBButtonLeftPress()
{
    return ProjectPicture(172);
}

std::shared_ptr<Picture> PBButtonMiddle()
{
    return ProjectPicture(173);
}

std::shared_ptr<Picture> PBButtonMiddleMask()
{
    return ProjectPicture(174);
}

std::shared_ptr<Picture> PBButtonMiddlePress()
{
    return ProjectPicture(175);
}

std::shared_ptr<Picture> PBButtonRight()
{
    return ProjectPicture(176);
}

std::shared_ptr<Picture> PBButtonRightMask()
{
    return ProjectPicture(177);
}

std::shared_ptr<Picture> PBButtonRightPress()
{
    return ProjectPicture(178);
}

// Four groups of eight, 179 to 210, for down, left, right and up; in each group every look is
// followed at the next number by its mask.
std::shared_ptr<Picture> DirDownNA()
{
    return ProjectPicture(179);
}

std::shared_ptr<Picture> DirDownNA_mask()
{
    return ProjectPicture(180);
}

std::shared_ptr<Picture> DirDownNotSelected()
{
    return ProjectPicture(181);
}

std::shared_ptr<Picture> DirDownNotSelected_mask()
{
    return ProjectPicture(182);
}

std::shared_ptr<Picture> DirDownSelected()
{
    return ProjectPicture(183);
}

std::shared_ptr<Picture> DirDownSelected_mask()
{
    return ProjectPicture(184);
}

std::shared_ptr<Picture> DirDownSelectedBlue()
{
    return ProjectPicture(185);
}

std::shared_ptr<Picture> DirDownSelectedBlue_mask()
{
    return ProjectPicture(186);
}

std::shared_ptr<Picture> DirLeftNA()
{
    return ProjectPicture(187);
}

std::shared_ptr<Picture> DirLeftNA_mask()
{
    return ProjectPicture(188);
}

std::shared_ptr<Picture> DirLeftNotSelected()
{
    return ProjectPicture(189);
}

std::shared_ptr<Picture> DirLeftNotSelected_mask()
{
    return ProjectPicture(190);
}

std::shared_ptr<Picture> DirLeftSelected()
{
    return ProjectPicture(191);
}

std::shared_ptr<Picture> DirLeftSelected_mask()
{
    return ProjectPicture(192);
}

std::shared_ptr<Picture> DirLeftSelectedBlue()
{
    return ProjectPicture(193);
}

std::shared_ptr<Picture> DirLeftSelectedBlue_mask()
{
    return ProjectPicture(194);
}

std::shared_ptr<Picture> DirRightNA()
{
    return ProjectPicture(195);
}

std::shared_ptr<Picture> DirRightNA_mask()
{
    return ProjectPicture(196);
}

std::shared_ptr<Picture> DirRightNotSelected()
{
    return ProjectPicture(197);
}

std::shared_ptr<Picture> DirRightNotSelected_mask()
{
    return ProjectPicture(198);
}

std::shared_ptr<Picture> DirRightSelected()
{
    return ProjectPicture(199);
}

std::shared_ptr<Picture> DirRightSelected_mask()
{
    return ProjectPicture(200);
}

std::shared_ptr<Picture> DirRightSelectedBlue()
{
    return ProjectPicture(201);
}

std::shared_ptr<Picture> DirRightSelectedBlue_mask()
{
    return ProjectPicture(202);
}

std::shared_ptr<Picture> DirUpNA()
{
    return ProjectPicture(203);
}

std::shared_ptr<Picture> DirUpNA_mask()
{
    return ProjectPicture(204);
}

std::shared_ptr<Picture> DirUpNotSelected()
{
    return ProjectPicture(205);
}

std::shared_ptr<Picture> DirUpNotSelected_mask()
{
    return ProjectPicture(206);
}

std::shared_ptr<Picture> DirUpSelected()
{
    return ProjectPicture(207);
}

std::shared_ptr<Picture> DirUpSelected_mask()
{
    return ProjectPicture(208);
}

// The last number of the up group, 209, and its mask at 210 close the range.
std::shared_ptr<Picture> DirUpSelectedBlue()
{
    return ProjectPicture(209);
}

std::shared_ptr<Picture> DirUpSelectedBlue_mask()
{
    return ProjectPicture(210);
}
