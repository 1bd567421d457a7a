#include "MenuAccessors.h"
