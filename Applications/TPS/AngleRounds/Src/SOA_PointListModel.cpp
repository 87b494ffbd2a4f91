/*
 * Keeps a point group in list order, fills it from the sets model's targets and hands it back as
 * new targets. The sort asks GetPointAngles for the directions not yet known and starts the list
 * after the widest gap. A transfer first builds all targets from the points and their job records,
 * and empties the sets model only once that reading has succeeded. The current row is a mere
 * index, so code that reorders, empties or shortens the list must set it again. The sort, the load
 * and the transfer read the job inside a transaction and report its errors themselves.
 */
#include "SOA_PointListModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "MAT/Angle.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "SOA_ConfigModel.h"
#include "SOA_MeasErrorHandler.h"
#include "SOA_SetsModel.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

#include <algorithm>
#include <numbers>
#include <optional>

namespace SOA
{
namespace
{
constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr long KIND_Warning = 3;
// The kind of reflector height a group's point gives its target with its height.
constexpr int REFLECTOR_HEIGHT_KIND = 3;

ODM::DbDatabaseC* MeasJob()
{
    return ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
}

TPI::MeasConfigC::ReflectorS TargetReflector(const TPI::MeasConfigC::ReflectorS& oCurrent, const PointInfoC& oPoint,
                                             const ConfigModelC& oConfig)
{
    // The instrument's definition of the reflector by its name, the instrument's own
    // reflector where it knows no such name; the constant is the one the point was
    // stored with, else that of the point's reflector, else the configuration's: the
    // instrument adds it to every distance of the sets.
    TPI::MeasConfigC::ReflectorS oReflector = oCurrent;
    TPI::MeasConfigC::GetReflectorDef(oPoint.bHasTargetType ? oPoint.strTargetType : oConfig.m_strTarget, oReflector);
    // The constant of the reflector's definition survives only when the point names a reflector
    // but has no constant. A point with constant 0.0175 and no reflector name gets the
    // configuration's reflector with 0.0175; with neither, both name and constant come from the
    // configuration.
    if (oPoint.bHasPrismConstant || !oPoint.bHasTargetType)
    {
        oReflector.dAddConst = oPoint.bHasPrismConstant ? oPoint.dPrismConstant : oConfig.m_dAddConst;
    }
    return oReflector;
}
} // namespace

// A null sets model is reported but kept, which is why ResetList, the sort, the load and the
// transfer test the pointer before using it.
PointsListsModelC::PointsListsModelC(SetsModelC* poSetsModel) : m_pSetModel(poSetsModel)
{
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pSetModel");
    }
}

unsigned short PointsListsModelC::FindPoint(const StringC& strPointId) const
{
    for (size_t n = 0; n < m_vecPoints.size(); ++n)
    {
        if (m_vecPoints[n].strPointId.CompareNoCase(strPointId) == 0)
        {
            // Places count from 1 so that 0 can mean not found: the point at index 2 gives 3.
            return static_cast<unsigned short>(n + 1);
        }
    }
    return 0;
}

// The remembered value belongs to the caller, so each page can notice a change by itself. A switch
// in either direction calls the sort, which still leaves the order alone unless the sets model
// asks for sorting by angle.
bool PointsListsModelC::SortWhenAutoSortChanged(bool& bLastAutoSort)
{
    if (m_oListInfo.bAutoSort == bLastAutoSort)
    {
        return false;
    }
    SortPointsByAngle();
    bLastAutoSort = m_oListInfo.bAutoSort;
    return true;
}

void PointsListsModelC::ResetList()
{
    m_oListInfo = PointListInfoC();
    m_vecPoints.clear();
    m_nCurrent = 0;
    m_oListRef = ODM::DbObjectC();
    m_bTransferred = false;
    if (m_pSetModel != nullptr)
    {
        // The targets of the group held before would be taught into the new one.
        m_pSetModel->Reset();
        m_pSetModel->SetDisplayMask(true);
        m_pSetModel->SetTimerSettingEditable(true);
        m_pSetModel->SetTargetsByLearning(false);
    }
}

