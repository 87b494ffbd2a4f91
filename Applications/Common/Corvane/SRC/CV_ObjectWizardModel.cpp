/*
 * Holds the road task being worked on and moves it between memory and the job. One data object
 * keeps the loaded layers and DTMs, the task with a saved copy of it, the cross sections and the
 * task lists. Layers or DTMs must be loaded before a task, because a task stores its selection as
 * an index into them. LoadTask and StoreTask copy the fields through an accessor attached to the
 * task's record, inside a transaction; the active set-out method decides which job, which kind of
 * record and which lines are meant. Database errors end here: they are reported and mostly
 * answered with false.
 */
#include "CV_ObjectWizardModel.h"

#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/ReportDbError.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_Crosssection.h"
#include "CV_DbRoadTaskAccessor.h"
#include "CV_GeneralRoutines.h"
#include "CV_JobConfig.h"
#include "CV_JobSelectionInfo.h"
#include "CV_Layer.h"
#include "CV_RoadLoader.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutSlopeData.h"
#include "CV_SetoutValueItems.h"
#include "GMP/UndefinedValue.h"
#include "GUI/BusyIndicatorC.h"
#include "GUI/ListIteratorC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace CV
{
namespace
{
constexpr std::size_t MAX_JOB_PATH = 256;
constexpr unsigned long TOK_NONE = 65535;

// Read once when the library loads.
const double s_dUndefined = GMP::GetUndefinedDouble();

// One type covers a stake method and its check method, so a task stored with method 1 is also
// listed for 501. The short name begins the code of each task record and must have exactly three
// letters, or SameShortName never matches it.
struct TaskTypeS
{
    long lStake;
    long lCheck;
    const char* pszShortName;
    unsigned long ulToken;
};

// 507 has no stake partner and stands in both columns. The partner of 7 is 508 and that of 8 is
// 509, so the check id is not simply the stake id plus 500.
constexpr TaskTypeS TASK_TYPES[] = {
    {1, 501, "Stl", 211}, {2, 502, "Slp", 213}, {3, 503, "XSl", 212}, {4, 504, "MSl", 301}, {5, 505, "Cro", 217},
    {6, 506, "Lay", 214}, {7, 508, "ISt", 366}, {8, 509, "LMS", 952}, {507, 507, "DTM", 215}};

const TaskTypeS* FindTaskType(long lMethodId)
{
    for (const TaskTypeS& oType : TASK_TYPES)
    {
        if (oType.lStake == lMethodId || oType.lCheck == lMethodId)
        {
            return &oType;
        }
    }
    return nullptr;
}

// The line kinds are positions in m_aoLines, so this test has to come before a kind from outside
// is used as an index.
bool IsLineKind(int nLineKind)
{
    return nLineKind >= ObjectWizardModelC::LINE_Mid && nLineKind <= ObjectWizardModelC::LINE_RgtCrown;
}

// The task lines of the active method: the reference line and the line on the other side,
// -1 for none.
void GetMethodLines(long lMethodId, bool bLeftReference, int& nReference, int& nOtherSide)
{
    // -1 makes GetTaskStringline answer null. Methods without a case, such as 6, 506 and 507,
    // therefore have neither line, and the methods on LINE_Mid have no other side.
    nReference = -1;
    nOtherSide = -1;
    switch (lMethodId)
    {
    case 1: case 4: case 7: case 8: case 501: case 504: case 508: case 509:
        nReference = ObjectWizardModelC::LINE_Mid;
        break;
    case 2: case 502:
        // The hinge side swaps the pair: for method 2 a left reference gives LINE_LftSlope with
        // LINE_RgtSlope as the other side, a right reference the same two the other way round.
        nReference = bLeftReference ? ObjectWizardModelC::LINE_LftSlope : ObjectWizardModelC::LINE_RgtSlope;
        nOtherSide = bLeftReference ? ObjectWizardModelC::LINE_RgtSlope : ObjectWizardModelC::LINE_LftSlope;
        break;
    case 3: case 503:
        nReference = bLeftReference ? ObjectWizardModelC::LINE_LftXSlope : ObjectWizardModelC::LINE_RgtXSlope;
        nOtherSide = bLeftReference ? ObjectWizardModelC::LINE_RgtXSlope : ObjectWizardModelC::LINE_LftXSlope;
        break;
    case 5: case 505:
        nReference = bLeftReference ? ObjectWizardModelC::LINE_LftCrown : ObjectWizardModelC::LINE_RgtCrown;
        nOtherSide = bLeftReference ? ObjectWizardModelC::LINE_RgtCrown : ObjectWizardModelC::LINE_LftCrown;
        break;
    default: break;
    }
}
} // namespace

ObjectWizardModelC::ObjectWizardModelC() : m_poData(new ObjectWizardModelDataC())
{
    // Has to exist before the Reset below, which clears it.
    m_poData->m_poCrossSections = new CrossSectionCollectionT();
    // During construction no override of a derived class can run, so a derived model has to reset
    // its own data in its own constructor.
    ObjectWizardModelC::Reset(0);
}

ObjectWizardModelC::~ObjectWizardModelC()
{
    // The model owns the collection and frees it while the data object that holds the pointer
    // still exists.
    delete m_poData->m_poCrossSections;
    delete m_poData;
}

void ObjectWizardModelC::Reset(int nMode)
{
    ObjectWizardModelDataC& oData = *m_poData;
    // Mode 1 drops all that came from the jobs, along with the current task; mode 2 resets only
    // the part of the task data that TaskDataC::Reset(2) covers; 0 does both. The saved copy is
    // reset with the live one, so a later RestoreTaskData cannot bring back what was there before.
    if (nMode == 0 || nMode == 1)
    {
        oData.m_ulCurrentTaskId = 0;
        oData.m_oApplication = ODM::DbObjectC();
        oData.m_oDefinedChainage.Reset();
        oData.m_oLayerCollection.Clear();
        oData.m_oDtmCollection.Clear();
        ClearTaskLists();
        oData.m_bCentrelineChanged = false;
        oData.m_oTaskData.Reset(1);
        oData.m_oSavedTaskData.Reset(1);
        oData.m_poCrossSections->Clear();
    }
    if (nMode == 0 || nMode == 2)
    {
        oData.m_oTaskData.Reset(2);
        oData.m_oSavedTaskData.Reset(2);
    }
}

// These hooks are empty in this class. StoreTask, LoadTask and StoreSetoutValues call them with
// the accessor attached to the task's record and the transaction still open, so what a hook writes
// through the accessor belongs to the same transaction as the other fields.
void ObjectWizardModelC::StoreTaskExtra(DbRoadTaskAccessorC*) {}
void ObjectWizardModelC::LoadTaskExtra(DbRoadTaskAccessorC*) {}
void ObjectWizardModelC::StoreSetoutExtra(DbRoadTaskAccessorC*) {}
void ObjectWizardModelC::ApplyTaskExtra(DbRoadTaskAccessorC*) {}

// LoadTask calls this only when there is an active set-out model, and after the stored values have
// been put into it.
void ObjectWizardModelC::ReadTaskSelection(DbRoadTaskAccessorC*) {}

void ObjectWizardModelC::SaveTaskData()
{
    // LoadTask saves right after reading a record, so RestoreTaskData then goes back to the state
    // just loaded. There is one copy only: a second save replaces the first.
    m_poData->m_oSavedTaskData = m_poData->m_oTaskData;
}

void ObjectWizardModelC::RestoreTaskData()
{
    m_poData->m_oTaskData = m_poData->m_oSavedTaskData;
}

bool ObjectWizardModelC::LoadExtraDefaults()
{
    return false;
}

bool ObjectWizardModelC::SaveExtraDefaults()
{
    return false;
}

bool ObjectWizardModelC::SaveSlopeDefaults()
{
    return m_poData->m_oTaskData.SaveDefaults();
}

std::string ObjectWizardModelC::GetTaskTypeShortName(long lMethodId)
{
    const TaskTypeS* poType = FindTaskType(lMethodId);
    if (poType == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        // An empty name matches no record code in SameShortName, so for a method without a type
        // LoadAllTasks lists no tasks.
        return std::string();
    }
    return poType->pszShortName;
}

DbRoadTaskAccessorC* ObjectWizardModelC::CreateTaskAccessor()
{
    return new DbRoadTaskAccessorC();
}

void ObjectWizardModelC::GetTaskTypeText(StringC& strTaskTypeStr)
{
    const TaskTypeS* poType = FindTaskType(ConfigContainerC::Instance()->GetActiveSetoutMethodId());
    // A method without a type still goes through LoadTxt, with a token of its own, so the failure
    // is reported in one place.
    const unsigned long unToken = poType == nullptr ? TOK_NONE : poType->ulToken;
    if (!strTaskTypeStr.LoadTxt(ODM::DbApplicationC::AT_Corvane, unToken))
    {
        UTL_ASSERT_TEXT("strTaskTypeStr.LoadTxt(ODM::DbApplicationC::AT_Corvane, unToken)");
    }
}

// ---- Layers and DTMs ---------------------------------------------------------------

bool ObjectWizardModelC::GetLayerFromDb()
{
    LayerCollectionT& oLayers = m_poData->m_oLayerCollection;
    // Loaded layers stay until Reset clears them with mode 0 or 1. After a change of the road job
    // a reset is needed, or the layers of the old job are returned.
    if (!oLayers.IsEmpty())
    {
        return true;
    }
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    JobConfigI* poJobConfig = poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
    RoadLoaderC* poLoader = poConfig == nullptr ? nullptr : poConfig->GetLoader();
    if (poJobConfig == nullptr || poLoader == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        if (ODM::DbDatabaseC* poRoadJob = JobSelectionInfoC::Instance()->GetAlignJobDatabase())
        {
            StringC strPath;
            // A path of 256 or more characters is refused, without a report. The length is that of
            // the StringC, taken before the conversion to UTF-8.
            if (!GetJobFolderPath(strPath, poRoadJob, poJobConfig->GetDevice()) || strPath.Length() >= MAX_JOB_PATH)
            {
                return false;
            }
            const std::string szPath = strPath.ToUtf8();
            // A failure here is reported but does not stop the load; the layers are read all the
            // same.
            if (!poLoader->CreateIndexPointList(poRoadJob, szPath))
            {
                UTL_ASSERT_TEXT("oBuilder.CreateIndexPointList(poRoadJob, szPath)");
            }
            poLoader->LoadLayers(poRoadJob, szPath, oLayers, true);
        }
        // Reached without a road job, and also when the road job gave no layer: the layer made
        // from the data job then takes the place of the design, so that there is something to
        // select.
        if (oLayers.IsEmpty())
        {
            GMP::RefCountPtrC<KRT::LayerC> spDataJobLayer;
            poLoader->CreateDataJobLayer(spDataJobLayer);
            if (spDataJobLayer)
            {
                oLayers.AddItem(spDataJobLayer);
            }
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(*this, oError, true);
        return false;
    }
    // An empty collection counts as failure, and because nothing is cached then, the next call
    // tries the jobs again.
    return !oLayers.IsEmpty();
}

bool ObjectWizardModelC::GetDTMFromDb()
{
    DtmCollectionT& oDtms = m_poData->m_oDtmCollection;
    // Cached like the layers: a new DTM job is read only after a reset with mode 0 or 1.
    if (!oDtms.IsEmpty())
    {
        return true;
    }
    ODM::DbDatabaseC* poDtmJob = JobSelectionInfoC::Instance()->GetDTMJobDatabase();
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    // Working without a DTM job is a normal state, so this answers false without a report; a
    // configuration without a loader is reported below.
    if (poDtmJob == nullptr || poConfig == nullptr)
    {
        return false;
    }
    RoadLoaderC* poLoader = poConfig->GetLoader();
    if (poLoader == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        poLoader->LoadDtms(poDtmJob, oDtms);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(*this, oError, true);
        return false;
    }
    return !oDtms.IsEmpty();
}

size_t ObjectWizardModelC::GetLayerCount() const
{
    return m_poData->m_oLayerCollection.GetItemCount();
}

size_t ObjectWizardModelC::GetDTMCount() const
{
    return m_poData->m_oDtmCollection.GetItemCount();
}

void ObjectWizardModelC::GetLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer, size_t unIndex) const
{
    // Released first, so that the caller's pointer does not still show an earlier layer when the
    // lookup fails.
    spLayer.Release();
    if (!GetData()->m_oLayerCollection.GetItem(unIndex, spLayer))
    {
        UTL_ASSERT_TEXT("GetData()->m_oLayerCollection.GetItem(unIndex, spLayer)");
    }
}

void ObjectWizardModelC::GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer) const
{
    spLayer.Release();
    // Takes the stored index as it is, not the one from GetSelectedLayerIndex: an unusable
    // selection gives a null layer and a report here, never layer 0 in its place. The sign is
    // tested before the cast, because -1 would turn into a huge size_t.
    const int iIndex = GetData()->m_oTaskData.m_iSelectedLayer;
    if (iIndex < 0 || !GetData()->m_oLayerCollection.GetItem(static_cast<size_t>(iIndex), spLayer))
    {
        UTL_ASSERT_TEXT("GetData()->m_oLayerCollection.GetItem(GetData()->m_oTaskData.m_iSelectedLayer, spLayer)");
    }
}

