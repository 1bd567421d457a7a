#include "MenuBar1.h"
