#include "SUV_VolumeMethodDialog.h"

#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/JobHelperC.h"
#include "ABL/MessageBoxC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbUndefined.h"
#include "SUV_JobOperation.h"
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
constexpr long HELP_ID = 376;
constexpr unsigned long TOK_Title = 62;
constexpr unsigned long TOK_Surface = 10;
constexpr unsigned long TOK_Triangles = 39;
constexpr unsigned long TOK_Method = 58;
constexpr unsigned long TOK_PointId = 45;
constexpr unsigned long TOK_Height = 47;
constexpr unsigned long TOK_Elevation = 61;
constexpr unsigned long TOK_Lowest = 104;
constexpr unsigned long TOK_NoReference = 152;
constexpr long MSG_NoReference = 6424;

enum LineIdE : long
{
    LINE_Method = 1,
    LINE_Surface = 2,
    LINE_Triangles = 3,
    LINE_Point = 4,
    LINE_Elevation = 5
};

struct MethodItemS
{
    long lMethod;
    unsigned long ulTextTok;
    const char* pszAssertion;
};

constexpr MethodItemS METHOD_ITEMS[] = {
    {VolumeC::VM_Stockpile, 63,
     "m_pMethodCombo->GetComboBoxInputCtrl()->AddItem(StringC(APPL_TYPE, V_SUV_STOCKPILE_TOP_BASE_TOK), "
     "SUV::VolumeC::VM_Stockpile)"},
    {VolumeC::VM_SurfaceToElevation, 64,
     "m_pMethodCombo->GetComboBoxInputCtrl()->AddItem(StringC(APPL_TYPE, V_SUV_SURFACE_ELEVATION_TOK), "
     "SUV::VolumeC::VM_SurfaceToElevation)"},
    {VolumeC::VM_SurfaceToPoint, 65,
     "m_pMethodCombo->GetComboBoxInputCtrl()->AddItem(StringC(APPL_TYPE, V_SUV_SURFACE_TO_POINT_TOK), "
     "SUV::VolumeC::VM_SurfaceToPoint)"}};

GUI::ComboLineCtrlC* NewLine(short nInputType, long lId, unsigned long ulLabelTok)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(APPL_TYPE, ulLabelTok);
    return poLine;
}

void SetState(GUI::BaseCtrlC* poLine, GUI::BaseCtrlC::CtrlStateE eState, const char* pszAssertion)
{
    if (!poLine->SetCtrlState(eState))
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
}
} // namespace

VolumeMethodDialogC::VolumeMethodDialogC(SurVolModelC* poModel)
    : m_oMethodChangedLink(this, &VolumeMethodDialogC::OnMethodChanged),
      m_oPointChangedLink(this, &VolumeMethodDialogC::OnPointChanged)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
    }
}

VolumeMethodDialogC::~VolumeMethodDialogC()
{
    m_oMethodChangedLink.DetachAll();
    m_oPointChangedLink.DetachAll();
    // The lines the method has taken off the page are the page's alone.
    for (GUI::BaseCtrlC* poLine : {static_cast<GUI::BaseCtrlC*>(m_pPointCtrl), static_cast<GUI::BaseCtrlC*>(m_pElevationCombo)})
    {
        if (poLine != nullptr && GetCtrl(poLine->GetId()) != poLine)
        {
            delete poLine;
        }
    }
    if (m_nSpacerLine != 0)
    {
        RemoveCtrl(m_nSpacerLine);
    }
}

void VolumeMethodDialogC::Execute(long lEventId, long lArgument)
{
    (void)lEventId;
    (void)lArgument;
}

bool VolumeMethodDialogC::SetModel(GUI::ModelC* poModel)
{
    return AcceptSurVolModel(*this, poModel);
}

