/*
 * Builds a tabbed dialog in two stages: the constructor attaches the model and adds the map page,
 * and OnDialogCreated later puts the info and survey pages in front of it. The survey page has to
 * wait because it comes from a pure virtual method, which a constructor cannot dispatch to the
 * derived class. Pages are looked up by page id, since inserting at the front shifts their
 * indexes. A single model object is viewed through several unrelated base types by dynamic_cast.
 * Activation and deactivation switch the quick-code handler on and off.
 */
#include "REF_SurveyDialog.h"

#include "REF_InfoDialog.h"
#include "REF_SurveyController.h"
#include "REF_SurveyModel.h"

#include "ABL/MapCommandFactoryContainerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/SelectionInfoC.h"
#include "ABL/SurveyModelC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = ODM::DbApplicationC::AT_ReferenceLine;
constexpr unsigned long TOK_MAP_TAB = 28;
constexpr unsigned long TOK_INFO_TAB = 303;
constexpr unsigned long TOK_TITLE = 320;
constexpr unsigned long TOK_SURVEY_TAB = 321;
constexpr unsigned long TOK_TURN_TO_POINT = 10030;
constexpr unsigned long TOK_TURN_TO_HERE = 10028;
// The info page's help, as the stake-out's info page has it.
constexpr long HELP_INFO = 434;
} // namespace

SurveyDialogC::SurveyDialogC(long, SurveyControllerC* poController, SurveyModelC* poSurveyModel,
                             ABL::MapDialogC* poMapDlg)
    : m_poController(poController)
{
    // REF::SurveyModelC does not derive from GUI::ModelC, so this cast works only when the
    // concrete object inherits from both. A null poSurveyModel gives null as well and ends in the
    // same report.
    auto* poModel = dynamic_cast<GUI::ModelC*>(poSurveyModel);
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    else if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    // A missing controller is reported but does not stop construction, which is why the handlers
    // below test m_poController before using it.
    if (m_poController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSurveyController");
    }
    if (poMapDlg == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDlg");
        return;
    }
    // OnDialogCreated finds the map page again by this id, to add its context menu commands.
    poMapDlg->SetPageId(SurveyControllerC::PAGE_MAP);
    AddPage(poMapDlg, StringC(REFLINE_TEXTS, TOK_MAP_TAB));
}

SurveyDialogC::~SurveyDialogC() = default;

SurveyModelC* SurveyDialogC::GetSurveyModel() const
{
    auto* poModel = dynamic_cast<SurveyModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

ABL::SurveyModelC* SurveyDialogC::GetAblSurveyModel() const
{
    auto* poModel = dynamic_cast<ABL::SurveyModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSurveyModel");
    }
    return poModel;
}

void SurveyDialogC::OnDialogCreated()
{
    // The pages, title and menu entries are all in place before the base class handler runs at the
    // end.
    InsertPages();
    SetTitle(StringC(REFLINE_TEXTS, TOK_TITLE));
    short nIndex = 0;
    if (auto* poMap = dynamic_cast<ABL::MapDialogC*>(GetDialogForId(SurveyControllerC::PAGE_MAP, nIndex)))
    {
        AddTurnCommand(*poMap, ABL::CMD_TURN_TO_POINT, TOK_TURN_TO_POINT,
                       "poMapDialog->AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(ABL::MapCommandFactoryContainerC::"
                       "Instance()->CreateCommandObject(ABL::CMD_TURN_TO_POINT, boost::shared_ptr<ABL::SelectionInfoI>(new "
                       "ABL::SelectionInfoC(poMapDialog)))),StringC(0, CM_TURN_TO_POINT_TOK), ABL::CMD_TURN_TO_POINT)");
        AddTurnCommand(*poMap, ABL::CMD_TURN_TO_HERE, TOK_TURN_TO_HERE,
                       "poMapDialog->AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(ABL::MapCommandFactoryContainerC::"
                       "Instance()->CreateCommandObject(ABL::CMD_TURN_TO_HERE, boost::shared_ptr<ABL::SelectionInfoI>(new "
                       "ABL::SelectionInfoC(poMapDialog)))),StringC(0, CM_TURN_TO_HERE_TOK), ABL::CMD_TURN_TO_HERE)");
    }
    GUI::TabbedDialogC::OnDialogCreated();
}

