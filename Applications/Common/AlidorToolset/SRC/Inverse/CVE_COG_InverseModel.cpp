/*
 * Computes the inverse between two points of the measurement job and stores it there as a linked
 * result. Compute reads both positions, decides by their kinds between a plain height difference
 * and a full inverse, and leaves values and validity flags in the model; the page and StoreResult
 * go by these flags. StoreResult needs the application record that RegisterApplication finds or
 * creates, and tries for it again if there is none. Database errors are caught in these methods
 * and handed to the framework's reporting.
 */
#include "CVE_COG_InverseModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DBCommonFunctionsC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "CVE_COG_ApplSettingsAccessor.h"
#include "CVE_COG_PointResultAccessor.h"
#include "GMP/Point3DC.h"
#include "GUI/DateTime.h"
#include "MAT/Angle.h"
#include "MAT/Inverse.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "SensorData/PositionKind.h"
#include "UTL/Report.h"

#include <numbers>

namespace CVE_COG
{
namespace
{
using PositionC = SensorData::PositionC;
constexpr const char* LINK_PointTo = "PointTo";
constexpr const wchar_t* APPL_NAME = L"Alidor";
constexpr double PI = 3.141592653589793;

// The converter's message for its error code: the framework's, except that a missing
// coordinate system reads as any other position that cannot be transformed.
long ConverterMessage(long lErrorCode)
{
    constexpr long ERR_NoSystem = 12;
    constexpr long MSG_NotTransformed = 1694;
    return lErrorCode == ERR_NoSystem ? MSG_NotTransformed : static_cast<long>(CVT::ConverterMessageToken(lErrorCode));
}

void ShowConverterMessage(long lErrorCode)
{
    const long lMessage = ConverterMessage(lErrorCode);
    ABL::MessageBoxC(1, lMessage, 0, static_cast<unsigned long>(lMessage)).Run();
}

// The position as the inverse takes it: the plan coordinates and the height only where
// the position gives them.
GMP::Point3DC InversePoint(const PositionC& oPosition)
{
    return GMP::Point3DC(oPosition.HasPlan() ? oPosition.GetEast() : GMP::UNDEFINED_DOUBLE,
                         oPosition.HasPlan() ? oPosition.GetNorth() : GMP::UNDEFINED_DOUBLE,
                         SensorData::HasHeight(oPosition) ? oPosition.GetHeight() : GMP::UNDEFINED_DOUBLE);
}

// Gives the position's height the kind; false when the converter cannot.
bool ConvertHeight(PositionC& oPosition, short nKind)
{
    // A kind other than orthometric is taken as ellipsoidal. A failure brings no message, as
    // MatchHeightKinds may still succeed with the other point.
    const CVT::ConverterC oConverter;
    try
    {
        if (nKind == PositionC::HK_Orthometric)
        {
            oConverter.ComputeOrthometricHeight(oPosition);
        }
        else
        {
            oConverter.ComputeEllipsoidalHeight(oPosition);
        }
        return true;
    }
    catch (const CVT::ErrorC&)
    {
        return false;
    }
}

// The two heights brought to one kind, converting the From height first.
bool MatchHeightKinds(PositionC& oFrom, PositionC& oTo)
{
    if (oFrom.GetHeightKind() == oTo.GetHeightKind())
    {
        return true;
    }
    // With From ellipsoidal and To orthometric, From is made orthometric, and if that fails To is
    // made ellipsoidal. The second branch takes From as orthometric, so heights without a kind
    // have to be kept out beforehand.
    const bool bMatched = oFrom.GetHeightKind() == PositionC::HK_Ellipsoidal
                              ? ConvertHeight(oFrom, PositionC::HK_Orthometric) ||
                                    ConvertHeight(oTo, PositionC::HK_Ellipsoidal)
                              : ConvertHeight(oFrom, PositionC::HK_Ellipsoidal) ||
                                    ConvertHeight(oTo, PositionC::HK_Orthometric);
    if (bMatched && oFrom.GetHeightKind() != oTo.GetHeightKind())
    {
        UTL_ASSERT_TEXT("tpFrom.GetPosition().GetCRS().GetHeightKind() == tpTo.GetPosition().GetCRS().GetHeightKind()");
    }
    return bMatched;
}

ODM::DbDatabaseC* ActiveJob()
{
    return ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
}
} // namespace

StringC InverseModelC::GetQuadrant(double dBearing)
{
    // The first three ranges hold their lower bound but not their upper one, so a bearing of
    // exactly PI/2 is SE, and 4.0, between PI and about 4.71, is SW. The last range takes PI * 2
    // as well, so that an angle rounded up to the full circle still has a quadrant.
    const double dAngle = MAT::AdjustAngle(dBearing);
    if (dAngle >= 0.0 && dAngle < PI / 2.0)
    {
        return StringC(L"NE");
    }
    if (dAngle >= PI / 2.0 && dAngle < PI)
    {
        return StringC(L"SE");
    }
    if (dAngle >= PI && dAngle < PI * 1.5)
    {
        return StringC(L"SW");
    }
    if (dAngle >= PI * 1.5 && dAngle <= PI * 2.0)
    {
        return StringC(L"NW");
    }
    return StringC();
}

long InverseModelC::Compute(const ODM::DbObjectC& oFrom, const ODM::DbObjectC& oTo, bool bShowErrors,
                            long& lFailedLine)
{
    // Lowered first, so that an early return leaves no value of the previous inverse marked as
    // valid.
    m_bPositionValid = false;
    m_bHeightValid = false;
    PositionC oFromPosition;
    PositionC oToPosition;
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        if (oFrom.IsNull() || !ABL::DBCommonFunctionsC::ReadPointPosition(oFrom, oFromPosition))
        {
            return IR_NoFrom;
        }
        m_refTpFrom = oFrom;
        if (oTo.IsNull() || !ABL::DBCommonFunctionsC::ReadPointPosition(oTo, oToPosition))
        {
            return IR_NoTo;
        }
        m_refTpTo = oTo;
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // A database error is answered like a missing From point, whichever point was being read.
        ABL::ReportDbError(oError, false);
        return IR_NoFrom;
    }
    const short nFromKind = SensorData::GetPositionKind(oFromPosition);
    const short nToKind = SensorData::GetPositionKind(oToPosition);
    // A height-only inverse needs a height at both ends: a point that gives no height would
    // store a difference to the undefined marker.
    const auto HasNoHeight = [](short nKind) { return nKind == SensorData::PK_Plan || nKind == SensorData::PK_None; };
    if ((HasNoHeight(nFromKind) && nToKind == SensorData::PK_Height) ||
        (nFromKind == SensorData::PK_Height && HasNoHeight(nToKind)))
    {
        return IR_KindsDiffer;
    }
    // One height-only point is enough to come here, as the check above has turned away a partner
    // without height. Plan coordinates the partner may have do not count, and the conversion of
    // whole positions is skipped.
    if (nFromKind == SensorData::PK_Height || nToKind == SensorData::PK_Height)
    {
        // HK_None is ruled out first, because MatchHeightKinds would take two such heights as
        // equal in kind.
        if (oFromPosition.GetHeightKind() == PositionC::HK_None || oToPosition.GetHeightKind() == PositionC::HK_None ||
            !MatchHeightKinds(oFromPosition, oToPosition))
        {
            return IR_HeightKinds;
        }
        m_bHeightValid = true;
        m_bPositionValid = false;
        m_bNoDirection = false;
        // To minus From: heights of 100.0 and 102.5 give 2.5, a climb towards To.
        m_dDiffHeight = oToPosition.GetHeight() - oFromPosition.GetHeight();
    }
    else
    {
        const CVT::ConverterC oConverter;
        for (PositionC* poPosition : {&oFromPosition, &oToPosition})
        {
            try
            {
                // The copy keeps the source apart from the target, since the result is written
                // back into the same position.
                const PositionC oStored = *poPosition;
                oConverter.Convert(oStored, *poPosition);
            }
            catch (const CVT::ErrorC& oError)
            {
                // Set for a failed conversion alone; the controller uses it just for that answer.
                lFailedLine = poPosition == &oFromPosition ? CTRL_PointFrom : CTRL_PointTo;
                if (bShowErrors)
                {
                    ShowConverterMessage(oError.GetErrorCode());
                }
                return IR_Conversion;
            }
        }
        // Rests on the order of the PK_ values: a kind with plan coordinates must not sort below
        // PK_Plan.
        m_bPositionValid = nFromKind >= SensorData::PK_Plan && nToKind >= SensorData::PK_Plan;
        m_bHeightValid = (nFromKind == SensorData::PK_Height || nFromKind == SensorData::PK_PlanAndHeight) &&
                         (nToKind == SensorData::PK_Height || nToKind == SensorData::PK_PlanAndHeight);
        m_bNoDirection = false;
        // The flags set from the kinds are provisional: the answer here replaces them, except for
        // one shared plan position, which keeps them and notes that there is no direction. Two
        // points with plan and height, one straight above the other, thus keep both flags but have
        // no bearing.
        switch (MAT::Inverse(InversePoint(oFromPosition), InversePoint(oToPosition), m_dBearing, m_dGrade,
                             m_dSlopeDist, m_dHorizDist, m_dDiffHeight))
        {
        case MAT::INV_HeightOnly:
            m_bHeightValid = true;
            m_bPositionValid = false;
            break;
        case MAT::INV_PlanOnly:
            m_bHeightValid = false;
            m_bPositionValid = true;
            break;
        case MAT::INV_PlanAndHeight:
            m_bHeightValid = true;
            m_bPositionValid = true;
            break;
        case MAT::INV_OnePlanPosition:
            m_bNoDirection = true;
            break;
        default:
            m_bHeightValid = false;
            m_bPositionValid = false;
            break;
        }
    }
    // Formed in every computed case, after any conversion, but meaningful just with
    // m_bPositionValid, which Show and StoreResult ask first. Northings of 5000 for From and 4990
    // for To give -10.
    m_dDiffNorthing = oToPosition.GetNorth() - oFromPosition.GetNorth();
    m_dDiffEasting = oToPosition.GetEast() - oFromPosition.GetEast();
    return IR_Computed;
}