void ObjectWizardModelC::GetDTM(GMP::RefCountPtrC<KRT::DtmC>& spDtm, size_t iIndex) const
{
    spDtm.Release();
    if (!GetData()->m_oDtmCollection.GetItem(iIndex, spDtm))
    {
        UTL_ASSERT_TEXT("GetData()->m_oDtmCollection.GetItem(iIndex, spDtm)");
    }
}

void ObjectWizardModelC::GetSelectedDTM(GMP::RefCountPtrC<KRT::DtmC>& spDtm) const
{
    // Unlike GetSelectedLayer, this falls back to the first DTM when the stored index is unusable;
    // only with no DTM loaded does GetDTM report a failed lookup.
    GetDTM(spDtm, static_cast<size_t>(GetSelectedDTMIndex()));
}

int ObjectWizardModelC::GetSelectedLayerIndex() const
{
    const int iIndex = Task().m_iSelectedLayer;
    // With three layers a stored 2 gives 2, while 3 or -1 gives 0. 0 is also the answer when no
    // layer is loaded, so it does not prove that a layer 0 exists.
    return iIndex >= 0 && static_cast<size_t>(iIndex) < GetLayerCount() ? iIndex : 0;
}

int ObjectWizardModelC::GetSelectedDTMIndex() const
{
    const int iIndex = Task().m_iSelectedDtm;
    return iIndex >= 0 && static_cast<size_t>(iIndex) < GetDTMCount() ? iIndex : 0;
}

