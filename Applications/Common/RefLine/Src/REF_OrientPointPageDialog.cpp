/*
 * Keeps the line below the orientation choice in step with the chosen kind by swapping one of
 * three controls into a single place: a disabled placeholder or one of two point pickers. The
 * pickers need the databases of the jobs, so they are made at the first activation and only given
 * the current databases at later ones. UpdateCtrls carries the model's orientation and point ids
 * to the controls and StoreCtrls carries them back. Both rely on GetPicker to tell which kinds
 * have a point, and m_poShownCtrl records which control is on the page.
 */
#include "REF_OrientPointPageDialog.h"

#include "ABL/DataManagementPointCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "STO_ConfigModel.h"
#include "UTL/Report.h"

namespace REF
{
OrientPointPageDialogC::OrientPointPageDialogC(long lTextModule, ConfigModelC* poModel,
                                               std::initializer_list<OrientationS> lstKinds, long lShownKind)
    : GraphicsPageDialogC(lTextModule, poModel),
      m_poOrientRefDummyCtrl(new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_OrientRef)),
      m_lShownKind(lShownKind)
{
    for (const OrientationS& oKind : lstKinds)
    {
        // The item's id is the orientation kind itself, so the selected id can be compared with
        // the model's orientation without a conversion.
        m_poOrientCtrl->GetComboBoxInputCtrl()->AddItem(StringC(lTextModule, oKind.ulToken), oKind.nKind);
    }
    m_poOrientRefDummyCtrl->SetIndentation(INDENT);
    if (!m_poOrientRefDummyCtrl->SetCtrlState(GUI::BaseCtrlC::CS_Disabled))
    {
        UTL_ASSERT_TEXT("m_poOrientRefDummyCtrl->SetCtrlState(GUI::BaseCtrlC::CS_Disabled)");
    }
    // ShowLineFor replaces whatever m_poShownCtrl names, so it has to name the placeholder that is
    // placed here.
    m_poShownCtrl = m_poOrientRefDummyCtrl;
    PlaceCtrls(m_poOrientRefDummyCtrl);
}

OrientPointPageDialogC::~OrientPointPageDialogC()
{
    // The lines below the choice that are not shown are still this page's.
    for (GUI::BaseCtrlC* poCtrl : std::initializer_list<GUI::BaseCtrlC*>{m_poOrientRefDummyCtrl, m_poDesignPointCtrl,
                                                                         m_poMeasPointCtrl})
    {
        // The shown control belongs to the page it is placed on and must not be deleted twice; the
        // pickers are null if the page was never activated.
        if (poCtrl != nullptr && poCtrl != m_poShownCtrl)
        {
            delete poCtrl;
        }
    }
}