// The same id selects the command to create and identifies its menu entry. The label comes from
// text module 0, not from REFLINE_TEXTS. The assertion text is passed in so that a report tells
// which of the commands could not be added.
void SurveyDialogC::AddTurnCommand(ABL::MapDialogC& oMap, long lCommand, unsigned long ulText, const char* pszAssertion)
{
    const boost::shared_ptr<UTL::CommandI> spCommand = ABL::MapCommandFactoryContainerC::Instance()->CreateCommandObject(
        lCommand, boost::shared_ptr<ABL::SelectionInfoI>(new ABL::SelectionInfoC(&oMap)));
    if (!oMap.AddContextMenuItem(spCommand, StringC(0, ulText), lCommand))
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
}

// Both inserts go to index 0, so the later one ends up in front: [map] becomes [info, map] and
// then [survey, info, map]. Swapping the two blocks would swap the tabs. Without a survey model
// nothing is inserted and the map page stays alone.
void SurveyDialogC::InsertPages()
{
    SurveyModelC* poSurveyModel = GetSurveyModel();
    if (poSurveyModel == nullptr)
    {
        return;
    }
    auto* poInfo = new InfoDialogC(poSurveyModel->GetRefLineModel(), GetAblSurveyModel());
    poInfo->SetPageId(SurveyControllerC::PAGE_INFO);
    poInfo->SetHelpId(HELP_INFO);
    if (!InsertPage(0, poInfo, StringC(REFLINE_TEXTS, TOK_INFO_TAB)))
    {
        UTL_ASSERT_TEXT("InsertPage(0, poPageDlg, StringC(ODM::DbApplicationC::AT_ReferenceLine, TT_RLCONFIG_INFO_TOK))");
    }
    // A null survey page is accepted without a report; the info page is then at index 0 and
    // becomes the active one. The title is left empty here because OnDialogActivated sets it.
    if (GUI::BaseDialogC* poSurvey = CreateSurveyPage())
    {
        poSurvey->SetPageId(SurveyControllerC::PAGE_SURVEY);
        InsertPage(0, poSurvey, StringC());
    }
    SetActivePage(0);
}

void SurveyDialogC::OnDialogActivated()
{
    short nIndex = 0;
    // The lookup also delivers the page's current index, which SetPageTitle needs.
    if (GetDialogForId(SurveyControllerC::PAGE_SURVEY, nIndex) != nullptr)
    {
        SetPageTitle(nIndex, StringC(REFLINE_TEXTS, TOK_SURVEY_TAB));
    }
    if (m_poController != nullptr)
    {
        // Runs at each activation, the first one included, not just on return from a configuration
        // screen.
        m_poController->OnConfigurationClosed();
    }
    m_oQuickCodeHandler.Activate(true);
    GUI::TabbedDialogC::OnDialogActivated();
}

void SurveyDialogC::OnDialogDeactivated()
{
    m_oQuickCodeHandler.Activate(false);
    GUI::TabbedDialogC::OnDialogDeactivated();
}

void SurveyDialogC::OnPageChanged(short)
{
    if (m_poController != nullptr)
    {
        m_poController->RefreshDisplay();
    }
}
// A missing controller is reported but does not prevent the page: MakeSurveyPage gives up only
// when the model returned here is null.
SurveyModelC* SurveyDialogC::GetPageSurveyModel() const
{
    if (GetController() == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pController");
    }
    SurveyModelC* poSurveyModel = GetSurveyModel();
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSurveyModel");
    }
    return poSurveyModel;
}
} // namespace REF