void VolumeMethodDialogC::OnDialogCreated()
{
    if (SurVolModelOf(*this) == nullptr)
    {
        return;
    }
    SetTitle(StringC(APPL_TYPE, TOK_Title));
    SetHelpId(HELP_ID);
    ABL::JobHelperC oJob;
    oJob.Open(ABL::JobHelperC::JUT_MeasJob);

    m_pSurfaceNameCombo = NewLine(GUI::ComboLineCtrlC::IC_String, LINE_Surface, TOK_Surface);
    AddCtrl(m_pSurfaceNameCombo);
    SetState(m_pSurfaceNameCombo, GUI::BaseCtrlC::CS_FocusUnable,
             "m_pSurfaceNameCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    m_pTopSurfaceTrigsCombo = NewLine(GUI::ComboLineCtrlC::IC_Integer, LINE_Triangles, TOK_Triangles);
    AddCtrl(m_pTopSurfaceTrigsCombo);
    SetState(m_pTopSurfaceTrigsCombo, GUI::BaseCtrlC::CS_FocusUnable,
             "m_pTopSurfaceTrigsCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    InsertEmptyLine(EMPTY_LINE_HEIGHT);
    m_pMethodCombo = NewLine(GUI::ComboLineCtrlC::IC_ComboBox, LINE_Method, TOK_Method);
    AddCtrl(m_pMethodCombo);
    InsertEmptyLine(EMPTY_LINE_HEIGHT);

    m_pPointCtrl = new ABL::DataManagementPointCtrlC(oJob.GetDatabase(), LINE_Point);
    m_pPointCtrl->SetLabel(APPL_TYPE, TOK_PointId);
    m_pElevationCombo = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_Elevation, TOK_Height);
    SetState(m_pElevationCombo, GUI::BaseCtrlC::CS_FocusUnable,
             "m_pElevationCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    // A cleared elevation is the surveyor's to mend: the check tells, the line takes it.
    m_pElevationCombo->GetDistanceInputCtrl()->SetEmptyAllowed(true);

    for (const MethodItemS& oItem : METHOD_ITEMS)
    {
        if (m_pMethodCombo->GetComboBoxInputCtrl()->AddItem(StringC(APPL_TYPE, oItem.ulTextTok),
                                                            static_cast<short>(oItem.lMethod)) ==
            GUI::ComboBoxDynCtrlC::NO_ENTRY)
        {
            UTL_ASSERT_TEXT(oItem.pszAssertion);
        }
    }
    m_pMethodCombo->GetSubject().Attach(&m_oMethodChangedLink);
    m_pPointCtrl->GetSubject().Attach(&m_oPointChangedLink);
    // The line shows the model's method before it first tells of it, so that the method
    // chosen last time stays chosen.
    SelectModelMethod();
    m_pMethodCombo->GetSubject().Notify(GUI::BaseCtrlC::EVT_ChoiceChanged, LINE_Method);
}

void VolumeMethodDialogC::OnDialogActivated()
{
    // The framework shows a page through its activation.
    Refresh();
}

void VolumeMethodDialogC::Refresh()
{
    SelectModelMethod();
    GUI::StandardDialogC::Refresh();
}

void VolumeMethodDialogC::SelectModelMethod()
{
    const SurVolModelC* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (m_pMethodCombo != nullptr && poModel != nullptr)
    {
        m_pMethodCombo->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->m_nVolumeMethod));
    }
}

long VolumeMethodDialogC::GetSelectedMethod() const
{
    return m_pMethodCombo == nullptr ? 0 : m_pMethodCombo->GetComboBoxInputCtrl()->GetSelectedId();
}

void VolumeMethodDialogC::OnDialogDeactivated()
{
    if (SurVolModelC* poModel = SurVolModelOf(*this); poModel != nullptr)
    {
        if (const SurfaceC* poSurface = poModel->m_oSurfaceManager.GetCurrentSurface(); poSurface != nullptr)
        {
            poModel->m_oSurfaceManager.SetLastSurfaceName(poSurface->GetName());
        }
    }
    GUI::StandardDialogC::OnDialogDeactivated();
}

void VolumeMethodDialogC::TakeOff(GUI::BaseCtrlC* poLine)
{
    if (GetCtrl(poLine->GetId()) == poLine)
    {
        ReleaseCtrl(poLine->GetId());
    }
}

