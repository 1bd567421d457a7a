/*
 * Looks up the localized feedback caption, falling back to the English text.
 */
#include "BetaModule.h"

#include "Localize.h"

namespace BetaModule {
QString kSubmitFeedback()
{
    return Localize::Lookup(QStringLiteral("BetaModule.kSubmitFeedback"), QStringLiteral("Submit Feedback"));
}
}
