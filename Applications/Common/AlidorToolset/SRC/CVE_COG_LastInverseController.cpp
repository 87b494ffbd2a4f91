/*
 * Offers the inverses collected in StoredInverses for choice and copies the chosen one into
 * m_oLastInverse on F1. The combo box is refilled on each activation, and an item's id is its
 * position in the stored list plus one, which Chosen turns back into an entry. The azimuth and
 * distance lines merely show the choice.
 */
#include "CVE_COG_LastInverseController.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/InfoMessage.h"
#include "GUI/StandardDialogC.h"

namespace CVE_COG
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned short KEY_F1 = 0;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long TOK_Title = 369;
constexpr unsigned long TOK_Result = 370;
constexpr unsigned long TOK_Azimuth = 57;
constexpr unsigned long TOK_Distance = 367;
constexpr unsigned long TOK_NoneStored = 371;
} // namespace

LastInverseControllerC::LastInverseControllerC() : m_oChoiceObserver(this, &LastInverseControllerC::OnResultChosen)
{
    m_pDialog = new GUI::StandardDialogC();
    m_pDialog->SetTitle(StringC(EDITOR_TEXTS, TOK_Title));
    m_pResult = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_Result);
    m_pResult->SetLabel(EDITOR_TEXTS, TOK_Result);
    m_pDialog->AddCtrl(m_pResult);
    m_pAzimuth = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_AngleAz, CTRL_Azimuth);
    m_pAzimuth->SetLabel(EDITOR_TEXTS, TOK_Azimuth);
    m_pAzimuth->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    m_pDialog->AddCtrl(m_pAzimuth);
    m_pDistance = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, CTRL_Distance);
    m_pDistance->SetLabel(EDITOR_TEXTS, TOK_Distance);
    m_pDistance->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    m_pDialog->AddCtrl(m_pDistance);
    m_pResult->GetSubject().Attach(&m_oChoiceObserver);
    AddDialog(DLG_List, m_pDialog, true);
}

LastInverseControllerC::~LastInverseControllerC()
{
    // Ends the subscription to the combo box before this object's members are gone.
    m_oChoiceObserver.DetachAll();
}

void LastInverseControllerC::SetListLayout(bool bDistanceList)
{
    m_oLastInverse.m_bDistanceList = bDistanceList;
}

void LastInverseControllerC::OnControllerActivated()
{
    SetFunctionKey(KEY_F1, GUI::TextKey(0, K_CONT_TOK));
    GUI::ComboBoxDynCtrlC* poBox = m_pResult->GetComboBoxInputCtrl();
    poBox->RemoveAll();
    const std::vector<InverseResultS>& vecStored = StoredInverses();
    // Runs backwards to put the latest on top while ids keep the stored order: three inverses are
    // added with ids 3, 2, 1, and id 3 is selected.
    for (size_t i = vecStored.size(); i > 0; --i)
    {
        poBox->AddItem(vecStored[i - 1].strFrom + StringC(L" - ") + vecStored[i - 1].strTo, static_cast<short>(i));
    }
    if (!vecStored.empty())
    {
        poBox->SetSelectedId(static_cast<short>(vecStored.size()));
    }
    // Called directly so that the two lines match the preselected entry, or are emptied when
    // nothing is stored, without relying on an event from the box.
    OnResultChosen(GUI::BaseCtrlC::EVT_ChoiceChanged, CTRL_Result);
    GUI::ControllerC::OnControllerActivated();
}

const InverseResultS* LastInverseControllerC::Chosen() const
{
    const GUI::ComboBoxDynCtrlC* poBox = m_pResult->GetComboBoxInputCtrl();
    const short nId = poBox->HasSelection() ? poBox->GetSelectedId() : 0;
    const std::vector<InverseResultS>& vecStored = StoredInverses();
    // Id 3 gives vecStored[2]. Id 0 stands for no selection, and an id beyond the list gives null
    // as well.
    return nId > 0 && static_cast<size_t>(nId) <= vecStored.size() ? &vecStored[static_cast<size_t>(nId) - 1] : nullptr;
}

void LastInverseControllerC::OnResultChosen(long, long)
{
    const InverseResultS* poChosen = Chosen();
    if (poChosen == nullptr)
    {
        m_pAzimuth->GetAngleAzInputCtrl()->SetEmpty();
        m_pDistance->GetDistanceInputCtrl()->SetEmpty();
        return;
    }
    m_pAzimuth->GetAngleAzInputCtrl()->SetValue(poChosen->dBearing);
    m_pDistance->GetDistanceInputCtrl()->SetValue(poChosen->dHorizDist);
}

void LastInverseControllerC::OnF1Pressed()
{
    const InverseResultS* poChosen = Chosen();
    if (poChosen == nullptr)
    {
        GUI::ShowInfoMessage(EDITOR_TEXTS, TOK_NoneStored);
        return;
    }
    // Both values are handed over whatever the list was opened for; m_bDistanceList, set through
    // SetListLayout, goes with them to tell the receiver which kind of line it was.
    m_oLastInverse.m_dTakenBearing = poChosen->dBearing;
    m_oLastInverse.m_dTakenHorizDist = poChosen->dHorizDist;
    Close(GUI::EC_KEY_CONT);
}
} // namespace CVE_COG
