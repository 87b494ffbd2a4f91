#pragma once
#include "CAR_CarlsonText.h"
#include "CNV_CrossSection.h"
#include "CNV_File.h"
#include "GMP/UndefinedValue.h"
#include <string>
#include <string_view>
#include <vector>

namespace CNV
{
class JobPropertiesC;
class ProgressI;
class ProgressStepC;
class UniqueNameMapC;
} // namespace CNV

namespace CAR
{
// The section file of a Carlson design (".sct"): blocks of "STATION", its chainage, "L" and
// the left points, "R" and the right points; a point is offset, height and a text.
class SectionFileC
{
public:
    explicit SectionFileC(const char* pszPath);
    ~SectionFileC();
    SectionFileC(const SectionFileC&) = delete;
    SectionFileC& operator=(const SectionFileC&) = delete;

    void SetCrossSections(CNV::CrossSections* pCrossSections) { m_pCrossSections = pCrossSections; }
    // The sections become one cross-section layer named by the file. A station without its
    // chainage, a station below the one before, a section without its L or R line and a
    // point line without both numbers end with CNV::ErrorC naming file and line.
    void Read(CNV::JobPropertiesC& oJobProp, CNV::ProgressI* pProgress);

private:
    bool NextLine();
    // True for a point line (offset, height, text); false for a line that is no point.
    bool ReadPoint();
    void SkipTo(const char* pszMarker, unsigned int nStationLine);
    void ReadSide(CNV::CrSection& oSection, CNV::UniqueNameMapC& oNames, double dSign);
    // False when the reading was cancelled.
    bool ReadSection(CNV::CrLayer& oLayer, CNV::ProgressStepC& oStep);

    double m_dStation = GMP::UNDEFINED_DOUBLE;
    double m_dOffset = 0.0;
    double m_dHeight = 0.0;
    // Views of the line read last, valid until the next is read.
    std::string_view m_strPointText;
    CNV::FileC m_File;
    CarlsonTextC m_oText{m_File};
    CNV::CrossSections* m_pCrossSections = nullptr;
    double m_dFactor = 1.0;
    std::string_view m_strLine;
    bool m_bHaveLine = false;
    std::vector<CNV::CrVertexRef> m_vecSide;
    size_t m_nLastCount = 0;
};
} // namespace CAR
