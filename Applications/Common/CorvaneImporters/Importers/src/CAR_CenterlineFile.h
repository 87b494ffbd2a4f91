#pragma once
#include "CAR_CarlsonText.h"
#include "CNV_Elements.h"
#include "CNV_File.h"
#include <array>
#include <string>

namespace CNV
{
class HorizontalAlignmentBuilderC;
class JobPropertiesC;
class ProgressI;
} // namespace CNV

namespace CAR
{
// The centreline file of a Carlson design (".cl"): tangent points with their types, one
// record a line: point number, chainage, type, y, x and up to three more values.
class CenterlineFileC
{
public:
    explicit CenterlineFileC(const char* pszPath);
    ~CenterlineFileC();
    CenterlineFileC(const CenterlineFileC&) = delete;
    CenterlineFileC& operator=(const CenterlineFileC&) = delete;

    void SetAlignment(const CNV::AlignmentRef& spAlignment);
    // The plan of the alignment. A line that is no record, a type in small letters and a
    // record out of its order end with CNV::ErrorC naming file, line and record; only the
    // end record "0,0,L,0,0" or the end of the file ends the centreline.
    void Read(CNV::JobPropertiesC& oJobProp, CNV::ProgressI* pProgress);

private:
    struct RecordS
    {
        double dChainage = 0.0;
        std::string strType;
        std::array<double, 5> aValues{};
        unsigned int nLine = 0;
        GMP::Point3DC Point() const { return GMP::Point3DC(aValues[1], aValues[0], GMP::EmptyValue()); }
    };

    bool ReadRecord();
    // The next record, which must be of the type; what it follows names the error.
    void Expect(const char* pszType, const char* pszAfter);
    double GetRadius() const;
    void Require(bool bBuilt) const;
    void ReadElements(CNV::HorizontalAlignmentBuilderC& oBuilder);
    void ReadSpiral(CNV::HorizontalAlignmentBuilderC& oBuilder);
    void ReadSpiralEnd(CNV::HorizontalAlignmentBuilderC& oBuilder);

    CNV::FileC m_File;
    CarlsonTextC m_oText{m_File};
    CNV::AlignmentRef m_spAlignment;
    GMP::Point3DC m_oCurrent;
    double m_dPreviousChainage = 0.0;
    double m_dLastRadius = 0.0;
    RecordS m_oRecord;
};
} // namespace CAR
