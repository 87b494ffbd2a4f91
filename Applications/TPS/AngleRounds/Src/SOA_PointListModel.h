#pragma once
#include "Common/StringC.h"
#include "GUI/GModelC.h"
#include "ODM/DbObjectC.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace TPI
{
class InstrumentSetupC;
class MeasConfigC;
} // namespace TPI

namespace ABL
{
class PointListIteratorC;
}
namespace ODM
{
class DbDatabaseC;
struct DbPointS;
} // namespace ODM

namespace SOA
{
class ConfigModelC;
class SetsModelC;
struct TargetS;

// One point of a point group: its id and job point, its direction from the station once
// computed (-1.0 before), whether it is measured automatically, and its target settings,
// each with a flag telling whether the point has its own value or the configuration's.
struct PointInfoC
{
    StringC strPointId;
    ODM::DbObjectC refPoint;
    double dHz = -1.0;
    bool bAutoSurvey = true;
    bool bHasLowVisMode = false;
    unsigned short eLowVisMode = 0;
    bool bHasTargetViewMode = false;
    bool bTargetViewMode = false;
    bool bHasTargetType = false;
    StringC strTargetType{};
    bool bHasPrismConstant = false;
    double dPrismConstant = 0.0;
    bool bHasTargetAiming = false;
    unsigned short eTargetAiming = 1;
    bool bHasTargetHeight = false;
    double dTargetHeight = 0.0;
    bool bHasPrecAim = false;
    bool bPrecAim = false;
    bool bHasMeasureMode = false;
    unsigned short eMeasureMode = 2;
    bool bHasAvgMaxNrDist = false;
    unsigned short unAvgMaxNrDist = 2;
    bool bHasTargetFromDb = false;
    bool bTargetFromDb = false;
    bool bHasEDMKind = false;
    unsigned short eEDMKind = 2;
};

// A job point the surveyor marked (or unmarked again) in the table of the job's points.
struct JobPointEntryC
{
    StringC strPointId;
    unsigned long ulUniqueId = 0;
    bool bUse = false;
};

// The name and flags of a point group.
struct PointListInfoC
{
    static constexpr int ASM_Automatic = 2;
    static constexpr int ASM_Manual = 3;
    StringC strName;
    unsigned short unPointCount = 0;
    int eAutoSurveyMode = ASM_Manual;
    bool bAutoSort = true;
};

// The point group the targets of the sets come from: its points in list order, ordered by
// their direction from the station when the configuration asks for it, and handed to the
// sets model as its targets.
class PointsListsModelC : public GUI::GModelC
{
public:
    // The message that a group has more points than the sets take.
    static constexpr long MSG_TooManyTargets = 5920;
    static constexpr unsigned long TXT_TooManyTargets = 86;

    explicit PointsListsModelC(SetsModelC* poSetsModel);

    SetsModelC* GetSetsModel() const { return m_pSetModel; }
    std::vector<PointInfoC>& GetPoints() { return m_vecPoints; }
    PointListInfoC& GetListInfo() { return m_oListInfo; }
    const ODM::DbObjectC& GetListRef() const { return m_oListRef; }

    // A new group: default name and flags, no points, no stored group; the sets model is
    // emptied of its targets, offers its mask and timer settings again, and its targets
    // no longer come from teaching.
    void ResetList();
    // Every point measured automatically or none.
    void SetAutoSurveyAll(bool bAutoSurvey);
    // Whether the group is measured automatically (with the sets model told that its
    // targets come from job points), else whether one of its points is a job point with
    // coordinates. A stored group with points is one measured automatically: the sets ask
    // it so (whether their targets come from the job), and each choice of a group marks
    // every point automatic exactly when it has points.
    bool GetAutoSurvey() const;
    unsigned short GetPointCount() const { return static_cast<unsigned short>(m_vecPoints.size()); }

