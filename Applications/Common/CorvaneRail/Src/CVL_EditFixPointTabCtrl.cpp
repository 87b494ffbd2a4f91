#include "CVL_EditFixPointTabCtrl.h"

#include "CVL_EditFixPointCtrl.h"
#include "CVL_EditFixPointDlg.h"
#include "CVL_EditFixPointMapCtrl.h"
#include "CVL_SelectFixPointModel.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TOK_RAIL_JOB = 659;
constexpr unsigned long TOK_FIX_POINT = 688;
constexpr unsigned long TOK_MAP = 4058;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr short PAGE_Input = 0;
} // namespace

EditFixPointTabCtrlC::EditFixPointTabCtrlC(SelectFixPointModelC* poModel, bool bCheckIfPointIdExist)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    GetTabbedDialog()->SetTitle(StringC(MODULE, TOK_RAIL_JOB) + StringC(L": ") + SelectFixPointModelC::GetRailJobName());
    if (!AddPage(new EditFixPointCtrlC(GetFixPointModel(), bCheckIfPointIdExist), StringC(MODULE, TOK_FIX_POINT)))
    {
        UTL_ASSERT_TEXT("AddPage(new CVL::EditFixPointCtrlC(GetFixPointModel(), bCheckIfPointIdExist), StringC(10040, 688))");
    }
    if (!AddPage(new EditFixPointMapCtrlC(poModel), StringC(0, TOK_MAP)))
    {
        UTL_ASSERT_TEXT("AddPage(new CVL::EditFixPointMapCtrlC(poModel), StringC(0, 4058))");
    }
}

EditFixPointTabCtrlC::~EditFixPointTabCtrlC() = default;

SelectFixPointModelC* EditFixPointTabCtrlC::GetFixPointModel() const
{
    auto* poModel = dynamic_cast<SelectFixPointModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
    }
    return poModel;
}

EditFixPointDlgC* EditFixPointTabCtrlC::GetInputDialog() const
{
    const GUI::ControllerC* poInput = GetPageController(PAGE_Input);
    return poInput == nullptr ? nullptr : dynamic_cast<EditFixPointDlgC*>(poInput->GetDialog(EditFixPointCtrlC::DLG_EditPts));
}

void EditFixPointTabCtrlC::Setup()
{
    GUI::TabbedControllerC::Setup();
    SelectPage(PAGE_Input);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
}

void EditFixPointTabCtrlC::OnF1Pressed()
{
    EditFixPointDlgC* poInput = GetInputDialog();
    if (poInput != nullptr && !poInput->CanClose(false))
    {
        return;
    }
    if (poInput != nullptr)
    {
        poInput->StoreCtrls();
    }
    Close(EXIT_Accepted);
}
} // namespace CVL
