/*
 * Holds the document framework's shared button and message texts, each looked up through Localize
 * on every call, and the counter that numbers untitled documents.
 */
#include "MDGlobals.h"

#include "Localize.h"

namespace MDGlobals {
// Starts at 0; DocumentWindow::HandleOpen increments it before naming the window, so the first
// untitled window is "Document 1".
int mDocumentCounter = 0;

QString kCancel() { return Localize::Lookup(QStringLiteral("MDGlobals.kCancel"), QStringLiteral("Cancel")); }
QString kDontSave() { return Localize::Lookup(QStringLiteral("MDGlobals.kDontSave"), QStringLiteral("Don't Save")); }
QString kPreferencesString()
{
    return Localize::Lookup(QStringLiteral("MDGlobals.kPreferencesString"), QStringLiteral("Preferences"));
}
QString kNew() { return Localize::Lookup(QStringLiteral("MDGlobals.kNew"), QStringLiteral("New")); }
QString kOpen() { return Localize::Lookup(QStringLiteral("MDGlobals.kOpen"), QStringLiteral("Open")); }
QString kSave() { return Localize::Lookup(QStringLiteral("MDGlobals.kSave"), QStringLiteral("Save")); }
QString kExport() { return Localize::Lookup(QStringLiteral("MDGlobals.kExport"), QStringLiteral("Export To Web Site")); }
// DocumentWindow replaces the first "^0" with the quoted file name, or with nothing when the file
// is missing.
QString kErrorOnOpen()
{
    return Localize::Lookup(QStringLiteral("MDGlobals.kErrorOnOpen"),
                            QStringLiteral("There was an error opening the document ^0"));
}
QString kErrorOnOpenExpl()
{
    return Localize::Lookup(
        QStringLiteral("MDGlobals.kErrorOnOpenExpl"),
        QStringLiteral("The document could not be opened because an error occured while loading the document. "
                       "It may not be the proper format or it may have become corrupted."));
}
}
