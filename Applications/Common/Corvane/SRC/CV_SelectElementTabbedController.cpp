/*
 * Runs the tabbed screen on which the lines for the active set-out method are chosen, with its
 * pages sharing one SelectElementModelC. Setup derives title, pages and keys from the model's
 * selection type and the active method, so both must be settled before it runs. Activation
 * switches the model to its local copy and brings back the stored page. CONT stores a shown table
 * page, checks the choice, publishes the copy into the task, saves the page index and closes.
 * Deactivation switches the copy off whatever the exit code, and after ESC it first repairs the
 * layer.
 */
#include "CV_SelectElementTabbedController.h"

#include "Common/ConfigSetArchiveC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_GeneralRoutines.h"
#include "CV_JobSelectionInfo.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SelectElementAlignTableController.h"
#include "CV_SelectElementAlignTableDlg.h"
#include "CV_SelectElementLineTableController.h"
#include "CV_SelectElementLineTableDlg.h"
#include "CV_SelectElementMapController.h"
#include "CV_SelectElementModel.h"
#include "GUI/TabbedDialogC.h"
#include "KRT/StringlineC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <initializer_list>

namespace CV
{
namespace
{
using OWM = ObjectWizardModelC;
// Compared for equality when reading, so raising it makes stored page indexes unreadable and the
// screen then opens without restoring one.
constexpr unsigned long CFG_SET_VERSION = 1;
// A text id counts only together with its module: K_CONT_TOK and P_LINES_TOK are looked up in
// module 0, the other text ids of this block in the AT_Corvane module.
constexpr unsigned long TT_CV_XSLOPE_LINES_TOK = 443;
constexpr unsigned long TT_CV_2ND_LINE_TOK = 857;
constexpr unsigned long DLG_SelectElementPanel = 37;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long P_LINES_TOK = 6985;
constexpr unsigned long TT_DESIGN_LINES_TOK = 961;
constexpr unsigned long TT_LINES_TOK = 304;
constexpr unsigned long TT_EDGES_TOK = 452;
constexpr unsigned long K_DEFAULT_SELECTION_TOK = 514;
constexpr unsigned long TT_CV_PLOT_STRINGLINE_TOK = 21;
constexpr short PAGE_Plan = 2;
constexpr long BUTTONS_OK = 2;

bool IsOneOf(long lId, std::initializer_list<long> lstIds)
{
    return std::find(lstIds.begin(), lstIds.end(), lId) != lstIds.end();
}

long MethodId()
{
    return ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}

// Recognises the two table pages by dialog number. Null gives false, so the result of a page
// lookup can be passed in unchecked; the plan page gives false too, so its controls are not stored
// on a page change or on CONT.
bool IsTablePage(const GUI::BaseDialogC* poPage)
{
    return poPage != nullptr && (poPage->GetDialogNumber() == SelectElementAlignTableDlgC::DLG_SelectElementAlign ||
                                 poPage->GetDialogNumber() == SelectElementLineTableDlgC::DLG_SelectElementLine);
}

// The alignment page's title: beside the data job's lines it names the design lines.
unsigned long AlignTabToken(int nType, bool bDataJob)
{
    const unsigned long ulLines = bDataJob ? TT_DESIGN_LINES_TOK : TT_LINES_TOK;
    // The second-line type is decided before the method is looked at. With a data job, method 1
    // gives 961 and method 2 gives 452; a method in neither list, such as 5, gives 304 whether or
    // not there is a data job.
    if (nType == SELTYPE_2ndLine || IsOneOf(MethodId(), {1, 4, 7, 8, 501, 504, 508, 509}))
    {
        return ulLines;
    }
    return IsOneOf(MethodId(), {2, 3, 502, 503}) ? TT_EDGES_TOK : TT_LINES_TOK;
}

void SetKey(GUI::FunctionKeyI& oKeys, unsigned short unIndex, long lModule, unsigned long ulToken)
{
    GUI::FKeyDef vFKey;
    // A text that cannot be loaded is only reported; the key is still installed.
    if (!vFKey.strLable.LoadTxt(lModule, ulToken))
    {
        UTL_ASSERT_TEXT("vFKey.strLable.LoadTxt(lModule, ulToken)");
    }
    oKeys.SetFunctionKey(unIndex, vFKey);
}
} // namespace

SelectElementTabbedControllerC::SelectElementTabbedControllerC(SelectElementModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SelectElementTabbedControllerC::SetModel(poModel)");
    }
}

