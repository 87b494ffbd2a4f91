/*
 * Runs the framework's point entry on the key-in's data job and its sequence of point ids. F1 and
 * F4 share one store path, which notes in the common model whether the entry is to open again and
 * keeps the point's id for the message shown when the controller goes inactive.
 */
#include "DDN_PointNewGUI.h"

#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_Util.h"

#include "ABL/DMPointNewModelC.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
constexpr unsigned long TOK_Next = 7067;
} // namespace

DMPointNewControllerC::DMPointNewControllerC(DMDataNewModelC* poModel) : m_poDMDataNewModel(poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poDMDataNewModel != 0");
        return;
    }
    auto* poPointModel = new ABL::DMPointNewModelC();
    if (!SetModel(poPointModel))
        UTL_ASSERT_TEXT("SetModel(m_poDMPtNewModel)");
    // New points draw their ids from the sequence the key-in's computed points use.
    poPointModel->SetPointIdModel(poModel->GetPointIdModel());
    DMDataNewModelDataC& oData = *poModel->GetModelData();
    // The job has to be settled before the next line hands it to the point model.
    UseDataJobWhenNone(oData);
    poPointModel->SetDatabase(oData.m_poDatabase);
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(0, TOK_Next);
    SetFunctionKey(GUI::FKEY_F4, oKey);
}

void DMPointNewControllerC::Setup()
{
    ABL::DMPointNewControllerC::Setup();
    GetTabbedDialog()->RemovePage(PAGE_Code);
    GetTabbedDialog()->SetHelpId(HELP_ID);
}

void DMPointNewControllerC::Store(bool bRestart)
{
    if (m_poDMDataNewModel != nullptr)
        m_poDMDataNewModel->GetModelData()->m_bPointRestart = bRestart;
    PrepareStore();
    // Kept before the base F1 runs, because OnControllerDeactivated needs the id for its message
    // once the entry closes.
    m_strLastPointId = GetStoringPointId();
    ABL::DMPointNewControllerC::OnF1Pressed();
}

void DMPointNewControllerC::OnF1Pressed() { Store(false); }

void DMPointNewControllerC::OnF4Pressed() { Store(true); }

void DMPointNewControllerC::OnControllerDeactivated(long lExitCode)
{
    if (lExitCode == GUI::EC_KEY_CONT)
        ShowStoreMessage(m_strLastPointId, SK_Point);
}
} // namespace DDN
