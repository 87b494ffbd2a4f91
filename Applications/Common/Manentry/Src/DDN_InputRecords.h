#pragma once
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"

#include <numbers>

namespace DDN
{
// What the key-in offers again when an entry is opened anew: the values entered last.
// Angles in radians, lengths in metres.

// A line by two points, or from its start by azimuth, distance and zenith angle or height
// difference.
struct LineInputC
{
    ODM::DbObjectC m_oRefStartPoint;
    ODM::DbObjectC m_oRefEndPoint;
    double m_dAzimuth = 0.0;
    double m_dDistance = 100.0;
    double m_dZenithAngle = std::numbers::pi / 2.0;
    double m_dHeightDifference = 0.0;
};

// An arc through three points, or between two points with a radius.
struct ArcInputC
{
    ODM::DbObjectC m_oRefStartPoint;
    ODM::DbObjectC m_oRefEndPoint;
    ODM::DbObjectC m_oRefSecondPoint;
    double m_dRadius = 100.0;
};

// What an offset line stores: the line, the points at its vertices, both, or one design
// point at a chainage.
enum OffsetObjectModeE : long
{
    OOM_Line = 0,
    OOM_Points = 1,
    OOM_LineAndPoints = 2,
    OOM_DesignPoint = 3,
};

// A line parallel to a job line or area.
struct OffsetLineSettingsC
{
    StringC GetLineName() const { return m_strLineName; }
    // The line, the points and both share one computed offset line; only a change to or
    // from the design point (or from no mode) needs a new computation.
    void SetObjectMode(long lMode)
    {
        const bool bWasValid = eOffsetObjectMode >= OOM_Line && eOffsetObjectMode <= OOM_DesignPoint;
        if (!bWasValid || (eOffsetObjectMode == OOM_DesignPoint) != (lMode == OOM_DesignPoint))
            m_bChanged = true;
        eOffsetObjectMode = lMode;
    }

    StringC m_strLineName;
    double m_dOffset = 0.0;
    double m_dStartChainage = 0.0;
    double m_dChainage = 0.0;
    long eOffsetObjectMode = OOM_LineAndPoints;
    bool m_bReverse = false;
    bool m_bChanged = true;
};
} // namespace DDN
