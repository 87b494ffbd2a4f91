#include "DDN_Application.h"

#include "DDN_ExtendLineController.h"
#include "DDN_Menu.h"
#include "DDN_MethodController.h"
#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_OffsetLineTabController.h"
#include "DDN_PointNewGUI.h"
#include "DDN_PolyLineMethodController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ApplicationCommandFactoryC.h"
#include "ABL/DataManagementControllerC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/JobHelperC.h"
#include "ABL/RunApplication.h"
#include "GUI/ControllerC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <new>

namespace DDN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_DataManagementDataNew;
constexpr unsigned long TOK_NoDataJob = 991;
constexpr unsigned long TOK_DataManagement = 992;
} // namespace

DMDataNewApplC::DMDataNewApplC()
{
    if (!SetModel(new DMDataNewModelC()))
        UTL_ASSERT_TEXT("SetModel( poDataNewModel )");
    // The application holds no screens of its own: the menu is the screen of a plain
    // controller, shown whenever no entry is.
    auto* poMenuScreen = new GUI::ControllerC();
    poMenuScreen->SetApplType(APP_MENU);
    auto* poMenu = new DMDataNewMenuC();
    poMenu->GetSelectionSubject().Attach(this);
    if (!poMenuScreen->AddDialog(DLG_MENU, poMenu, true))
        UTL_ASSERT_TEXT("AddDialog(DLG_MENU, poMenu, false)");
    if (!AddController(CTL_MENU, poMenuScreen))
        UTL_ASSERT_TEXT("AddController(CTL_MENU, poMenuScreen)");
}

DMDataNewApplC::~DMDataNewApplC() { DetachAll(); }

DMDataNewModelC* DMDataNewApplC::GetDataNewModel() const
{
    auto* poModel = dynamic_cast<DMDataNewModelC*>(GetModel());
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("0 != poDMDataNewModel");
    return poModel;
}

void DMDataNewApplC::Start(long lApplicationId)
{
    GUI::ApplicationC::Start(lApplicationId);
    if (lApplicationId == APP_POLYLINE)
    {
        if (DMDataNewModelC* poModel = GetDataNewModel())
            poModel->GetModelData()->m_lEntryMode = EM_Polyline;
        if (!RunController(CTL_POLYLINE_METHOD, false))
        {
            UTL_ASSERT_TEXT("RunController(CTL_POLYLINE_METHOD, false)");
            // Without polyline entry there is nothing to show: the start ends at once.
            Close(GUI::EC_KEY_ESC);
        }
        return;
    }
    ShowMenu();
}

void DMDataNewApplC::ShowMenu()
{
    if (!SetActiveController(CTL_MENU, IsActive()))
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_MENU, false )");
}

void DMDataNewApplC::Execute(long lEventId, long lArgument)
{
    if (lEventId == GUI::MenuDialogC::EVT_EntryChosen)
        OnMenuSelection(lArgument);
}

void DMDataNewApplC::OnMenuSelection(long lId)
{
    DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    long& lEntryMode = poModel->GetModelData()->m_lEntryMode;
    switch (lId)
    {
    case CTL_LINE_METHOD:
    case CTL_ARC_METHOD: lEntryMode = EM_LineOrArc; break;
    case CTL_POLYLINE_METHOD: lEntryMode = EM_Polyline; break;
    case CTL_EXTEND_LINE: lEntryMode = EM_ExtendLine; break;
    case CTL_POINT_NEW:
    case CTL_DATA_MANAGEMENT:
    case CTL_OFFSET_LINE: break;
    default: UTL_ASSERT_TEXT("false"); return;
    }
    if (!RunController(lId, true))
        ShowNotRun(lId);
}

// A chosen entry never passes without a word: the surveyor learns why nothing opened.
void DMDataNewApplC::ShowNotRun(long lId)
{
    // The entries are refused only for want of the job they work on.
    const StringC strEntry =
        lId == CTL_DATA_MANAGEMENT ? StringC(TEXTS, TOK_DataManagement) : DMDataNewMenuC::GetEntryText(lId);
    GUI::ShowInfoText(StringC::InsertArguments(StringC(TEXTS, TOK_NoDataJob), {strEntry}));
}

// New points go into the data job: without one an entry would store nowhere.
bool DMDataNewApplC::HasDataJob() const
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel != nullptr && poModel->GetModelData()->m_poDatabase != nullptr)
        return true;
    return ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob) != nullptr;
}

GUI::ControllerC* DMDataNewApplC::CreateDataManagement()
{
    ABL::JobHelperC oJob;
    if (!oJob.Open(ABL::JobHelperC::JUT_DataJob))
        return nullptr;
    return new ABL::DataManagementControllerC(oJob.GetDatabase(), nullptr, 0, 0, nullptr);
}

