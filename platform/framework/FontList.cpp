#include "FontList.h"

QStringList FontList() { return {}; }
int FontCount() { return 0; }
QString Font(int) { return {}; }
