/*
 * Offers three choices for the current group and answers which one is selected. The constructor
 * preselects measuring, activation puts the group's name into the title, and GetSelection scans
 * the choices on request, so no copy of the selection is kept.
 */
#include "SOA_ManagePointGroupDialogC.h"

#include "GUI/RadioButtonCtrlC.h"
#include "GUI/TextCtrlC.h"
#include "SOA_Defs.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListModel.h"

namespace SOA
{
namespace
{
constexpr long CONTEXT_ManageGroup = 411;
} // namespace

ManagePointGroupDialogC::ManagePointGroupDialogC(PointsListsModelC* pModel)
    : ChoiceDialogC(CONTEXT_ManageGroup, {PointGroupTexts::TXT_ManageMeasure, PointGroupTexts::TXT_ManageContinue,
                                          PointGroupTexts::TXT_ManageEdit}),
      m_pModel(pModel)
{
    GetInfoLine()->SetText(StringC(APPL_TYPE, PointGroupTexts::TXT_ManageInfo));
    GetChoice(CI_Measure)->Select();
}

void ManagePointGroupDialogC::OnDialogActivated()
{
    StringC strTitle(APPL_TYPE, PointGroupTexts::TXT_ManageTitle);
    // The title is built anew at each activation, so it follows the group then in the model;
    // without a name the plain title stays.
    if (m_pModel != nullptr && !m_pModel->GetListInfo().strName.IsEmpty())
    {
        strTitle = StringC(strTitle.Std() + L" " + m_pModel->GetListInfo().strName.Std());
    }
    SetTitle(strTitle);
    ChoiceDialogC::OnDialogActivated();
}

short ManagePointGroupDialogC::GetSelection() const
{
    for (short nChoice = CI_Measure; nChoice <= CI_Edit; ++nChoice)
    {
        if (GetChoice(nChoice)->IsSelected())
        {
            return nChoice;
        }
    }
    return CI_Measure;
}
} // namespace SOA
