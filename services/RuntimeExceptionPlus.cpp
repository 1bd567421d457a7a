#include "RuntimeExceptionPlus.h"