bool InverseModelC::StoreResult()
{
    if (m_refTpTo.IsNull())
    {
        UTL_ASSERT_TEXT("!pModel->m_refTpTo.IsNull()");
    }
    if (m_refTpFrom.IsNull())
    {
        UTL_ASSERT_TEXT("!pModel->m_refTpFrom.IsNull()");
    }
    if (m_refAppl.IsNull())
    {
        // The job refused the record when the page opened; it may take it now.
        RegisterApplication();
        // RegisterApplication has reported its own failure and left the reference null, so false
        // goes back without a second message.
        if (m_refAppl.IsNull())
        {
            return false;
        }
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        ODM::DbDatabaseC* poJob = ActiveJob();
        if (poJob == nullptr)
        {
            // Thrown so that a missing job takes the same way out as a refusal by the database,
            // through the catch below.
            throw ODM::DbErrorC(ODM::DBE_NotOpen, "no measurement job");
        }
        // One time serves the link, the result and the application record, so that they agree.
        const double dNow = GUI::CurrentDate();
        // The link runs from the application record to the To point; the From point is set in the
        // result itself.
        ODM::DbGenericResultC oRecord = poJob->CreateLink(m_refAppl, m_refTpTo, LINK_PointTo, dNow);
        DbCogoInversePointResultAccessorC oResult(poJob);
        oResult.Attach(oRecord);
        oResult.SetPoint1(m_refTpFrom);
        // Values that are not valid are left unwritten instead of stored as zero; of the computed
        // values, a height-only inverse stores just the height difference.
        if (m_bPositionValid)
        {
            if (!m_bNoDirection)
            {
                oResult.SetBearing(m_dBearing);
                oResult.SetQuadrant(GetQuadrant(m_dBearing));
            }
            oResult.SetHorizDist(m_dHorizDist);
            oResult.SetDiffEasting(m_dDiffEasting);
            oResult.SetDiffNorthing(m_dDiffNorthing);
        }
        if (m_bHeightValid)
        {
            if (m_bPositionValid)
            {
                oResult.SetSlopeDist(m_dSlopeDist);
                // Measured from the horizontal as in the model, so plumb is pi/2 here and not the
                // 0 that the page's grade line takes.
                oResult.SetGrade(m_bNoDirection ? std::numbers::pi / 2.0 : m_dGrade);
            }
            oResult.SetDiffHeight(m_dDiffHeight);
        }
        oResult.SetCreationTime(dNow);
        poJob->SetApplicationModified(m_refAppl, dNow);
        // Committed after the last field, so that an error on the way does not commit half a
        // result.
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The surveyor sees why the result is not in the job: the page stays as it was.
        ABL::ShowErrorReport(oError);
        return false;
    }
}

