#include "HIWindowCalls.h"
