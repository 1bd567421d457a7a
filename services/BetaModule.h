#pragma once

#include <QString>

// Texts of the feedback menu item.
namespace BetaModule {
QString kSubmitFeedback();
}