STO::ConfigModelC* OrientPointPageDialogC::GetStakeConfigModel() const
{
    auto* poModel = dynamic_cast<STO::ConfigModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

// Null means that the kind needs no point, but also that the pickers are not made yet; callers
// have to cope with both.
ABL::DataManagementPointCtrlC* OrientPointPageDialogC::GetPicker(long lKind) const
{
    return lKind == ORIENT_DESIGN_POINT ? m_poDesignPointCtrl : lKind == ORIENT_MEAS_POINT ? m_poMeasPointCtrl : nullptr;
}

long OrientPointPageDialogC::GetChosenOrientation() const
{
    return m_poOrientCtrl->GetComboBoxInputCtrl()->GetSelectedId();
}

void OrientPointPageDialogC::OnDialogActivated()
{
    if (m_poConfigController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poConfigController");
    }
    // Both jobs are opened before the table below is filled, because it takes their databases.
    m_oMeasJob.Open(ABL::JobHelperC::JUT_MeasJob);
    m_oDesignJob.Open(ABL::JobHelperC::JUT_DataJob);
    const struct
    {
        // A reference to the member pointer, so that the picker made in the loop is stored in the
        // member and not in a copy.
        ABL::DataManagementPointCtrlC*& poPicker;
        ODM::DbDatabaseC* poJob;
    } aPickers[] = {{m_poDesignPointCtrl, m_oDesignJob.GetDatabase()}, {m_poMeasPointCtrl, m_oMeasJob.GetDatabase()}};
    for (const auto& oPicker : aPickers)
    {
        if (oPicker.poPicker == nullptr)
        {
            oPicker.poPicker = new ABL::DataManagementPointCtrlC(oPicker.poJob, LINE_OrientRef);
            oPicker.poPicker->SetLabel(m_lTextModule, 268);
            oPicker.poPicker->SetIndentation(INDENT);
        }
        else
        {
            oPicker.poPicker->SetJob(oPicker.poJob);
        }
    }
    m_poDesignPointCtrl->SetLabel(m_lTextModule, 11);
    m_poMeasPointCtrl->SetLabel(m_lTextModule, 87);
    GraphicsPageDialogC::OnDialogActivated();
}

void OrientPointPageDialogC::ShowLineFor(long lKind)
{
    GUI::BaseCtrlC* poNew = GetPicker(lKind);
    if (poNew == nullptr)
    {
        poNew = m_poOrientRefDummyCtrl;
    }
    // m_poShownCtrl moves on only after a successful swap and so keeps naming the control that is
    // really on the page.
    if (poNew != m_poShownCtrl && ReplaceCtrl(m_poShownCtrl, poNew))
    {
        m_poShownCtrl = poNew;
    }
    m_lShownKind = lKind;
}

void OrientPointPageDialogC::OnOrientationChanged(long, long)
{
    ShowLineFor(GetChosenOrientation());
}

void OrientPointPageDialogC::UpdateCtrls()
{
    if (const STO::ConfigModelC* poModel = GetStakeConfigModel())
    {
        if (!m_poOrientCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetOrientation())))
        {
            UTL_ASSERT_TEXT("m_poOrientCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)eOrientation)");
        }
        // The kind is read back from the control, so after a refused selection the line follows
        // the choice that is displayed.
        ShowLineFor(GetChosenOrientation());
        // An empty id in the model is not entered, which leaves the picker's text alone.
        if (m_poDesignPointCtrl != nullptr && !poModel->GetOrientPointStake().IsEmpty())
        {
            m_poDesignPointCtrl->OnTextEntered(poModel->GetOrientPointStake());
        }
        if (m_poMeasPointCtrl != nullptr && !poModel->GetOrientPointStore().IsEmpty())
        {
            m_poMeasPointCtrl->OnTextEntered(poModel->GetOrientPointStore());
        }
    }
    GraphicsPageDialogC::UpdateCtrls();
}

void OrientPointPageDialogC::StoreCtrls()
{
    if (STO::ConfigModelC* poModel = GetStakeConfigModel())
    {
        const long lKind = GetChosenOrientation();
        // A negative id counts as no choice and leaves the model's orientation untouched.
        if (lKind >= 0 && lKind != poModel->GetOrientation())
        {
            poModel->SetModified(true);
            poModel->SetOrientation(lKind);
        }
        const ABL::DataManagementPointCtrlC* poPicker = GetPicker(lKind);
        // For a kind without a picker neither stored point id is changed, so a point chosen
        // earlier is still there when its kind is chosen again.
        const StringC strPoint = poPicker == nullptr ? StringC() : poPicker->GetShownText();
        const StringC& strStored =
            lKind == ORIENT_DESIGN_POINT ? poModel->GetOrientPointStake() : poModel->GetOrientPointStore();
        // Ids of one point in another letter case are the same point.
        if (poPicker != nullptr && strPoint.CompareNoCase(strStored) != 0)
        {
            poModel->SetModified(true);
            if (lKind == ORIENT_DESIGN_POINT)
            {
                poModel->SetOrientPointStake(strPoint);
            }
            else
            {
                poModel->SetOrientPointStore(strPoint);
            }
        }
    }
    GraphicsPageDialogC::StoreCtrls();
}

// Only an empty text of the chosen kind's picker fails; whether the job holds a point of that id
// is not looked up here.
bool OrientPointPageDialogC::IsOrientPointValid() const
{
    const ABL::DataManagementPointCtrlC* poPicker = GetPicker(GetChosenOrientation());
    return poPicker == nullptr || !poPicker->GetShownText().IsEmpty();
}

void OrientPointPageDialogC::FocusOrientPoint(long lKind)
{
    if (GetPicker(lKind) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Both pickers carry this same line id, so the focus goes to whichever of them is on the page.
    SetFocus(LINE_OrientRef);
}
} // namespace REF
