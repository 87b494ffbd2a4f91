#pragma once
#include "KRT/RoadJobReaderC.h"

#include <functional>
#include <ostream>
#include <string>

namespace EXP
{
// Writes one stringline of a design job as a LandXML 1.2 Alignment: its plan as lines,
// curves and spirals (a CoordGeom per connected piece), its heights as a profile of PVIs
// with parabolic and circular vertical curves (a ProfAlign per piece), its station
// equations. Lengths pass through the caller's formatter, which knows the file's unit.
class AlignmentWriterC
{
public:
    using LengthT = std::function<std::string(double dMetres)>;

    explicit AlignmentWriterC(LengthT fnLength) : m_fnLength(std::move(fnLength)) {}

    // False, and nothing written, for a stringline without plan elements.
    bool Write(std::ostream& oOut, const KRT::RoadJobReaderC::StringlineS& oLine) const;

private:
    void WritePlanElement(std::ostream& oOut, const KRT::RoadJobReaderC::HzElementS& oElement) const;
    void WriteProfile(std::ostream& oOut, const KRT::RoadJobReaderC::StringlineS& oLine) const;
    std::string PlanPoint(double dEast, double dNorth) const;
    std::string ProfilePoint(double dStation, double dHeight) const;
    std::string Radius(double dCurvature) const;

    LengthT m_fnLength;
};
} // namespace EXP