bool ObjectWizardModelC::SetSelectedLayer(int iIndex)
{
    if (m_poData->m_poCrossSections == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // An index out of range leaves the selection as it was. Since this needs the number of layers,
    // they have to be loaded before a selection can be made.
    if (iIndex < 0 || static_cast<size_t>(iIndex) >= GetLayerCount())
    {
        return false;
    }
    // The cross sections were made for the layer selected until now, so a change discards them;
    // selecting the same layer again keeps them.
    if (iIndex != Task().m_iSelectedLayer)
    {
        Task().m_iSelectedLayer = iIndex;
        m_poData->m_poCrossSections->Clear();
    }
    return true;
}

bool ObjectWizardModelC::SetSelectedDTM(int iIndex)
{
    if (iIndex < 0 || static_cast<size_t>(iIndex) >= GetDTMCount())
    {
        return false;
    }
    Task().m_iSelectedDtm = iIndex;
    return true;
}

bool ObjectWizardModelC::GetLayerName(StringC& strName, size_t unIndex) const
{
    strName.Empty();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    // A missing layer is a plain false here, without the report that GetLayer makes, so a caller
    // may ask for an index it is not sure of.
    if (!m_poData->m_oLayerCollection.GetItem(unIndex, spLayer) || !spLayer)
    {
        return false;
    }
    strName = StringC::FromUtf8(spLayer->GetName());
    return true;
}

bool ObjectWizardModelC::GetDTMName(StringC& strName, size_t unIndex) const
{
    strName.Empty();
    GMP::RefCountPtrC<KRT::DtmC> spDtm;
    if (!m_poData->m_oDtmCollection.GetItem(unIndex, spDtm) || !spDtm)
    {
        return false;
    }
    strName = StringC::FromUtf8(spDtm->GetName());
    return true;
}

std::uint32_t ObjectWizardModelC::GetDTMId(size_t unIndex) const
{
    GMP::RefCountPtrC<KRT::DtmC> spDtm;
    // 0 means that there is no DTM at this index.
    return m_poData->m_oDtmCollection.GetItem(unIndex, spDtm) && spDtm ? spDtm->GetId() : 0;
}

bool ObjectWizardModelC::LayerHasCentreline(size_t unIndex) const
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    // Goes by the centreline id of the layer, where 0 means none; the line itself is not looked
    // up.
    return m_poData->m_oLayerCollection.GetItem(unIndex, spLayer) && spLayer && spLayer->GetCentrelineId() != 0;
}

bool ObjectWizardModelC::AllLayersHaveCentreline() const
{
    // Without this test an empty collection would pass the loop below and count as complete.
    if (GetLayerCount() == 0)
    {
        return false;
    }
    for (size_t i = 0; i < GetLayerCount(); ++i)
    {
        if (!LayerHasCentreline(i))
        {
            return false;
        }
    }
    return true;
}

void ObjectWizardModelC::SetExtendLines(bool bExtend)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    // The loop has no count of its own: GetItem answering false past the last layer ends it.
    for (size_t i = 0; m_poData->m_oLayerCollection.GetItem(i, spLayer); ++i)
    {
        for (size_t j = 0; spLayer && j < spLayer->GetStringlineCount(); ++j)
        {
            spLayer->GetStringline(j)->SetExtensionsUsed(bExtend);
        }
        // The data job's lines a layer holds beside its design follow the switch as well:
        // they are the only lines of the data-job layer.
        const auto* poRoadLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
        for (size_t j = 0; poRoadLayer && j < poRoadLayer->GetStringlineAdditionalCount(); ++j)
        {
            poRoadLayer->GetStringlineAdditional(j)->SetExtensionsUsed(bExtend);
        }
    }
}

GMP::RefCountPtrC<KRT::StringlineC> ObjectWizardModelC::GetCentrelineOf(size_t unIndex) const
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    // The result needs no test: with no layer the cast below gives null, and the caller gets an
    // empty pointer.
    m_poData->m_oLayerCollection.GetItem(unIndex, spLayer);
    const auto* poRoadLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    return poRoadLayer == nullptr ? GMP::RefCountPtrC<KRT::StringlineC>() : poRoadLayer->GetCentreline();
}

bool ObjectWizardModelC::GetChainageBegin(double& dBegin, size_t unIndex) const
{
    // Set before anything can fail, so false always comes with the undefined value and not with
    // the caller's old number. A caller that wants a default has to set it after the call, as
    // GetSelectedLayerStart does with 0.0.
    dBegin = s_dUndefined;
    KRT::ChainageInfoC oInfo;
    const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = GetCentrelineOf(unIndex);
    if (!spCentreline || !spCentreline->GetChainageInfo(oInfo) || !oInfo.GetStartChainage().IsValid())
    {
        return false;
    }
    dBegin = oInfo.GetStartChainage().GetDbl();
    return true;
}

bool ObjectWizardModelC::GetChainageMinMax(double& dMin, double& dMax, size_t unIndex) const
{
    dMin = s_dUndefined;
    dMax = s_dUndefined;
    KRT::ChainageInfoC oInfo;
    const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = GetCentrelineOf(unIndex);
    if (!spCentreline || !spCentreline->GetChainageInfo(oInfo))
    {
        return false;
    }
    dMin = oInfo.GetMinChainage().GetDbl();
    dMax = oInfo.GetMaxChainage().GetDbl();
    return true;
}

CrossSectionCollectionT* ObjectWizardModelC::GetCrossSectionCollection() const
{
    // The model keeps ownership: the collection is deleted in the destructor, so a caller must
    // neither delete it nor keep the pointer longer than the model.
    return m_poData->m_poCrossSections;
}

void ObjectWizardModelC::GetSelectedCrossSection(GMP::RefCountPtrC<CrossSectionC>& spCrossSection) const
{
    spCrossSection.Release();
    const CrossSectionCollectionT* poCollection = m_poData->m_poCrossSections;
    if (poCollection == nullptr)
    {
        return;
    }
    // With two or more cross sections the index of the selected layer picks one; a single cross
    // section serves whichever layer is selected. With layer 2 selected, a collection of four
    // gives item 2 and a collection of one gives item 0.
    const size_t nIndex = poCollection->GetItemCount() >= 2 ? static_cast<size_t>(GetSelectedLayerIndex()) : 0;
    poCollection->GetItem(nIndex, spCrossSection);
}

// ---- Lines ---------------------------------------------------------------------------

ElementIdentityC ObjectWizardModelC::GetSelectedLineId(int nLineKind) const
{
    if (!IsLineKind(nLineKind))
    {
        UTL_ASSERT_TEXT("false");
        return ElementIdentityC();
    }
    const ElementIdentityC& oLine = Task().m_aoLines[nLineKind];
    // An unset line comes back as a default identity, so nothing left in an invalid entry reaches
    // the caller.
    return oLine.IsValid() ? oLine : ElementIdentityC();
}

bool ObjectWizardModelC::SetSelectedLine(const ElementIdentityC& oIdentity, int nLineKind)
{
    if (!IsLineKind(nLineKind))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    const auto* poRoadLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    // An invalid identity is accepted and clears the line. A valid one has to name a line of the
    // selected layer, so the layer must be chosen first; the lines are not checked again when the
    // layer changes later.
    if (poRoadLayer == nullptr || (oIdentity.IsValid() && !poRoadLayer->GetStringline(oIdentity)))
    {
        return false;
    }
    Task().m_aoLines[nLineKind] = oIdentity;
    return true;
}

void ObjectWizardModelC::GetSelectedStringline(GMP::RefCountPtrC<KRT::StringlineC>& spStringline, int nLineKind) const
{
    spStringline.Release();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    if (const auto* poRoadLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get()))
    {
        // The stored identity is looked up in the selected layer at each call, so after a change
        // of layer the same identity is searched for in the new one.
        spStringline = poRoadLayer->GetStringline(GetSelectedLineId(nLineKind));
    }
}

