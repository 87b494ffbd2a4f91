#include "CV_ObjectWizardModel.h"

#include "CV_RoadTaskStorage.h"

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
#include "GMP/UndefinedValue.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr std::size_t MAX_JOB_PATH = 256;
constexpr unsigned long TOK_NONE = 65535;

// Read once when the library loads.
const double s_dUndefined = GMP::GetUndefinedDouble();

struct TaskTypeS
{
    long lStake;
    long lCheck;
    const char* pszShortName;
    unsigned long ulToken;
};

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

bool IsLineKind(int nLineKind)
{
    return nLineKind >= ObjectWizardModelC::LINE_Mid && nLineKind <= ObjectWizardModelC::LINE_RgtCrown;
}

// The task lines of the active method: the reference line and the line on the other side,
// -1 for none.
void GetMethodLines(long lMethodId, bool bLeftReference, int& nReference, int& nOtherSide)
{
    nReference = -1;
    nOtherSide = -1;
    switch (lMethodId)
    {
    case 1: case 4: case 7: case 8: case 501: case 504: case 508: case 509:
        nReference = ObjectWizardModelC::LINE_Mid;
        break;
    case 2: case 502:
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
    m_poData->m_poCrossSections = new CrossSectionCollectionT();
    m_poData->m_poTaskStorage = new RoadTaskStorageC(*this);
    ObjectWizardModelC::Reset(0);
}

ObjectWizardModelC::~ObjectWizardModelC()
{
    delete m_poData->m_poTaskStorage;
    delete m_poData->m_poCrossSections;
    delete m_poData;
}

void ObjectWizardModelC::Reset(int nMode)
{
    ObjectWizardModelDataC& oData = *m_poData;
    if (nMode == 0 || nMode == 1)
    {
        oData.m_ulCurrentTaskId = 0;
        oData.m_oDefinedChainage.Reset();
        oData.m_oLayerCollection.Clear();
        oData.m_oDtmCollection.Clear();
        oData.m_poTaskStorage->ClearLists();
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

void ObjectWizardModelC::StoreTaskExtra(DbRoadTaskAccessorC*) {}
void ObjectWizardModelC::LoadTaskExtra(DbRoadTaskAccessorC*) {}
void ObjectWizardModelC::StoreSetoutExtra(DbRoadTaskAccessorC*) {}
void ObjectWizardModelC::ApplyTaskExtra(DbRoadTaskAccessorC*) {}

void ObjectWizardModelC::SaveTaskData()
{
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
            if (!GetJobFolderPath(strPath, poRoadJob, poJobConfig->GetDevice()) || strPath.Length() >= MAX_JOB_PATH)
            {
                return false;
            }
            const std::string szPath = strPath.ToUtf8();
            if (!poLoader->CreateIndexPointList(poRoadJob, szPath))
            {
                UTL_ASSERT_TEXT("oBuilder.CreateIndexPointList(poRoadJob, szPath)");
            }
            poLoader->LoadLayers(poRoadJob, szPath, oLayers, true);
        }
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
        UTL_ASSERT_TEXT("false");
        ABL::ReportDbError(*this, oError, true);
        return false;
    }
    return !oLayers.IsEmpty();
}

bool ObjectWizardModelC::GetDTMFromDb()
{
    DtmCollectionT& oDtms = m_poData->m_oDtmCollection;
    if (!oDtms.IsEmpty())
    {
        return true;
    }
    ODM::DbDatabaseC* poDtmJob = JobSelectionInfoC::Instance()->GetDTMJobDatabase();
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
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
        UTL_ASSERT_TEXT("false");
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
    spLayer.Release();
    if (!GetData()->m_oLayerCollection.GetItem(unIndex, spLayer))
    {
        UTL_ASSERT_TEXT("GetData()->m_oLayerCollection.GetItem(unIndex, spLayer)");
    }
}

void ObjectWizardModelC::GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer) const
{
    spLayer.Release();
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
    GetDTM(spDtm, static_cast<size_t>(GetSelectedDTMIndex()));
}

int ObjectWizardModelC::GetSelectedLayerIndex() const
{
    const int iIndex = Task().m_iSelectedLayer;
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
    if (iIndex < 0 || static_cast<size_t>(iIndex) >= GetLayerCount())
    {
        return false;
    }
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
    return m_poData->m_oDtmCollection.GetItem(unIndex, spDtm) && spDtm ? spDtm->GetId() : 0;
}

bool ObjectWizardModelC::LayerHasCentreline(size_t unIndex) const
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    return m_poData->m_oLayerCollection.GetItem(unIndex, spLayer) && spLayer && spLayer->GetCentrelineId() != 0;
}

bool ObjectWizardModelC::AllLayersHaveCentreline() const
{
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
    for (size_t i = 0; m_poData->m_oLayerCollection.GetItem(i, spLayer); ++i)
    {
        for (size_t j = 0; spLayer && j < spLayer->GetStringlineCount(); ++j)
        {
            spLayer->GetStringline(j)->SetExtensionsUsed(bExtend);
        }
    }
}

GMP::RefCountPtrC<KRT::StringlineC> ObjectWizardModelC::GetCentrelineOf(size_t unIndex) const
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    m_poData->m_oLayerCollection.GetItem(unIndex, spLayer);
    const auto* poRoadLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    return poRoadLayer == nullptr ? GMP::RefCountPtrC<KRT::StringlineC>() : poRoadLayer->GetCentreline();
}

bool ObjectWizardModelC::GetChainageBegin(double& dBegin, size_t unIndex) const
{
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
        spStringline = poRoadLayer->GetStringline(GetSelectedLineId(nLineKind));
    }
}

RoadStringlineC* ObjectWizardModelC::GetTaskStringline(int nLineKind) const
{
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
    return GetTaskStringline(nOtherSide);
}
bool ObjectWizardModelC::OpenApplicationObject()
{
    return GetTaskStorage().OpenApplicationObject();
}

bool ObjectWizardModelC::LoadAllTasks(bool bForce)
{
    return GetTaskStorage().LoadAllTasks(bForce);
}

unsigned short ObjectWizardModelC::GetTaskCount() const
{
    return GetTaskStorage().GetTaskCount();
}

TaskItemC* ObjectWizardModelC::GetTaskItem(unsigned short unIndex, long lList) const
{
    return GetTaskStorage().GetTaskItem(unIndex, lList);
}

void ObjectWizardModelC::GetNewTaskName(StringC& strName) const
{
    GetTaskStorage().GetNewTaskName(strName);
}

bool ObjectWizardModelC::TaskNameExists(const StringC& strName) const
{
    return GetTaskStorage().TaskNameExists(strName);
}

bool ObjectWizardModelC::SelectTaskByName(const StringC& strName)
{
    return GetTaskStorage().SelectTaskByName(strName);
}

bool ObjectWizardModelC::LoadTask(unsigned long ulRecordId)
{
    return GetTaskStorage().LoadTask(ulRecordId);
}

bool ObjectWizardModelC::StoreTask(bool bUpdate)
{
    return GetTaskStorage().StoreTask(bUpdate);
}

bool ObjectWizardModelC::StoreSetoutValues()
{
    return GetTaskStorage().StoreSetoutValues();
}

bool ObjectWizardModelC::DeleteTask(unsigned long ulRecordId)
{
    return GetTaskStorage().DeleteTask(ulRecordId);
}

void ObjectWizardModelC::SetCurrentTaskId(unsigned long ulRecordId)
{
    GetTaskStorage().SetCurrentTaskId(ulRecordId);
}
} // namespace CV
