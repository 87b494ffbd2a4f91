#pragma once
#include "CAR_CarlsonText.h"
#include "CNV_File.h"
#include "GMP/Polyline2DC.h"
#include <string>
#include <vector>

namespace CNV
{
class JobPropertiesC;
class ProgressI;
class VerticalAlignmentBuilderC;
} // namespace CNV

namespace CAR
{
// The profile file of a Carlson design (".pro"): lines of chainage, height and a third
// column whose last value names the layout: -5 or -3 profile points, -4 PVIs with circular
// curves, -2 or 0 PVIs with curve texts.
class ProfileFileC
{
public:
    explicit ProfileFileC(const char* pszPath);
    ~ProfileFileC();
    ProfileFileC(const ProfileFileC&) = delete;
    ProfileFileC& operator=(const ProfileFileC&) = delete;

    void SetProfile(GMP::Polyline2DC* pProfile) { m_pProfile = pProfile; }
    // Lines without numbers are passed over with a warning; a line that begins with a number
    // but lacks what its layout needs, and a PVI the builder refuses, end with CNV::ErrorC.
    void Read(CNV::JobPropertiesC& oJobProp, CNV::ProgressI* pProgress);

private:
    struct LineS
    {
        unsigned int nLine = 0;
        std::vector<std::string> vecFields;
        std::vector<double> vecNumbers; // the leading fields that are numbers
    };

    // The lines that begin with a number; the others are passed over.
    std::vector<LineS> ReadLines();
    // Chainage, height and the third column of a line, or an error naming it.
    void RequireNumbers(const LineS& oLine, size_t nCount) const;
    void ReadCurveValues(const std::vector<LineS>& vecLines, CNV::JobPropertiesC& oJobProp);
    void ReadCurveTexts(const std::vector<LineS>& vecLines, CNV::JobPropertiesC& oJobProp);
    void ReadPoints(const std::vector<LineS>& vecLines, CNV::JobPropertiesC& oJobProp);
    void Require(bool bBuilt, const LineS& oLine) const;
    // The first point of a profile starts it: a curve there has no tangent to come from.
    void RequireNoCurve(double dCurve, const LineS& oLine) const;

    CNV::FileC m_File;
    CarlsonTextC m_oText{m_File};
    GMP::Polyline2DC* m_pProfile = nullptr;
};
} // namespace CAR
