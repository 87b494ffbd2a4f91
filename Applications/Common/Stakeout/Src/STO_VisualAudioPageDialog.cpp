#include "STO_VisualAudioPageDialog.h"

#include "ABL/DataManagementPointCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "STO_ConfigModel.h"
#include "STO_ConfigPageLines.h"
#include "STO_ManageReferenceCtrl.h"
#include "UTL/Report.h"

#include <array>

namespace STO
{
namespace
{
constexpr long HELP_ID = 37;
constexpr unsigned long TOK_OrientLine = 174;
constexpr long KIND_PointStake = 3;
constexpr long KIND_PointStore = 4;
constexpr long KIND_LineStake = 5;
constexpr long KIND_LineStore = 6;
constexpr long KIND_Last = 10;

using NameGetterT = const StringC& (ConfigModelC::*)() const;
using NameSetterT = void (ConfigModelC::*)(const StringC&);

// The name a reference line shows, written into the model when it differs in more than
// letter case.
void StoreName(ConfigModelC& oModel, const GUI::BaseCtrlC* poCtrl, NameGetterT fnGet, NameSetterT fnSet)
{
    if (poCtrl == nullptr)
        return;
    const StringC strShown = poCtrl->GetShownText();
    if (strShown.CompareNoCase((oModel.*fnGet)()) != 0)
    {
        oModel.SetModified(true);
        (oModel.*fnSet)(strShown);
    }
}

GUI::ComboLineCtrlC* NewBox(long lId, unsigned long ulToken)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, lId);
    if (ulToken != 0)
        poLine->SetLabel(CONFIG_TEXTS, ulToken);
    return poLine;
}
} // namespace

VisualAudioPageDialogC::VisualAudioPageDialogC(long lApplType, ConfigModelC* poModel)
    : ConfigPageDialogC(poModel), m_poOrientationCtrl(NewBox(LINE_Orientation, 58)),
      m_poStakeModeCtrl(NewBox(LINE_StakeMode, 25)), m_poOrientRefDummyCtrl(NewBox(LINE_OrientRef, 0)),
      m_poCurrOrientRefCtrl(m_poOrientRefDummyCtrl), m_poBeepCtrl(NewCheckBox(LINE_Beep, 47)),
      m_poBeepDistTypeCtrl(NewBox(LINE_BeepDistType, 169)), m_poBeepDistCtrl(NewLimitLine(LINE_BeepDist, 48, 0.01, 100.0)),
      m_poBullsEyeCtrl(NewCheckBox(LINE_BullsEye, 179))
{
    SetHelpId(HELP_ID);
    Watch(m_poOrientationCtrl);
    SetEnabled(m_poOrientRefDummyCtrl, false);
    Watch(m_poBeepCtrl);
    for (const auto& [nId, ulToken] : std::array<std::pair<short, unsigned long>, 3>{{{0, 175}, {1, 176}, {2, 177}}})
        m_poBeepDistTypeCtrl->GetComboBoxInputCtrl()->AddItem(StringC(lApplType, ulToken), nId);
    m_poBeepDistCtrl->SetIndentation(0);
}

// The reference controls not on the page are the page's; the one on it is its dialog's.
VisualAudioPageDialogC::~VisualAudioPageDialogC()
{
    for (GUI::BaseCtrlC* poCtrl : std::array<GUI::BaseCtrlC*, 5>{m_poPointStakeCtrl, m_poPointStoreCtrl, m_poLineStakeCtrl,
                                                                 m_poLineStoreCtrl, m_poOrientRefDummyCtrl})
    {
        if (poCtrl != nullptr && !poCtrl->HasParent())
            delete poCtrl;
    }
}

void VisualAudioPageDialogC::Execute(long lEventId, long lLineId)
{
    if (lLineId == LINE_Orientation)
        OnOrientationChanged(lEventId);
    else if (lLineId == LINE_Beep && lEventId == GUI::BaseCtrlC::EVT_Toggled)
        OnBeepChanged();
}

