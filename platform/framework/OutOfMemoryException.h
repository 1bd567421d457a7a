#pragma once

#include "RuntimeException.h"

// Memory ran out; a std::bad_alloc that reaches an event's guard is reported as this.
VM_DECLARE_EXCEPTION(OutOfMemoryException, RuntimeException)