RoadStringlineC* ObjectWizardModelC::GetTaskStringline(int nLineKind) const
{
    // -1 from GetMethodLines means that the method has no such line. It is sorted out here because
    // GetSelectedLineId would report it as a wrong kind.
    if (nLineKind < 0)
    {
        return nullptr;
    }
    GMP::RefCountPtrC<KRT::StringlineC> spStringline;
    GetSelectedStringline(spStringline, nLineKind);
    // The layer keeps the line, so the pointer outlives this reference.
    return dynamic_cast<RoadStringlineC*>(spStringline.Get());
}

RoadStringlineC* ObjectWizardModelC::GetRefStringline() const
{
    int nReference = -1;
    int nOtherSide = -1;
    // Only RHL_Left counts as left; any other stored value makes the right line the reference.
    GetMethodLines(ConfigContainerC::Instance()->GetActiveSetoutMethodId(), Task().m_lRefHingeLine == RHL_Left,
                   nReference, nOtherSide);
    return GetTaskStringline(nReference);
}

RoadStringlineC* ObjectWizardModelC::GetOtherSideStringline() const
{
    int nReference = -1;
    int nOtherSide = -1;
    GetMethodLines(ConfigContainerC::Instance()->GetActiveSetoutMethodId(), Task().m_lRefHingeLine == RHL_Left,
                   nReference, nOtherSide);
    // Null for the methods that work with a single line, so callers have to expect it even for a
    // complete task. The sides come from the same table as in GetRefStringline, which keeps the
    // two from naming the same line.
    return GetTaskStringline(nOtherSide);
}

