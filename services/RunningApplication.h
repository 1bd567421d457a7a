#pragma once

#include <QString>

// What feedback and problem reports say about the running application. Read from the
// application object when there is one, otherwise from the product settings.
namespace RunningApplication {

// The executable's file name ("vellumark").
QString ExecutableName();
// The executable's name as the desktop shows it.
QString ExecutableDisplayName();
// The application's long version.
QString LongVersion();
// The build date as an SQL date ("YYYY-MM-DD").
QString BuildDateSQL();

}
