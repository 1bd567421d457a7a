#pragma once

#include <QStringList>

// The program's start-up after the runtime is up, in its fixed order: the document file
// type, the application object with its menu bar and menu handlers, then the event loop.
namespace Startup {
// Runs the start-up and the event loop; answers the exit status. The documents are
// opened once the application has opened.
int Main(const QStringList &documents);
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
}