void InverseModelC::RegisterApplication()
{
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        ODM::DbDatabaseC* poJob = ActiveJob();
        if (poJob == nullptr)
        {
            throw ODM::DbErrorC(ODM::DBE_NotOpen, "no measurement job");
        }
        // The first record found is used again and a new one is made when there is none, so that
        // results of later starts gather at one record.
        const std::vector<ODM::DbObjectC> vecRecords = poJob->FindApplications(APPL_TYPE);
        const double dNow = GUI::CurrentDate();
        if (vecRecords.empty())
        {
            ODM::DbApplicationC oApplication(StringC(APPL_NAME), 1, APPL_TYPE);
            oApplication.SetCreationTime(dNow);
            oApplication.SetModificationTime(dNow);
            m_refAppl = poJob->CreateApplication(oApplication);
        }
        else
        {
            // The job keeps an application object's creation time once it is made; a start
            // time moved on each start would date the record after the results it holds.
            m_refAppl = vecRecords.front();
            poJob->SetApplicationModified(m_refAppl, dNow);
        }
        DbCogoInverseApplSettingsAccessorC oSettings(poJob);
        // Asked before the accessor attaches, so the answer tells whether the job already held
        // settings. Defaults then go into new settings alone, and values kept from earlier starts
        // survive.
        const bool bNewSettings = poJob->FindRecord(m_refAppl, oSettings.GetTableName()).IsNull();
        oSettings.Attach(m_refAppl);
        if (bNewSettings)
        {
            oSettings.InitDefaults();
        }
        oSettings.SetTask(StringC(L"Inverse"));
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // A record the job refused is none: a result is never linked to it.
        m_refAppl = ODM::DbObjectC();
        ABL::ShowErrorReport(oError);
    }
}
} // namespace CVE_COG
