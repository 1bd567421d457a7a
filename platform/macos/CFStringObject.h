#pragma once

#include "CFRuntimeObject.h"

#include <QHash>

// A string of the stand-in; QString holds the UTF-16 units.
struct CFStringObject : CFRuntimeObject
{
    CFStringObject(QString value, bool isMutable)
        : CFRuntimeObject(CFTypeIDs::String), text(std::move(value)), mutableString(isMutable)
    {
    }

    bool equals(const CFRuntimeObject &other) const override
    {
        return text == static_cast<const CFStringObject &>(other).text;
    }
    CFHashCode hash() const override { return qHash(text); }
    QString description() const override { return text; }

    QString text;
    bool isMutable() const override { return mutableString; }

    const bool mutableString;
};

// Helpers for the stand-in's own files.
CFStringRef CFStringCreateWithText(const QString &text);
QString CFStringText(CFStringRef string);
