#pragma once

#include "instrument/markers/Marker.h"

namespace vrnx
{

/** The start of a Region, which cannot be moved past its end. The linked marker must live as long. */
class StartMarker : public Marker
{
public:
    explicit StartMarker (const Marker* linkedEnd) : end (linkedEnd) {}

    double getMaximum() const override { return end->getPosition(); }

private:
    const Marker* end;
};

/** The end of a Region, which cannot be moved before its start. The linked marker must live as long. */
class EndMarker : public Marker
{
public:
    explicit EndMarker (const Marker* linkedStart) : start (linkedStart) {}

    double getMinimum() const override { return start->getPosition(); }

private:
    const Marker* start;
};

} // namespace vrnx