namespace
{
// The method that differs in storage: its tasks lie in the DTM job, and the selected index in its
// records counts DTMs instead of layers.
constexpr long SO_CheckDtm = 507;
const char* const APPLICATION_NAME = "ApplCorvane";
constexpr size_t SHORT_NAME_LENGTH = 3;

bool SameShortName(const std::string& strCode, const std::string& strShortName)
{
    // The code may be longer, since a time follows the three letters. Letter case is ignored:
    // stl45000.5 matches Stl, while Slp45000.5 does not.
    if (strCode.size() < SHORT_NAME_LENGTH || strShortName.size() != SHORT_NAME_LENGTH)
    {
        return false;
    }
    for (size_t n = 0; n < SHORT_NAME_LENGTH; ++n)
    {
        if (std::tolower(static_cast<unsigned char>(strCode[n])) != std::tolower(static_cast<unsigned char>(strShortName[n])))
        {
            return false;
        }
    }
    return true;
}

// The time stamp after the short name; 0 when the code carries none.
double TimeStampOf(const std::string& strCode)
{
    // Stl45000.250000 gives 45000.25. A code of only three letters, or one without a number after
    // them, gives 0.0.
    double dTimeStamp = 0.0;
    if (strCode.size() > SHORT_NAME_LENGTH && std::sscanf(strCode.c_str() + SHORT_NAME_LENGTH, "%lf", &dTimeStamp) != 1)
    {
        dTimeStamp = 0.0;
    }
    return dTimeStamp;
}

StringC JoinDescriptions(const StringC& strFirst, const StringC& strSecond)
{
    return StringC(strFirst.Std() + L" " + strSecond.Std());
}

// The lines a method cannot work without. A task that lacks one is still loaded: the
// surveyor picks the line again on the define page.
struct RequiredLineS
{
    int nLineKind;
    const char* pszAssertion;
};

std::vector<RequiredLineS> RequiredLines(long lMethodId)
{
    // The method groups are those of GetMethodLines, except that the crown methods also need
    // LINE_MidCrown. A new method with lines has to be added in both places; without a case here
    // its missing lines go unreported.
    switch (lMethodId)
    {
    case 1: case 4: case 7: case 8: case 501: case 504: case 508: case 509:
        return {{ObjectWizardModelC::LINE_Mid, "GetData()->m_oTaskData.m_oLineMid.IsValid()"}};
    case 2: case 502:
        return {{ObjectWizardModelC::LINE_LftSlope, "GetData()->m_oTaskData.m_oLineLftSlope.IsValid()"},
                {ObjectWizardModelC::LINE_RgtSlope, "GetData()->m_oTaskData.m_oLineRgtSlope.IsValid()"}};
    case 3: case 503:
        return {{ObjectWizardModelC::LINE_LftXSlope, "GetData()->m_oTaskData.m_oLineLftXSlope.IsValid()"},
                {ObjectWizardModelC::LINE_RgtXSlope, "GetData()->m_oTaskData.m_oLineRgtXSlope.IsValid()"}};
    case 5: case 505:
        return {{ObjectWizardModelC::LINE_LftCrown, "GetData()->m_oTaskData.m_oLineLftCrown.IsValid()"},
                {ObjectWizardModelC::LINE_MidCrown, "GetData()->m_oTaskData.m_oLineMidCrown.IsValid()"},
                {ObjectWizardModelC::LINE_RgtCrown, "GetData()->m_oTaskData.m_oLineRgtCrown.IsValid()"}};
    default:
        return {};
    }
}

void CheckTaskLines(long lMethodId, const TaskDataC& oTask)
{
    for (const RequiredLineS& oLine : RequiredLines(lMethodId))
    {
        if (!oTask.m_aoLines[oLine.nLineKind].IsValid())
        {
            UTL_ASSERT_TEXT(oLine.pszAssertion);
        }
    }
}

void ReadTaskData(const DbRoadTaskAccessorC& oAccessor, ObjectWizardModelC& oModel, bool bDtmTask)
{
    TaskDataC& oTask = oModel.GetData()->m_oTaskData;
    oAccessor.GetTaskName(oTask.m_strTaskName);
    oAccessor.GetTaskDescrip1(oTask.m_strDescription1);
    oAccessor.GetTaskDescrip2(oTask.m_strDescription2);
    oAccessor.GetTaskCreator(oTask.m_strCreator);
    // An index beyond the loaded layers (or DTMs) leaves the selection as it is.
    if (bDtmTask)
    {
        // The record has one index field for both kinds of selection; for 507 it holds the
        // position of a DTM.
        oModel.SetSelectedDTM(oAccessor.GetSelectedLayer());
    }
    else
    {
        // Goes through the model instead of writing m_iSelectedLayer, so that the range is checked
        // and the cross sections of another layer are dropped. With no layers loaded no index is
        // in range, and the stored selection is ignored.
        oModel.SetSelectedLayer(oAccessor.GetSelectedLayer());
    }
    oModel.SetDefinedChainage(oAccessor.GetDefPlotSta());
    oTask.m_lShiftHorz = oAccessor.GetShiftHorz();
    oTask.m_lShiftVert = oAccessor.GetShiftVert();
    oTask.m_bProj2ndLine = oAccessor.GetProj2ndLine();
    oTask.m_lRefHingeLine = oAccessor.GetRefHingeLine();
    oTask.m_bExpandEndSlope = oAccessor.GetExpandEndSlope();
    oTask.m_bApplyAdvSlope = oAccessor.GetApplyAdvSlope();
    oTask.m_lSlopeMethod = oAccessor.GetSlopeMethod();
    oTask.m_dRailOvBattCut = oAccessor.GetRailOvBattCut();
    oTask.m_dRailOvGrndCut = oAccessor.GetRailOvGrndCut();
    oTask.m_dRailOvBattFill = oAccessor.GetRailOvBattFill();
    oTask.m_dRailOvGrndFill = oAccessor.GetRailOvGrndFill();
    oTask.m_dRefOffset = oAccessor.GetRefOffset();
    oTask.m_dTravellerHeight = oAccessor.GetTravellerHeight();
    oTask.m_ulShiftCentrelineId = static_cast<std::uint32_t>(oAccessor.GetShiftChainClId());
    oTask.m_bApplyShiftHoriz = oAccessor.GetApplyShiftHoriz();
    oTask.m_bApplyShiftVert = oAccessor.GetApplyShiftVert();
    oTask.m_lBeforeAfterHoriz = oAccessor.GetBeforeAfterHorz();
    oTask.m_lBeforeAfterVert = oAccessor.GetBeforeAfterVert();
    oAccessor.GetChainageBegHorz(oTask.m_oChainageBeginHoriz);
    oAccessor.GetChainageBegVert(oTask.m_oChainageBeginVert);
    oAccessor.GetChainageEndHorz(oTask.m_oChainageEndHoriz);
    oAccessor.GetChainageEndVert(oTask.m_oChainageEndVert);
    oTask.m_dShiftBeginHoriz = oAccessor.GetShiftBeginHorz();
    oTask.m_dShiftBeginVert = oAccessor.GetShiftBeginVert();
    oTask.m_dShiftEndHoriz = oAccessor.GetShiftEndHorz();
    oTask.m_dShiftEndVert = oAccessor.GetShiftEndVert();
    for (unsigned short unLine = 0; unLine < TaskDataC::LINE_COUNT; ++unLine)
    {
        // Written without the check that SetSelectedLine makes. A line that the layer does not
        // have keeps its identity here and shows up as missing only when it is looked up.
        oTask.m_aoLines[unLine] = oAccessor.GetLine(unLine);
    }
}

// The stored set-out values of the task in the active set-out model: the defined
// chainage (stake application only) and its increment, the stake offsets. Values a
// method needs are defined, 0.0 when the task has none.
void FillSetoutModel(const DbRoadTaskAccessorC& oAccessor, SetoutModelC& oSetoutModel, bool bDtmTask)
{
    // Comes first, so that values of the task used before do not stay in items that are not set
    // below.
    oSetoutModel.ResetData(0);
    if (!ConfigContainerC::Instance()->IsCheckSetoutActive())
    {
        const KRT::ChainageC oDefined = oAccessor.GetDefSta();
        // All three items get the same chainage, so none of them still differs from the others
        // right after a load.
        for (const int lItemId : {MVI_DefSta, MVI_DefStaSav, MVI_DefStaPrv})
        {
            oSetoutModel.SetChainage(lItemId, oDefined);
        }
        oSetoutModel.SetDouble(MVI_DefStaInc, oAccessor.GetDefStaInc());
    }
    oSetoutModel.SetDouble(MVI_DefHosPntStk, oAccessor.GetDefHosStkRef());
    oSetoutModel.SetDouble(MVI_DefVosPntStk, oAccessor.GetDefVosStkRef());
    std::vector<int> vlDefined = {MVI_DefVosPntStk};
    // The defaults are wanted for three items, but for 507 only for MVI_DefVosPntStk.
    if (!bDtmTask)
    {
        vlDefined.insert(vlDefined.begin(), {MVI_DefStaInc, MVI_DefHosPntStk});
    }
    for (const int lItemId : vlDefined)
    {
        KRT::ValueC oValue;
        oValue = oSetoutModel.GetDouble(lItemId);
        // When checking, the increment was not copied above, so this is where it becomes 0.0 if it
        // is undefined after the reset. A value that is already valid stays.
        if (!oValue.IsValid())
        {
            oSetoutModel.SetDouble(lItemId, KRT::ValueC(0.0));
        }
    }
}

bool IsManualSlopeMethod(long lMethodId)
{
    // These are the stake and check ids of the types MSl and LMS. Only for them are the slope
    // fields of the record read and written; for other methods they stay as they are.
    return lMethodId == 4 || lMethodId == 504 || lMethodId == 8 || lMethodId == 509;
}

// The manual slope of the task into the slope items: the hinge height field that its
// hinge type uses, and for a hinge on the DTM its DTM while a DTM job is used (else the
// hinge height becomes absolute).
void ReadManualSlope(const DbRoadTaskAccessorC& oAccessor, SetoutModelC& oSetoutModel, ObjectWizardModelC& oModel)
{
    oSetoutModel.SetLong(MVI_DefSlpDir, oAccessor.GetManSlpDir());
    oSetoutModel.SetDouble(MVI_DefRatSlpCut, oAccessor.GetManSlpCutRatio());
    oSetoutModel.SetDouble(MVI_DefRatSlpFil, oAccessor.GetManSlpFillRatio());
    oSetoutModel.SetBool(MVI_ApplyDefHng, oAccessor.GetManSlpHngApply());
    const long lHingeType = oAccessor.GetManSlpHngType();
    oSetoutModel.SetLong(MVI_SlpHngTyp, lHingeType);
    oSetoutModel.SetDouble(MVI_DefHngAbsOff, oAccessor.GetManSlpHngOff());
    switch (lHingeType)
    {
    case SetoutSlopeDataC::SLOPEHT_ABSOLUTE: oSetoutModel.SetDouble(MVI_DefHngAbsHgt, oAccessor.GetManSlpHngHgt()); break;
    case SetoutSlopeDataC::SLOPEHT_RELATIVE_TO_LINE:
        oSetoutModel.SetDouble(MVI_DefHngRelHgt, oAccessor.GetManSlpHngHgtDif());
        break;
    case SetoutSlopeDataC::SLOPEHT_RELATIVE_TO_DTM:
        oSetoutModel.SetDouble(MVI_DefHngRelHgt, oAccessor.GetManSlpHngHgtDif());
        if (JobSelectionInfoC::Instance()->GetUseDTMJob())
        {
            // A stored index that no longer fits the loaded DTMs changes nothing, and the present
            // selection stays.
            oModel.SetSelectedDTM(oAccessor.GetManSlpHngDtmLay());
        }
        else
        {
            oSetoutModel.SetLong(MVI_SlpHngTyp, SetoutSlopeDataC::SLOPEHT_ABSOLUTE);
        }
        break;
    default: break;
    }
}

// The counterpart of ReadManualSlope. Only the height field that the hinge type uses is written,
// and the others keep what the record held, so a new hinge type needs a case in both functions or
// its height is lost on the next load.
void WriteManualSlope(DbRoadTaskAccessorC& oAccessor, const SetoutModelC& oSetoutModel, const ObjectWizardModelC& oModel)
{
    oAccessor.SetManSlpDir(static_cast<unsigned char>(oSetoutModel.GetLong(MVI_DefSlpDir)));
    oAccessor.SetManSlpCutRatio(oSetoutModel.GetDouble(MVI_DefRatSlpCut));
    oAccessor.SetManSlpFillRatio(oSetoutModel.GetDouble(MVI_DefRatSlpFil));
    oAccessor.SetManSlpHngApply(oSetoutModel.GetBool(MVI_ApplyDefHng));
    const long lHingeType = oSetoutModel.GetLong(MVI_SlpHngTyp);
    oAccessor.SetManSlpHngType(static_cast<unsigned char>(lHingeType));
    oAccessor.SetManSlpHngOff(oSetoutModel.GetDouble(MVI_DefHngAbsOff));
    switch (lHingeType)
    {
    case SetoutSlopeDataC::SLOPEHT_ABSOLUTE: oAccessor.SetManSlpHngHgt(oSetoutModel.GetDouble(MVI_DefHngAbsHgt)); break;
    case SetoutSlopeDataC::SLOPEHT_RELATIVE_TO_LINE:
        oAccessor.SetManSlpHngHgtDif(oSetoutModel.GetDouble(MVI_DefHngRelHgt));
        break;
    case SetoutSlopeDataC::SLOPEHT_RELATIVE_TO_DTM:
        oAccessor.SetManSlpHngHgtDif(oSetoutModel.GetDouble(MVI_DefHngRelHgt));
        oAccessor.SetManSlpHngDtmLay(static_cast<unsigned short>(std::max(oModel.GetSelectedDTMIndex(), 0)));
        break;
    default: break;
    }
}

// The counterpart of ReadTaskData, field by field. A field added to only one of them is either
// lost at the next load or read without ever having been stored.
void WriteTaskData(DbRoadTaskAccessorC& oAccessor, const ObjectWizardModelC& oModel, bool bDtmTask)
{
    const TaskDataC& oTask = oModel.GetData()->m_oTaskData;
    oAccessor.SetTaskName(oTask.m_strTaskName);
    oAccessor.SetTaskDescrip1(oTask.m_strDescription1);
    oAccessor.SetTaskDescrip2(oTask.m_strDescription2);
    oAccessor.SetTaskCreator(oTask.m_strCreator);
    // Both getters turn an unusable index into 0, so such a selection is stored as the first layer
    // or DTM.
    const int iSelected = bDtmTask ? oModel.GetSelectedDTMIndex() : oModel.GetSelectedLayerIndex();
    oAccessor.SetSelectedLayer(static_cast<unsigned short>(std::max(iSelected, 0)));
    oAccessor.SetDefPlotSta(oModel.GetDefinedChainage());
    // The casts to unsigned char keep the low eight bits only, so these codes have to lie between
    // 0 and 255: 300 would be stored as 44.
    oAccessor.SetShiftHorz(static_cast<unsigned char>(oTask.m_lShiftHorz));
    oAccessor.SetShiftVert(static_cast<unsigned char>(oTask.m_lShiftVert));
    oAccessor.SetProj2ndLine(oTask.m_bProj2ndLine);
    oAccessor.SetRefHingeLine(static_cast<unsigned char>(oTask.m_lRefHingeLine));
    oAccessor.SetExpandEndSlope(oTask.m_bExpandEndSlope);
    oAccessor.SetApplyAdvSlope(oTask.m_bApplyAdvSlope);
    oAccessor.SetSlopeMethod(static_cast<unsigned char>(oTask.m_lSlopeMethod));
    oAccessor.SetRailOvBattCut(oTask.m_dRailOvBattCut);
    oAccessor.SetRailOvGrndCut(oTask.m_dRailOvGrndCut);
    oAccessor.SetRailOvBattFill(oTask.m_dRailOvBattFill);
    oAccessor.SetRailOvGrndFill(oTask.m_dRailOvGrndFill);
    oAccessor.SetRefOffset(oTask.m_dRefOffset);
    oAccessor.SetTravellerHeight(oTask.m_dTravellerHeight);
    oAccessor.SetShiftChainClId(oTask.m_ulShiftCentrelineId);
    oAccessor.SetApplyShiftHoriz(oTask.m_bApplyShiftHoriz);
    oAccessor.SetApplyShiftVert(oTask.m_bApplyShiftVert);
    oAccessor.SetBeforeAfterHorz(static_cast<unsigned char>(oTask.m_lBeforeAfterHoriz));
    oAccessor.SetBeforeAfterVert(static_cast<unsigned char>(oTask.m_lBeforeAfterVert));
    oAccessor.SetChainageBegHorz(oTask.m_oChainageBeginHoriz);
    oAccessor.SetChainageBegVert(oTask.m_oChainageBeginVert);
    oAccessor.SetChainageEndHorz(oTask.m_oChainageEndHoriz);
    oAccessor.SetChainageEndVert(oTask.m_oChainageEndVert);
    oAccessor.SetShiftBeginHorz(oTask.m_dShiftBeginHoriz);
    oAccessor.SetShiftBeginVert(oTask.m_dShiftBeginVert);
    oAccessor.SetShiftEndHorz(oTask.m_dShiftEndHoriz);
    oAccessor.SetShiftEndVert(oTask.m_dShiftEndVert);
    for (unsigned short unLine = 0; unLine < TaskDataC::LINE_COUNT; ++unLine)
    {
        // Each line is stored as its unique id under the number of its kind. The order of the
        // kinds is therefore part of the stored form, and changing it would give existing tasks
        // the wrong lines.
        oAccessor.SetLine(oTask.m_aoLines[unLine].GetUniqueId(), unLine);
    }
}

void WriteSetoutValues(DbRoadTaskAccessorC& oAccessor, const SetoutModelC& oSetoutModel, bool bDtmTask)
{
    KRT::ValueC oValue;
    // For 507 the chainage and the increment in the record are left as they are.
    if (!bDtmTask)
    {
        KRT::ChainageC oDefined;
        oDefined = oSetoutModel.GetChainage(MVI_DefSta);
        oAccessor.SetDefSta(oDefined);
        oValue = oSetoutModel.GetDouble(MVI_DefStaInc);
        oAccessor.SetDefStaInc(oValue);
    }
    oValue = oSetoutModel.GetDouble(MVI_DefHosPntStk);
    oAccessor.SetDefHosStkRef(oValue);
    oValue = oSetoutModel.GetDouble(MVI_DefVosPntStk);
    oAccessor.SetDefVosStkRef(oValue);
}
} // namespace

