/*
 * Builds the survey's tabs and keeps the display-mask tab in step with the configuration. Creation
 * opens the measurement job for the title, adds the pages in the order survey, mask, map, and only
 * then attaches one command to the configuration's notifier and the framework's mask notifier.
 * Events from either reach OnModelEvent, which rebuilds the mask page alone. The tab order is a
 * fixed rule here, since the rebuild works with page indexes and the page count.
 */
#include "SXS_SurveyDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLMap/CadLayerC.h"
#include "ABLMap/DbAreaLayerC.h"
#include "ABLMap/DbLineLayerC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABL/DisplayMaskDialogC.h"
#include "ABL/DisplayMaskName.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/SurveyModelC.h"
#include "ABLMap/TrackLayerC.h"
#include "ODM/DbApplicationC.h"
#include "SXS_ConfigModel.h"
#include "SXS_MapView.h"
#include "SXS_SxsSurveyModel.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
constexpr unsigned long TOK_Title = 3;
constexpr unsigned long TOK_MapTab = 5;
constexpr unsigned long TOK_SurveyTab = 6;
constexpr unsigned short DISPLAY_MASK_COUNT = 4;
constexpr short PAGES_WithMask = 3;
} // namespace

SurveyDialogC::SurveyDialogC(long, SurveyControllerC* poSurveyController, ABL::SurveyModelC* poSurveyModel,
                             ABL::MapDialogC* poMapDlg)
    : m_poSurveyController(poSurveyController),
      m_poMapDlg(poMapDlg),
      m_oModelCommand(this, &SurveyDialogC::OnModelEvent)
{
    // Null arguments are reported but do not stop the construction, so the later methods test the
    // map dialog and the model again.
    if (poSurveyController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSurveyController");
    }
    if (poMapDlg == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDlg");
    }
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSurveyModel");
    }
    else if (!SetModel(poSurveyModel))
    {
        UTL_ASSERT_TEXT("SetModel(poSurveyModel)");
    }
}

SurveyDialogC::~SurveyDialogC()
{
    // The command calls back into this object, so it leaves the notifiers before anything else is
    // torn down.
    m_oModelCommand.DetachAll();
    m_oJobHelper.Close();
    // Covers a dialog destroyed before the map became a page, or one whose AddPage failed; a
    // contained page belongs to the tabbed dialog and must not be deleted twice.
    if (m_poMapDlg != nullptr && !ContainsPage(m_poMapDlg))
    {
        delete m_poMapDlg;
    }
}

ABL::SurveyModelC* SurveyDialogC::GetAblSurveyModel() const
{
    auto* poModel = dynamic_cast<ABL::SurveyModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

void SurveyDialogC::OnDialogCreated()
{
    SxsSurveyModelC* poModel = GetSxsSurveyModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    StringC strTitle = StringC(ODM::DbApplicationC::AT_XSection, TOK_Title) + StringC(L": ");
    // When the job cannot be opened the title stays without a job name, and the pages are still
    // created.
    if (m_oJobHelper.Open(ABL::JobHelperC::JUT_MeasJob) && m_oJobHelper.GetDatabase() != nullptr)
    {
        strTitle += ABL::AppSystemInfoC::Instance()->GetJobInfo(ABL::AppSystemInfoC::JM_MeasJob).GetJobName();
    }
    else
    {
        UTL_ASSERT_TEXT("0!=poDb");
    }
    SetTitle(strTitle);
    // The pages have to be there before the base class handles the creation.
    CreatePages();
    GUI::TabbedDialogC::OnDialogCreated();
    SxsConfigModelC* poConfigModel = poModel->GetConfigModel();
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Attached last, so that no event can rebuild the mask page before the tabs exist.
    poConfigModel->GetNotifier()->Attach(&m_oModelCommand);
    ABL::GetDisplayMaskNotifier().Attach(&m_oModelCommand);
}

void SurveyDialogC::CreatePages()
{
    // A page that could not be created is left out and the others are still added.
    if (GUI::BaseDialogC* poSurveyPage = CreateSurveyPage())
    {
        poSurveyPage->SetPageId(PAGE_Survey);
        AddPage(poSurveyPage, StringC(ODM::DbApplicationC::AT_XSection, TOK_SurveyTab));
    }
    StringC strMaskTitle;
    if (GUI::BaseDialogC* poMaskPage = CreateDisplayMaskPage(strMaskTitle))
    {
        poMaskPage->SetPageId(PAGE_DisplayMask);
        AddPage(poMaskPage, strMaskTitle);
    }
    AddMapPage();
}

void SurveyDialogC::AddMapPage()
{
    if (m_poMapDlg == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDialog");
        return;
    }
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    m_poMapDlg->SetDatabase(poJob);
    // A layer that cannot be added is reported, and the map opens with the remaining ones.
    if (!m_poMapDlg->AddLayer(new ABL::DbPointLayerC(MapViewControllerC::LID_DbPoint, poJob)))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(new ABL::DbPointLayerC(SXS::SurveyControllerC::LID_DbPoint, "
                        "ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob)))");
    }
    if (!m_poMapDlg->AddLayer(new ABL::DbLineLayerC(MapViewControllerC::LID_DbLine, poJob)))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(poDbLineLayer)");
    }
    if (!m_poMapDlg->AddLayer(new ABL::DbAreaLayerC(MapViewControllerC::LID_DbArea, poJob)))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(poDbAreaLayer)");
    }
    if (!m_poMapDlg->AddLayer(new ABL::TrackLayerC(MapViewControllerC::LID_Track)))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(new ABL::TrackLayerC(SXS::SurveyControllerC::LID_Track))");
    }
    if (!m_poMapDlg->AddLayer(new ABL::CadLayerC(MapViewControllerC::LID_Cad, poJob)))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(poCadLayer)");
    }
    m_poMapDlg->SetPageId(PAGE_Map);
    // From now on the page is the dialog's, which deletes it also when it takes it out.
    if (AddPage(m_poMapDlg, StringC(ODM::DbApplicationC::AT_XSection, TOK_MapTab)))
    {
        m_poMapDlg = nullptr;
    }
}

