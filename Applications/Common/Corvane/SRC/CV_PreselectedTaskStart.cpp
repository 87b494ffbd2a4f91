/*
 * Starts the road application on a task that was chosen before it opened. StartPreselectedTask
 * looks up the task code, sets the job flags, activates the set-out method, opens the road job if
 * it is used, loads the design and then opens the first controller. The steps share state through
 * singletons such as JobSelectionInfoC and ConfigContainerC, so their order matters: the openers
 * work on the method and the object wizard model made ready before them. Most failures are
 * reported by an assertion, and the start then either stops or goes on with what it has.
 */
#include "CV_PreselectedTaskStart.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/SystemStateC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ApplicationBase.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_ControllerIds.h"
#include "CV_JobConfig.h"
#include "CV_JobSelection.h"
#include "CV_JobSelectionInfo.h"
#include "CV_Layer.h"
#include "CV_ModelManager.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadSetoutMethod.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_ViewEditDataController.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <cwctype>
#include <new>

namespace CV
{
namespace
{
constexpr long SO_None = 0;

enum FirstControllerE
{
    FIRST_Measuring,
    FIRST_Define,
    FIRST_EditView
};

// The set-out method (SO_None: the active one stays) and the first controller of each
// preselected-task code.
struct PreselectedTaskS
{
    char cCode;
    long lMethodId;
    FirstControllerE eFirst;
};

// For example '%' activates method 508 and opens measuring, '&' activates 509 and opens the define
// controller, and TASK_EDIT_VIEW leaves the method alone. Codes must be unique, as FindTask
// returns the first match. '#' and '%' are also tested literally in OpenPreselectedMeasuring, so a
// change to them has to be made there too.
const PreselectedTaskS s_aTasks[] = {{'#', 7, FIRST_Measuring},  {'$', 8, FIRST_Define},
                                     {'%', 508, FIRST_Measuring}, {'&', 509, FIRST_Define},
                                     {'-', 1, FIRST_Measuring},   {'.', 4, FIRST_Define},
                                     {'/', 501, FIRST_Measuring}, {'0', 504, FIRST_Define},
                                     {TASK_EDIT_VIEW, SO_None, FIRST_EditView}};

const PreselectedTaskS* FindTask(char cCode)
{
    for (const PreselectedTaskS& oTask : s_aTasks)
    {
        if (oTask.cCode == cCode)
        {
            return &oTask;
        }
    }
    return nullptr;
}

bool IsMeasOrDataJob(const ODM::DbDatabaseC* poJob)
{
    const ABL::AppSystemInfoC* poFramework = ABL::AppSystemInfoC::Instance();
    return poFramework->IsJobOfKind(poJob, ABL::AppSystemInfoC::JM_MeasJob) ||
           poFramework->IsJobOfKind(poJob, ABL::AppSystemInfoC::JM_DataJob);
}

bool IsRoadJob(const ODM::DbDatabaseC* poJob)
{
    return ABL::AppSystemInfoC::Instance()->IsJobOfKind(poJob, ABL::AppSystemInfoC::JM_RoadJob);
}

bool EqualNoCase(const StringC& strLeft, const StringC& strRight)
{
    const std::wstring& strA = strLeft.Std();
    const std::wstring& strB = strRight.Std();
    // Names of different length are never equal, and the check also keeps the index inside strB in
    // the loop below.
    if (strA.size() != strB.size())
    {
        return false;
    }
    for (size_t n = 0; n < strA.size(); ++n)
    {
        if (std::towlower(strA[n]) != std::towlower(strB[n]))
        {
            return false;
        }
    }
    return true;
}

// The job flags of the selection from the job of the task's object and the task's
// parameters, stored as the job selection.
void SetPreselectedJobFlags()
{
    // The flags start from what the selection already holds, and a branch that only reports leaves
    // them as they were.
    JobSelectionInfoC* poInfo = JobSelectionInfoC::Instance();
    const std::vector<ABL::PreselectedObjectS> vObjects = ABL::SystemStateC::Instance()->GetPreselectedObjects();
    if (vObjects.empty())
    {
        // The framework names the task's object with the code; without one nothing is read.
        UTL_ASSERT_TEXT("false");
    }
    else if (vObjects[0].poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    else if (IsMeasOrDataJob(vObjects[0].poJob))
    {
        poInfo->SetUseDataJob(true);
    }
    else if (IsRoadJob(vObjects[0].poJob))
    {
        poInfo->SetUseAlignJob(true);
        poInfo->SetUseDataJob(false);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
    const ABL::TaskParametersS& oParameters = ABL::SystemStateC::Instance()->GetTaskParameters();
    // The parameters can only switch flags on here. For a task on a road job the align flag is
    // already true even when bUseRoadJob is false, which lets StartPreselectedTask open the job;
    // PrepareTask later sets the flag from the parameter alone.
    if (oParameters.bUseDtm)
    {
        poInfo->SetUseDTMJob(true);
    }
    if (oParameters.bUseRoadJob)
    {
        poInfo->SetUseAlignJob(true);
    }
    // A store the medium refuses shows its cause in the settings' error box.
    StoreCfgSetDataFromInfo();
}

void SelectPreselectedDTM(ObjectWizardModelC& oModel)
{
    const long lIndex = PreselectedDtmIndex(oModel);
    // An index of -1 means that no DTM bears the task's name, and the model's present selection
    // then stays.
    if (lIndex >= 0)
    {
        oModel.SetSelectedDTM(static_cast<int>(lIndex));
    }
}

// The returned pointer is borrowed from spLayer, so the caller has to keep spLayer alive while
// using it. The result is null when no layer is selected or when it is not a road layer.
RoadLayerC* GetSelectedRoadLayer(const ObjectWizardModelC& oModel, GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    oModel.GetSelectedLayer(spLayer);
    return dynamic_cast<RoadLayerC*>(spLayer.Get());
}

// The task's design in the object wizard model: layers, DTMs, and the task's line as
// task line 0.
void PrepareTask(ObjectWizardModelC& oModel, bool bSelectTaskDtm)
{
    // Layers and DTMs are loaded before anything is selected, since SelectPreselectedDTM searches
    // the names held by the model.
    oModel.GetLayerFromDb();
    oModel.GetDTMFromDb();
    const std::vector<ABL::PreselectedObjectS> vObjects = ABL::SystemStateC::Instance()->GetPreselectedObjects();
    if (vObjects.empty())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const ABL::TaskParametersS& oParameters = ABL::SystemStateC::Instance()->GetTaskParameters();
    JobSelectionInfoC* poInfo = JobSelectionInfoC::Instance();
    // Unlike SetPreselectedJobFlags, this assigns the parameter as it is and can also switch the
    // flag off.
    poInfo->SetUseDTMJob(oParameters.bUseDtm);
    if (oParameters.bUseDtm && bSelectTaskDtm)
    {
        SelectPreselectedDTM(oModel);
    }
    poInfo->SetUseAlignJob(oParameters.bUseRoadJob);
    const auto ulUniqueId = static_cast<std::uint32_t>(vObjects[0].ulUniqueId);
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (IsMeasOrDataJob(vObjects[0].poJob))
    {
        const ElementIdentityC oLineId(ulUniqueId, ElementIdentityC::SD_DataJob);
        RoadLayerC* poRoadLayer = GetSelectedRoadLayer(oModel, spLayer);
        if (poRoadLayer != nullptr)
        {
            // The task's line from a data job joins the selected layer as an additional
            // stringline. Earlier additional lines are removed first so that none from a previous
            // task remains beside it.
            poRoadLayer->RemoveAllStringlinesAdditional();
            if (!poRoadLayer->LoadStringlineFromDataJob(oLineId.GetUniqueId()))
            {
                UTL_ASSERT_TEXT("poRoadLayer->LoadStringlineFromDataJob(oLineId.GetUniqueId())");
            }
        }
        // The line is selected even if loading it failed or no road layer was found; the identity
        // carries the data job as its source.
        oModel.SetSelectedLine(oLineId, ObjectWizardModelC::LINE_Mid);
    }
    else if (IsRoadJob(vObjects[0].poJob))
    {
        // For a road job the layer comes from the task parameters and the line from the
        // preselected object, so both have to describe the same design.
        oModel.SetSelectedLayer(static_cast<int>(oParameters.ulLayerIndex));
        oModel.SetSelectedLine(ElementIdentityC(ulUniqueId, ElementIdentityC::SD_RoadJob), ObjectWizardModelC::LINE_Mid);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
}
// The chainage of the position the task was chosen at, on the centreline of the layer
// opened; none (reported) when the position projects nowhere.
void SetPreselectedChainage(const RoadStringlineC& oCentreline, ViewEditDataControllerC& oController)
{
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    const int iResultCount =
        oCentreline.ProjectPointToCurve(ABL::SystemStateC::Instance()->GetTaskPosition(), oInfos, oResults);
    // Only a centreline with extensions is expected to give a projection for any position. Without
    // them an empty result is left to the check of item 0 below.
    if (iResultCount < 1 && oCentreline.AreExtensionsUsed())
    {
        UTL_ASSERT_TEXT("!poCentreline->AreExtensionsUsed() || 0 < iResultCount");
        return;
    }
    if (iResultCount > 1)
    {
        // The code below reads item 0 only, so with several projections it relies on this call to
        // leave the nearest one there.
        SelectNearestProjection(oInfos, oResults);
    }
    GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
    KRT::ChainageC oChainage;
    // The order of the conditions matters: the item must exist and be non-null before its distance
    // along the centreline can be turned into a chainage.
    if (!oResults.GetItem(0, spResult) || !spResult ||
        !oCentreline.GetChainage(spResult->GetDistance(KRT::ALN_Horizontal), oChainage))
    {
        UTL_ASSERT_TEXT("poCentreline->GetChainage(oChainage, spResult->GetDistance2D(KRT::BAS_Plumb), &ulPathIndex)");
        return;
    }
    // A chainage that is not valid is skipped without a report, and the controller keeps its own.
    if (oChainage.IsChainageValid())
    {
        oController.SetChainage(oChainage.GetDbl());
    }
}

void OpenPreselectedMeasuring(RoadApplicationBaseC& oApplication, const PreselectedStartS& oBuild, char cCode,
                              ObjectWizardModelC& oModel)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    RoadLayerC* poLayer = GetSelectedRoadLayer(oModel, spLayer);
    if (poLayer != nullptr && (cCode == '#' || cCode == '%'))
    {
        // The individual stringline tasks measure along the task's own line.
        const ElementIdentityC oLineId = oModel.GetSelectedLineId(ObjectWizardModelC::LINE_Mid);
        // A line that is not from the road job gets centreline id 0; the SetCentreline call that
        // follows passes the full identity including its source.
        poLayer->SetCentrelineId(oLineId.GetSource() == ElementIdentityC::SD_RoadJob ? oLineId.GetUniqueId() : 0);
        poLayer->SetCentreline(oLineId);
    }
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    // The active method was set by StartPreselectedTask. One that does not implement
    // RoadSetoutMethodI cannot give a station chainage, so no controller is opened.
    auto* poMethod = dynamic_cast<RoadSetoutMethodI*>(poContainer->GetActiveSetoutMethod());
    if (poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Nothing is measured yet when the task starts, so the current position projects
    // nowhere: the task starts at the chainage of the sensor's own place (the total
    // station's set-up, the receiver's antenna).
    KRT::ChainageC oChainage;
    poMethod->GetStationChainage(oChainage);
    // A check compares measured points and has no chainage to stake, so the defined chainage is
    // set only when staking.
    if (!poContainer->IsCheckSetoutActive())
    {
        SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
        if (poSetoutModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // The chainage goes into the model before the method is told of the change, so that the
        // method finds the new value there.
        poSetoutModel->SetChainage(MVI_DefSta, oChainage);
        poMethod->OnChainageChanged(true);
    }
    // The controller is added last, when line, method and chainage are in place for its first
    // display.
    if (!oApplication.AddController(CTL_ID_ROAD_TABBED, oBuild.pfnCreateMeasController(), true))
    {
        UTL_ASSERT_TEXT(oBuild.pszMeasAssertion);
    }
}


void OpenPreselectedEditView(RoadApplicationBaseC& oApplication, const PreselectedStartS& oBuild, ObjectWizardModelC& oModel)
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    ConfigI* poRoadConfig = poContainer->FindConfig(ODM::DbApplicationC::AT_Corvane);
    const JobConfigI* poJobConfig = poRoadConfig == nullptr ? nullptr : poRoadConfig->GetJobConfig();
    if (poJobConfig == nullptr)
    {
        return;
    }
    if (!poContainer->SetActiveJobMgmtConfig(ODM::DbApplicationC::AT_Corvane))
    {
        // A refusal is only reported; the editor is still built from the job configuration found
        // above.
        UTL_ASSERT_TEXT("ConfigContainerC::Instance()->SetActiveJobMgmtConfig(ODM::DbApplicationC::AT_Corvane)");
    }
    const ABL::AppSystemInfoC* poFramework = ABL::AppSystemInfoC::Instance();
    const StringC& strJobName = poFramework->GetJobInfo(ABL::AppSystemInfoC::JM_RoadJob).GetJobName();
    if (strJobName.IsEmpty())
    {
        UTL_ASSERT_TEXT("szJobName != 0");
        return;
    }
    // The nothrow form returns null when memory runs out, which is what makes the check below
    // effective; plain new would throw instead.
    auto* poController = new (std::nothrow) ViewEditDataControllerC(
        strJobName, poJobConfig->GetJobSubKind(), poFramework->GetJobDevice(ABL::AppSystemInfoC::JM_RoadJob));
    if (poController == nullptr)
    {
        UTL_ASSERT_TEXT("poController != 0");
        return;
    }
    const StringC& strLayerName = poFramework->GetLayerName();
    if (!poController->SetLayer(strLayerName))
    {
        UTL_ASSERT_TEXT("poController->SetLayer(strLayerName)");
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    RoadLayerC* poLayer = GetSelectedRoadLayer(oModel, spLayer);
    // This smart pointer must stay in scope as long as poCentreline is used, because the cast
    // below yields a plain pointer into the object it holds.
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    if (poLayer != nullptr)
    {
        poLayer->GetCentrelineStringline(spCentreline);
    }
    auto* poCentreline = dynamic_cast<RoadStringlineC*>(spCentreline.Get());
    // A missing layer or centreline costs only the starting chainage; the editor opens all the
    // same.
    if (poLayer == nullptr || poCentreline == nullptr)
    {
        UTL_ASSERT_TEXT("poLayer != 0 && poCentreline != 0");
    }
    else
    {
        SetPreselectedChainage(*poCentreline, *poController);
    }
    // Usually one AddController call adds the editor and makes it active. With
    // bActivateEditViewApart the activation is a second call, which is made even if adding was
    // refused.
    if (!oBuild.bActivateEditViewApart)
    {
        if (!oApplication.AddController(CTL_ID_EDIT_VIEW_DATA, poController, true))
        {
            UTL_ASSERT_TEXT("AddController(CTL_ID_EDIT_VIEW_DATA, poController, true)");
        }
        return;
    }
    if (!oApplication.AddController(CTL_ID_EDIT_VIEW_DATA, poController))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_EDIT_VIEW_DATA, poController)");
    }
    if (!oApplication.SetActiveController(CTL_ID_EDIT_VIEW_DATA, false))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_EDIT_VIEW_DATA, false)");
    }
}

} // namespace

void RegisterRoadModel(RoadApplicationBaseC& oApplication, GUI::ModelC* poModel)
{
    ModelManagerC* poManager = ModelManagerC::Instance();
    // A second run within one library load finds the first run's road model in slot 1;
    // the new run works with its own model, so the old one gives way.
    if (poManager->GetModel(MODEL_Road) != nullptr)
    {
        poManager->RemoveModel(MODEL_Road);
    }
    if (!poManager->AddModel(poModel, MODEL_Road))
    {
        UTL_ASSERT_TEXT("false");
        // The function takes over poModel: if the manager refuses it, the model is deleted here
        // and the application is given null instead of a dangling pointer. The caller must not use
        // its own pointer afterwards without asking the manager for the model.
        delete poModel;
        poModel = nullptr;
    }
    UTL_VERIFY(oApplication.SetModel(poModel));
}

void StartPreselectedTask(RoadApplicationBaseC& oApplication, const PreselectedStartS& oBuild)
{
    const char cCode = ABL::SystemStateC::Instance()->GetPreselectedTaskCode();
    // This has to come before GetUseAlignJob is asked below, since the answer decides whether the
    // road job gets opened.
    SetPreselectedJobFlags();
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    SetoutMethodContainerC* poMethods = poConfig == nullptr ? nullptr : poConfig->GetSetoutMethodContainer();
    if (poMethods == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // An unknown code is reported but does not stop the start yet: the job is opened and the
    // design prepared, and the function returns before a controller is chosen.
    const PreselectedTaskS* poTask = FindTask(cCode);
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    else if (poTask->lMethodId != SO_None)
    {
        poMethods->SetActiveSetoutMethod(poTask->lMethodId);
    }
    // The road job is opened before PrepareTask loads the layers and DTMs. If it cannot be opened,
    // the start ends here with no controller added.
    if (JobSelectionInfoC::Instance()->GetUseAlignJob())
    {
        JobConfigI* poJobConfig = poConfig->GetJobConfig();
        if (poJobConfig == nullptr || !poJobConfig->Open())
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
    }
    ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    PrepareTask(*poModel, oBuild.bSelectTaskDtm);
    if (poTask == nullptr)
    {
        return;
    }
    switch (poTask->eFirst)
    {
    case FIRST_Measuring: OpenPreselectedMeasuring(oApplication, oBuild, cCode, *poModel); break;
    case FIRST_Define:
        if (!oApplication.AddController(CTL_ID_DEFINE, poConfig->CreateDefineController(), true))
        {
            UTL_ASSERT_TEXT("AddController(CTL_ID_DEFINE, poConfig->CreateDefineController(), true)");
        }
        break;
    case FIRST_EditView: OpenPreselectedEditView(oApplication, oBuild, *poModel); break;
    }
}


long PreselectedDtmIndex(const ObjectWizardModelC& oModel)
{
    const StringC& strDtmName = ABL::SystemStateC::Instance()->GetTaskParameters().strDtmName;
    StringC strName;
    long lFound = -1;
    for (size_t unIndex = 0; unIndex < oModel.GetDTMCount(); ++unIndex)
    {
        // The loop does not stop at a match, so the last one wins: with "Site" at index 0 and
        // "SITE" at index 2, a task naming "site" gets 2. Entries whose name cannot be read are
        // passed over, and -1 remains when nothing matches.
        if (oModel.GetDTMName(strName, unIndex) && EqualNoCase(strName, strDtmName))
        {
            lFound = static_cast<long>(unIndex);
        }
    }
    return lFound;
}
} // namespace CV