ODM::DbDatabaseC* ObjectWizardModelC::GetTaskJob() const
{
    const JobSelectionInfoC* poInfo = JobSelectionInfoC::Instance();
    // The record ids of a task belong to the job chosen here. The active method must therefore not
    // change between 507 and another one while an id from the lists is still to be used.
    return ConfigContainerC::Instance()->GetActiveSetoutMethodId() == SO_CheckDtm ? poInfo->GetDTMJobDatabase()
                                                                                  : poInfo->GetAlignJobDatabase();
}

std::string ObjectWizardModelC::GetShortName()
{
    return GetTaskTypeShortName(ConfigContainerC::Instance()->GetActiveSetoutMethodId());
}

std::string ObjectWizardModelC::MakeCode(double dNow)
{
    char szCode[64];
    // For Stl and the time 45000.25 this gives Stl45000.250000, the form that TimeStampOf takes
    // apart again. The short name has to stay in front, because the listing finds the records of a
    // type by it.
    std::snprintf(szCode, sizeof(szCode), "%s%lf", GetShortName().c_str(), dNow);
    return szCode;
}

// Finds the application object of the task's job, or creates it the first time a job is used, and
// keeps it in m_oApplication. Listing and creating records need that object, so LoadAllTasks and
// StoreTask call this first, before they open a transaction of their own.
bool ObjectWizardModelC::OpenApplicationObject()
{
    ODM::DbDatabaseC* poJob = GetTaskJob();
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const double dNow = ODM::DbStorageC::Now();
        const std::vector<ODM::DbObjectC> vApplications = poJob->FindApplications(ODM::DbApplicationC::AT_Corvane);
        if (!vApplications.empty())
        {
            // The object found is taken as it is: a new modification time would go back with
            // this uncommitted transaction anyway, and on a full card its rollback would fail.
            m_poData->m_oApplication = vApplications.front();
            return true;
        }
        ODM::DbApplicationC oApplication;
        oApplication.SetName(StringC::FromAscii(APPLICATION_NAME));
        oApplication.SetVersion(1);
        oApplication.SetType(ODM::DbApplicationC::AT_Corvane);
        oApplication.SetCreationTime(dNow);
        oApplication.SetModificationTime(dNow);
        // The object that CreateApplication returns is kept, not the local one that was filled in,
        // as this is the one the job knows.
        m_poData->m_oApplication = poJob->CreateApplication(oApplication);
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}

void ObjectWizardModelC::ClearTaskLists()
{
    m_poData->m_vTasksByName.clear();
    m_poData->m_vTasksByLastUse.clear();
    // Goes together with the lists: left true, it would make LoadAllTasks take the empty lists for
    // the loaded ones.
    m_poData->m_bTaskListsLoaded = false;
}