GUI::BaseCtrlC* VisualAudioPageDialogC::RefCtrlOf(long lKind) const
{
    switch (lKind)
    {
    case KIND_PointStake: return m_poPointStakeCtrl;
    case KIND_PointStore: return m_poPointStoreCtrl;
    case KIND_LineStake: return m_poLineStakeCtrl;
    case KIND_LineStore: return m_poLineStoreCtrl;
    default: return nullptr;
    }
}

bool VisualAudioPageDialogC::HasAllRefCtrls() const
{
    return m_poPointStakeCtrl != nullptr && m_poPointStoreCtrl != nullptr && m_poLineStakeCtrl != nullptr &&
           m_poLineStoreCtrl != nullptr;
}

void VisualAudioPageDialogC::PutOnPage(GUI::BaseCtrlC* poCtrl)
{
    if (poCtrl == m_poCurrOrientRefCtrl)
        return;
    // A page whose sensor has not laid out the reference line yet only remembers the control.
    if (m_poCurrOrientRefCtrl->HasParent() && !ReplaceCtrl(m_poCurrOrientRefCtrl, poCtrl))
    {
        UTL_ASSERT_TEXT("ReplaceCtrl(m_poCurrOrientRefCtrl, poCtrl)");
        return;
    }
    poCtrl->SetId(LINE_OrientRef);
    m_poCurrOrientRefCtrl = poCtrl;
}

void VisualAudioPageDialogC::ShowOrientationRef(long lKind)
{
    if (lKind <= KIND_Last)
    {
        GUI::BaseCtrlC* poRef = RefCtrlOf(lKind);
        PutOnPage(poRef != nullptr ? poRef : m_poOrientRefDummyCtrl);
    }
    m_lShownKind = lKind;
}

void VisualAudioPageDialogC::OnOrientationChanged(long lEventId)
{
    if (lEventId != GUI::BaseCtrlC::EVT_ChoiceChanged)
        return;
    const long lKind = m_poOrientationCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    if (lKind != m_lShownKind)
        ShowOrientationRef(lKind);
}

void VisualAudioPageDialogC::OnBeepChanged()
{
    SetEnabled(m_poBeepDistTypeCtrl, m_poBeepCtrl->IsChecked());
    SetEnabled(m_poBeepDistCtrl, m_poBeepCtrl->IsChecked());
}

