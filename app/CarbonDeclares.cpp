#include "CarbonDeclares.h"
