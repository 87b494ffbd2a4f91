#include "SOA_PointListFromJobTableDialogC.h"

#include "SOA_Defs.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListFromJobDynCtrlC.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr long DIALOG_NUMBER = 413;
} // namespace

PointListFromJobTableDialogC::PointListFromJobTableDialogC(PointsListsModelC* pModel)
    : GUI::TableDialogC(DIALOG_NUMBER), m_pPtListDynCtrl(new PointListFromJobDynCtrlC(pModel))
{
    UTL_VERIFY(0 != pModel);
    SetDialogNumber(DIALOG_NUMBER);
    SetTitle(StringC(APPL_TYPE, PointGroupTexts::TXT_PointsTab));
    SetTable(m_pPtListDynCtrl);
}

PointListFromJobDynCtrlC* PointListFromJobTableDialogC::GetListCtrl() const
{
    UTL_VERIFY(0 != m_pPtListDynCtrl);
    return m_pPtListDynCtrl;
}
} // namespace SOA
