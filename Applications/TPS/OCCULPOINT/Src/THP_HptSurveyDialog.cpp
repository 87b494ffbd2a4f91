#include "THP_HptSurveyDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/MapDialogC.h"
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
} // namespace

HptSurveyDialogC::HptSurveyDialogC(THPModelC* poThpModel, HptSurveyControllerC* poController,
                                   ABL::MapDialogC* poMapDialog)
    : m_poSurveyController(poController)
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
    if (ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob) != nullptr)
    {
        m_poQuickCodeHandler = std::make_unique<ABL::QuickCodeHandlerC>();
    }
}

void HptSurveyDialogC::OnDialogActivated()
{
    if (m_poQuickCodeHandler)
    {
        m_poQuickCodeHandler->Activate(true);
    }
    GUI::TabbedDialogC::OnDialogActivated();
}

void HptSurveyDialogC::OnDialogDeactivated()
{
    if (m_poQuickCodeHandler)
    {
        m_poQuickCodeHandler->Activate(false);
    }
    GUI::TabbedDialogC::OnDialogDeactivated();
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
    return poPage == nullptr ? PAGE_Survey : poPage->GetPageId();
}

void HptSurveyDialogC::OnPageChanged(short)
{
    if (m_poSurveyController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poSurveyController->OnPageChanged(GetShownPage());
}
} // namespace THP