SelectElementTabbedControllerC::~SelectElementTabbedControllerC() = default;

// Gives null when no model is set or when it is of another type, for instance after SetModel
// failed in the constructor. That failure is only reported there, so callers have to test the
// result.
SelectElementModelC* SelectElementTabbedControllerC::GetSelectModel() const
{
    return dynamic_cast<SelectElementModelC*>(GetModel());
}

void SelectElementTabbedControllerC::Setup()
{
    SelectElementModelC* poModel = GetSelectModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const int nType = poModel->GetActiveSelectionType();
    if (nType == SELTYPE_XSlope)
    {
        SetTitle(StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_XSLOPE_LINES_TOK));
    }
    else if (nType == SELTYPE_2ndLine)
    {
        SetTitle(StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_2ND_LINE_TOK));
    }
    else
    {
        SetTitle(GetPanelTitle(DLG_SelectElementPanel));
    }
    if (GUI::TabbedDialogC* poTabs = GetTabbedDialog())
    {
        poTabs->SetTitle(GetTitle());
    }
    SetKey(*this, GUI::FKEY_F1, 0, K_CONT_TOK);
    AddPages(poModel);
    // The key for the default choice is offered only where the method does not work on an
    // individual line and the second line is not being chosen.
    if (!IsIndividualLineSetoutMethod() && nType != SELTYPE_2ndLine)
    {
        SetKey(*this, GUI::FKEY_SHIFT_F5, ODM::DbApplicationC::AT_Corvane, K_DEFAULT_SELECTION_TOK);
    }
    GUI::TabbedControllerC::Setup();
}

