#pragma once
#include "CNV_CrossSection.h"
#include "CNV_File.h"
#include "GMP/UndefinedValue.h"
#include <string>
#include <string_view>

namespace CNV
{
class JobPropertiesC;
class ProgressI;
} // namespace CNV

namespace TER
{
// The cross-section text file of a Terramodel design: one point a line, station, offset,
// height and the point's name (the rest of the line). Consecutive lines of one station
// form a section; the sections become one cross-section layer named by the file.
class CrossSectionFileC
{
public:
    explicit CrossSectionFileC(const char* pszPath);
    ~CrossSectionFileC();
    CrossSectionFileC(const CrossSectionFileC&) = delete;
    CrossSectionFileC& operator=(const CrossSectionFileC&) = delete;

    void SetTarget(CNV::CrossSections* pTarget) { m_pTarget = pTarget; }
    const std::string& GetPath() const { return m_File.GetPath(); }
    // A line with one or two numbers and a station below the one before end with
    // CNV::ErrorC naming file and line; lines without numbers are passed over with a warning.
    void Read(CNV::JobPropertiesC* pJobProp, CNV::ProgressI* pProgress);

private:
    enum LineE { LN_Point, LN_NoNumbers };
    LineE ReadLine(std::string_view strLine);
    [[noreturn]] void Fail(const std::string& strText) const;
    void Warn(const std::string& strText) const;

    double m_dStation = GMP::UNDEFINED_DOUBLE;
    double m_dOffset = 0.0;
    double m_dHeight = 0.0;
    // A view of the line read last, valid until the next is read.
    std::string_view m_strName;
    CNV::FileC m_File;
    CNV::CrossSections* m_pTarget = nullptr;
    double m_dFactor = 1.0;
};
} // namespace TER