// Looks for the configured mask by name among the framework's masks, indexes 0 to 3. If the third
// name matches, the page is made for index 2 and strTitle holds that name.
GUI::BaseDialogC* SurveyDialogC::CreateDisplayMaskPage(StringC& strTitle)
{
    SxsSurveyModelC* poModel = GetSxsSurveyModel();
    SxsConfigModelC* poConfigModel = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    if (!poConfigModel->GetUseDspMask())
    {
        return nullptr;
    }
    for (unsigned short usIndex = 0; usIndex < DISPLAY_MASK_COUNT; ++usIndex)
    {
        ABL::GetDisplayMaskName(usIndex, 0, strTitle, poConfigModel->GetApplType());
        // The test for an empty name keeps an unnamed mask from matching a configuration that
        // names none.
        if (!strTitle.IsEmpty() && strTitle == poConfigModel->GetConfigSetName())
        {
            return new ABL::DisplayMaskDialogC(static_cast<short>(usIndex), GetAblSurveyModel());
        }
    }
    // The loop left the last mask's name in the title; a null page goes with an empty one.
    strTitle.Empty();
    return nullptr;
}

void SurveyDialogC::OnModelEvent(long lEventId, long)
{
    if (lEventId == ABL::EVT_DisplayMasksChanged || lEventId == SxsConfigModelC::EVT_DspMaskName ||
        lEventId == SxsConfigModelC::EVT_UseDspMask)
    {
        RebuildDisplayMaskPage();
    }
}

// Replaces, adds or removes the mask page at index 1 and puts the user back on the tab he had. The
// active index is taken before the change, because the map page moves when the mask page comes or
// goes.
void SurveyDialogC::RebuildDisplayMaskPage()
{
    short nActive = GetActivePageIndex();
    const short nCount = GetPageCount();
    // Three pages mean survey, mask and map; another permanent page would break this test.
    const bool bMaskShown = nCount == PAGES_WithMask;
    StringC strTitle;
    GUI::BaseDialogC* poNewPage = CreateDisplayMaskPage(strTitle);
    if (poNewPage == nullptr && !bMaskShown)
    {
        return;
    }
    BeginPageUpdate();
    if (poNewPage != nullptr)
    {
        poNewPage->SetPageId(PAGE_DisplayMask);
        InsertPage(1, poNewPage, strTitle);
    }
    if (bMaskShown)
    {
        // The new page went in at index 1 and pushed the old one to 2; without a new page the old
        // one is still at 1.
        RemovePage(poNewPage != nullptr ? 2 : 1);
    }
    EndPageUpdate();
    const short nNewCount = GetPageCount();
    // The survey page at 0 never moves. With the mask removed, the map goes from 2 to 1 and an
    // active mask page falls back to 0; with a mask added, the map goes from 1 to 2. A replacement
    // changes no index.
    if (nActive >= 1)
    {
        if (bMaskShown && nNewCount != PAGES_WithMask)
        {
            --nActive;
        }
        else if (!bMaskShown && nNewCount != nCount)
        {
            ++nActive;
        }
    }
    // Index 1 may now hold a different page than before, a new mask or the map, so it is reached
    // by way of page 0.
    if (nActive == 1)
    {
        SetActivePage(0);
    }
    SetActivePage(nActive);
}
} // namespace SXS
