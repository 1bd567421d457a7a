#pragma once

#include "CFArrayFunctions.h"

// The callback records of dictionaries: keys are retained, released, compared and
// hashed through the key record, values retained, released and compared through the
// value record.
using CFDictionaryRetainCallBack = CFArrayRetainCallBack;
using CFDictionaryReleaseCallBack = CFArrayReleaseCallBack;
using CFDictionaryCopyDescriptionCallBack = CFArrayCopyDescriptionCallBack;
using CFDictionaryEqualCallBack = CFArrayEqualCallBack;
using CFDictionaryHashCallBack = CFHashCode (*)(const void *value);

struct CFDictionaryKeyCallBacks {
    CFIndex version;
    CFDictionaryRetainCallBack retain;
    CFDictionaryReleaseCallBack release;
    CFDictionaryCopyDescriptionCallBack copyDescription;
    CFDictionaryEqualCallBack equal;
    CFDictionaryHashCallBack hash;
};

struct CFDictionaryValueCallBacks {
    CFIndex version;
    CFDictionaryRetainCallBack retain;
    CFDictionaryReleaseCallBack release;
    CFDictionaryCopyDescriptionCallBack copyDescription;
    CFDictionaryEqualCallBack equal;
};
