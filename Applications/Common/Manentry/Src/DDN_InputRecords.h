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

// What an offset line stores: the line, or the line and its points.
enum OffsetObjectModeE : long
{
    OOM_LineAndPoints = 2,
};

// A line parallel to a job line or area.
struct OffsetLineSettingsC
{
    StringC GetLineName() const { return m_strLineName; }

    StringC m_strLineName;
    double m_dOffset = 0.0;
    double m_dStartChainage = 0.0;
    double m_dChainage = 0.0;
    long eOffsetObjectMode = OOM_LineAndPoints;
    bool m_bReverse = false;
    bool m_bChanged = true;
};
} // namespace DDN
