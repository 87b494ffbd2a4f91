/*
 * Holds the survey and map pages together and fits a display mask page between them when the
 * configuration names one. The mask page is built anew at each activation and whenever the masks
 * or the configured name change, and is removed at deactivation. Because it shifts the map's
 * index, pages are recognised by their id, and page changes are passed to the survey controller in
 * that form.
 */
#include "THP_HptSurveyDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DisplayMaskDialogC.h"
#include "ABL/DisplayMaskName.h"
#include "ABLMap/MapDialogC.h"
#include "THP_ConfigModel.h"
#include "THP_HptSurvey.h"
#include "THP_HptSurveyPage.h"
#include "THP_Model.h"
#include "UTL/Report.h"

namespace THP
{
namespace
{
constexpr long MODULE = ConfigModelC::APP_ID;
constexpr unsigned long TOK_MapTab = 28;
constexpr unsigned long TOK_SurveyTab = 29;
constexpr unsigned long TOK_Title = 46;
constexpr long SURVEY_PAGE_NUMBER = 379;
constexpr unsigned short DISPLAY_MASK_COUNT = 4;
constexpr short MASK_PAGE_INDEX = 1;
} // namespace

HptSurveyDialogC::HptSurveyDialogC(THPModelC* poThpModel, HptSurveyControllerC* poController,
                                   ABL::MapDialogC* poMapDialog)
    : m_poSurveyController(poController), m_oModelCommand(this, &HptSurveyDialogC::OnModelEvent)
{
    if (!SetModel(poThpModel))
    {
        UTL_ASSERT_TEXT("SetModel(poThpModel)");
    }
    auto* poSurveyPage = new HptSurveyPageDialogC(poThpModel);
    poSurveyPage->SetPageId(PAGE_Survey);
    poSurveyPage->SetDialogNumber(SURVEY_PAGE_NUMBER);
    AddPage(poSurveyPage, StringC(MODULE, TOK_SurveyTab));
    poMapDialog->SetPageId(PAGE_Map);
    AddPage(poMapDialog, StringC(MODULE, TOK_MapTab));
    SetTitle(StringC(MODULE, TOK_Title));
    // Without a measurement job there is no handler, so its users have to test for null.
    if (ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob) != nullptr)
    {
        m_poQuickCodeHandler = std::make_unique<ABL::QuickCodeHandlerC>();
    }
}

HptSurveyDialogC::~HptSurveyDialogC()
{
    m_oModelCommand.DetachAll();
}

void HptSurveyDialogC::OnDialogActivated()
{
    if (m_poQuickCodeHandler)
    {
        m_poQuickCodeHandler->Activate(true);
    }
    // Changes made while the dialog was inactive sent no event here, so the page is rebuilt before
    // listening starts.
    RebuildDisplayMaskPage();
    m_oModelCommand.DetachAll();
    if (auto* poModel = dynamic_cast<THPModelC*>(GetModel()))
    {
        poModel->GetConfigModel()->GetSubject().Attach(&m_oModelCommand);
    }
    ABL::GetDisplayMaskNotifier().Attach(&m_oModelCommand);
    GUI::TabbedDialogC::OnDialogActivated();
}

void HptSurveyDialogC::OnDialogDeactivated()
{
    if (m_poQuickCodeHandler)
    {
        m_poQuickCodeHandler->Activate(false);
    }
    // Detached before the page goes, so that no event can build it again during the shutdown.
    m_oModelCommand.DetachAll();
    RemoveDisplayMaskPage();
    GUI::TabbedDialogC::OnDialogDeactivated();
}

GUI::BaseDialogC* HptSurveyDialogC::CreateDisplayMaskPage(StringC& strTitle) const
{
    auto* poModel = dynamic_cast<THPModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    const ConfigModelC& oConfig = *poModel->GetConfigModel();
    // Looks for the mask whose name equals the configured one; an empty name ends the loop at
    // once. If the third name matches, the page gets index 2 and strTitle already holds its title.
    // Without a match strTitle keeps the last name tried, so the caller must go by the null
    // result.
    for (unsigned short usIndex = 0; usIndex < DISPLAY_MASK_COUNT && !oConfig.GetConfigSetName().IsEmpty(); ++usIndex)
    {
        ABL::GetDisplayMaskName(usIndex, 0, strTitle, oConfig.GetApplType());
        if (strTitle == oConfig.GetConfigSetName())
        {
            return new ABL::DisplayMaskDialogC(static_cast<short>(usIndex), poModel);
        }
    }
    return nullptr;
}

void HptSurveyDialogC::RemoveDisplayMaskPage()
{
    short nIndex = 0;
    if (GetDialogForId(PAGE_DisplayMask, nIndex) != nullptr)
    {
        // Read before the removal, which can change the active page. The map stays shown as the
        // last page; from the mask page the view falls back to the survey.
        const long lShown = GetShownPage();
        RemovePage(nIndex);
        SetActivePage(lShown == PAGE_Map ? GetPageCount() - 1 : 0);
    }
}

void HptSurveyDialogC::RebuildDisplayMaskPage()
{
    // Has to be read before RemoveDisplayMaskPage selects a page of its own.
    const long lShown = GetShownPage();
    BeginPageUpdate();
    RemoveDisplayMaskPage();
    StringC strTitle;
    if (GUI::BaseDialogC* poMaskPage = CreateDisplayMaskPage(strTitle))
    {
        poMaskPage->SetPageId(PAGE_DisplayMask);
        InsertPage(MASK_PAGE_INDEX, poMaskPage, strTitle);
    }
    EndPageUpdate();
    // With the map shown beside a mask, three pages shrink to two and grow to three again, so the
    // map is found at index 2 once more.
    SetActivePage(lShown == PAGE_Map ? GetPageCount() - 1 : 0);
}

void HptSurveyDialogC::OnModelEvent(long lEventId, long)
{
    if (lEventId == ABL::EVT_DisplayMasksChanged || lEventId == ConfigModelC::EVT_DisplayMaskName)
    {
        RebuildDisplayMaskPage();
    }
}

HptSurveyPageDialogC* HptSurveyDialogC::GetSurveyPage() const
{
    short nIndex = 0;
    return dynamic_cast<HptSurveyPageDialogC*>(GetDialogForId(PAGE_Survey, nIndex));
}

ABL::MapDialogC* HptSurveyDialogC::GetMapPage() const
{
    short nIndex = 0;
    return dynamic_cast<ABL::MapDialogC*>(GetDialogForId(PAGE_Map, nIndex));
}

long HptSurveyDialogC::GetShownPage() const
{
    const GUI::BaseDialogC* poPage = GetActivePage();
    // Before a page is active the survey page is assumed.
    return poPage == nullptr ? PAGE_Survey : poPage->GetPageId();
}

void HptSurveyDialogC::OnPageChanged(short)
{
    if (m_poSurveyController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The index handed in is ignored: the map is at 1 or 2 depending on the mask page, while its
    // id stays the same.
    m_poSurveyController->OnPageChanged(GetShownPage());
}
} // namespace THP
