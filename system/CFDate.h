#pragma once

#include "CFDateFunctions.h"
#include "CFObject.h"

class Date;

// A Core Foundation date. Its absolute time counts seconds from 1 January 2001 00:00:00 UTC,
// whatever the local time zone, so a date converted to a CFDate and back keeps its TotalSeconds.
class CFDate : public CFObject
{
public:
    CFDate(CFTypeRef ref, bool retain);
    explicit CFDate(const Date &date);

    // A new framework date (in local time) of the held absolute time.
    Date Operator_Convert() const;

protected:
    using CFObject::CFObject;
};