void ObjectWizardModelC::AddItem(const DbRoadTaskAccessorC& oAccessor, const std::string& strCode, unsigned long ulId,
                               double dTimeStamp)
{
    TaskItemPtrT spItem(new TaskItemC());
    StringC strText;
    oAccessor.GetTaskName(strText);
    spItem->SetName(strText);
    spItem->SetRecordId(static_cast<std::uint32_t>(ulId));
    spItem->SetDateTime(dTimeStamp);
    // Two times are kept: the value is the time of last use, taken from the code, while the date
    // set above is the record's own time stamp.
    spItem->SetValue(TimeStampOf(strCode));
    oAccessor.GetTaskCreator(strText);
    spItem->SetCreator(strText);
    StringC strSecond;
    oAccessor.GetTaskDescrip1(strText);
    oAccessor.GetTaskDescrip2(strSecond);
    spItem->SetDescription(JoinDescriptions(strText, strSecond));
    // Inserting at the front reverses the order of arrival: records arriving as A, B, C end as C,
    // B, A. As they arrive in ascending order of code and the code holds the time of last use, the
    // task used last comes first. Both lists share the same item objects.
    m_poData->m_vTasksByLastUse.insert(m_poData->m_vTasksByLastUse.begin(), spItem);
    m_poData->m_vTasksByName.push_back(spItem);
}

bool ObjectWizardModelC::LoadAllTasks(bool bForce)
{
    // StoreTask and LoadTask change records but not these lists, so a caller has to force a reload
    // to see their effect. The same holds after a change of the active method, since the lists
    // belong to one type of task.
    if (m_poData->m_bTaskListsLoaded && !bForce)
    {
        return true;
    }
    // Cleared before anything can fail, so that a false result comes with empty lists and not with
    // the old ones.
    ClearTaskLists();
    ODM::DbDatabaseC* poJob = GetTaskJob();
    if (poJob == nullptr || !OpenApplicationObject())
    {
        return false;
    }
    const std::string strShortName = GetShortName();
    try
    {
        // This transaction only reads and is left without a commit.
        ABL::DbTransactionGuardC oTransaction(1, 0);
        for (const ODM::DbGenericResultC& oRecord :
             poJob->ListRecords(m_poData->m_oApplication, DbRoadTaskAccessorC::GetStaticTableName(), strShortName.c_str()))
        {
            const std::string strCode = oRecord.GetCode();
            // The listing can run on past the wanted short name, so the first record of another
            // type ends the loop. Stopping here relies on the records being sorted by code; in any
            // other order tasks would be missed.
            if (!SameShortName(strCode, strShortName))
            {
                break;
            }
            DbRoadTaskAccessorC oAccessor(poJob);
            oAccessor.Attach(oRecord);
            AddItem(oAccessor, strCode, oRecord.GetId(), oRecord.GetTimeStamp());
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        // The error may come halfway through, and a partly filled list must not pass for the
        // whole.
        ClearTaskLists();
        return false;
    }
    // Only this list is sorted by name; the other keeps its order of use. The sort is stable, so
    // tasks with equal names keep the order of their codes. GetNewTaskName depends on this order.
    std::stable_sort(m_poData->m_vTasksByName.begin(), m_poData->m_vTasksByName.end(), CompareLastUsedItems(CompareLastUsedItems::SORT_ByName));
    m_poData->m_bTaskListsLoaded = true;
    return true;
}

unsigned short ObjectWizardModelC::GetTaskCount() const
{
    return GUI::ListIteratorC::CountOf(m_poData->m_vTasksByName.size());
}

TaskItemC* ObjectWizardModelC::GetTaskItem(unsigned short unIndex, long lList) const
{
    if (lList != LIST_ByName && lList != LIST_ByLastUse)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    const std::vector<TaskItemPtrT>& vList = lList == LIST_ByName ? m_poData->m_vTasksByName : m_poData->m_vTasksByLastUse;
    // The lists own the item: the pointer is good only until they are cleared or reloaded, or the
    // task is deleted.
    return unIndex < vList.size() ? vList[unIndex].Get() : nullptr;
}

bool ObjectWizardModelC::TaskNameExists(const StringC& strName) const
{
    if (strName.IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
    }
    // Compares without regard to case and looks only at the loaded list, so LoadAllTasks must have
    // run before the answer means anything.
    return std::any_of(m_poData->m_vTasksByName.begin(), m_poData->m_vTasksByName.end(),
                       [&](const TaskItemPtrT& spItem) { return spItem->GetName().CompareNoCase(strName) == 0; });
}

bool ObjectWizardModelC::SelectTaskByName(const StringC& strName)
{
    if (strName.IsEmpty())
    {
        return false;
    }
    for (const TaskItemPtrT& spItem : m_poData->m_vTasksByName)
    {
        if (spItem->GetName().CompareNoCase(strName) == 0)
        {
            // Only makes the record the current one; its data are not read, which is left to
            // LoadTask. Among equal names the first in the list is taken.
            SetCurrentTaskId(spItem->GetRecordId());
            return true;
        }
    }
    return false;
}

// Proposes the task type's text with the lowest number that the walk finds free. It needs the name
// list loaded and sorted: with an empty list the answer is number 1 at once.
void ObjectWizardModelC::GetNewTaskName(StringC& strName)
{
    StringC strText;
    GetTaskTypeText(strText);
    unsigned short unNumber = 1;
    strName = StringC::Format(L"%ls%hu", strText.GetWStr(), unNumber);
    // The list is sorted by name; the walk goes forward while the names sort before the
    // candidate and turns back when a longer number sorts the candidate before them.
    unsigned short unIndex = 0;
    bool bForward = true;
    const unsigned short unCount = GetTaskCount();
    while (unIndex < unCount)
    {
        const int nOrder = m_poData->m_vTasksByName[unIndex]->GetName().CompareNoCase(strName);
        if (nOrder < 0 || nOrder > 0)
        {
            // The walk has met a name on the far side of the candidate, so the candidate falls
            // into a gap between two names and is free.
            if ((nOrder < 0) != bForward)
            {
                break;
            }
            // Stepping back from 0 wraps to 65535, which is never below the count, so the loop
            // ends there too.
            bForward ? ++unIndex : --unIndex;
            continue;
        }
        const StringC strOld = strName;
        // The candidate is taken, so the next number is tried. With X1 to X10 sorted as X1, X10,
        // X2 to X9, the walk goes forward to X9, turns back for X10 and finds it taken, then goes
        // forward with X11, meets X2 beyond it and stops: X11 is the name.
        ++unNumber;
        strName = StringC::Format(L"%ls%hu", strText.GetWStr(), unNumber);
        bForward = strName.CompareNoCase(strOld) > 0;
        unIndex = bForward ? unIndex + 1 : unIndex - 1;
    }
}

// Works in two transactions. The first reads the record into the task data and the set-out model
// and writes nothing; the second only renews the time in the record's code. A failure in the first
// means that the task is not loaded, while one in the second is reported and the load still
// counts.
bool ObjectWizardModelC::LoadTask(unsigned long ulRecordId)
{
    const GUI::BusyIndicatorC oBusy;
    ODM::DbDatabaseC* poJob = GetTaskJob();
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    const bool bReady = poJob != nullptr && poConfig != nullptr && poConfig->GetLoader() != nullptr;
    // An accessor is made only when job, configuration and loader are all there, so the one null
    // test below covers each of these cases.
    std::unique_ptr<DbRoadTaskAccessorC> poAccessor(bReady ? CreateTaskAccessor() : nullptr);
    if (poAccessor == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bDtmTask = ConfigContainerC::Instance()->GetActiveSetoutMethodId() == SO_CheckDtm;
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const ODM::DbGenericResultC oRecord = poJob->GetRecord(ulRecordId);
        if (oRecord.IsNull())
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        *poAccessor = DbRoadTaskAccessorC(poJob);
        poAccessor->Attach(oRecord);
        ReadTaskData(*poAccessor, *this, bDtmTask);
        CheckTaskLines(ConfigContainerC::Instance()->GetActiveSetoutMethodId(), m_poData->m_oTaskData);
        // Runs before the save, so that what it adds to the task data is in the saved copy as
        // well.
        LoadTaskExtra(poAccessor.get());
        SaveTaskData();
        SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
        // The task also loads without a set-out model; then only the set-out values are left out.
        if (poSetoutModel != nullptr)
        {
            FillSetoutModel(*poAccessor, *poSetoutModel, bDtmTask);
            if (IsManualSlopeMethod(ConfigContainerC::Instance()->GetActiveSetoutMethodId()))
            {
                // Has to follow FillSetoutModel, whose reset would otherwise wipe the slope items
                // again.
                ReadManualSlope(*poAccessor, *poSetoutModel, *this);
            }
            ReadTaskSelection(poAccessor.get());
        }
        ApplyTaskExtra(poAccessor.get());
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The task list's edit key goes back without a word of its own when a task does not
        // load: the box is where the surveyor learns of the job's refusal.
        ABL::ReportDbError(oError, true);
        return false;
    }
    // The code takes the time of this use, so that the list by last use runs from the
    // task used last.
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        ODM::DbGenericResultC oRecord = poJob->GetRecord(ulRecordId);
        if (oRecord.IsNull())
        {
            UTL_ASSERT_TEXT("false");
            return true;
        }
        // Only the time part changes. The lists in memory are not touched, so the task moves to
        // the front of the list by last use at the next forced LoadAllTasks.
        oRecord.SetCode(MakeCode(ODM::DbStorageC::Now()).c_str());
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // Nothing but the order of use is affected, so the task still becomes the current one.
        ABL::ReportDbError(oError, true);
    }
    SetCurrentTaskId(ulRecordId);
    return true;
}

