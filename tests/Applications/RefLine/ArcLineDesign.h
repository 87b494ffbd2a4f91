#pragma once
// A design line of 150 m as a design program writes it to LandXML (northing before
// easting): 50 m east from E 1000 / N 2000, then 100 m of arc of radius 100 turning left,
// brought into a data job as the import with the data kind brings it; and where a distance
// along it and an offset lie, worked out from the straight and the circle themselves.
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbDatabaseC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace RefLineTest
{
constexpr double ARC_LINE_LENGTH = 150.0;
constexpr double ARC_LINE_STRAIGHT = 50.0;
constexpr double ARC_LINE_RADIUS = 100.0;

inline const char* ArcLineLandXml()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<LandXML xmlns="http://www.landxml.org/schema/LandXML-1.2" version="1.2" date="2024-03-14" time="09:12:44">
  <Units>
    <Metric areaUnit="squareMeter" linearUnit="meter" volumeUnit="cubicMeter" temperatureUnit="celsius" pressureUnit="milliBars" angularUnit="decimal degrees" directionUnit="decimal degrees"/>
  </Units>
  <Project name="Kerb line"/>
  <Application name="Design" manufacturer="Other" version="12.1"/>
  <Alignments name="Site">
    <Alignment name="Kerb" length="150." staStart="0." desc="kerb with its arc">
      <CoordGeom>
        <Line dir="90." length="50.">
          <Start>2000. 1000.</Start>
          <End>2000. 1050.</End>
        </Line>
        <Curve rot="ccw" chord="95.885107721" crvType="arc" delta="57.295779513" dirEnd="32.704220487" dirStart="90." length="100." radius="100.">
          <Start>2000. 1050.</Start>
          <Center>2100. 1050.</Center>
          <End>2045.969769413 1134.147098481</End>
        </Curve>
      </CoordGeom>
    </Alignment>
  </Alignments>
</LandXML>
)";
}

// Imports the line into the job through a file in the folder.
inline void ImportArcLine(ODM::DbDatabaseC& oJob, const std::filesystem::path& oFolder)
{
    const std::filesystem::path oFile = oFolder / "kerb.xml";
    std::ofstream(oFile) << ArcLineLandXml();
    LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
    poConverter->SetInputFile(oFile.string().c_str());
    poConverter->SetTargetJob(&oJob, oJob.GetJobInfo().GetName().GetWStr());
    poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_DataJob);
    EXPECT_TRUE(poConverter->Convert());
    poConverter->Release();
}

struct PlanPointS
{
    double dEast;
    double dNorth;
};

// Offsets positive to the right: south of the straight, away from the arc's centre.
inline PlanPointS OnArcLine(double dAlong, double dOffset)
{
    if (dAlong <= ARC_LINE_STRAIGHT)
    {
        return {1000.0 + dAlong, 2000.0 - dOffset};
    }
    const double dAngle = (dAlong - ARC_LINE_STRAIGHT) / ARC_LINE_RADIUS;
    const double dRadius = ARC_LINE_RADIUS + dOffset;
    return {1050.0 + dRadius * std::sin(dAngle), 2100.0 - dRadius * std::cos(dAngle)};
}
} // namespace RefLineTest
