#pragma once
#include "KRT/RoadJobReaderC.h"

namespace KRT
{
class StringlineC;

// Turns the elements read from a job into the plan and vertical elements of a stringline.
class StringlineBuilderC
{
public:
    // False when an element cannot be built (the stringline then holds the elements before it).
    static bool Build(const RoadJobReaderC::StringlineS& oLine, StringlineC& oStringline);
};
} // namespace KRT