void VolumeMethodDialogC::UpdateLayout()
{
    if (m_pTopSurfaceTrigsCombo == nullptr || m_pPointCtrl == nullptr || m_pElevationCombo == nullptr)
    {
        return;
    }
    SuspendRedraw();
    TakeOff(m_pPointCtrl);
    TakeOff(m_pElevationCombo);
    if (m_nSpacerLine != 0)
    {
        RemoveCtrl(m_nSpacerLine);
        m_nSpacerLine = 0;
    }
    if (m_pMethodCombo == nullptr)
    {
        ResumeRedraw();
        return;
    }
    // Only a typed elevation has a caption on F4.
    StringC strF4;
    switch (GetSelectedMethod())
    {
    case VolumeC::VM_Stockpile: m_nSpacerLine = InsertEmptyLine(EMPTY_LINE_HEIGHT)->GetId(); break;
    case VolumeC::VM_SurfaceToElevation:
        m_nSpacerLine = InsertEmptyLine(EMPTY_LINE_HEIGHT)->GetId();
        AddCtrl(m_pElevationCombo);
        m_pElevationCombo->SetLabel(APPL_TYPE, TOK_Elevation);
        SetState(m_pElevationCombo, GUI::BaseCtrlC::CS_ReadWrite,
                 "m_pElevationCombo->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite)");
        strF4 = StringC(APPL_TYPE, TOK_Lowest);
        break;
    case VolumeC::VM_SurfaceToPoint:
        m_nSpacerLine = InsertEmptyLine(EMPTY_LINE_HEIGHT)->GetId();
        AddCtrl(m_pPointCtrl);
        AddCtrl(m_pElevationCombo);
        m_pElevationCombo->SetLabel(APPL_TYPE, TOK_Height);
        SetState(m_pElevationCombo, GUI::BaseCtrlC::CS_FocusUnable,
                 "m_pElevationCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    SetFunctionKey(GUI::FKEY_F4, {strF4, 0xFFFF, true, this});
    ResumeRedraw();
}

void VolumeMethodDialogC::OnMethodChanged(long lEventId, long lArgument)
{
    (void)lArgument;
    if (lEventId != GUI::BaseCtrlC::EVT_ChoiceChanged || m_pMethodCombo == nullptr || m_pElevationCombo == nullptr)
    {
        return;
    }
    SuspendRedraw();
    UpdateLayout();
    StoreCtrls();
    UpdateCtrls();
    if (GetSelectedMethod() == VolumeC::VM_SurfaceToElevation)
    {
        m_pElevationCombo->SetFocus();
    }
    ResumeRedraw();
}

void VolumeMethodDialogC::OnPointChanged(long lEventId, long lArgument)
{
    (void)lArgument;
    if (lEventId != GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        return;
    }
    StoreCtrls();
    UpdateCtrls();
}

void VolumeMethodDialogC::UpdateCtrls()
{
    SurVolModelC* poModel = SurVolModelOf(*this);
    SurfaceC* poSurface = poModel == nullptr ? nullptr : poModel->m_oSurfaceManager.GetCurrentSurface();
    if (poSurface == nullptr)
    {
        return;
    }
    SetLineText(m_pSurfaceNameCombo, poSurface->GetName());
    SetLineNumber(m_pElevationCombo, poModel->m_dReferenceHeight);
    SetLineNumber(m_pTopSurfaceTrigsCombo, poSurface->GetTriangulationResults().GetNoTriangles());
}

void VolumeMethodDialogC::StoreCtrls()
{
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr || m_pMethodCombo == nullptr)
    {
        return;
    }
    poModel->m_nVolumeMethod = GetSelectedMethod();
    if (poModel->m_nVolumeMethod == VolumeC::VM_SurfaceToElevation && m_pElevationCombo != nullptr)
    {
        poModel->m_dReferenceHeight = m_pElevationCombo->GetDistanceInputCtrl()->GetValue();
    }
    else if (poModel->m_nVolumeMethod == VolumeC::VM_SurfaceToPoint && m_pPointCtrl != nullptr)
    {
        StoreReferencePoint(*poModel);
    }
}

void VolumeMethodDialogC::StoreReferencePoint(SurVolModelC& oModel)
{
    // The point chosen on the line, not the newest of its id: a job may hold two of one id.
    const ODM::DbObjectC oPoint = m_pPointCtrl->GetSelectedPointRef();
    if (oPoint.IsNull())
    {
        return;
    }
    RunInMeasJob(false, [&](ODM::DbDatabaseC& oJob) {
        ODM::DbPointS oCoords;
        if (!m_pPointCtrl->IsInputValid() || !oJob.LoadPoint(oPoint, oCoords))
        {
            return false;
        }
        // A point without a height is no reference: the volume would carry its id with the
        // height of the point chosen before.
        const bool bHasHeight = oCoords.m_nDimension == 3 && oCoords.m_dHeight != ODM::DB_UNDEFINED_DOUBLE;
        oModel.m_strElevationPointId = bHasHeight ? oCoords.m_strId : StringC();
        if (bHasHeight)
        {
            oModel.m_dReferenceHeight = oCoords.m_dHeight;
        }
        return true;
    });
}

void VolumeMethodDialogC::RefuseReference(GUI::BaseCtrlC* poLine)
{
    ABL::MessageBoxC(0, MSG_NoReference, APPL_TYPE, TOK_NoReference, GUI::MessageDialogC::BTN_Ok).Run();
    if (poLine != nullptr)
    {
        poLine->SetFocus();
    }
}

bool VolumeMethodDialogC::CheckInput()
{
    const auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (m_pMethodCombo == nullptr || m_pElevationCombo == nullptr || poModel == nullptr)
    {
        return false;
    }
    switch (GetSelectedMethod())
    {
    case VolumeC::VM_SurfaceToElevation:
        if (m_pElevationCombo->GetDistanceInputCtrl()->IsEmpty())
        {
            RefuseReference(m_pElevationCombo);
            return false;
        }
        return true;
    case VolumeC::VM_SurfaceToPoint:
        // A volume against a point needs a point with a height: height 0.0 is no
        // surveyor's reference, nor the height of a point chosen before.
        if (poModel->m_strElevationPointId.IsEmpty())
        {
            RefuseReference(m_pPointCtrl);
            return false;
        }
        return true;
    default: return true;
    }
}

void VolumeMethodDialogC::OnF4Pressed()
{
    SurVolModelC* poModel = SurVolModelOf(*this);
    SurfaceC* poSurface = poModel == nullptr ? nullptr : poModel->m_oSurfaceManager.GetCurrentSurface();
    if (poSurface != nullptr)
    {
        poModel->m_dReferenceHeight = poSurface->GetLowestPointHeight();
    }
    UpdateCtrls();
}
} // namespace SUV
