#include "CSWR_CutSheetPoint.h"

#include "CSWR_CutSheetDate.h"
#include "CSWR_CutSheetRecords.h"
#include "REF_DbStakeoutResultAccessor.h"
#include "SAO_DeltaHeight.h"

#include "ABL/CodeList.h"
#include "ODM/DbTransactionC.h"
#include "StringHelper.h"
#include "UTL/Report.h"

#include <memory>
#include <optional>
#include <vector>

namespace CSWR
{
namespace
{
constexpr char SUBSTITUTE = ' ';
} // namespace

std::string ToCutSheetText(const StringC& strText)
{
    StringHelperC strHelper(static_cast<const wchar_t*>(strText), SUBSTITUTE);
    return strHelper.GetString();
}

CutSheetPointC::CutSheetPointC(const ODM::DbObjectC& oPoint, const DistanceFormatC& oFormat)
    : m_oPoint(oPoint), m_oFormat(oFormat)
{
}

void CutSheetPointC::SetStation(FieldE eField, double dMetres) { SetText(eField, m_oFormat.FormatStationText(dMetres)); }

void CutSheetPointC::SetDistance(FieldE eField, double dMetres)
{
    SetText(eField, m_oFormat.FormatDistanceText(dMetres));
}

bool CutSheetPointC::Fill(CutSheetRecordsC& oRecords, long lApplicationId)
{
    if (ODM::DbTransactionC::Current() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    FillResult(oRecords, lApplicationId, oRecords.GetPlaceholder());
    FillPoint(oRecords, oRecords.GetPlaceholder());
    return true;
}

void CutSheetPointC::FillResult(CutSheetRecordsC& oRecords, long lApplicationId,
                                const std::string& strPlaceholder)
{
    // A point without a record reads as a record without fields, and so does the record of
    // an application that cannot read it.
    REF::ACS::DbSurveyResultAccessorC* poResult = oRecords.ReadResult(m_oPoint.GetId());
    std::optional<REF::ACS::DbSurveyResultAccessorC> oUnbound;
    if (poResult == nullptr)
    {
        oUnbound.emplace();
    }
    const REF::ACS::DbSurveyResultAccessorC& oResult = poResult != nullptr ? *poResult : *oUnbound;
    const auto* poStakeout = dynamic_cast<const REF::ACS::DbStakeoutResultAccessorC*>(poResult);

    // Only the stations tell a missing value from 0.
    auto fnStation = [&](FieldE eField, auto fnRead) {
        double dStation = 0.0;
        fnRead(dStation) ? SetStation(eField, dStation) : SetText(eField, strPlaceholder);
    };
    fnStation(F_MeasuredStation, [&](double& d) { return oResult.GetChainage(false, d); });
    fnStation(F_DesignStation, [&](double& d) { return oResult.GetChainage(true, d); });
    fnStation(F_DeltaStation, [&](double& d) { return oResult.GetDeltaChainage(d); });
    SetDistance(F_MeasuredOffset, oResult.GetStakedOffset());
    auto fnStakeout = [&](FieldE eField, double dStakeoutValue) {
        poStakeout != nullptr ? SetDistance(eField, dStakeoutValue) : SetText(eField, strPlaceholder);
    };
    fnStakeout(F_DesignOffset, poStakeout != nullptr ? poStakeout->GetDesignOffset() : 0.0);
    fnStakeout(F_DeltaOffset, poStakeout != nullptr ? poStakeout->GetDeltaOffset() : 0.0);
    double dValue = 0.0;
    oResult.GetOrthoHeight(dValue);
    SetDistance(F_MeasuredOrthoHeight, dValue);
    SetText(F_MeasuredEllipsoidHeight, strPlaceholder);
    SetDistance(F_DesignOrthoHeight, oResult.GetDesignOrthoHeight());
    SetText(F_DesignEllipsoidHeight, strPlaceholder);
    double dStoredDelta = 0.0;
    oResult.GetDeltaHt(dStoredDelta);
    SetDistance(F_DeltaHeight, dStoredDelta);
    // Cut or fill in the one sense of every reader: design minus measured.
    SetText(F_CutFill,
            oRecords.GetCutFillText(SAO::DesignMinusMeasured(dStoredDelta, lApplicationId) < 0.0));
    SetText(F_HorizontalPointType,
            poStakeout != nullptr ? ToCutSheetText(poStakeout->GetDesignPointTypeText(false)) : std::string());
    const std::string strVertical =
        poStakeout != nullptr ? ToCutSheetText(poStakeout->GetDesignPointTypeText(true)) : std::string();
    SetText(F_VerticalPointType, strVertical.empty() ? strPlaceholder : strVertical);
    fnStakeout(F_VerticalShift, poStakeout != nullptr ? poStakeout->GetDesignHtOffset() : 0.0);
    SetText(F_CQ3D, ToCutSheetText(oResult.GetPoint3DCQ()));
    SetText(F_InstrumentGroup, ToCutSheetText(oResult.GetInstrGroup()));
    SetDistance(F_MeasuredNorth, oResult.GetNorth(false));
    SetDistance(F_DesignNorth, oResult.GetNorth(true));
    SetDistance(F_DeltaNorth, oResult.GetDeltaNorth());
    SetDistance(F_MeasuredEast, oResult.GetEast(false));
    SetDistance(F_DesignEast, oResult.GetEast(true));
    SetDistance(F_DeltaEast, oResult.GetDeltaEast());
}

void CutSheetPointC::FillPoint(CutSheetRecordsC& oRecords, const std::string& strPlaceholder)
{
    const ODM::DbPointS* poStored = oRecords.FindPoint(m_oPoint.GetId());
    const ODM::DbPointS oStored = poStored != nullptr ? *poStored : ODM::DbPointS();
    SetText(F_PointName, ToCutSheetText(oStored.m_strId));
    ABL::CodeS oCode;
    const bool bCode = oRecords.FindCode(oStored, oCode);
    SetText(F_Code, bCode ? ToCutSheetText(oCode.strName) : strPlaceholder);
    SetText(F_CodeDescription, bCode ? ToCutSheetText(oCode.strDescription) : strPlaceholder);
    SetText(F_Annotation1, ToCutSheetText(oRecords.GetAnnotation(oStored, 0)));
    SetText(F_Annotation2, ToCutSheetText(oRecords.GetAnnotation(oStored, 1)));
    const DateTimeS oTime = MjdToDateTime(JobTimeToMjd(oStored.m_dCreated));
    SetText(F_Date, FormatCutSheetDate(oTime).GetString());
    SetText(F_Time, FormatCutSheetTime(oTime).GetString());
}
} // namespace CSWR
