#pragma once

#include <QString>

// Texts and state shared by the document framework.
namespace MDGlobals {
// Grows by one each time any document window opens; never lowered.
extern int mDocumentCounter;

QString kCancel();
QString kDontSave();
QString kPreferencesString();
QString kNew();
QString kOpen();
QString kSave();
QString kExport();
QString kErrorOnOpen();
QString kErrorOnOpenExpl();
}