void PointsListsModelC::SetAutoSurveyAll(bool bAutoSurvey)
{
    m_oListInfo.eAutoSurveyMode = bAutoSurvey ? PointListInfoC::ASM_Automatic : PointListInfoC::ASM_Manual;
    for (PointInfoC& oPoint : m_vecPoints)
    {
        oPoint.bAutoSurvey = bAutoSurvey;
    }
}

bool PointsListsModelC::GetAutoSurvey() const
{
    if (!m_oListRef.IsNull() && !m_vecPoints.empty())
    {
        if (m_pSetModel != nullptr)
        {
            m_pSetModel->SetHasJobPoints(true);
        }
        return true;
    }
    // bTargetFromDb is the point's own value only when its flag is set, so both are tested; an
    // empty group gives false.
    return std::any_of(m_vecPoints.begin(), m_vecPoints.end(),
                       [](const PointInfoC& oPoint) { return oPoint.bHasTargetFromDb && oPoint.bTargetFromDb; });
}

void PointsListsModelC::SetCurrentIndex(size_t nIndex)
{
    // The empty case is taken out first because size() - 1 would wrap round to a huge number. With
    // 5 points, index 9 becomes 4.
    m_nCurrent = m_vecPoints.empty() ? 0 : std::min(nIndex, m_vecPoints.size() - 1);
}

PointInfoC* PointsListsModelC::GetCurrentPoint()
{
    SetCurrentIndex(m_nCurrent);
    return m_vecPoints.empty() ? nullptr : &m_vecPoints[m_nCurrent];
}

bool PointsListsModelC::DeleteCurrentPoint()
{
    // Besides testing for an empty group, this call pulls the current row inside the points, so
    // the erase below has a valid position.
    if (GetCurrentPoint() == nullptr)
    {
        return false;
    }
    m_vecPoints.erase(m_vecPoints.begin() + static_cast<std::ptrdiff_t>(m_nCurrent));
    // Removing row 2 makes row 1 current; removing row 0 stays at 0, where the next point has
    // moved up. Subtracting from 0 would wrap round and land on the last row.
    SetCurrentIndex(m_nCurrent == 0 ? 0 : m_nCurrent - 1);
    return true;
}

bool PointsListsModelC::IsJobPointSelected(unsigned long ulUniqueId) const
{
    // An entry unmarked again can remain with bUse false, so finding the id alone is not enough.
    return std::any_of(m_vecJobPoints.begin(), m_vecJobPoints.end(), [ulUniqueId](const JobPointEntryC& oEntry) {
        return oEntry.bUse && oEntry.ulUniqueId == ulUniqueId;
    });
}

