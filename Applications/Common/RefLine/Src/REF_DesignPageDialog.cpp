/*
 * Lays out six check boxes under a heading and couples three of them. The boxes are kept in flag
 * order although they appear on the page in another, and loading and storing go by flag order.
 * Toggles of the watched boxes arrive in Execute, and OnDesignFlagChanged brings the coupled ones
 * into line.
 */
#include "REF_DesignPageDialog.h"

#include "REF_ConfigModel.h"

#include "GUI/CheckBoxCtrlC.h"
#include "GUI/TextCtrlC.h"

namespace REF
{
namespace
{
constexpr unsigned short HEADING_WIDTH = 320;
constexpr unsigned short INDENT_2 = 56;
} // namespace

DesignPageDialogC::DesignPageDialogC(long lTextModule, ConfigModelC* poModel) : ConfigPageDialogC(lTextModule, poModel)
{
    AddCtrl(new GUI::TextCtrlC(0, 0, HEADING_WIDTH, StringC(lTextModule, 328)));
    // Top to bottom: flags 1, 3, 4, 5, 6, then 2.
    const struct
    {
        // Zero-based index into m_apoFlagCtrls: the row with 4 and LINE_Flag5 fills the fifth
        // element, flag 5.
        size_t nFlag;
        long lId;
        unsigned long ulToken;
        unsigned short unIndent;
    } aBoxes[] = {{0, LINE_Flag1, 329, INDENT}, {2, LINE_Flag3, 331, INDENT_2}, {3, LINE_Flag4, 332, INDENT_2},
                  {4, LINE_Flag5, 371, INDENT_2}, {5, LINE_Flag6, 372, INDENT_2}, {1, LINE_Flag2, 330, INDENT}};
    for (const auto& oBox : aBoxes)
    {
        m_apoFlagCtrls[oBox.nFlag] = NewCheckBox(oBox.lId, oBox.ulToken, oBox.unIndent);
        AddCtrl(m_apoFlagCtrls[oBox.nFlag]);
    }
    // Flags 3 and 4 are indented like 5 and 6 but take no part in the coupling, so they are not
    // watched.
    for (const long lId : {LINE_Flag1, LINE_Flag5, LINE_Flag6})
    {
        Watch(GetCtrl(lId));
    }
}

void DesignPageDialogC::Execute(long lEventId, long lLineId)
{
    if (lEventId == GUI::BaseCtrlC::EVT_Toggled)
    {
        OnDesignFlagChanged(lLineId);
    }
}

void DesignPageDialogC::OnDesignFlagChanged(long lLineId)
{
    GUI::CheckBoxCtrlC* poFlag1 = m_apoFlagCtrls[0];
    GUI::CheckBoxCtrlC* poFlag5 = m_apoFlagCtrls[4];
    GUI::CheckBoxCtrlC* poFlag6 = m_apoFlagCtrls[5];
    // Ticking flag 5 while flag 1 is clear ticks flag 1. Clearing flag 5 afterwards leaves flag 1
    // ticked, even with flag 6 clear too.
    if ((lLineId == LINE_Flag5 || lLineId == LINE_Flag6) && (poFlag5->IsChecked() || poFlag6->IsChecked()))
    {
        poFlag1->SetChecked(true);
    }
    else if (lLineId == LINE_Flag1 && !poFlag1->IsChecked())
    {
        poFlag5->SetChecked(false);
        poFlag6->SetChecked(false);
    }
}

void DesignPageDialogC::UpdateCtrls()
{
    const ConfigModelC* poModel = GetConfigModel();
    if (poModel != nullptr && GetStoConfigModel() != nullptr)
    {
        bool abFlags[6] = {};
        // The order of the arguments must match the order of the boxes, as the loop below pairs
        // them by index.
        poModel->GetDesignFlags(&abFlags[0], &abFlags[1], &abFlags[2], &abFlags[3], &abFlags[4], &abFlags[5]);
        for (size_t n = 0; n < m_apoFlagCtrls.size(); ++n)
        {
            m_apoFlagCtrls[n]->SetChecked(abFlags[n]);
        }
    }
    ConfigPageDialogC::UpdateCtrls();
}

void DesignPageDialogC::StoreCtrls()
{
    ConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr || GetStoConfigModel() == nullptr)
    {
        return;
    }
    poModel->SetDesignFlags(m_apoFlagCtrls[0]->IsChecked(), m_apoFlagCtrls[1]->IsChecked(),
                            m_apoFlagCtrls[2]->IsChecked(), m_apoFlagCtrls[3]->IsChecked(),
                            m_apoFlagCtrls[4]->IsChecked(), m_apoFlagCtrls[5]->IsChecked());
}
} // namespace REF
