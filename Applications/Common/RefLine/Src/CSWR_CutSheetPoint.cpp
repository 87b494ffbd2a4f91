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

// The design a cut-sheet row is set against and the differences to it (design minus
// measured); what the record cannot give stays empty.
struct RowDesignS
{
    std::optional<double> oStation;
    std::optional<double> oDeltaStation;
    std::optional<double> oHeight;
    std::optional<double> oNorth;
    std::optional<double> oDeltaNorth;
    std::optional<double> oEast;
    std::optional<double> oDeltaEast;
};

// The value a reader of the record fills, where it has it.
template <typename ReadT> std::optional<double> ReadIf(ReadT fnRead)
{
    double dValue = 0.0;
    return fnRead(dValue) ? std::optional<double>(dValue) : std::nullopt;
}

// A staked point's design as its store kept it; the numbers a record lacks read as 0.
RowDesignS StakedDesign(const REF::ACS::DbSurveyResultAccessorC& oResult)
{
    RowDesignS oDesign;
    oDesign.oStation = ReadIf([&](double& dValue) { return oResult.GetChainage(true, dValue); });
    oDesign.oDeltaStation = ReadIf([&](double& dValue) { return oResult.GetDeltaChainage(dValue); });
    oDesign.oHeight = oResult.GetDesignOrthoHeight();
    oDesign.oNorth = oResult.GetNorth(true);
    oDesign.oDeltaNorth = oResult.GetDeltaNorth();
    oDesign.oEast = oResult.GetEast(true);
    oDesign.oDeltaEast = oResult.GetDeltaEast();
    return oDesign;
}

// A point measured to the line is set against its foot on the line: at its own station,
// where the line has the height the survey's difference was taken to. The survey has no
// design point of its own: the design chainage its record names is only where the
// definition steps left the defined point (the line's or the segment's start), and its
// coordinate differences are taken to nothing, so neither is read.
RowDesignS MeasuredToLineDesign(const REF::ACS::DbSurveyResultAccessorC& oResult)
{
    RowDesignS oDesign;
    oDesign.oStation = ReadIf([&](double& dValue) { return oResult.GetChainage(false, dValue); });
    if (oDesign.oStation)
    {
        oDesign.oDeltaStation = 0.0;
    }
    oDesign.oHeight = ReadIf([&](double& dValue) { return SAO::GetDesignHeight(oResult, SAO::APPL_SURVEY, dValue); });
    SAO::DesignPositionS oFoot;
    if (SAO::ReadDesignPosition(oResult, SAO::APPL_SURVEY, oFoot))
    {
        oDesign.oNorth = oFoot.dNorth;
        oDesign.oEast = oFoot.dEast;
        oDesign.oDeltaNorth = oFoot.oDeltaNorth;
        oDesign.oDeltaEast = oFoot.oDeltaEast;
    }
    return oDesign;
}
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

void CutSheetPointC::SetText(FieldE eField, const std::string& strText)
{
    m_aTexts[eField - 1] = strText;
    m_aMissing.reset(eField - 1);
}

void CutSheetPointC::SetNotAvailable(FieldE eField)
{
    m_aTexts[eField - 1].clear();
    m_aMissing.set(eField - 1);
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
    FillResult(oRecords, lApplicationId);
    FillPoint(oRecords);
    return true;
}

void CutSheetPointC::FillResult(CutSheetRecordsC& oRecords, long lApplicationId)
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

    const RowDesignS oDesign =
        lApplicationId == SAO::APPL_SURVEY ? MeasuredToLineDesign(oResult) : StakedDesign(oResult);
    auto fnStation = [&](FieldE eField, const std::optional<double>& oStation) {
        oStation ? SetStation(eField, *oStation) : SetNotAvailable(eField);
    };
    auto fnDistance = [&](FieldE eField, const std::optional<double>& oDistance) {
        oDistance ? SetDistance(eField, *oDistance) : SetNotAvailable(eField);
    };
    fnStation(F_MeasuredStation, ReadIf([&](double& dValue) { return oResult.GetChainage(false, dValue); }));
    fnStation(F_DesignStation, oDesign.oStation);
    fnStation(F_DeltaStation, oDesign.oDeltaStation);
    SetDistance(F_MeasuredOffset, oResult.GetStakedOffset());
    auto fnStakeout = [&](FieldE eField, double dStakeoutValue) {
        poStakeout != nullptr ? SetDistance(eField, dStakeoutValue) : SetNotAvailable(eField);
    };
    fnStakeout(F_DesignOffset, poStakeout != nullptr ? poStakeout->GetDesignOffset() : 0.0);
    fnStakeout(F_DeltaOffset, poStakeout != nullptr ? poStakeout->GetDeltaOffset() : 0.0);
    double dValue = 0.0;
    oResult.GetOrthoHeight(dValue);
    SetDistance(F_MeasuredOrthoHeight, dValue);
    SetNotAvailable(F_MeasuredEllipsoidHeight);
    fnDistance(F_DesignOrthoHeight, oDesign.oHeight);
    SetNotAvailable(F_DesignEllipsoidHeight);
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
    strVertical.empty() ? SetNotAvailable(F_VerticalPointType) : SetText(F_VerticalPointType, strVertical);
    fnStakeout(F_VerticalShift, poStakeout != nullptr ? poStakeout->GetDesignHtOffset() : 0.0);
    SetText(F_CQ3D, ToCutSheetText(oResult.GetPoint3DCQ()));
    SetText(F_InstrumentGroup, ToCutSheetText(oResult.GetInstrGroup()));
    SetDistance(F_MeasuredNorth, oResult.GetNorth(false));
    fnDistance(F_DesignNorth, oDesign.oNorth);
    fnDistance(F_DeltaNorth, oDesign.oDeltaNorth);
    SetDistance(F_MeasuredEast, oResult.GetEast(false));
    fnDistance(F_DesignEast, oDesign.oEast);
    fnDistance(F_DeltaEast, oDesign.oDeltaEast);
}

void CutSheetPointC::FillPoint(CutSheetRecordsC& oRecords)
{
    const ODM::DbPointS* poStored = oRecords.FindPoint(m_oPoint.GetId());
    const ODM::DbPointS oStored = poStored != nullptr ? *poStored : ODM::DbPointS();
    SetText(F_PointName, ToCutSheetText(oStored.m_strId));
    ABL::CodeS oCode;
    const bool bCode = oRecords.FindCode(oStored, oCode);
    if (bCode)
    {
        SetText(F_Code, ToCutSheetText(oCode.strName));
        SetText(F_CodeDescription, ToCutSheetText(oCode.strDescription));
    }
    else
    {
        SetNotAvailable(F_Code);
        SetNotAvailable(F_CodeDescription);
    }
    SetText(F_Annotation1, ToCutSheetText(oRecords.GetAnnotation(oStored, 0)));
    SetText(F_Annotation2, ToCutSheetText(oRecords.GetAnnotation(oStored, 1)));
    const DateTimeS oTime = MjdToDateTime(JobTimeToMjd(oStored.m_dCreated));
    SetText(F_Date, FormatCutSheetDate(oTime).GetString());
    SetText(F_Time, FormatCutSheetTime(oTime).GetString());
}
} // namespace CSWR