bool VisualAudioPageDialogC::FocusOrientationRef(long lKind)
{
    GUI::BaseCtrlC* poRef = HasAllRefCtrls() ? RefCtrlOf(lKind) : nullptr;
    if (poRef == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return poRef->SetFocus();
}

bool VisualAudioPageDialogC::ValidateOrientation(long& lKind)
{
    if (!HasAllRefCtrls())
    {
        // A page never shown holds what the settings hold.
        const ConfigModelC* poModel = GetConfigModel();
        if (poModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        lKind = poModel->GetOrientation();
        switch (lKind)
        {
        case KIND_PointStake: return !poModel->GetOrientPointStake().IsEmpty();
        case KIND_PointStore: return !poModel->GetOrientPointStore().IsEmpty();
        case KIND_LineStake: return !poModel->GetOrientLineStake().IsEmpty();
        case KIND_LineStore: return !poModel->GetOrientLineStore().IsEmpty();
        default: return true;
        }
    }
    lKind = m_poOrientationCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    const GUI::BaseCtrlC* poRef = RefCtrlOf(lKind);
    return poRef == nullptr || !poRef->GetShownText().IsEmpty();
}

ManageReferenceCtrlC* VisualAudioPageDialogC::RenewLine(ManageReferenceCtrlC* poOld, ODM::DbDatabaseC* poJob,
                                                          const char* pszFailure)
{
    auto* poNew = new ManageReferenceCtrlC(false, poJob, LINE_OrientRef);
    poNew->SetLabel(CONFIG_TEXTS, TOK_OrientLine);
    if (poOld != nullptr && poOld == m_poCurrOrientRefCtrl && poOld->HasParent())
    {
        if (ReplaceCtrl(poOld, poNew))
            m_poCurrOrientRefCtrl = poNew;
        else
            UTL_ASSERT_TEXT(pszFailure);
    }
    else if (poOld == m_poCurrOrientRefCtrl)
    {
        m_poCurrOrientRefCtrl = poNew;
    }
    if (poOld != nullptr && !poOld->HasParent())
        delete poOld;
    return poNew;
}

void VisualAudioPageDialogC::OnDialogActivated()
{
    if (m_poConfigController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poConfigController");
        ConfigPageDialogC::OnDialogActivated();
        return;
    }
    m_oMeasJob.Open(ABL::JobHelperC::JUT_MeasJob);
    m_oDataJob.Open(ABL::JobHelperC::JUT_DataJob);
    for (const auto& [ppoPoint, poJob] : {std::pair{&m_poPointStakeCtrl, m_oDataJob.GetDatabase()},
                                          std::pair{&m_poPointStoreCtrl, m_oMeasJob.GetDatabase()}})
    {
        if (*ppoPoint == nullptr)
            *ppoPoint = new ABL::DataManagementPointCtrlC(poJob, LINE_OrientRef);
        else
            (*ppoPoint)->SetJob(poJob);
    }
    m_poLineStakeCtrl =
        RenewLine(m_poLineStakeCtrl, m_oDataJob.GetDatabase(), "ReplaceCtrl(m_poCurrOrientRefCtrl, poNewLineStakeCtrl)");
    m_poLineStoreCtrl =
        RenewLine(m_poLineStoreCtrl, m_oMeasJob.GetDatabase(), "ReplaceCtrl(m_poCurrOrientRefCtrl, poNewLineStoreCtrl)");
    ConfigPageDialogC::OnDialogActivated();
}

void VisualAudioPageDialogC::OnDialogDeactivated()
{
    m_oMeasJob.Close();
    m_oDataJob.Close();
}

void VisualAudioPageDialogC::UpdateCtrls()
{
    const ConfigModelC* poModel = GetConfigModel();
    if (!UTL_VERIFY(poModel != 0))
        return;
    m_poBeepCtrl->SetChecked(poModel->GetBeep() == YES);
    if (!m_poBeepDistTypeCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetBeepDistType())))
        UTL_ASSERT_TEXT("m_poBeepDistTypeCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)eDistType)");
    m_poBeepDistCtrl->GetDistanceInputCtrl()->SetValue(poModel->GetBeepDist());
    OnBeepChanged();
    m_poBullsEyeCtrl->SetChecked(poModel->GetBullsEyeOption() == YES);
    ConfigPageDialogC::UpdateCtrls();
}

void VisualAudioPageDialogC::StoreCtrls()
{
    ConfigModelC* poModel = GetConfigModel();
    if (!UTL_VERIFY(poModel != 0))
        return;
    const long lBeep = m_poBeepCtrl->IsChecked() ? YES : NO;
    if (lBeep != poModel->GetBeep())
    {
        poModel->SetModified(true);
        poModel->SetBeep(lBeep);
    }
    const long lType = m_poBeepDistTypeCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    if (lType != poModel->GetBeepDistType())
    {
        poModel->SetModified(true);
        poModel->SetBeepDistType(lType);
    }
    const double dDist = m_poBeepDistCtrl->GetDistanceInputCtrl()->GetValue();
    if (Differs(dDist, poModel->GetBeepDist()))
    {
        poModel->SetModified(true);
        poModel->SetBeepDist(dDist);
    }
    const long lBullsEye = m_poBullsEyeCtrl->IsChecked() ? YES : NO;
    if (lBullsEye != poModel->GetBullsEyeOption())
    {
        poModel->SetModified(true);
        poModel->SetBullsEyeOption(lBullsEye);
    }
}

