#include "SUV_VolResSummaryDialog.h"

#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"
#include "SUV_Model.h"
#include "SUV_Surface.h"
#include "SUV_SurfaceStateLines.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr unsigned short EMPTY_LINE_HEIGHT = 16;
constexpr long HELP_Summary = 377;
constexpr long HELP_Details = 378;
constexpr unsigned long TOK_Surface = 10;
constexpr unsigned long TOK_TopSurface = 70;
constexpr unsigned long TOK_Height = 47;
constexpr unsigned long TOK_Elevation = 61;
constexpr double VOLUME_LIMIT = 1000000000.0;
} // namespace

VolumeResultsC* CurrentVolumeResults(SurVolModelC& oModel)
{
    SurfaceC* poSurface = oModel.m_oSurfaceManager.GetCurrentSurface();
    return poSurface == nullptr ? nullptr : poSurface->GetVolume()->GetResults();
}

VolResSummaryDialogC::VolResSummaryDialogC(SurVolModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
    }
}

VolResSummaryDialogC::~VolResSummaryDialogC()
{
    // The lines the method leaves out are the page's alone.
    for (GUI::ComboLineCtrlC* poLine :
         {m_pToPointCombo, m_pElevationCombo, m_pAreaCombo, m_pVolumeCombo, m_pVolumeCutCombo, m_pVolumeFillCombo})
    {
        if (poLine != nullptr && GetCtrl(poLine->GetId()) != poLine)
        {
            delete poLine;
        }
    }
}

bool VolResSummaryDialogC::SetModel(GUI::ModelC* poModel)
{
    return AcceptSurVolModel(*this, poModel);
}

GUI::ComboLineCtrlC* VolResSummaryDialogC::MakeVolumeLine(long lId, unsigned long ulLabelTok,
                                                          const char* pszStateAssertion)
{
    GUI::ComboLineCtrlC* poLine = MakeDisplayLine(IC_Volume, lId, ulLabelTok, pszStateAssertion);
    auto* poInput = dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
    if (poInput == nullptr || !poInput->SetRangeStd(-VOLUME_LIMIT, VOLUME_LIMIT))
    {
        UTL_ASSERT_TEXT("SetRangeStd(-1000000000.0, 1000000000.0)");
    }
    return poLine;
}

