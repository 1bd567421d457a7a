#pragma once

#include "CFNumberFunctions.h"
#include "CFObject.h"
#include "CFPropertyList.h"

// One of the two Core Foundation booleans. The constants are taken straight from the
// system and retained like any reference it hands out.
class CFBoolean : public CFObject, public CFPropertyList
{
public:
    CFBoolean(CFTypeRef ref, bool retain);
    explicit CFBoolean(bool value);

    bool Value() const;
    bool Operator_Convert() const;
    // Lets the held boolean go and takes the one of value.
    void Operator_Convert(bool value);

protected:
    using CFObject::CFObject;
};
