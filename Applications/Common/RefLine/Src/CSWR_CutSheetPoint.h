#pragma once
#include "CSWR_DistanceFormat.h"

#include "Common/StringC.h"
#include "ODM/DbObjectC.h"

#include <array>
#include <bitset>
#include <string>

namespace CSWR
{
class CutSheetRecordsC;

// The texts one staked point gives a cut sheet, in 8-bit form, each numbered as the CSV
// column it fills.
class CutSheetPointC
{
public:
    enum FieldE
    {
        F_MeasuredStation = 1,
        F_DesignStation,
        F_DeltaStation,
        F_MeasuredOffset,
        F_DesignOffset,
        F_DeltaOffset,
        F_MeasuredOrthoHeight,
        F_MeasuredEllipsoidHeight,
        F_DesignOrthoHeight,
        F_DesignEllipsoidHeight,
        F_DeltaHeight,
        F_CutFill,
        F_HorizontalPointType,
        F_VerticalPointType,
        F_VerticalShift,
        F_PointName,
        F_CQ3D,
        F_InstrumentGroup,
        F_MeasuredNorth,
        F_DesignNorth,
        F_DeltaNorth,
        F_MeasuredEast,
        F_DesignEast,
        F_DeltaEast,
        F_Code,
        F_CodeDescription,
        F_Annotation1,
        F_Annotation2,
        F_Date,
        F_Time
    };
    static constexpr int FIELD_COUNT = F_Time;

    CutSheetPointC(const ODM::DbObjectC& oPoint, const DistanceFormatC& oFormat);
    virtual ~CutSheetPointC() = default;

    // Takes the point, its result record of the application (10011 survey, 10012
    // stake-out) and its code and annotations from the records read; a value the records
    // lack is not available. Needs an open transaction (false, after the assertion,
    // without one). Job errors go to the caller.
    bool Fill(CutSheetRecordsC& oRecords, long lApplicationId);

    // Empty for a value that is not available.
    const std::string& GetText(FieldE eField) const { return m_aTexts[eField - 1]; }
    // A value that is not available stays out of the file: the screen's placeholder for it
    // would read as a value.
    bool IsAvailable(FieldE eField) const { return !m_aMissing[eField - 1]; }
    void SetText(FieldE eField, const std::string& strText);
    void SetNotAvailable(FieldE eField);
    // The value in metres as a station or a distance of the cut sheet's format.
    void SetStation(FieldE eField, double dMetres);
    void SetDistance(FieldE eField, double dMetres);
    const ODM::DbObjectC& GetPoint() const { return m_oPoint; }

private:
    void FillResult(CutSheetRecordsC& oRecords, long lApplicationId);
    void FillPoint(CutSheetRecordsC& oRecords);

    ODM::DbObjectC m_oPoint;
    DistanceFormatC m_oFormat;
    std::array<std::string, FIELD_COUNT> m_aTexts;
    std::bitset<FIELD_COUNT> m_aMissing;
};

// A text of the framework in the cut sheet's 8-bit form: characters above U+00FF become
// blanks.
std::string ToCutSheetText(const StringC& strText);
} // namespace CSWR