    // Results of storing a group.
    static constexpr int SL_Ok = 0;
    static constexpr int SL_DbError = -1;
    static constexpr int SL_NameExists = -2;
    static constexpr int SL_NoName = -3;
    // Stores the group as a new one, or rewrites the current stored group. Either all of
    // it is stored or the job keeps what it had: a failure while the points are written
    // leaves no new, empty group and no stored group emptied.
    int SaveList(bool bExisting);
    // Reads a stored group, which becomes the current one here and in the sets model;
    // false after a failure, which keeps no part of it and no reference to it, so that a
    // later store cannot overwrite the group with the part read.
    bool LoadList(const ODM::DbObjectC& oListRef);
    // True when the measurement job has a group of that name.
    bool ListExists(const StringC& strName) const;
    // The 1-based place of the first point of that id, letters compared without case; 0 for none.
    unsigned short FindPoint(const StringC& strPointId) const;
    bool ContainsPoint(const StringC& strPointId) const { return FindPoint(strPointId) != 0; }

    // The row every list of the group stands on (from 0); kept inside the points.
    size_t GetCurrentIndex() const { return m_nCurrent; }
    void SetCurrentIndex(size_t nIndex);
    // Null for an empty group.
    PointInfoC* GetCurrentPoint();
    // Removes the current point; the row before it becomes current (the first when the
    // first went). False for an empty group.
    bool DeleteCurrentPoint();

    // The marks of the job's points, at most MAX_JOB_POINT_MARKS.
    static constexpr size_t MAX_JOB_POINT_MARKS = 1000;
    std::vector<JobPointEntryC>& GetJobPointSelection() { return m_vecJobPoints; }
    bool IsJobPointSelected(unsigned long ulUniqueId) const;

    // Adding job points. The answers of the overwrite question, for this point (22, 24)
    // or for every later one as well (21, 23): overwrite or use the existing point.
    static constexpr long OW_None = 20;
    static constexpr long OW_OverwriteAll = 21;
    static constexpr long OW_Overwrite = 22;
    static constexpr long OW_UseAll = 23;
    static constexpr long OW_Use = 24;
    // Appends a point of the measurement job with the settings it was measured with or
    // has in a stored group; false for a null point or one the group holds already.
    bool AddPointToList(const ODM::DbObjectC& oPoint);
    // A target needs plan coordinates the grid takes and must not be the station; the
    // station's refusal is always told, the others only with bShowMessages.
    static bool IsPointUsable(const ODM::DbObjectC& oPoint, bool bShowMessages);
    // The measurement job's point for a point of the data job (copied, found or
    // overwritten by its class); null when none is to be used.
    void ImportPoint(ODM::DbObjectC& oOut, const ODM::DbObjectC& oSource, ODM::DbDatabaseC* poSourceJob,
                     ODM::DbDatabaseC* poMeasJob);
    static long AskOverwritePoint(const StringC& strPointId, short nClass);
    static void CopyPointToJob(ODM::DbObjectC& oOut, const ODM::DbObjectC& oSource, ODM::DbDatabaseC* poDestination);
    // Every point of the iterator, or of the data job with bAll and no iterator; without
    // bAll only those marked. One transaction; the group is ordered after it.
    void AddPointsFromJob(ODM::DbDatabaseC* poDataJob, ODM::DbDatabaseC* poMeasJob, ABL::PointListIteratorC* poIterator,
                          bool bAll);
    static bool IsDataJobMeasJob();
    static void DeleteJobPoint(const ODM::DbObjectC& oPoint);