void VisualAudioPageDialogC::LayOutSensorPage(std::initializer_list<std::pair<short, unsigned long>> oOrientations)
{
    constexpr unsigned short EMPTY_LINE = 16;
    for (const auto& [nId, ulToken] : oOrientations)
        m_poOrientationCtrl->GetComboBoxInputCtrl()->AddItem(StringC(CONFIG_TEXTS, ulToken), nId);
    for (const auto& [nId, ulToken] : {std::pair<short, unsigned long>{0, 26}, {1, 73}})
        m_poStakeModeCtrl->GetComboBoxInputCtrl()->AddItem(StringC(CONFIG_TEXTS, ulToken), nId);
    AddCtrl(m_poOrientationCtrl);
    AddCtrl(m_poCurrOrientRefCtrl);
    InsertEmptyLine(EMPTY_LINE);
    AddCtrl(m_poStakeModeCtrl);
    InsertEmptyLine(EMPTY_LINE);
    AddCtrl(m_poBullsEyeCtrl);
    InsertEmptyLine(EMPTY_LINE);
    AddCtrl(m_poBeepCtrl);
    m_poBeepDistTypeCtrl->SetIndentation(CONFIG_INDENT);
    m_poBeepDistCtrl->SetIndentation(CONFIG_INDENT);
    AddCtrl(m_poBeepDistTypeCtrl);
    AddCtrl(m_poBeepDistCtrl);
}

void VisualAudioPageDialogC::ShowSensorChoices(const char* pszOrientationFailure)
{
    const ConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
        return;
    if (!m_poStakeModeCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetStakeMode())))
        UTL_ASSERT_TEXT("m_poStakeModeCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)eStakeMode)");
    if (!m_poOrientationCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetOrientation())))
        UTL_ASSERT_TEXT(pszOrientationFailure);
    ShowOrientationRef(poModel->GetOrientation());
    if (m_poPointStakeCtrl != nullptr)
        m_poPointStakeCtrl->SelectPoint(poModel->GetOrientPointStake(), false);
    if (m_poPointStoreCtrl != nullptr)
        m_poPointStoreCtrl->SelectPoint(poModel->GetOrientPointStore(), false);
    if (m_poLineStakeCtrl != nullptr)
        m_poLineStakeCtrl->SelectName(poModel->GetOrientLineStake());
    if (m_poLineStoreCtrl != nullptr)
        m_poLineStoreCtrl->SelectName(poModel->GetOrientLineStore());
}

void VisualAudioPageDialogC::StoreSensorChoices()
{
    ConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
        return;
    const long lOrientation = m_poOrientationCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    if (lOrientation != poModel->GetOrientation())
    {
        poModel->SetModified(true);
        poModel->SetOrientation(lOrientation);
    }
    const long lStakeMode = m_poStakeModeCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    if (lStakeMode != poModel->GetStakeMode())
    {
        poModel->SetModified(true);
        poModel->SetStakeMode(lStakeMode);
    }
    switch (poModel->GetOrientation())
    {
    case KIND_PointStake:
        StoreName(*poModel, m_poPointStakeCtrl, &ConfigModelC::GetOrientPointStake, &ConfigModelC::SetOrientPointStake);
        break;
    case KIND_PointStore:
        StoreName(*poModel, m_poPointStoreCtrl, &ConfigModelC::GetOrientPointStore, &ConfigModelC::SetOrientPointStore);
        break;
    case KIND_LineStake:
        StoreName(*poModel, m_poLineStakeCtrl, &ConfigModelC::GetOrientLineStake, &ConfigModelC::SetOrientLineStake);
        break;
    case KIND_LineStore:
        StoreName(*poModel, m_poLineStoreCtrl, &ConfigModelC::GetOrientLineStore, &ConfigModelC::SetOrientLineStore);
        break;
    default: break;
    }
}
} // namespace STO