// An angle-only point takes its angles from the sets model; the others are computed from the
// station and their coordinates. The caller provides the transaction for the job reads, and may
// use the three results only after true.
bool PointsListsModelC::GetPointAngles(double& dHz, double& dV, double& dFace, const ODM::DbObjectC& oPoint,
                                       const TPI::MeasConfigC& oConfig, const TPI::InstrumentSetupC& oSetup) const
{
    ODM::DbDatabaseC* poJob = oPoint.GetDatabase();
    ODM::DbPointS oData;
    if (poJob == nullptr || !poJob->LoadPoint(oPoint, oData))
    {
        return false;
    }
    if (oData.m_nPointClass == ABL::PointStoreC::CLASS_AngleOnly)
    {
        int eFace = TPI::MeasDataC::FK_Face1;
        if (!m_pSetModel->GetAnglesForAngleOnlyPoint(dHz, dV, eFace, oPoint))
        {
            UTL_ASSERT_TEXT("m_pSetModel->GetAnglesForAngleOnlyPoint(r_dHz,r_dVt,eFace,refTechPt)");
            return false;
        }
        // The face the sets model fills in is not passed on: -1.0 tells the caller that none is
        // given.
        dFace = -1.0;
        return true;
    }
    const SensorData::PositionC oTarget(oData.m_dEast, oData.m_dNorth, oData.m_dHeight, oData.m_nDimension,
                                        SensorData::PositionC::CK_Grid);
    TPI::OrlaCoreFacade::PolarS oPolar;
    const int nResult = TPI::OrlaCoreFacade::ComputePolarInverse(oSetup.GetStationPosition(), oSetup.GetInstrumentHeight(),
                                                                  oTarget, oConfig.GetReflectorHeight(), oPolar);
    // A result with the horizontal part alone is a success too: it gives the direction, which is
    // all the sort needs.
    if (nResult != TPI::OrlaCoreFacade::PR_Horizontal && nResult != TPI::OrlaCoreFacade::PR_Full)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Into one turn after the orientation: a negative direction would sort first and read
    // as not computed.
    dHz = oPolar.dAzimuth - oSetup.GetOrientation();
    // An azimuth of 0.5 with an orientation of 1.0 gives -0.5, which becomes about 5.78.
    MAT::AdjustAngle(dHz, 0.0, TWO_PI);
    if (nResult == TPI::OrlaCoreFacade::PR_Horizontal)
    {
        dV = -1.0;
        dFace = -1.0;
        return true;
    }
    dV = oPolar.dZenith;
    dFace = TPI::MeasDataC::FK_Face1;
    return true;
}