    // The horizontal direction (and the zenith angle where the point has a height) from the
    // station to the point, brought into one turn; V and the face are -1.0 without a height.
    // False for a point without a position.
    bool GetPointAngles(double& dHz, double& dV, double& dFace, const ODM::DbObjectC& oPoint,
                        const TPI::MeasConfigC& oConfig, const TPI::InstrumentSetupC& oSetup) const;
    // Orders the points by direction, starting after the largest gap between neighbours.
    void SortPointsByAngle();
    // A list page shown again orders the points when the group's automatic order changed
    // since it was last seen (bLastAutoSort, updated); true when it did.
    bool SortWhenAutoSortChanged(bool& bLastAutoSort);
    // The points become the sets model's targets, in list order, with their settings, the
    // configuration's for those a point lacks, and the target offsets of their
    // measurement; where the teach-in counts as a set, the targets take their teach-in
    // observations and the teach-in becomes the first set. False, and the sets model as it
    // was, for a group of more targets than the sets take or after a failure of the job
    // (the surveyor is told either).
    bool TransferToSetsModel();
    bool IsListTransferred() const { return m_bTransferred; }
    // The targets of the sets model that were stored as job points join the group (once
    // each), with the settings they were measured with; the group stands on its first point.
    void LoadFromSetsModel();
    // The sets model's targets whose point left the group go, each once.
    void RemoveMissingTargets();

private:
    int CreateList(ODM::DbObjectC& oListRef);
    int UpdateList(const ODM::DbObjectC& oListRef);
    int StorePoints(const ODM::DbObjectC& oListRef);
    void WriteListRecord(const ODM::DbObjectC& oListRef, bool bAutoSurvey);
    void WritePointRecord(PointInfoC& oPoint, const ODM::DbObjectC& oListRef);
    void ReadListRecord(const ODM::DbObjectC& oListRef);
    // The current group in this model and the sets model.
    void SetCurrentList(const ODM::DbObjectC& oListRef);

    // What one run of AddPointsFromJob knows: the group's ids (without case) and points,
    // and the ids a usable, selected class-15 point of the data job stands for.
    struct JobScanS
    {
        JobScanS(PointsListsModelC& oModel, ODM::DbDatabaseC* poData, ODM::DbDatabaseC* poMeas, bool bAllPoints);
        ODM::DbDatabaseC* poDataJob;
        ODM::DbDatabaseC* poMeasJob;
        bool bAll;
        bool bSameJob;
        bool bMessages = true;
        std::unordered_set<std::wstring> setListedIds;
        std::unordered_set<unsigned long> setListedRefs;
        std::unordered_set<std::wstring> setControlIds;
    };
    void TakeFromJob(const ODM::DbObjectC& oSource, JobScanS& oScan);
    bool IsSelected(unsigned long ulUniqueId, bool bAll) const;
    bool AppendPoint(const ODM::DbObjectC& oPoint);
    void ImportChecked(ODM::DbObjectC& oOut, const ODM::DbObjectC& oSource, const ODM::DbPointS& oData,
                       ODM::DbDatabaseC* poSourceJob, ODM::DbDatabaseC* poMeasJob);
    ODM::DbObjectC ResolveInMeasJob(const ODM::DbObjectC& oSource, const ODM::DbPointS& oData,
                                    ODM::DbDatabaseC* poSourceJob, ODM::DbDatabaseC* poMeasJob);
    void CopyMeasuredSettings(PointInfoC& oInfo, const ODM::DbObjectC& oPoint) const;
    static PointInfoC PointOfTarget(const TargetS& oTarget, const StringC& strId, const ODM::DbObjectC& oPoint);
    static void ApplyTargetSettings(TargetS& oTarget, const PointInfoC& oPoint, const ConfigModelC& oConfig);
    // The target of a point, its measurement read in the caller's transaction.
    static TargetS TargetOfPoint(const PointInfoC& oPoint, const ConfigModelC* poConfig);
    // The targets of the group's points, in list order, read in one transaction; false
    // after a failure of the job (reported).
    bool ReadTargets(std::vector<TargetS>& vecTargets) const;
    void CopyStoredSettings(PointInfoC& oInfo, const ODM::DbObjectC& oPoint) const;

    SetsModelC* m_pSetModel;
    std::vector<PointInfoC> m_vecPoints;
    size_t m_nCurrent = 0;
    std::vector<JobPointEntryC> m_vecJobPoints;
    long m_lOverwriteAnswer = OW_None;
    PointListInfoC m_oListInfo;
    ODM::DbObjectC m_oListRef;
    bool m_bTransferred = false;
};
} // namespace SOA
