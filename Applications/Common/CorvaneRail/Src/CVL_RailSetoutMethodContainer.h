#pragma once
#include "CV_SetoutMethodContainer.h"

namespace CVL
{
// The five rail set-out methods, registered in a fixed order: 601, 602, 101, 102, 603.
class RailSetoutMethodContainerC : public CV::SetoutMethodContainerC
{
public:
    RailSetoutMethodContainerC();

    // The methods on a track's stringlines (101, 601) and those with the track-gauge
    // device (102, 602, 603).
    static bool IsTrackMethod(long lMethodId) { return lMethodId == 101 || lMethodId == 601; }
    static bool IsRuleMethod(long lMethodId) { return lMethodId == 102 || lMethodId == 602 || lMethodId == 603; }
};
} // namespace CVL
