#pragma once
#include "Common/StringC.h"
#include "GUI/GModelC.h"
#include "ODM/DbObjectC.h"

#include <vector>

namespace TPI
{
class InstrumentSetupC;
class MeasConfigC;
} // namespace TPI

namespace SOA
{
class SetsModelC;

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
    StringC strTargetType;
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

    // The horizontal direction (and the zenith angle where the point has a height) from the
    // station to the point, brought into one turn; V and the face are -1.0 without a height.
    // False for a point without a position.
    bool GetPointAngles(double& dHz, double& dV, double& dFace, const ODM::DbObjectC& oPoint,
                        const TPI::MeasConfigC& oConfig, const TPI::InstrumentSetupC& oSetup) const;
    // Orders the points by direction, starting after the largest gap between neighbours.
    void SortPointsByAngle();
    // The points become the sets model's targets, in list order; false, and the sets model
    // as it was, for a group of more targets than the sets take (the surveyor is told).
    bool TransferToSetsModel();
    bool IsListTransferred() const { return m_bTransferred; }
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

    SetsModelC* m_pSetModel;
    std::vector<PointInfoC> m_vecPoints;
    PointListInfoC m_oListInfo;
    ODM::DbObjectC m_oListRef;
    bool m_bTransferred = false;
};
} // namespace SOA