// Page indexes follow the order of adding and depend on the jobs at hand. With both jobs and the
// stringline type the lines are page 0, the design lines page 1 and the plan page 2; for a slope
// type the lines page is left out and the design lines become page 0. The plan is added in every
// case. A page that cannot be added is reported and the rest still follow.
void SelectElementTabbedControllerC::AddPages(SelectElementModelC* poModel)
{
    const int nType = poModel->GetActiveSelectionType();
    const bool bDataJob = JobSelectionInfoC::Instance()->GetDataJobDatabase() != nullptr;
    if (bDataJob && (nType == SELTYPE_Stringline || nType == SELTYPE_2ndLine) &&
        !AddPage(new SelectElementLineTableControllerC(poModel), StringC(0, P_LINES_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(new SelectElementLineTableControllerC(poModel), StringC(0, P_LINES_TOK))");
    }
    const unsigned long unTabToken = AlignTabToken(nType, bDataJob);
    if (JobSelectionInfoC::Instance()->GetAlignJobDatabase() != nullptr &&
        !AddPage(new SelectElementAlignTableControllerC(poModel), StringC(ODM::DbApplicationC::AT_Corvane, unTabToken)))
    {
        UTL_ASSERT_TEXT("AddPage(new SelectElementAlignTableControllerC(poModel), "
                        "StringC(ODM::DbApplicationC::AT_Corvane, unTabToken))");
    }
    if (!AddPage(new SelectElementMapControllerC(poModel, false),
                 StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_PLOT_STRINGLINE_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(new SelectElementMapControllerC(poModel,false), "
                        "StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_PLOT_STRINGLINE_TOK))");
    }
}

void SelectElementTabbedControllerC::OnControllerActivated()
{
    // The copy is switched on before a page is restored, so that choices made on the pages go into
    // the copy and not straight into the task.
    if (SelectElementModelC* poModel = GetSelectModel())
    {
        poModel->SetUseLocalCopy(true);
    }
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    // When nothing valid is stored, no page is set here and the dialog keeps the one it already
    // has.
    if (poTabs != nullptr && ReadCfgSetData())
    {
        // A page index the screen has not (a damaged archive, or a page that is gone with
        // its job) shows the first page instead.
        if (m_nActivePage >= poTabs->GetPageCount())
        {
            m_nActivePage = 0;
        }
        poTabs->SetActivePage(static_cast<short>(m_nActivePage));
    }
    GUI::TabbedControllerC::OnControllerActivated();
}

void SelectElementTabbedControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    if (GetSelectModel() == nullptr || poTabs == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The old table page is stored before the new page refreshes. The model sends no
    // notifications, so this order is what lets the new page show a choice just made on the old
    // one.
    if (GUI::BaseDialogC* poOld = poTabs->GetPage(nPreviousPage); IsTablePage(poOld))
    {
        poOld->StoreCtrls();
    }
    if (GUI::BaseDialogC* poNew = poTabs->GetPage(nNewPage))
    {
        poNew->UpdateCtrls();
    }
    // A negative index is raised to 0 before the cast; -1 would otherwise become 255 in the
    // unsigned byte that is later written to the archive.
    m_nActivePage = static_cast<std::uint8_t>(std::max<short>(nNewPage, 0));
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

void SelectElementTabbedControllerC::OnF1Pressed()
{
    SelectElementModelC* poModel = GetSelectModel();
    if (poModel == nullptr)
    {
        return;
    }
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    if (poTabs == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Takes over what is still only in the controls of the shown table page, so that the check
    // below judges the current choice.
    if (GUI::BaseDialogC* poPage = poTabs->GetActivePage(); IsTablePage(poPage))
    {
        poPage->StoreCtrls();
    }
    if (!CheckSelection())
    {
        return;
    }
    // Published only after the check has passed and before closing, because deactivation switches
    // the local copy off and leaves it unread.
    poModel->StoreSelection();
    // A store the medium refuses shows its cause in the settings' error box.
    StoreCfgSetData();
    if (!Close(EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

// Works on the model's current choice, which is the local copy while the screen is up, and changes
// nothing. The tests run in order: a reference line must be chosen, then at a defined chainage it
// must have an offset there, and last a missing height is only warned about. Each refusal over the
// choice shows its own message, so the caller just returns.
bool SelectElementTabbedControllerC::CheckSelection()
{
    const SelectElementModelC* poModel = GetSelectModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const int nType = poModel->GetActiveSelectionType();
    ListItemCollectionPtrT spEntry;
    poModel->FindSelectionEntry(spEntry, nType);
    if (!spEntry)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ElementIdentityC oId;
    poModel->GetReferenceLineId(oId, nType);
    if (!oId.IsValid())
    {
        ShowMessage(0, TOK_NO_LINE, BUTTONS_OK, 0);
        return false;
    }
    int nIndex = -1;
    ListItemPtrT spItem;
    // A chosen line that is missing from the candidate list is no error at this point: the item
    // stays null, and the tests below treat it like a line without an offset.
    if (spEntry->GetIndexForUniqueIdentity(oId, nIndex) && !spEntry->GetListItem(static_cast<unsigned>(nIndex), spItem))
    {
        UTL_ASSERT_TEXT("spItemCollect->GetListItem(iIndex, spItem)");
    }
    const bool bChainage = poModel->GetDefinedChainage().IsValid();
    if (bChainage)
    {
        const OWM* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        if (poObjWizModel != nullptr)
        {
            poObjWizModel->GetSelectedLayer(spLayer);
        }
        const auto* poLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
        if (poLayer == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        // The name is only for the message. It stays empty when the layer does not hold the line.
        const GMP::RefCountPtrC<KRT::StringlineC> spLine = poLayer->GetStringline(oId);
        const StringC strName = spLine ? spLine->GetName() : StringC();
        // Without an offset the line has no place in the cross section at this chainage. The
        // second-line type and methods 7, 8, 508 and 509 are let through all the same. Without a
        // defined chainage this test is skipped altogether.
        if ((!spItem || !spItem->GetOffset().IsValid()) && nType != SELTYPE_2ndLine &&
            !IsOneOf(MethodId(), {7, 508, 8, 509}))
        {
            ShowMessageWithArgs(0, TOK_LINE_UNDEFINED, strName, StringC(), BUTTONS_OK, 1);
            return false;
        }
    }
    // For methods 4 and 504 the message is shown but the choice stands. With an offset of 3.5 and
    // no height, the surveyor sees the message and the function still returns true.
    if (IsOneOf(MethodId(), {4, 504}) && bChainage && spItem && !spItem->GetHeight().IsValid())
    {
        ShowMessage(0, TOK_NO_HEIGHT, BUTTONS_OK, 1);
    }
    return true;
}

void SelectElementTabbedControllerC::OnShiftF5Pressed()
{
    SelectElementModelC* poModel = GetSelectModel();
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    if (poModel == nullptr || poTabs == nullptr)
    {
        return;
    }
    const short nPage = poTabs->GetActivePageIndex();
    if (nPage == PAGE_Plan)
    {
        if (auto* poMap = dynamic_cast<SelectElementMapControllerC*>(GetPageController(nPage)))
        {
            // The lists and the default choice are rebuilt first and the view is refreshed
            // afterwards, as the model does not tell its views of the change. The plan refreshes
            // through its controller, a table page through its controls.
            poModel->UpdateSelection(true, true);
            poMap->Refresh(true);
        }
    }
    else if (nPage == 0 || nPage == 1)
    {
        poModel->UpdateSelection(true, true);
        if (GUI::BaseDialogC* poPage = poTabs->GetPage(nPage))
        {
            poPage->UpdateCtrls();
        }
    }
}

void SelectElementTabbedControllerC::OnControllerDeactivated(long lExitCode)
{
    if (lExitCode == EC_KEY_ESC)
    {
        // The lines page may have taken the task's data-job line out of the layer while
        // the choice was not taken.
        const OWM* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        if (poObjWizModel != nullptr)
        {
            poObjWizModel->GetSelectedLayer(spLayer);
        }
        auto* pRoadLayer = dynamic_cast<RoadLayerC*>(spLayer.Get());
        if (pRoadLayer == nullptr)
        {
            UTL_ASSERT_TEXT("false");
        }
        else
        {
            // The line is read from the task and not from the model's copy, so it is the one in
            // force before the abandoned choice. It is loaded again only if it comes from the data
            // job and the layer no longer holds it.
            const ElementIdentityC oLineId = poObjWizModel->GetSelectedLineId(OWM::LINE_Mid);
            if (oLineId.IsValidForSource(ElementIdentityC::SD_DataJob) && !pRoadLayer->GetStringline(oLineId) &&
                !pRoadLayer->LoadStringlineFromDataJob(oLineId.GetUniqueId()))
            {
                UTL_ASSERT_TEXT("pRoadLayer->LoadStringlineFromDataJob(oLineId.GetUniqueId())");
            }
        }
    }
    if (SelectElementModelC* poModel = GetSelectModel())
    {
        poModel->SetUseLocalCopy(false);
    }
    GUI::TabbedControllerC::OnControllerDeactivated(lExitCode);
}

// Returns false without touching the page index when the archive is closed, has another version or
// holds no page. The index is not checked against the pages here; OnControllerActivated does that.
bool SelectElementTabbedControllerC::ReadCfgSetData()
{
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, CFG_SET);
    unsigned long ulVersion = 0;
    unsigned char ucPage = 0;
    unsigned char ucAgain = 0;
    short nSpare = 0;
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != CFG_SET_VERSION ||
        !oArchive.ReadUChar(ucPage))
    {
        return false;
    }
    m_nActivePage = ucPage;
    // These two reads follow the layout that StoreCfgSetData writes: the page, the page again and
    // a short. Their values and results are not used.
    oArchive.ReadUChar(ucAgain);
    oArchive.ReadShort(nSpare);
    return true;
}

bool SelectElementTabbedControllerC::StoreCfgSetData()
{
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, CFG_SET, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(CFG_SET_VERSION);
    // The chain stops at the first write that fails, so Store is not reached with an incomplete
    // record.
    return oArchive.WriteUChar(m_nActivePage) && oArchive.WriteUChar(m_nActivePage) && oArchive.WriteShort(0) &&
           oArchive.Store();
}
} // namespace CV
