/*
 * Builds a tabbed dialog on one sets model and keeps its mask tab in step with the configuration.
 * The constructor sets the model first, because creating the mask page reads the configured mask
 * name through it, and then adds the pages in tab order. Activation rebuilds the mask tab and
 * attaches one observer to two notifiers, that of the configuration and that of the framework's
 * masks; deactivation detaches it again. A mask change reported by either one leads to the same
 * rebuild.
 */
#include "SOA_SurveyDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DisplayMaskDialogC.h"
#include "ABL/DisplayMaskName.h"
#include "SOA_ConfigModel.h"
#include "SOA_MapViewController.h"
#include "SOA_SetsModel.h"
#include "SOA_SurveyPageDialog.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr long HELP_SurveyPage = 415;
constexpr short MASK_PAGE_INDEX = 1;
constexpr unsigned short DISPLAY_MASK_COUNT = 4;
} // namespace

SurveyDialogC::SurveyDialogC(SetsModelC* poSetsModel, GUI::BaseDialogC* poMapDialog, GUI::BaseDialogC* poVideoDialog)
    : m_oConfigObserver(this, &SurveyDialogC::OnConfigChanged)
{
    // Without a measurement job the handler stays null, so activation and deactivation test it
    // before use.
    if (ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob) != nullptr)
    {
        m_poQuickCodeHandler = std::make_unique<ABL::QuickCodeHandlerC>();
    }
    if (!SetModel(poSetsModel))
    {
        UTL_ASSERT_TEXT("SurveyDialogC::SetModel(poSetsModel)");
    }
    auto* poPageDlg = new SurveyPageDialogC(poSetsModel);
    poPageDlg->SetDialogNumber(PAGE_Survey);
    poPageDlg->SetPageId(PAGE_Survey);
    poPageDlg->SetHelpId(HELP_SurveyPage);
    if (!AddPage(poPageDlg, StringC(APPL_TYPE, TXT_SurveyTab)))
    {
        UTL_ASSERT_TEXT("AddPage(poPageDlg, StringC(ODM::DbApplicationC::AT_AngleRounds, TT_SOA_SETS_TOK))");
    }
    StringC strTabName;
    if (GUI::BaseDialogC* poMaskPage = CreateDisplayMaskPage(strTabName))
    {
        poMaskPage->SetPageId(PAGE_DisplayMask);
        if (!AddPage(poMaskPage, strTabName))
        {
            UTL_ASSERT_TEXT("AddPage(poPageDlg, strTabName)");
        }
    }
    if (poVideoDialog != nullptr)
    {
        poVideoDialog->SetPageId(PAGE_Video);
        if (!AddPage(poVideoDialog, StringC(APPL_TYPE, TXT_VideoTab)))
        {
            UTL_ASSERT_TEXT("AddPage(pVideoDlg, StringC(ODM::DbApplicationC::AT_AngleRounds, TT_VIDEO_TOK))");
        }
    }
    if (poMapDialog != nullptr)
    {
        // OnPageChanged recognises the map page by this dialog number, not by its page id.
        poMapDialog->SetDialogNumber(PAGE_Map);
        poMapDialog->SetPageId(PAGE_Map);
        if (!AddPage(poMapDialog, StringC(APPL_TYPE, TXT_MapTab)))
        {
            UTL_ASSERT_TEXT("AddPage(pMapDlg, StringC(ODM::DbApplicationC::AT_AngleRounds, TT_SOA_MAP_TOK))");
        }
    }
}

SurveyDialogC::~SurveyDialogC()
{
    // Detached here so that no notifier is left holding an observer that is about to be destroyed.
    m_oConfigObserver.DetachAll();
}

SetsModelC* SurveyDialogC::GetSetsModel() const
{
    auto* poSetsModel = dynamic_cast<SetsModelC*>(GetModel());
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("ModelHandlerC::GetModel() != 0");
    }
    return poSetsModel;
}

SurveyPageDialogC* SurveyDialogC::GetSurveyPage() const
{
    return dynamic_cast<SurveyPageDialogC*>(FindPage(PAGE_Survey));
}

