#include "DDN_PolyLineManentryPageController.h"

#include "DDN_Application.h"
#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_PolyLineManentryPageDlg.h"
#include "DDN_Util.h"

#include "ABL/IdGeneratorC.h"
#include "ABL/PointIdModelC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "UTL/Report.h"

namespace DDN
{
PolyLineManentryPageControllerC::PolyLineManentryPageControllerC(GUI::ApplicationC* poApplication,
                                                                 DMDataNewModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poDMDataNewModel");
        return;
    }
    if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poDMDataNewModel)");
    if (poApplication == nullptr)
        UTL_ASSERT_TEXT("poApplication != 0");
    const DMDataNewModelDataC& oData = *poModel->GetModelData();
    if (oData.m_lEntryMode == DMDataNewApplC::EM_ExtendLine)
    {
        poModel->GetLineIdModel()->SetPointId(oData.m_strLastLineId);
    }
    else
    {
        m_poLineIdGenerator = std::make_unique<ABL::IdGeneratorC>(ABL::IdGeneratorC::KIND_Line,
                                                                  poModel->GetLineIdModel(), oData.m_poDatabase);
        m_poLineIdGenerator->UpdateId();
        SkipTakenFeatureIds(*poModel->GetLineIdModel(), oData.m_poDatabase);
    }
    if (!AddDialog(DLG_Input, new PolyLineManentryPageDlg(poModel), true))
        UTL_ASSERT_TEXT("AddDialog(1, poDialog, true)");
}

PolyLineManentryPageControllerC::~PolyLineManentryPageControllerC() = default;

PolyLineManentryPageDlg* PolyLineManentryPageControllerC::GetPageDialog() const
{
    return dynamic_cast<PolyLineManentryPageDlg*>(GetDialog(DLG_Input));
}

long PolyLineManentryPageControllerC::CheckInput(GUI::BaseCtrlC** ppoFocus)
{
    *ppoFocus = nullptr;
    PolyLineManentryPageDlg* poDialog = GetPageDialog();
    return poDialog == nullptr ? PolyLineManentryPageDlg::CHK_Invalid : poDialog->CheckInput(ppoFocus);
}

void PolyLineManentryPageControllerC::OnControllerActivated()
{
    // An extended line keeps its id: there is no sequence to switch.
    if (m_poLineIdGenerator != nullptr)
        SetIdModeKey();
    GUI::ControllerC::OnControllerActivated();
}

// The key says which sequence the line id takes with the id mode's own captions (common
// 5735, 5736): common 5733 and 5732 are the laser pointer's words in our texts and would
// name a switch the key does not make.
void PolyLineManentryPageControllerC::SetIdModeKey()
{
    SetFunctionKey(GUI::FKEY_SHIFT_F5,
                   {ABL::IdGeneratorC::IdModeKeyCaption(m_poLineIdGenerator->GetIdMode()), 0xFFFF, true, this});
}

void PolyLineManentryPageControllerC::OnShiftF5Pressed()
{
    auto* poModel = dynamic_cast<DMDataNewModelC*>(GetModel());
    PolyLineManentryPageDlg* poDialog = GetPageDialog();
    if (m_poLineIdGenerator == nullptr || poModel == nullptr || poDialog == nullptr ||
        !SwitchLineIdSequence(*m_poLineIdGenerator, *poModel->GetLineIdModel(), poModel->GetModelData()->m_poDatabase))
        return;
    poDialog->Line(PolyLineManentryPageDlg::LINE_LineId)->GetStringInputCtrl()->SetString(poModel->GetLineIdModel()->GetPointId());
    SetIdModeKey();
}

// Pages are marked by the second flag wherever a tabbed controller holds them.
bool PolyLineManentryPageControllerC::TestControllerFlags(unsigned long ulFlags) const { return (ulFlags & CF_Page) != 0; }
} // namespace DDN
