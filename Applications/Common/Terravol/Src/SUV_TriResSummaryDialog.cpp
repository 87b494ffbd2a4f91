#include "SUV_TriResSummaryDialog.h"

#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"
#include "SUV_Model.h"
#include "SUV_SurfaceStateLines.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr unsigned short EMPTY_LINE_HEIGHT = 16;
constexpr short IC_Area = 19;

SurVolModelC* SurVolModelOf(const GUI::ModelHandlerC& oHandler)
{
    auto* poModel = dynamic_cast<SurVolModelC*>(oHandler.GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return poModel;
}

bool AcceptSurVolModel(GUI::ModelHandlerC& oHandler, GUI::ModelC* poModel)
{
    if (dynamic_cast<SurVolModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return oHandler.GUI::ModelHandlerC::SetModel(poModel);
}

// A display line of the dialog, and an empty line below it when asked.
GUI::ComboLineCtrlC* AddResultLine(GUI::StandardDialogC& oDialog, short nInputType, long lId, unsigned long ulLabelTok,
                                   const char* pszAssertion, bool bSpaceBelow)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(APPL_TYPE, ulLabelTok);
    oDialog.AddCtrl(poLine);
    if (!poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
    if (bSpaceBelow)
    {
        oDialog.InsertEmptyLine(EMPTY_LINE_HEIGHT);
    }
    return poLine;
}

void SetNumber(GUI::ComboLineCtrlC* poLine, double dValue)
{
    auto* poInput = dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
    if (poInput != nullptr)
    {
        poInput->SetValue(dValue);
    }
}
} // namespace

TriResSummaryDialogC::TriResSummaryDialogC(SurVolModelC* poModel)
{
    SetModel(poModel);
}

bool TriResSummaryDialogC::SetModel(GUI::ModelC* poModel)
{
    return AcceptSurVolModel(*this, poModel);
}

void TriResSummaryDialogC::OnDialogCreated()
{
    if (SurVolModelOf(*this) == nullptr)
    {
        return;
    }
    using GUI::ComboLineCtrlC;
    m_pSurfaceNameCombo = AddResultLine(*this, ComboLineCtrlC::IC_String, 1, 10,
                                        "m_pSurfaceNameCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", true);
    m_pArea2DCombo =
        AddResultLine(*this, IC_Area, 2, 38, "m_pArea2DCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", false);
    m_pNoTrianglesCombo = AddResultLine(*this, ComboLineCtrlC::IC_Integer, 3, 39,
                                        "m_pNoTrianglesCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", true);
    m_pNoSurfPointsCombo = AddResultLine(*this, ComboLineCtrlC::IC_Integer, 4, 11,
                                         "m_pNoSurfPointsCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", false);
    m_pNoBndyPointsCombo = AddResultLine(*this, ComboLineCtrlC::IC_Integer, 5, 23,
                                         "m_pNoBndyPointsCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", false);
}

void TriResSummaryDialogC::UpdateCtrls()
{
    SurVolModelC* poModel = SurVolModelOf(*this);
    const SurfaceC* poSurface = poModel == nullptr ? nullptr : poModel->m_oSurfaceManager.GetCurrentSurface();
    if (poSurface == nullptr || m_pSurfaceNameCombo == nullptr || m_pArea2DCombo == nullptr ||
        m_pNoTrianglesCombo == nullptr || m_pNoSurfPointsCombo == nullptr || m_pNoBndyPointsCombo == nullptr)
    {
        return;
    }
    SetLineText(m_pSurfaceNameCombo, poSurface->GetName());
    SetNumber(m_pArea2DCombo, poModel->m_oTrigEngine.GetArea2D());
    SetNumber(m_pNoTrianglesCombo, poModel->m_oTrigEngine.GetNoTriangles());
    SetNumber(m_pNoSurfPointsCombo, poSurface->GetNoSurfacePoints());
    SetNumber(m_pNoBndyPointsCombo, poSurface->GetNoBoundaryPoints());
    GUI::StandardDialogC::UpdateCtrls();
}

TriResDetailsDialogC::TriResDetailsDialogC(SurVolModelC* poModel)
{
    SetModel(poModel);
}

bool TriResDetailsDialogC::SetModel(GUI::ModelC* poModel)
{
    return AcceptSurVolModel(*this, poModel);
}

void TriResDetailsDialogC::OnDialogCreated()
{
    if (SurVolModelOf(*this) == nullptr)
    {
        return;
    }
    using GUI::ComboLineCtrlC;
    m_pNoPointsCombo = AddResultLine(*this, ComboLineCtrlC::IC_Integer, 1, 40,
                                     "m_pNoPointsCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", true);
    m_pMinElevationCombo = AddResultLine(*this, ComboLineCtrlC::IC_Distance, 2, 41,
                                         "m_pMinElevationCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", false);
    m_pMaxElevationCombo = AddResultLine(*this, ComboLineCtrlC::IC_Distance, 3, 42,
                                         "m_pMaxElevationCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", true);
    m_pLongestSideCombo = AddResultLine(*this, ComboLineCtrlC::IC_Distance, 4, 43,
                                        "m_pLongestSideCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", false);
    m_pArea3DCombo =
        AddResultLine(*this, IC_Area, 5, 44, "m_pArea3DCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", false);
}

void TriResDetailsDialogC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
}

void TriResDetailsDialogC::UpdateCtrls()
{
    SurVolModelC* poModel = SurVolModelOf(*this);
    if (poModel == nullptr || m_pNoPointsCombo == nullptr || m_pMinElevationCombo == nullptr ||
        m_pMaxElevationCombo == nullptr || m_pLongestSideCombo == nullptr || m_pArea3DCombo == nullptr)
    {
        return;
    }
    TriangulationEngineC& oEngine = poModel->m_oTrigEngine;
    SetNumber(m_pNoPointsCombo, oEngine.GetNoNodes());
    SetNumber(m_pMinElevationCombo, oEngine.GetMinElevation());
    SetNumber(m_pMaxElevationCombo, oEngine.GetMaxElevation());
    SetNumber(m_pLongestSideCombo, oEngine.GetLongestSide2D());
    SetNumber(m_pArea3DCombo, oEngine.GetArea3D());
    GUI::StandardDialogC::UpdateCtrls();
}

void TriResDetailsDialogC::Refresh()
{
    UpdateCtrls();
    GUI::StandardDialogC::Refresh();
}
} // namespace SUV