GUI::ControllerC* DMDataNewApplC::CreateEntryController(long lControllerId)
{
    switch (lControllerId)
    {
    case CTL_POINT_NEW: return HasDataJob() ? new DMPointNewControllerC(GetDataNewModel()) : nullptr;
    case CTL_LINE_METHOD:
        return HasDataJob() ? new MethodControllerC(this, GetDataNewModel(), MethodControllerC::MK_Line) : nullptr;
    case CTL_ARC_METHOD:
        return HasDataJob() ? new MethodControllerC(this, GetDataNewModel(), MethodControllerC::MK_Arc) : nullptr;
    case CTL_DATA_MANAGEMENT: return CreateDataManagement();
    case CTL_POLYLINE_METHOD: return HasDataJob() ? new PolyLineMethodControllerC(this, GetDataNewModel()) : nullptr;
    case CTL_EXTEND_LINE: return HasDataJob() ? new ExtendLineControllerC(this, GetDataNewModel()) : nullptr;
    case CTL_OFFSET_LINE: return HasDataJob() ? new OffsetLineTabControllerC(this, GetDataNewModel()) : nullptr;
    default: return nullptr;
    }
}

bool DMDataNewApplC::CreateController(long lControllerId)
{
    if (lControllerId < CTL_POINT_NEW || lControllerId > CTL_OFFSET_LINE)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (GetController(lControllerId) != nullptr)
        return true;
    GUI::ControllerC* poController = CreateEntryController(lControllerId);
    if (poController == nullptr)
        return false;
    const bool bSuccess = AddController(lControllerId, poController);
    if (!bSuccess)
        UTL_ASSERT_TEXT("bSuccess");
    return bSuccess;
}

bool DMDataNewApplC::RunController(long lControllerId, bool bStart)
{
    if (!CreateController(lControllerId))
        return false;
    if (!SetActiveController(lControllerId, bStart))
        UTL_ASSERT_TEXT("SetActiveController(lControllerId, bStart)");
    return true;
}

bool DMDataNewApplC::OnPolylineClosed(long lExitCode)
{
    if (GetId() == APP_POLYLINE)
    {
        if (!Close(lExitCode))
            UTL_ASSERT_TEXT("Close(lExitCode)");
        return true;
    }
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr || poModel->GetModelData()->m_lEntryMode != EM_ExtendLine)
        return false;
    if (lExitCode == GUI::EC_KEY_ESC)
        return RunController(CTL_EXTEND_LINE, true);
    RemoveController(CTL_EXTEND_LINE);
    return false;
}

void DMDataNewApplC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    DMDataNewModelC* poModel = GetDataNewModel();
    switch (lCtrlId)
    {
    case CTL_MENU:
        // Leaving the menu ends the key-in.
        Close(lExitCode);
        return;
    case CTL_POINT_NEW:
        if (lExitCode == GUI::EC_KEY_CONT && poModel != nullptr && poModel->GetModelData()->m_bPointRestart)
        {
            poModel->GetModelData()->m_bPointRestart = false;
            // The next point starts on an empty entry with the next id.
            RemoveController(CTL_POINT_NEW);
            RunController(CTL_POINT_NEW, true);
            return;
        }
        if (lExitCode == GUI::EC_KEY_CONT || lExitCode == GUI::EC_KEY_ESC)
            RemoveController(CTL_POINT_NEW);
        break;
    case CTL_POLYLINE_METHOD:
        if (OnPolylineClosed(lExitCode))
            return;
        break;
    case CTL_EXTEND_LINE:
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            RunController(CTL_POLYLINE_METHOD, true);
            return;
        }
        if (lExitCode == GUI::EC_KEY_ESC)
            RemoveController(CTL_EXTEND_LINE);
        break;
    case CTL_DATA_MANAGEMENT:
    case CTL_OFFSET_LINE: RemoveController(lCtrlId); break;
    default: break;
    }
    ShowMenu();
}
} // namespace DDN

namespace
{
// The framework's command that starts the key-in menu, registered while the library is
// loaded.
ABL::ApplicationCommandFactoryC<DDN::DMDataNewApplC, DDN::DMDataNewApplC::APP_MENU, 2, 0, 1,
                                DDN::DMDataNewApplC::APP_MENU, ABL::DefaultExecuteTesterC>
    s_oCommandFactory;

int StartKeyIn(long lApplicationId, int nArg1, int nArg2)
{
    GUI::ApplicationC* poApplication = new (std::nothrow) DDN::DMDataNewApplC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, lApplicationId, nArg1, nArg2);
}
} // namespace

int Start12301(int nArg1, int nArg2) { return StartKeyIn(DDN::DMDataNewApplC::APP_MENU, nArg1, nArg2); }

int Start12302(int nArg1, int nArg2) { return StartKeyIn(DDN::DMDataNewApplC::APP_POLYLINE, nArg1, nArg2); }
