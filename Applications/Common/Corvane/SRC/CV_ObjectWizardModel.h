#pragma once
#include "CV_ElementIdentity.h"
#include "CV_LastUsedItem.h"
#include "CV_TaskData.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/ModelC.h"
#include "KRT/ChainageC.h"
#include "KRT/CollectionC.h"
#include "KRT/DtmC.h"
#include "KRT/LayerC.h"
#include "ODM/DbObjectC.h"

#include <string>
#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace CV
{
class CrossSectionC;
class DbRoadTaskAccessorC;
class RoadStringlineC;

using LayerCollectionT = KRT::CollectionC<GMP::RefCountPtrC<KRT::LayerC>>;
using DtmCollectionT = KRT::CollectionC<GMP::RefCountPtrC<KRT::DtmC>>;
using CrossSectionCollectionT = KRT::CollectionC<GMP::RefCountPtrC<CrossSectionC>>;

struct ObjectWizardModelDataC
{
    unsigned long m_ulCurrentTaskId = 0;
    // The road application's object in the task job, which owns the task records.
    ODM::DbObjectC m_oApplication;
    KRT::ChainageC m_oDefinedChainage;
    LayerCollectionT m_oLayerCollection;
    DtmCollectionT m_oDtmCollection;
    // Newest use first.
    std::vector<TaskItemPtrT> m_vTasksByLastUse;
    std::vector<TaskItemPtrT> m_vTasksByName;
    bool m_bTaskListsLoaded = false;
    bool m_bCentrelineChanged = false;
    TaskDataC m_oTaskData;
    TaskDataC m_oSavedTaskData;
    CrossSectionCollectionT* m_poCrossSections = nullptr;
};

// The object wizard model (model 3): the one holder of the road design loaded from the
// jobs (layers, DTMs and the cross sections of the layers) and of the task being worked
// on. It has no items and sends no change notifications: its users read it when they
// draw or compute. The add-ons derive their models from it; the order of its virtual
// operations is an interface between libraries.
class ObjectWizardModelC : public GUI::ModelC
{
public:
    enum LineKindE : int
    {
        LINE_Mid = 0,
        LINE_2nd,
        LINE_LftSlope,
        LINE_RgtSlope,
        LINE_LftXSlope,
        LINE_RgtXSlope,
        LINE_LftCrown,
        LINE_MidCrown,
        LINE_RgtCrown
    };
    enum ShiftTypeE : long
    {
        SHIFT_Linear = 0,
        SHIFT_Constant,
        SHIFT_Parabolic,
        SHIFT_Parallel,
        SHIFT_ReverseCurve
    };
    enum RefHingeLineE : long
    {
        RHL_Left = 0,
        RHL_Right
    };
    enum BatterSideE : long
    {
        BATTER_Cut = 0,
        BATTER_Fill
    };
    enum BeforeAfterE : long
    {
        BEAF_None = 0,
        BEAF_Parallel,
        BEAF_Step
    };
    enum TaskListE : long
    {
        LIST_ByName = 1,
        LIST_ByLastUse = 2
    };

    ObjectWizardModelC();
    ~ObjectWizardModelC() override;
    ObjectWizardModelC(const ObjectWizardModelC&) = delete;
    ObjectWizardModelC& operator=(const ObjectWizardModelC&) = delete;

    // 0 and 1 drop the loaded design and reset the task (slope settings from their
    // defaults); 0 and 2 reset the shift settings; other modes change nothing.
    virtual void Reset(int nMode);
    // Hooks of the add-ons' task fields; empty here.
    virtual void StoreTaskExtra(DbRoadTaskAccessorC* poAccessor);
    virtual void LoadTaskExtra(DbRoadTaskAccessorC* poAccessor);
    virtual void StoreSetoutExtra(DbRoadTaskAccessorC* poAccessor);
    virtual void SaveTaskData();
    virtual void RestoreTaskData();
    virtual bool LoadExtraDefaults();
    virtual bool SaveExtraDefaults();
    virtual bool SaveSlopeDefaults();
    virtual void ApplyTaskExtra(DbRoadTaskAccessorC* poAccessor);
    // The short name that begins the codes of the method's task records; empty
    // (reported) for an unknown method.
    virtual std::string GetTaskTypeShortName(long lMethodId);
    // A new accessor without a database; the caller deletes it.
    virtual DbRoadTaskAccessorC* CreateTaskAccessor();
    virtual void GetTaskTypeText(StringC& strTaskTypeStr);
    // The counterpart of StoreSetoutExtra when a task's set-out values are read; empty here.
    virtual void ReadTaskSelection(DbRoadTaskAccessorC* poAccessor);

    ObjectWizardModelDataC* GetData() const { return m_poData; }

    // Layers, DTMs and cross sections.
    bool GetLayerFromDb();
    bool GetDTMFromDb();
    size_t GetLayerCount() const;
    size_t GetDTMCount() const;
    void GetLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer, size_t unIndex) const;
    void GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer) const;
    void GetDTM(GMP::RefCountPtrC<KRT::DtmC>& spDtm, size_t iIndex) const;
    void GetSelectedDTM(GMP::RefCountPtrC<KRT::DtmC>& spDtm) const;
    int GetSelectedLayerIndex() const;
    int GetSelectedDTMIndex() const;
    bool SetSelectedLayer(int iIndex);
    bool SetSelectedDTM(int iIndex);
    bool GetLayerName(StringC& strName, size_t unIndex) const;
    bool GetDTMName(StringC& strName, size_t unIndex) const;
    std::uint32_t GetDTMId(size_t unIndex) const;
    bool AllLayersHaveCentreline() const;
    bool LayerHasCentreline(size_t unIndex) const;
    // Every stringline of every layer extends its ends, or not.
    void SetExtendLines(bool bExtend);
    bool GetChainageBegin(double& dBegin, size_t unIndex) const;
    bool GetChainageMinMax(double& dMin, double& dMax, size_t unIndex) const;
    CrossSectionCollectionT* GetCrossSectionCollection() const;
    void GetSelectedCrossSection(GMP::RefCountPtrC<CrossSectionC>& spCrossSection) const;

    // Lines of the task.
    ElementIdentityC GetSelectedLineId(int nLineKind) const;
    bool SetSelectedLine(const ElementIdentityC& oIdentity, int nLineKind);
    void GetSelectedStringline(GMP::RefCountPtrC<KRT::StringlineC>& spStringline, int nLineKind) const;
    // The line the active method measures from and the one on the other side of it.
    RoadStringlineC* GetRefStringline() const;
    RoadStringlineC* GetOtherSideStringline() const;

    const KRT::ChainageC& GetDefinedChainage() const { return m_poData->m_oDefinedChainage; }
    void SetDefinedChainage(const KRT::ChainageC& oChainage) { m_poData->m_oDefinedChainage = oChainage; }
    bool GetCentrelineChanged() const { return m_poData->m_bCentrelineChanged; }
    void SetCentrelineChanged(bool bChanged) { m_poData->m_bCentrelineChanged = bChanged; }
    unsigned long GetCurrentTaskId() const { return m_poData->m_ulCurrentTaskId; }

    // The road tasks of the task job (the road job; the DTM job for the DTM check): one
    // "RoadTask" record each, under the road application's object of that job. The lists
    // are kept until a reset drops them or a reload is forced.
    bool OpenApplicationObject();
    bool LoadAllTasks(bool bForce);
    unsigned short GetTaskCount() const;
    // Null for an index not below the count and (reported) for another list.
    TaskItemC* GetTaskItem(unsigned short unIndex, long lList) const;
    // The first name of the form <task type text><number> that no task has.
    void GetNewTaskName(StringC& strName);
    // Names compare ignoring case.
    bool TaskNameExists(const StringC& strName) const;
    bool SelectTaskByName(const StringC& strName);
    bool LoadTask(unsigned long ulRecordId);
    // With bUpdate the current task's record is rewritten, else a new record is made.
    bool StoreTask(bool bUpdate);
    // The measuring's defined chainage, increment and stake offsets into the current
    // task; true without writing when there is no current task.
    bool StoreSetoutValues();
    bool DeleteTask(unsigned long ulRecordId);
    void SetCurrentTaskId(unsigned long ulRecordId) { m_poData->m_ulCurrentTaskId = ulRecordId; }

    // The task data.
    const StringC& GetTaskName() const { return Task().m_strTaskName; }
    void SetTaskName(const StringC& str) { Task().m_strTaskName = str; }
    const StringC& GetTaskDescription1() const { return Task().m_strDescription1; }
    void SetTaskDescription1(const StringC& str) { Task().m_strDescription1 = str; }
    const StringC& GetTaskDescription2() const { return Task().m_strDescription2; }
    void SetTaskDescription2(const StringC& str) { Task().m_strDescription2 = str; }
    const StringC& GetTaskCreator() const { return Task().m_strCreator; }
    void SetTaskCreator(const StringC& str) { Task().m_strCreator = str; }
    long GetShiftHorz() const { return Task().m_lShiftHorz; }
    void SetShiftHorz(long l) { Task().m_lShiftHorz = l; }
    long GetShiftVert() const { return Task().m_lShiftVert; }
    void SetShiftVert(long l) { Task().m_lShiftVert = l; }
    long GetRefHingeLine() const { return Task().m_lRefHingeLine; }
    void SetRefHingeLine(long l) { Task().m_lRefHingeLine = l; }
    bool GetExpandEndSlope() const { return Task().m_bExpandEndSlope; }
    void SetExpandEndSlope(bool b) { Task().m_bExpandEndSlope = b; }
    bool GetApplyShiftVert() const { return Task().m_bApplyShiftVert; }
    void SetApplyShiftVert(bool b) { Task().m_bApplyShiftVert = b; }
    const KRT::ChainageC& GetChainageBeginVert() const { return Task().m_oChainageBeginVert; }
    void SetChainageBeginVert(const KRT::ChainageC& o) { Task().m_oChainageBeginVert = o; }
    const KRT::ChainageC& GetChainageEndVert() const { return Task().m_oChainageEndVert; }
    void SetChainageEndVert(const KRT::ChainageC& o) { Task().m_oChainageEndVert = o; }
    double GetShiftBeginVert() const { return Task().m_dShiftBeginVert; }
    void SetShiftBeginVert(double d) { Task().m_dShiftBeginVert = d; }
    double GetShiftEndVert() const { return Task().m_dShiftEndVert; }
    void SetShiftEndVert(double d) { Task().m_dShiftEndVert = d; }
    bool GetApplyShiftHoriz() const { return Task().m_bApplyShiftHoriz; }
    void SetApplyShiftHoriz(bool b) { Task().m_bApplyShiftHoriz = b; }
    const KRT::ChainageC& GetChainageBeginHoriz() const { return Task().m_oChainageBeginHoriz; }
    void SetChainageBeginHoriz(const KRT::ChainageC& o) { Task().m_oChainageBeginHoriz = o; }
    const KRT::ChainageC& GetChainageEndHoriz() const { return Task().m_oChainageEndHoriz; }
    void SetChainageEndHoriz(const KRT::ChainageC& o) { Task().m_oChainageEndHoriz = o; }
    double GetShiftBeginHoriz() const { return Task().m_dShiftBeginHoriz; }
    void SetShiftBeginHoriz(double d) { Task().m_dShiftBeginHoriz = d; }
    double GetShiftEndHoriz() const { return Task().m_dShiftEndHoriz; }
    void SetShiftEndHoriz(double d) { Task().m_dShiftEndHoriz = d; }
    std::uint32_t GetShiftCentrelineId() const { return Task().m_ulShiftCentrelineId; }
    void SetShiftCentrelineId(std::uint32_t ul) { Task().m_ulShiftCentrelineId = ul; }
    bool GetApplyAdvSlope() const { return Task().m_bApplyAdvSlope; }
    void SetApplyAdvSlope(bool b) { Task().m_bApplyAdvSlope = b; }
    long GetSlopeMethod() const { return Task().m_lSlopeMethod; }
    void SetSlopeMethod(long l) { Task().m_lSlopeMethod = l; }
    double GetRailOvBattCut() const { return Task().m_dRailOvBattCut; }
    void SetRailOvBattCut(double d) { Task().m_dRailOvBattCut = d; }
    double GetRailOvGrndCut() const { return Task().m_dRailOvGrndCut; }
    void SetRailOvGrndCut(double d) { Task().m_dRailOvGrndCut = d; }
    double GetRailOvBattFill() const { return Task().m_dRailOvBattFill; }
    void SetRailOvBattFill(double d) { Task().m_dRailOvBattFill = d; }
    double GetRailOvGrndFill() const { return Task().m_dRailOvGrndFill; }
    void SetRailOvGrndFill(double d) { Task().m_dRailOvGrndFill = d; }
    double GetRefOffset() const { return Task().m_dRefOffset; }
    void SetRefOffset(double d) { Task().m_dRefOffset = d; }
    double GetTravellerHeight() const { return Task().m_dTravellerHeight; }
    void SetTravellerHeight(double d) { Task().m_dTravellerHeight = d; }
    long GetCutFillSide() const { return Task().m_lCutFillSide; }
    void SetCutFillSide(long l) { Task().m_lCutFillSide = l; }
    long GetBeforeAfterHoriz() const { return Task().m_lBeforeAfterHoriz; }
    void SetBeforeAfterHoriz(long l) { Task().m_lBeforeAfterHoriz = l; }
    long GetBeforeAfterVert() const { return Task().m_lBeforeAfterVert; }
    void SetBeforeAfterVert(long l) { Task().m_lBeforeAfterVert = l; }
    bool GetProj2ndLine() const { return Task().m_bProj2ndLine; }
    void SetProj2ndLine(bool b) { Task().m_bProj2ndLine = b; }

private:
    TaskDataC& Task() const { return m_poData->m_oTaskData; }
    ODM::DbDatabaseC* GetTaskJob() const;
    std::string GetShortName();
    // The short name and the time stamp that make a record's code.
    std::string MakeCode(double dNow);
    void AddItem(const DbRoadTaskAccessorC& oAccessor, const std::string& strCode, unsigned long ulId, double dTimeStamp);
    void ClearTaskLists();
    GMP::RefCountPtrC<KRT::StringlineC> GetCentrelineOf(size_t unIndex) const;
    RoadStringlineC* GetTaskStringline(int nLineKind) const;

    ObjectWizardModelDataC* m_poData;
};
} // namespace CV
