#include "MultipleDocumentApplication.h"