// Compares the configured name with those of masks 0 to 3 and creates the dialog for the first
// match. strTabName serves as the search buffer and as the result: after a match it holds the
// tab's title, after a search without one it is emptied.
GUI::BaseDialogC* SurveyDialogC::CreateDisplayMaskPage(StringC& strTabName) const
{
    SetsModelC* poSetsModel = GetSetsModel();
    const ConfigModelC* poConfig = poSetsModel == nullptr ? nullptr : poSetsModel->GetConfigModel();
    if (poConfig == nullptr || poConfig->GetConfigSetName().IsEmpty())
    {
        return nullptr;
    }
    for (unsigned short usIndex = 0; usIndex < DISPLAY_MASK_COUNT; ++usIndex)
    {
        ABL::GetDisplayMaskName(usIndex, 0, strTabName, APPL_TYPE);
        if (strTabName == poConfig->GetConfigSetName())
        {
            return new ABL::DisplayMaskDialogC(static_cast<short>(usIndex), poSetsModel);
        }
    }
    strTabName.Empty();
    return nullptr;
}

void SurveyDialogC::RemovePageWithId(long lPageId)
{
    // A page that is not there is no error; a report is made when a page was found but could not
    // be removed.
    short nIndex = NO_PAGE;
    if (GetDialogForId(lPageId, nIndex) != nullptr && !RemovePage(nIndex))
    {
        UTL_ASSERT_TEXT("RemovePage(ucRemovePos)");
    }
}

void SurveyDialogC::UpdateDisplayMaskPage()
{
    // The id is remembered rather than the index, because removing or inserting the mask page
    // shifts the pages behind it. With survey, mask and map pages the map has index 2, and once
    // the mask page is gone it has index 1.
    const GUI::BaseDialogC* poShown = GetActivePage();
    const long lShownId = poShown == nullptr ? PAGE_Survey : poShown->GetPageId();
    BeginPageUpdate();
    RemovePageWithId(PAGE_DisplayMask);
    StringC strTabName;
    if (GUI::BaseDialogC* poMaskPage = CreateDisplayMaskPage(strTabName))
    {
        poMaskPage->SetPageId(PAGE_DisplayMask);
        if (!InsertPage(MASK_PAGE_INDEX, poMaskPage, strTabName))
        {
            UTL_ASSERT_TEXT("InsertPage(m_ucSURVEY_DISPL_PAGE_POS, poDisplayDialog, strTabName)");
        }
    }
    EndPageUpdate();
    short nIndex = 0;
    if (GetDialogForId(lShownId, nIndex) == nullptr)
    {
        nIndex = 0;
    }
    SetActivePage(nIndex);
}

void SurveyDialogC::OnConfigChanged(long lChangeId, long)
{
    if (lChangeId == ABL::EVT_DisplayMasksChanged || lChangeId == ConfigModelC::EVT_DisplayMaskChanged)
    {
        UpdateDisplayMaskPage();
    }
}

void SurveyDialogC::OnDialogActivated()
{
    UpdateDisplayMaskPage();
    // Detaching first keeps the observer from being attached twice if activation comes again
    // without a deactivation in between.
    m_oConfigObserver.DetachAll();
    if (const SetsModelC* poSetsModel = GetSetsModel(); poSetsModel != nullptr && poSetsModel->GetConfigModel() != nullptr)
    {
        poSetsModel->GetConfigModel()->GetNotifier().Attach(&m_oConfigObserver);
    }
    ABL::GetDisplayMaskNotifier().Attach(&m_oConfigObserver);
    if (m_poQuickCodeHandler)
    {
        m_poQuickCodeHandler->Activate(true);
    }
    GUI::TabbedDialogC::OnDialogActivated();
}

void SurveyDialogC::OnDialogDeactivated()
{
    m_oConfigObserver.DetachAll();
    if (m_poQuickCodeHandler)
    {
        m_poQuickCodeHandler->Activate(false);
    }
    GUI::TabbedDialogC::OnDialogDeactivated();
}

void SurveyDialogC::OnPageChanged(short nIndex)
{
    // With a controller of another type the cast gives null and the page change has no further
    // effect here.
    auto* poController = dynamic_cast<MapViewControllerC*>(GetController());
    if (poController != nullptr && GetPage(nIndex) != nullptr && GetPage(nIndex)->GetDialogNumber() == PAGE_Map)
    {
        poController->DrawTargets();
    }
}
} // namespace SOA
