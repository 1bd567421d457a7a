#pragma once

#include <memory>

class Picture;

// The pictures of the custom controls, each by its resource number in the application's
// resource file. Each accessor reads its picture on first use and keeps it for the rest of
// the run, shared by every control; a missing picture answers nullptr and is looked up again
// at the next call.

// The picture of a resource number, cached as above.
std::shared_ptr<Picture> ProjectPicture(int number);

std::shared_ptr<Picture> PBButtonLeft();
std::shared_ptr<Picture> PBButtonLeftMask();
std::shared_ptr<Picture> PBButtonLeftPress();
std::shared_ptr<Picture> PBButtonMiddle();
std::shared_ptr<Picture> PBButtonMiddleMask();
std::shared_ptr<Picture> PBButtonMiddlePress();
std::shared_ptr<Picture> PBButtonRight();
std::shared_ptr<Picture> PBButtonRightMask();
std::shared_ptr<Picture> PBButtonRightPress();
std::shared_ptr<Picture> DirDownNA();
std::shared_ptr<Picture> DirDownNA_mask();
std::shared_ptr<Picture> DirDownNotSelected();
std::shared_ptr<Picture> DirDownNotSelected_mask();
std::shared_ptr<Picture> DirDownSelected();
std::shared_ptr<Picture> DirDownSelected_mask();
std::shared_ptr<Picture> DirDownSelectedBlue();
std::shared_ptr<Picture> DirDownSelectedBlue_mask();
std::shared_ptr<Picture> DirLeftNA();
std::shared_ptr<Picture> DirLeftNA_mask();
std::shared_ptr<Picture> DirLeftNotSelected();
std::shared_ptr<Picture> DirLeftNotSelected_mask();
std::shared_ptr<Picture> DirLeftSelected();
std::shared_ptr<Picture> DirLeftSelected_mask();
std::shared_ptr<Picture> DirLeftSelectedBlue();
std::shared_ptr<Picture> DirLeftSelectedBlue_mask();
std::shared_ptr<Picture> DirRightNA();
std::shared_ptr<Picture> DirRightNA_mask();
std::shared_ptr<Picture> DirRightNotSelected();
std::shared_ptr<Picture> DirRightNotSelected_mask();
std::shared_ptr<Picture> DirRightSelected();
std::shared_ptr<Picture> DirRightSelected_mask();
std::shared_ptr<Picture> DirRightSelectedBlue();
std::shared_ptr<Picture> DirRightSelectedBlue_mask();
std::shared_ptr<Picture> DirUpNA();
std::shared_ptr<Picture> DirUpNA_mask();
std::shared_ptr<Picture> DirUpNotSelected();
std::shared_ptr<Picture> DirUpNotSelected_mask();
std::shared_ptr<Picture> DirUpSelected();
std::shared_ptr<Picture> DirUpSelected_mask();
std::shared_ptr<Picture> DirUpSelectedBlue();
std::shared_ptr<Picture> DirUpSelectedBlue_mask();