// Does nothing for fewer than two points, when the sets model does not ask for this order, or
// without an instrument setup. Otherwise it completes the missing directions, sorts by them, and
// rotates the list; the current row is then the first.
void PointsListsModelC::SortPointsByAngle()
{
    if (m_vecPoints.size() < 2 || m_pSetModel == nullptr || !m_pSetModel->GetSortByAngle())
    {
        return;
    }
    const TPI::MeasConfigC oConfig;
    const TPI::InstrumentSetupC oSetup;
    if (oSetup.Get() == nullptr)
    {
        return;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        for (PointInfoC& oPoint : m_vecPoints)
        {
            double dV = -1.0;
            double dFace = -1.0;
            // A direction already computed is kept from one sort to the next; only a negative one
            // is asked for. The zenith angle and face are not used here.
            if (oPoint.dHz < 0.0 && !oPoint.refPoint.IsNull() &&
                !GetPointAngles(oPoint.dHz, dV, dFace, oPoint.refPoint, oConfig, oSetup))
            {
                // The failed call may have written to the direction, so the mark for not computed
                // is restored and the next sort tries again.
                oPoint.dHz = -1.0;
            }
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The points have not been moved yet, so the old order stays, as does the current row;
        // directions computed before the error are kept.
        ABL::ReportDbError(oError, true);
        return;
    }
    // A point without a job point goes after the others.
    std::sort(m_vecPoints.begin(), m_vecPoints.end(), [](const PointInfoC& a, const PointInfoC& b) {
        // This decides only when exactly one of the two lacks a job point; otherwise the direction
        // does. Points of equal direction may change places, since std::sort does not keep their
        // order.
        if (a.refPoint.IsNull() != b.refPoint.IsNull())
        {
            return b.refPoint.IsNull();
        }
        return a.dHz < b.dHz;
    });
    // Finds the widest empty arc, counting the one from the last point round to the first. For
    // 0.1, 0.3 and 5.0 the gaps are 0.2, 4.7 and -4.9 + 6.28 = 1.38; the widest ends at index 2,
    // so the list becomes 5.0, 0.1, 0.3 and spans 1.58 instead of 4.9.
    size_t nFirst = 0;
    double dLargestGap = -1.0;
    for (size_t n = 0; n < m_vecPoints.size(); ++n)
    {
        const PointInfoC& oNext = m_vecPoints[(n + 1) % m_vecPoints.size()];
        double dGap = oNext.dHz - m_vecPoints[n].dHz;
        dGap += dGap < 0.0 ? TWO_PI : 0.0;
        // Starting from -1.0, the first gap is taken in any case; of equally wide gaps the
        // earliest wins.
        if (dGap > dLargestGap)
        {
            dLargestGap = dGap;
            nFirst = (n + 1) % m_vecPoints.size();
        }
    }
    std::rotate(m_vecPoints.begin(), m_vecPoints.begin() + static_cast<long>(nFirst), m_vecPoints.end());
    // The row the list stood on holds another point now.
    m_nCurrent = 0;
}

// Appends to the points already listed and does not clear them; a caller wanting only the targets'
// points must empty the group first.
void PointsListsModelC::LoadFromSetsModel()
{
    ODM::DbDatabaseC* poJob = MeasJob();
    if (m_pSetModel == nullptr || poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        for (unsigned short t = 1; t <= m_pSetModel->GetTargetCount(); ++t)
        {
            const TargetS* poTarget = m_pSetModel->GetTarget(t);
            // The job point is found through the target's first measurement. A target without one
            // gets id 0, hence a null point, and is skipped below.
            const unsigned long ulUniqueId =
                poTarget == nullptr || poTarget->m_vecMeasurements.empty() ? 0 : poTarget->m_vecMeasurements.front().m_ulUniqueId;
            const ODM::DbObjectC oPoint = ulUniqueId == 0 ? ODM::DbObjectC() : poJob->FindPointByUniqueId(ulUniqueId);
            ODM::DbPointS oData;
            if (oPoint.IsNull() || !poJob->LoadPoint(oPoint, oData) || oData.m_strId.IsEmpty())
            {
                UTL_ASSERT_TEXT("false");
                continue;
            }
            // Compares the job object, not the name, so several targets on one point give one row.
            // A point listed before keeps its own settings.
            if (std::any_of(m_vecPoints.begin(), m_vecPoints.end(),
                            [&](const PointInfoC& oListed) { return oListed.refPoint.GetId() == oPoint.GetId(); }))
            {
                continue;
            }
            m_vecPoints.push_back(PointOfTarget(*poTarget, oData.m_strId, oPoint));
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
    m_nCurrent = 0;
}

PointInfoC PointsListsModelC::PointOfTarget(const TargetS& oTarget, const StringC& strId, const ODM::DbObjectC& oPoint)
{
    const TPI::MeasConfigC& oConfig = oTarget.m_oMeasConfig;
    PointInfoC oInfo;
    oInfo.strPointId = strId;
    oInfo.refPoint = oPoint;
    oInfo.bAutoSurvey = oTarget.m_bAutoSurvey;
    oInfo.bHasLowVisMode = true;
    oInfo.eLowVisMode = static_cast<unsigned short>(oConfig.GetLowVisMode());
    oInfo.bHasTargetViewMode = true;
    oInfo.bTargetViewMode = oTarget.m_oPrismSearchConfig.GetTargetViewMode() != 0;
    oInfo.bHasTargetType = true;
    oInfo.strTargetType = oConfig.GetReflector().strName;
    oInfo.bHasPrismConstant = true;
    oInfo.dPrismConstant = oConfig.GetReflector().dAddConst;
    oInfo.bHasTargetAiming = true;
    oInfo.eTargetAiming = static_cast<unsigned short>(oConfig.GetATRMode());
    oInfo.bHasTargetHeight = true;
    oInfo.dTargetHeight = oConfig.GetReflectorHeight();
    oInfo.bHasPrecAim = true;
    oInfo.bPrecAim = oConfig.GetPrecAim();
    oInfo.bHasMeasureMode = true;
    oInfo.eMeasureMode = static_cast<unsigned short>(oConfig.GetEDMMode());
    oInfo.bHasAvgMaxNrDist = true;
    oInfo.unAvgMaxNrDist = oConfig.GetAveragingCount();
    oInfo.bHasTargetFromDb = true;
    oInfo.bTargetFromDb = oTarget.m_bIsTargetFromDB;
    oInfo.bHasEDMKind = true;
    oInfo.eEDMKind = static_cast<unsigned short>(oConfig.GetEDMKind());
    return oInfo;
}

void PointsListsModelC::ApplyTargetSettings(TargetS& oTarget, const PointInfoC& oPoint, const ConfigModelC& oConfig)
{
    // A setting the point has of its own (a group's point edited, taught or stored) wins
    // over the configuration's default; a value the instrument does not take (a fresh
    // configuration's measuring mode 0) leaves the instrument's.
    TPI::MeasConfigC& oMeas = oTarget.m_oMeasConfig;
    oMeas.SetEDMKind(oPoint.bHasEDMKind ? oPoint.eEDMKind : oConfig.m_unEDMKind);
    oMeas.SetReflector(TargetReflector(oMeas.GetReflector(), oPoint, oConfig));
    oMeas.SetReflectorHeight(static_cast<float>(oPoint.bHasTargetHeight ? oPoint.dTargetHeight : oConfig.m_dTargetHeight));
    oMeas.SetReflectorHeightKind(REFLECTOR_HEIGHT_KIND);
    oMeas.SetEDMMode(oPoint.bHasMeasureMode ? oPoint.eMeasureMode : oConfig.m_unMeasureMode);
    oMeas.SetAveragingCount(oPoint.bHasAvgMaxNrDist ? oPoint.unAvgMaxNrDist : oConfig.m_unAvgMaxNrDist);
    oMeas.SetATRMode(oPoint.bHasTargetAiming ? oPoint.eTargetAiming : oConfig.m_unTargetAiming);
    oMeas.SetLowVisMode(oPoint.bHasLowVisMode ? oPoint.eLowVisMode : oConfig.m_unLowVisMode);
    oMeas.SetPrecAim(oPoint.bHasPrecAim ? oPoint.bPrecAim : oConfig.m_bPrecAim);
    // The point stores only whether the mode was nonzero, so it gives 1 or 0; the configuration's
    // number is passed on as it is.
    oTarget.m_oPrismSearchConfig.SetTargetViewMode(
        oPoint.bHasTargetViewMode ? (oPoint.bTargetViewMode ? 1 : 0) : oConfig.m_unTargetViewMode);
}

// The point must have a job point with a database, because the database is dereferenced below;
// ReadTargets checks this before calling.
TargetS PointsListsModelC::TargetOfPoint(const PointInfoC& oPoint, const ConfigModelC* poConfig)
{
    TargetS vTarget;
    vTarget.m_ulUniqueId = oPoint.refPoint.GetId();
    vTarget.m_strPointId = oPoint.strPointId;
    vTarget.m_bAutoSurvey = oPoint.bAutoSurvey;
    vTarget.m_bIsTargetFromDB = true;
    // Its direction comes from its job point: it is aimed at, not taught by hand.
    vTarget.m_bNewTarget = false;
    // The sets measure a target's distance with its angles, as its teaching did: the
    // distances of a group's targets count in the results and the points computed.
    vTarget.m_bMeasureDist = true;
    vTarget.m_bUseDist = true;
    // Starts from a fresh configuration, so whatever ApplyTargetSettings does not set keeps the
    // value found there. Without a configuration model all of it stays so.
    vTarget.m_oMeasConfig = TPI::MeasConfigC();
    // A point measured with target offsets is measured with them again.
    if (const std::optional<TPI::MeasDataC> oRecord =
            ABL::PointStoreC::GetFirstRecord(*oPoint.refPoint.GetDatabase(), oPoint.refPoint))
    {
        const double* adOffsets = oRecord->m_adTargetOffsets;
        vTarget.m_oOffset.SetOffsets(adOffsets[TPI::MeasDataC::TO_Cross], adOffsets[TPI::MeasDataC::TO_Length],
                                     adOffsets[TPI::MeasDataC::TO_Height]);
    }
    if (poConfig != nullptr)
    {
        ApplyTargetSettings(vTarget, oPoint, *poConfig);
    }
    return vTarget;
}

// Appends to vecTargets and can leave part of the group in it on failure, so the caller must drop
// the vector after false. The sets model is used without a test; TransferToSetsModel has made it.
bool PointsListsModelC::ReadTargets(std::vector<TargetS>& vecTargets) const
{
    const ConfigModelC* poConfig = m_pSetModel->GetConfigModel();
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        for (const PointInfoC& oPoint : m_vecPoints)
        {
            if (oPoint.refPoint.IsNull() || oPoint.refPoint.GetDatabase() == nullptr)
            {
                UTL_ASSERT_TEXT("false");
                continue;
            }
            vecTargets.push_back(TargetOfPoint(oPoint, poConfig));
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
    return true;
}

// Everything that can refuse the transfer comes before the sets model's Reset. An empty group
// passes: it leaves the sets model without targets and counts as transferred.
bool PointsListsModelC::TransferToSetsModel()
{
    SetsModelC* pSetsModel = m_pSetModel;
    if (pSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Cut to what the sets take, a series would store results that look complete for a
    // part of the group only.
    if (m_vecPoints.size() > unMAX_TARGETS)
    {
        // A group of exactly unMAX_TARGETS points still passes; one more is refused with this
        // message.
        SoaMeasErrorHandlerC::ShowTimedMessage(pSetsModel, 0, KIND_Warning, MSG_TooManyTargets,
                                               StringC(APPL_TYPE, TXT_TooManyTargets), 0);
        return false;
    }
    // Read whole before the sets model lets go of its targets: after a failure it keeps
    // them, and no target of a part of the group is measured.
    std::vector<TargetS> vecTargets;
    if (!ReadTargets(vecTargets))
    {
        return false;
    }
    pSetsModel->Reset();
    pSetsModel->SetSetsCompleted(false);
    pSetsModel->SetLearning(false);
    const bool bTeachInAsSet = pSetsModel->GetUseLearnedAsSet();
    // Existing settings are kept only when the teach-in counts as a set; in the other cases new
    // ones are created.
    if (pSetsModel->GetApplSettings().IsNull() || !bTeachInAsSet)
    {
        pSetsModel->CreateApplSettings();
    }
    pSetsModel->SetHasJobPoints(true);
    bool bTaught = false;
    for (TargetS& vTarget : vecTargets)
    {
        if (bTeachInAsSet)
        {
            // Comes before the append so that the target enters the sets model with its
            // observations, and so that the next line can see whether there were any.
            pSetsModel->RestoreTeachInObservation(vTarget);
            // One observed target is enough, and later targets without observations do not take
            // the mark back.
            bTaught = bTaught || !vTarget.m_vecMeasurements.empty();
        }
        pSetsModel->AppendTarget(vTarget);
    }
    // The teach-in counts as the first set only where it observed the group's targets: a
    // set without an observation would be measured past.
    if (bTaught)
    {
        pSetsModel->RestoreTeachInSet();
    }
    m_bTransferred = true;
    return true;
}

// Goes by the point id, letters compared without case, not by the job object. The count runs down
// to 1 and stops at 0, so a sets model without targets is left alone.
void PointsListsModelC::RemoveMissingTargets()
{
    SetsModelC* pSetsModel = m_pSetModel;
    if (pSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // From the last target back: a deletion leaves the numbers of the targets before it.
    for (unsigned short unTarget = pSetsModel->GetTargetCount(TK_All); unTarget >= 1; --unTarget)
    {
        // With 5 targets, deleting number 3 moves only 4 and 5, which have been checked already. A
        // refused deletion is reported and the loop goes on with the next target.
        if (!ContainsPoint(pSetsModel->GetTargetId(unTarget)) && !pSetsModel->Delete(LIST_Target, unTarget))
        {
            UTL_ASSERT_TEXT("pSetsModel->Delete(LIST_Target,itrPt->m_unMeasIndex)");
        }
    }
}
} // namespace SOA