// With bUpdate the current task's record is overwritten, otherwise a new record is created; from
// there on both cases take the same path. Leaving before the commit, by an error or a null record,
// leaves the job without these changes.
bool ObjectWizardModelC::StoreTask(bool bUpdate)
{
    ODM::DbDatabaseC* poJob = GetTaskJob();
    std::unique_ptr<DbRoadTaskAccessorC> poAccessor(poJob == nullptr ? nullptr : CreateTaskAccessor());
    if (poAccessor == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Done before the transaction below is opened, because it uses one of its own; the new record
    // is created under the object it finds.
    if (!OpenApplicationObject())
    {
        return false;
    }
    const bool bDtmTask = ConfigContainerC::Instance()->GetActiveSetoutMethodId() == SO_CheckDtm;
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const double dNow = ODM::DbStorageC::Now();
        ODM::DbGenericResultC oRecord;
        if (bUpdate)
        {
            // An id of 0 means that there is no current task. The null record then ends in the
            // report below, just like an id that the job no longer has.
            oRecord = GetCurrentTaskId() == 0 ? ODM::DbGenericResultC() : poJob->GetRecord(GetCurrentTaskId());
        }
        else
        {
            // Created with an empty code, which is filled in below for new and updated records
            // alike.
            oRecord = poJob->CreateRecord(m_poData->m_oApplication, DbRoadTaskAccessorC::GetStaticTableName(), "", dNow);
        }
        if (oRecord.IsNull())
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        // Storing counts as a use: the code gets the present time, and the task will be listed as
        // the one used last.
        oRecord.SetCode(MakeCode(dNow).c_str());
        *poAccessor = DbRoadTaskAccessorC(poJob);
        poAccessor->Attach(oRecord);
        WriteTaskData(*poAccessor, *this, bDtmTask);
        const SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
        // Only the slope items are taken from the set-out model here. The defined chainage, its
        // increment and the stake offsets are written by StoreSetoutValues.
        if (poSetoutModel != nullptr && IsManualSlopeMethod(ConfigContainerC::Instance()->GetActiveSetoutMethodId()))
        {
            WriteManualSlope(*poAccessor, *poSetoutModel, *this);
        }
        StoreTaskExtra(poAccessor.get());
        poJob->SetApplicationModified(m_poData->m_oApplication, oRecord.GetTimeStamp());
        // From here on the stored task is the current one, so a later StoreTask with bUpdate and
        // StoreSetoutValues write to this record.
        SetCurrentTaskId(oRecord.GetId());
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}

bool ObjectWizardModelC::StoreSetoutValues()
{
    const SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ODM::DbDatabaseC* poJob = GetTaskJob();
    if (poJob == nullptr)
    {
        return false;
    }
    // A task that has not been stored has no record to write to. That is no error, so the answer
    // is true.
    if (GetCurrentTaskId() == 0)
    {
        return true;
    }
    std::unique_ptr<DbRoadTaskAccessorC> poAccessor(CreateTaskAccessor());
    if (poAccessor == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const ODM::DbGenericResultC oRecord = poJob->GetRecord(GetCurrentTaskId());
        if (oRecord.IsNull())
        {
            return false;
        }
        *poAccessor = DbRoadTaskAccessorC(poJob);
        poAccessor->Attach(oRecord);
        // Only the set-out values go into the record; the name, the lines and the other task data
        // stay as StoreTask left them, and the code keeps its time.
        WriteSetoutValues(*poAccessor, *poSetoutModel,
                          ConfigContainerC::Instance()->GetActiveSetoutMethodId() == SO_CheckDtm);
        StoreSetoutExtra(poAccessor.get());
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The measuring controller goes on without looking at the result, so the box is
        // the only place where the surveyor learns that the chainage and offsets were lost.
        ABL::ReportDbError(oError, true);
        return false;
    }
}

bool ObjectWizardModelC::DeleteTask(unsigned long ulRecordId)
{
    const auto fnHasId = [ulRecordId](const TaskItemPtrT& spItem) { return spItem->GetRecordId() == ulRecordId; };
    // Only a task in the loaded list can be deleted. The id of another record, such as a task of
    // another type, is refused before the job is touched.
    if (std::none_of(m_poData->m_vTasksByName.begin(), m_poData->m_vTasksByName.end(), fnHasId))
    {
        return false;
    }
    ODM::DbDatabaseC* poJob = GetTaskJob();
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        ODM::DbGenericResultC oRecord = poJob->GetRecord(ulRecordId);
        if (oRecord.IsNull())
        {
            return false;
        }
        oRecord.Delete();
        // The deletion holds only from here; an error before this point leaves the record in the
        // job.
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The task list keeps the task without a word of its own: the box tells why.
        ABL::ReportDbError(oError, true);
        return false;
    }
    // The lists change only after the commit, so a refused deletion leaves them in step with the
    // job. Both must lose the item, because GetTaskCount counts the list by name while GetTaskItem
    // serves either one.
    m_poData->m_vTasksByName.erase(std::remove_if(m_poData->m_vTasksByName.begin(), m_poData->m_vTasksByName.end(), fnHasId), m_poData->m_vTasksByName.end());
    m_poData->m_vTasksByLastUse.erase(std::remove_if(m_poData->m_vTasksByLastUse.begin(), m_poData->m_vTasksByLastUse.end(), fnHasId), m_poData->m_vTasksByLastUse.end());
    return true;
}
} // namespace CV
