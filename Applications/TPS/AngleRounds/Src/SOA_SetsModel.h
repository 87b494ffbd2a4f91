#pragma once
#include "GUI/ModelHandlerC.h"
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbObjectC.h"
#include "SOA_Records.h"
#include "TBL/SurveyModelC.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SOA
{
class ConfigModelC;

// The one model of a sets-of-angles measuring: the targets observed in every set, one
// observation per target and set, the sets, the next observation to take in the order of
// the measuring method, and what is computed from the observations (directions reduced
// to the first target, means, residuals and standard deviations). Target and set numbers
// are 1-based; 0 names the current one of the result browsers.
class SetsModelC : public TBL::SurveyModelC
{
public:
    explicit SetsModelC(ConfigModelC* poConfigModel);
    ~SetsModelC() override;
    SetsModelC(const SetsModelC&) = delete;
    SetsModelC& operator=(const SetsModelC&) = delete;

    // Empties the model for a new target list; the configuration, the saved teach-in
    // set, the calculation mode and the view values stay.
    void Reset();

    // Counts and completion.
    unsigned short GetTargetCount(int eKind = TK_All) const;
    unsigned short GetSetCount(int eKind = SK_All) const;
    unsigned short GetCompleteSetCount() const;
    unsigned short GetCompleteTargetCount() const;
    unsigned short GetFirstIncompleteTarget() const;
    bool AreAllSetCompleted(unsigned short& unTargetNumber, unsigned short& unSetNumber, unsigned short unFromTarget,
                            unsigned short unFromSet) const;
    // From set 2 while the teach-in measurements count as set 1.
    bool AreAllSetCompleted() const;
    bool HasDistance(unsigned short unTarget) const;

    // Observations (target, set; 0 the current one).
    bool GetHorizAngle(double& dAngle, unsigned short unTarget, unsigned short unSet) const;
    bool GetVertAngle(double& dAngle, unsigned short unTarget, unsigned short unSet) const;
    bool GetSlopeDist(double& dDist, unsigned short unTarget, unsigned short unSet) const;
    bool GetMeasurement(MeasInfoS& oMeas, unsigned short unTarget, unsigned short unSet) const;
    bool IsMeasured(unsigned short unTarget, unsigned short unSet) const;
    // 0xFFFF names the last set; 0 where there is no such observation.
    static constexpr unsigned short SET_Last = 0xFFFF;
    unsigned long GetMeasCompletionStatus(unsigned short unTarget, unsigned short unSet) const;
    bool IsInTolerance(unsigned short unTarget, unsigned short unSet) const;
    bool SetUniqueId(unsigned long ulUniqueId, unsigned short unTarget, unsigned short unSet);
    unsigned long GetUniqueId(unsigned short unTarget, unsigned short unSet) const;

    // Targets.
    const StringC& GetTargetId(unsigned short unTarget) const;
    unsigned short FindTarget(const StringC& strPointId) const;
    bool GetAvg(double& dAvg, int eKind, unsigned short unTarget) const;
    bool GetTargetStdDev(double& dStdDev, int eKind, unsigned short unTarget) const;
    bool GetAutoSurvey(unsigned short unTarget) const;
    bool IsTargetFromDB(unsigned short unTarget) const;
    // The record of a target for the pages that define it; null beyond the list.
    TargetS* GetTarget(unsigned short unTarget);

    // Overall results and those of the sets.
    bool GetStdDev(double& dStdDev, int eKind, bool bOfMean) const;
    bool GetSetReference(double& dRef, unsigned short unSet) const;
    bool GetSetResidualStat(double& dValue, int eKind, unsigned short unSet) const;
    bool GetSetMaxResidual(double& dValue, unsigned short unSet) const;

    // Use flags, removal and their backup.
    bool SetAngleUse(bool bUse, int eList, unsigned short unNumber);
    bool GetAngleUse(int eList, unsigned short unNumber) const;
    bool SetDistUse(bool bUse, int eList, unsigned short unNumber);
    bool IsDistUsed(int eList, unsigned short unNumber) const;
    bool SetRemoved(bool bRemoved, int eList, unsigned short unNumber);
    bool IsRemoved(int eList, unsigned short unNumber) const;
    void SaveUseFlags();
    void RestoreUseFlags();

    // The current position of the result browsers.
    unsigned short GetCurrentTarget() const;
    unsigned short GetCurrentSet() const;
    bool SetCurrentTarget(unsigned short unTarget);
    bool SetCurrentSet(unsigned short unSet);
    bool IsEmpty(int eList) const;
    bool IsFirst(int eList) const;
    bool IsLast(int eList) const;
    bool IsLastSet(int eList, unsigned short unSet) const;
    void MoveFirstLast(bool bLast, int eList);
    bool MoveNext(int eList);
    bool MovePrevious(int eList);

    // Shared values.
    unsigned short GetSetsToMeasure() const { return m_unSetsToMeasure; }
    bool SetSetsToMeasure(unsigned short unSets);
    unsigned short GetSetsToAdd() const { return m_unSetsToAdd; }
    void SetSetsToAdd(unsigned short unSets) { m_unSetsToAdd = unSets; }
    unsigned long GetViewMode() const { return m_unViewMode; }
    void SetViewMode(unsigned long unMode) { m_unViewMode = unMode; }
    unsigned long GetCalcMode() const { return m_unCalcMode; }
    void SetCalcMode(unsigned long unMode) { m_unCalcMode = unMode; }
    unsigned short GetAutoRemeasureState() const { return m_unAutoRemeasureState; }
    void SetAutoRemeasureState(unsigned short unState) { m_unAutoRemeasureState = unState; }
    const NextTargetS& GetNextTarget() const { return m_vNextTarget; }
    bool GetRemeasureAllSets() const { return m_bRemeasureAllSets; }
    unsigned short GetRemeasureSetMark() const { return m_unRemeasureSet; }
    bool IsLearning() const { return m_bLearning; }
    bool IsTargetSettingsEditable() const { return m_bTargetSettingsEditable; }
    void SetTargetSettingsEditable(bool bEditable) { m_bTargetSettingsEditable = bEditable; }
    bool GetHasJobPoints() const { return m_bHasJobPoints; }
    void SetHasJobPoints(bool bHas) { m_bHasJobPoints = bHas; }
    const StringC& GetPointIdAffix() const { return m_strPointIdAffix; }
    void SetPointIdAffix(const StringC& strAffix) { m_strPointIdAffix = strAffix; }
    bool GetAffixFlag() const { return m_bAffixFlag; }
    void SetAffixFlag(bool bFront) { m_bAffixFlag = bFront; }
    const StringC& GetPointGroupName() const { return m_strPointGroupName; }
    void SetPointGroupName(const StringC& strName) { m_strPointGroupName = strName; }
    bool IsInToleranceCheck() const { return m_bInTolerance; }
    bool GetTargetsByLearning() const { return m_bTargetsByLearning; }
    void SetTargetsByLearning(bool bByLearning) { m_bTargetsByLearning = bByLearning; }
    unsigned short GetSetsAtTimerStart() const { return m_unSetsAtTimerStart; }
    void SetSetsAtTimerStart(unsigned short unSets) { m_unSetsAtTimerStart = unSets; }
    unsigned short GetTimerIntervalsSkipped() const { return m_unTimerIntervalsSkipped; }
    void SetTimerIntervalsSkipped(unsigned short unSkipped) { m_unTimerIntervalsSkipped = unSkipped; }
    bool GetUseOrientationCorrection() const { return m_bUseOrientationCorrection; }
    void SetUseOrientationCorrection(bool bUse) { m_bUseOrientationCorrection = bUse; }
    bool GetDisplayMask() const { return m_bDisplayMask; }
    void SetDisplayMask(bool bOffered) { m_bDisplayMask = bOffered; }
    void SetTimerSettingEditable(bool bEditable) { m_bTimerSettingEditable = bEditable; }
    bool IsTimerSettingEditable() const { return GetConfigModel() != nullptr && m_bTimerSettingEditable; }
    bool IsTimerMonitorActive() const { return GetTimerMonitor(); }
    // Whether the instrument offers timer monitoring, told by the application at its start.
    void SetMonitoringAvailable(bool bAvailable) { m_bMonitoringAvailable = bAvailable; }
    bool IsMonitoringAvailable() const { return m_bMonitoringAvailable; }
    // The timer mode may be chosen: the instrument offers it and the timer settings are
    // still editable (a configuration attached, the list new).
    bool IsTimerMonitorSelectable() const { return IsMonitoringAvailable() && IsTimerSettingEditable(); }
    // Every set asked for has been measured; kept for the flow that follows the survey.
    void SetSetsCompleted(bool bCompleted) { m_bSetsCompleted = bCompleted; }
    bool GetSetsCompleted() const { return m_bSetsCompleted; }
    // The job records of the measuring: its "ApplSets" record, the targets' point group and
    // the orientation reference of computed points.
    const ODM::DbObjectC& GetApplSettings() const { return m_oApplSettings; }
    void SetApplSettings(const ODM::DbObjectC& oRecord) { m_oApplSettings = oRecord; }
    const ODM::DbObjectC& GetPointGroup() const { return m_oPointGroup; }
    void SetPointGroup(const ODM::DbObjectC& oRecord) { m_oPointGroup = oRecord; }
    const ODM::DbObjectC& GetRefPoint() const { return m_oRefPoint; }
    void SetRefPoint(const ODM::DbObjectC& oRecord) { m_oRefPoint = oRecord; }
    // Creates the "ApplSets" record of this measuring in the measurement job, linked to the
    // station point of the set-up, and keeps it; a failure (reported) keeps the record held
    // before.
    static constexpr const char* APPL_SETS_STATION = "ApplSetsStation";
    // The links from a stored point group to its points, one entry per point.
    static constexpr const char* POINT_GROUP_LINK = "SetList";
    void CreateApplSettings();
    // Writes each target's measuring settings into the first entry of the point group
    // for its point; a target without entry is left out. False for no group or a failure.
    bool StoreTargetSettings(const ODM::DbObjectC& oPointGroup);
    // The result kinds of a measuring, by number, and the records' names.
    static constexpr long RK_First = 10091;
    static constexpr long RK_Last = 10100;
    static const char* GetResultName(long lKind);
    // The table of a result kind's records; empty for a kind not of the results.
    static std::string GetResultTable(long lKind);
    // Deletes every result record of that kind of this measuring; false when there is no
    // measuring, for a kind not of the results, or after a failure (reported).
    bool DeleteResults(long lKind);
    // The results of the current calculation in the result tables, by quantity: each
    // record on the job point of its observation (skipped where the job has none; for the
    // distance residuals that ends the store with false).
    bool StoreAngleResult();
    bool StoreHzResult();
    bool StoreVResult();
    bool StoreDistResult();
    // The result kinds of a quantity deleted, each attempted; true when all went.
    bool DeleteAngleResult();
    bool DeleteDistResult();
    bool DeleteComputePointsResult();
    // Deletes and stores a quantity's results in one transaction: after a failure the
    // job keeps the results it had.
    bool ReplaceAngleResult();
    bool ReplaceDistResult();
    // Positions from the means. The orientation correction: the azimuth from the station
    // to the reference point less that to its position computed from its target's means;
    // false without a reference point that is a target with means.
    bool ComputeOrientationCorrection(double& dCorr, StringC& strRefId) const;
    // A target's position from its means (dCorr applied while the orientation correction
    // is used) and the job coordinates of its point less it; false without its means.
    bool ComputeTargetPosition(unsigned short unTarget, double dCorr, double& dDeltaEast, double& dDeltaNorth,
                               double& dEast, double& dNorth, double& dHeight) const;
    // The answers of the question what to do with an existing point of a computed id.
    enum ExistingPointE : long
    {
        EP_OverwriteAll = 21,
        EP_Overwrite = 22,
        EP_End = 23,
        EP_No = 24
    };
    static long AskExistingPoint(const StringC& strPointId);
    // The id of a target's computed point: the affix before or behind the target's id,
    // the target's id shortened from its start to keep 16 characters.
    StringC MakeComputedPointId(const StringC& strTargetId) const;
    // Stores a point for every target to compute that has its means, with its
    // "ComputePnt" record; the number of points stored, also when the run ends early.
    unsigned short ComputePoints();
    // The reference of the orientation correction: the job point of that unique id.
    bool SetRefPoint(unsigned long ulUniqueId);
    // The job's point of that unique id; the empty reference when there is none or after a
    // failure (reported).
    static ODM::DbObjectC ReadJobPoint(ODM::DbDatabaseC& oJob, unsigned long ulUniqueId);
    // The target of a job point's unique id; true also when none has it (the number kept).
    bool GetTargetNumber(unsigned long ulUniqueId, unsigned short& unNumber) const;

    // Configuration values.
    ConfigModelC* GetConfigModel() const;
    int GetMeasMethod() const;
    bool IsToleranceCheckOn() const;
    double GetTolerance(int eKind) const;
    int GetStopFor() const;
    int GetReMeasure() const;
    // No time-out while targets are taught.
    int GetTimeOut() const;
    bool GetSortByAngle() const;
    bool GetUseLearnedAsSet() const;
    bool GetTimerMonitor() const;
    void SetTimerMonitor(bool bOn);

    // Reductions, means, residuals and standard deviations (selector CALC_*).
    bool Calculate(int nSelector);
    // A target's means, -1.0 where it has none.
    struct MeansS
    {
        double dHz = -1.0;
        double dHzNoRed = -1.0;
        double dV = -1.0;
        double dSlope = -1.0;
        double dHorizontal = -1.0;
        double dHeight = -1.0;
    };
    void ComputeSetReferences();
    bool ComputeMeans(int nFlags);
    bool CalculateDeviations(int nSelector);

    // The measuring order.
    bool UpdateNextTarget();
    bool SkipTarget();
    void SetNextTargetData();
    bool AddTarget();
    void SetLearning(bool bLearning);
    bool SetConfig(const TPI::MeasConfigC& oConfig, bool bActivate, bool bUser) override;

    // Sets.
    bool AddSet();
    bool RemeasureAllSets(bool bOn);
    bool Delete(int eList, unsigned short unNumber);
    bool SetIfUsingResults();

    // Recording observations.
    bool AddMeasurement(const TPI::MeasDataC& oRecord, bool bAdvance);
    // A target handed over from a point group, after the others.
    void AppendTarget(const TargetS& oTarget) { m_vecTargets.push_back(oTarget); }
    bool GetMeasuredSetCount(unsigned short unTarget, unsigned short& unComplete, unsigned short& unInTolerance) const;
    // What recording an observation changes, kept before it so that an observation whose
    // point the job refused can be taken back and measured again.
    struct RecordingStateS
    {
        std::vector<TargetS> vecTargets;
        std::vector<SetS> vecSets;
        NextTargetS vNextTarget;
        LearningTargetS oLearningTarget;
        bool bNextTargetInitialised = false;
        unsigned short unAutoRemeasureState = 0;
        unsigned short unRemeasureSet = 0;
        bool bRemeasureAllSets = false;
        bool bInTolerance = true;
    };
    RecordingStateS SaveRecordingState();
    void RestoreRecordingState(const RecordingStateS& oState);

    // The teach-in target and set.
    LearningTargetS& GetLearningTarget();
    void ClearTeachInSet();
    void SaveTeachInSet();
    void RestoreTeachInObservation(TargetS& oTarget) const;
    void RestoreTeachInSet();
    // The measuring settings stored with the job point of the target being taught, into
    // the outputs it has; those it lacks keep the caller's values. False where the point
    // is missing or is no measured point.
    bool ReadPointMeasParams(double& dAddConst, long& lTargetAiming, long& lMeasureMode, float& fReflectorHeight,
                             long& lEDMKind, unsigned char& ucPrecAim, long& lLowVisMode);

    // The next target's settings, its prediction and the check of a measurement against it.
    bool RestoreMeasurementParameter();
    void ComputeNextTargetAngles();
    bool GetAnglesForAngleOnlyPoint(double& dHz, double& dV, int& eFace, const ODM::DbObjectC& oPoint) const;
    bool CheckTolerance(double dDeltaHz, double dDeltaV, double dDeltaDist);
    void SetNextTargetATRMode(int eMode);
    void SetNextTargetLowVisMode(int eMode);
    void SetNextTargetPrecAim(bool bOn);
    void SetNextTargetViewMode(int eMode);
    void SetNextTargetAutoSurvey(bool bOn);

private:
    struct StationS;
    enum StepE
    {
        STEP_Stored,
        STEP_Skipped,
        STEP_End
    };
    bool ReadStation(ODM::DbDatabaseC& oJob, StationS& oStation) const;
    int ComputeMeanPosition(const StationS& oStation, const TargetS& oTarget, double dCorr,
                            SensorData::PositionC& oPosition) const;
    StepE ComputePoint(ODM::DbDatabaseC& oJob, const StationS& oStation, unsigned short unTarget, bool& bOverwriteAll,
                       unsigned short& unCount);
    void WriteComputedPoint(ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oTargetPoint, const TargetS& oTarget,
                            const SensorData::PositionC& oStation, const ODM::DbObjectC& oNew,
                            const SensorData::PositionC& oPosition, double dCorr, const StringC& strRefId) const;
    struct QuantityS;
    bool ReplaceResults(const std::function<bool()>& fnDelete, const std::function<bool()>& fnStore);
    // The work in one job transaction, given up when it answers false or the job fails
    // (reported).
    bool RunInTransaction(const std::function<bool()>& fnWork);
    bool StoreQuantity(const QuantityS& oQuantity);
    bool CreateResultRecord(ODM::DbDatabaseC& oJob, long lKind, unsigned short unTarget, unsigned short unSet,
                            ODM::DbGenericResultAccessorC& oAccessor, ODM::DbGenericResultC& oRecord) const;
    void StoreResultRecords(ODM::DbDatabaseC& oJob, const QuantityS& oQuantity);
    void StoreActiveCounts(const QuantityS& oQuantity) const;
    void StoreMeanRecords(ODM::DbDatabaseC& oJob, const QuantityS& oQuantity);
    bool StoreResidualRecords(ODM::DbDatabaseC& oJob, const QuantityS& oQuantity);
    void WriteResidual(const QuantityS& oQuantity, const TargetS& oTarget, const SetS& oSet, const MeasInfoS& oMeas,
                       unsigned short unSet) const;
    void WriteTargetSettings(const TargetS& vTarget, const ODM::DbGenericResultC& oEntry);
    // The 0-based index of a target or set number (0: the current one); false beyond the list.
    bool TargetIndex(unsigned short unTarget, size_t& nIndex) const;
    bool SetIndex(unsigned short unSet, size_t& nIndex) const;
    const MeasInfoS* FindMeasurement(unsigned short unTarget, unsigned short unSet) const;
    bool TargetHasDistObservation(const TargetS& oTarget) const;
    // Whether every observation from that target in that set on is measured.
    bool AreAllMeasuredFrom(unsigned short unFromTarget, unsigned short unFromSet) const;
    bool SetHasDistObservation(size_t nSet) const;
    void CheckCounts() const;
    // The steps of the measuring order.
    bool AdvanceInSet(int eMethod, bool& bEndOfSet);
    bool EndOfSet(int eMethod);
    bool RemeasureWalk(int eMethod);
    bool IsLastObservation(int eMethod) const;
    bool StepInWalk(int eMethod, bool& bEndOfSet);
    bool IsObservationMissing(int eMethod) const;
    bool SkipToNextTarget(int eMethod, bool& bEndOfSet);
    bool SkipCompletedObservations(int eMethod);
    int FirstFaceOf(unsigned short unTarget, int eMethod) const;
    // The steps of recording.
    void CombineFaces(const TargetS& oTarget, MeasInfoS& oMeas, const TPI::MeasDataC& oRecord) const;
    void AppendObservation(TargetS& oTarget, unsigned short unSet, const TPI::MeasDataC& oRecord);
    // The steps of the calculation.
    // The selected quantities' means (CALC_*) of every target, none changed; whether every
    // observation from set 2 on is measured, looked at on the same pass over them. Given a list,
    // each target's direction residuals folded into it right after its means, while its
    // observations are still at hand, a row of one per set for each target whose angles are used.
    bool FindMeans(int nFlags, std::vector<MeansS>& vecMeans, std::vector<double>* pvecFolded = nullptr) const;
    void SetMeans(int nFlags, const std::vector<MeansS>& vecMeans);
    // Per set whether its distances are used (not 0), worked out once for a calculation; a byte
    // each, as the passes over the observations test it for every one.
    std::vector<unsigned char> GetSetsDistUsed() const;
    // Per target whether its distances are used, as IsDistUsed tells it.
    std::vector<unsigned char> GetTargetsDistUsed() const;
    bool CalculateTargetDeviations();
    // The deviations of the selected quantity from the means set; the angles' from the residuals
    // folded on the means' pass (FindMeans), a row of one per set for each target.
    bool CalculateDeviations(int nSelector, const std::vector<double>& vecFolded);
    void CalculateAngleDeviations(const std::vector<double>& vecFolded);
    void CalculateDistDeviations();
    void PlaceOnLastObservation();
    bool DeleteTarget(unsigned short unNumber);
    bool DeleteSet(unsigned short unNumber);
    bool IsTargetComplete(unsigned short unTarget) const;
    bool IsSetComplete(unsigned short unSet) const;
    // The prediction of a job point from the station.
    void PredictJobPoint(const TargetS& oTarget);

    std::vector<TargetS> m_vecTargets;
    ODM::DbObjectC m_oApplSettings;
    NextTargetS m_vNextTarget;
    std::unique_ptr<LearningTargetS> m_pLearningTarget;
    GUI::ModelHandlerC m_oConfigModelHandler;
    std::vector<SetS> m_vecSets;
    unsigned short m_unTargetIndex = 0;
    unsigned short m_unSetIndex = 0;
    double m_dStdDevHz = -1.0;
    double m_dStdDevV = -1.0;
    double m_dStdDevDist = -1.0;
    bool m_bLearning = true;
    bool m_bRemeasureAllSets = false;
    unsigned short m_unRemeasureSet = 0;
    unsigned long m_unViewMode = 0;
    unsigned short m_unSetsToAdd = 1;
    unsigned short m_unSetsToMeasure = 1;
    bool m_bNextTargetInitialised = false;
    unsigned short m_unAutoRemeasureState = 0;
    bool m_bHasJobPoints = false;
    StringC m_strPointGroupName;
    bool m_bAffixFlag = true;
    StringC m_strPointIdAffix;
    unsigned long m_unCalcMode = 1;
    SetS m_oTeachInSet;
    std::vector<MeasInfoS> m_vecTeachInMeasurements;
    bool m_bInTolerance = true;
    bool m_bTargetSettingsEditable = false;
    bool m_bTimerSettingEditable = true;
    bool m_bMonitoringAvailable = false;
    bool m_bSetsCompleted = false;
    bool m_bDisplayMask = true;
    bool m_bTargetsByLearning = false;
    unsigned short m_unSetsAtTimerStart = 0;
    unsigned short m_unTimerIntervalsSkipped = 0;
    bool m_bUseOrientationCorrection = false;
    ODM::DbObjectC m_oPointGroup;
    ODM::DbObjectC m_oRefPoint;
};
} // namespace SOA