void VolResSummaryDialogC::OnDialogCreated()
{
    if (SurVolModelOf(*this) == nullptr)
    {
        return;
    }
    SetHelpId(HELP_Summary);
    using GUI::ComboLineCtrlC;
    m_pSurfaceNameCombo = MakeDisplayLine(ComboLineCtrlC::IC_String, 1, TOK_TopSurface,
                                          "m_pSurfaceNameCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    m_pToPointCombo = MakeDisplayLine(ComboLineCtrlC::IC_String, 2, 45,
                                      "m_pToPointCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    m_pElevationCombo = MakeDisplayLine(ComboLineCtrlC::IC_Distance, 3, TOK_Height,
                                        "m_pElevationCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    m_pAreaCombo = MakeDisplayLine(IC_Area, 4, 38, "m_pAreaCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    m_pVolumeCombo = MakeVolumeLine(5, 74, "m_pVolumeCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    m_pVolumeCutCombo = MakeVolumeLine(6, 68, "m_pVolumeCutCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    m_pVolumeFillCombo = MakeVolumeLine(7, 69, "m_pVolumeFillCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    AddCtrl(m_pSurfaceNameCombo);
}

bool VolResSummaryDialogC::HasAllLines() const
{
    return m_pSurfaceNameCombo != nullptr && m_pToPointCombo != nullptr && m_pElevationCombo != nullptr &&
           m_pAreaCombo != nullptr && m_pVolumeCombo != nullptr && m_pVolumeCutCombo != nullptr &&
           m_pVolumeFillCombo != nullptr;
}

void VolResSummaryDialogC::Append(GUI::ComboLineCtrlC* poLine)
{
    if (GetCtrl(poLine->GetId()) == nullptr)
    {
        AddCtrl(poLine);
    }
}

long VolResSummaryDialogC::AppendSpacer()
{
    return InsertEmptyLine(EMPTY_LINE_HEIGHT)->GetId();
}

void VolResSummaryDialogC::UpdateLayout()
{
    if (!HasAllLines())
    {
        return;
    }
    SuspendRedraw();
    for (GUI::ComboLineCtrlC* poLine :
         {m_pToPointCombo, m_pElevationCombo, m_pAreaCombo, m_pVolumeCombo, m_pVolumeCutCombo, m_pVolumeFillCombo})
    {
        if (GetCtrl(poLine->GetId()) == poLine)
        {
            ReleaseCtrl(poLine->GetId());
        }
    }
    for (long* pnSpacer : {&m_nSpacerLine1, &m_nSpacerLine2})
    {
        if (*pnSpacer != 0)
        {
            RemoveCtrl(*pnSpacer);
            *pnSpacer = 0;
        }
    }
    const auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        ResumeRedraw();
        return;
    }
    switch (poModel->m_nVolumeMethod)
    {
    case VolumeC::VM_Stockpile:
        m_pSurfaceNameCombo->SetLabel(APPL_TYPE, TOK_Surface);
        m_nSpacerLine1 = AppendSpacer();
        m_nSpacerLine2 = AppendSpacer();
        Append(m_pAreaCombo);
        Append(m_pVolumeCombo);
        break;
    case VolumeC::VM_SurfaceToElevation:
        m_pSurfaceNameCombo->SetLabel(APPL_TYPE, TOK_TopSurface);
        m_pElevationCombo->SetLabel(APPL_TYPE, TOK_Elevation);
        Append(m_pElevationCombo);
        m_nSpacerLine1 = AppendSpacer();
        Append(m_pAreaCombo);
        Append(m_pVolumeCutCombo);
        Append(m_pVolumeFillCombo);
        Append(m_pVolumeCombo);
        break;
    case VolumeC::VM_SurfaceToPoint:
        m_pSurfaceNameCombo->SetLabel(APPL_TYPE, TOK_TopSurface);
        m_pElevationCombo->SetLabel(APPL_TYPE, TOK_Height);
        Append(m_pToPointCombo);
        Append(m_pElevationCombo);
        Append(m_pAreaCombo);
        Append(m_pVolumeCutCombo);
        Append(m_pVolumeFillCombo);
        Append(m_pVolumeCombo);
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    ResumeRedraw();
}

void VolResSummaryDialogC::UpdateCtrls()
{
    SurVolModelC* poModel = SurVolModelOf(*this);
    SurfaceC* poSurface = poModel == nullptr ? nullptr : poModel->m_oSurfaceManager.GetCurrentSurface();
    if (poSurface == nullptr || !HasAllLines())
    {
        return;
    }
    SetLineText(m_pSurfaceNameCombo, poSurface->GetName());
    SetLineNumber(m_pAreaCombo, poModel->m_oTrigEngine.GetArea2D());
    VolumeC& oVolume = *poSurface->GetVolume();
    const VolumeResultsC& oResults = *oVolume.GetResults();
    switch (poModel->m_nVolumeMethod)
    {
    case VolumeC::VM_Stockpile: break;
    case VolumeC::VM_SurfaceToPoint: SetLineText(m_pToPointCombo, poModel->m_strElevationPointId); [[fallthrough]];
    case VolumeC::VM_SurfaceToElevation:
        SetLineNumber(m_pElevationCombo, oVolume.GetReferenceHeight());
        SetLineNumber(m_pVolumeCutCombo, oResults.GetVolumeCut());
        SetLineNumber(m_pVolumeFillCombo, oResults.GetVolumeFill());
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    SetLineNumber(m_pVolumeCombo, oResults.GetVolumeTotal());
    GUI::StandardDialogC::UpdateCtrls();
}

void VolResSummaryDialogC::OnDialogActivated()
{
    // The framework shows a page through its activation.
    Refresh();
}

void VolResSummaryDialogC::Refresh()
{
    if (SurVolModelOf(*this) == nullptr)
    {
        return;
    }
    UpdateLayout();
    UpdateCtrls();
    GUI::StandardDialogC::Refresh();
}

VolResDetailsDialogC::VolResDetailsDialogC(SurVolModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
    }
}

bool VolResDetailsDialogC::SetModel(GUI::ModelC* poModel)
{
    return AcceptSurVolModel(*this, poModel);
}

void VolResDetailsDialogC::OnDialogCreated()
{
    if (SurVolModelOf(*this) == nullptr)
    {
        return;
    }
    SetHelpId(HELP_Details);
    using GUI::ComboLineCtrlC;
    m_pMinElevationCombo = AddDisplayLine(*this, ComboLineCtrlC::IC_Distance, 1, 41,
                                          "m_pMinElevationCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", false);
    m_pMaxElevationCombo = AddDisplayLine(*this, ComboLineCtrlC::IC_Distance, 2, 42,
                                          "m_pMaxElevationCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", true);
    m_pAvgThicknessCombo = AddDisplayLine(*this, ComboLineCtrlC::IC_Distance, 3, 71,
                                          "m_pAvgThicknessCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", true);
    m_pPerimeter = AddDisplayLine(*this, ComboLineCtrlC::IC_Distance, 4, 75,
                                  "m_pPerimeter->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", false);
}

void VolResDetailsDialogC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
}

void VolResDetailsDialogC::UpdateCtrls()
{
    SurVolModelC* poModel = SurVolModelOf(*this);
    if (poModel == nullptr || poModel->m_oSurfaceManager.GetCurrentSurface() == nullptr ||
        m_pMinElevationCombo == nullptr || m_pMaxElevationCombo == nullptr || m_pAvgThicknessCombo == nullptr ||
        m_pPerimeter == nullptr)
    {
        return;
    }
    const VolumeResultsC& oResults = *CurrentVolumeResults(*poModel);
    SetLineNumber(m_pMinElevationCombo, poModel->m_oTrigEngine.GetMinElevation());
    SetLineNumber(m_pMaxElevationCombo, poModel->m_oTrigEngine.GetMaxElevation());
    SetLineNumber(m_pAvgThicknessCombo, oResults.GetAverageThickness());
    SetLineNumber(m_pPerimeter, oResults.GetPerimeter2D());
    GUI::StandardDialogC::UpdateCtrls();
}

void VolResDetailsDialogC::Refresh()
{
    UpdateCtrls();
    GUI::StandardDialogC::Refresh();
}
} // namespace SUV
