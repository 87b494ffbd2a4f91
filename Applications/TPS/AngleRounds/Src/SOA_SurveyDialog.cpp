#include "SOA_SurveyDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "SOA_MapViewController.h"
#include "SOA_SetsModel.h"
#include "SOA_SurveyPageDialog.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr long HELP_SurveyPage = 415;
} // namespace

SurveyDialogC::SurveyDialogC(SetsModelC* poSetsModel, GUI::BaseDialogC* poMapDialog)
{
    if (ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob) != nullptr)
    {
        m_poQuickCodeHandler = std::make_unique<ABL::QuickCodeHandlerC>();
    }
    auto* poPageDlg = new SurveyPageDialogC(poSetsModel);
    poPageDlg->SetDialogNumber(PAGE_Survey);
    poPageDlg->SetHelpId(HELP_SurveyPage);
    if (!AddPage(poPageDlg, StringC(APPL_TYPE, TXT_SurveyTab)))
    {
        UTL_ASSERT_TEXT("AddPage(poPageDlg, StringC(ODM::DbApplicationC::AT_AngleRounds, TT_SOA_SETS_TOK))");
    }
    if (poMapDialog != nullptr)
    {
        poMapDialog->SetDialogNumber(PAGE_Map);
        if (!AddPage(poMapDialog, StringC(APPL_TYPE, TXT_MapTab)))
        {
            UTL_ASSERT_TEXT("AddPage(pMapDlg, StringC(ODM::DbApplicationC::AT_AngleRounds, TT_SOA_MAP_TOK))");
        }
    }
    if (!SetModel(poSetsModel))
    {
        UTL_ASSERT_TEXT("SurveyDialogC::SetModel(poSetsModel)");
    }
}

SurveyDialogC::~SurveyDialogC() = default;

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

void SurveyDialogC::OnDialogActivated()
{
    if (m_poQuickCodeHandler)
    {
        m_poQuickCodeHandler->Activate(true);
    }
    GUI::TabbedDialogC::OnDialogActivated();
}

void SurveyDialogC::OnDialogDeactivated()
{
    if (m_poQuickCodeHandler)
    {
        m_poQuickCodeHandler->Activate(false);
    }
    GUI::TabbedDialogC::OnDialogDeactivated();
}

void SurveyDialogC::OnPageChanged(short nIndex)
{
    auto* poController = dynamic_cast<MapViewControllerC*>(GetController());
    if (poController != nullptr && GetPage(nIndex) != nullptr && GetPage(nIndex)->GetDialogNumber() == PAGE_Map)
    {
        poController->DrawTargets();
    }
}
} // namespace SOA
