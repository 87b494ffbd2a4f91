#include "GTK_RoadJobTabbedDialog.h"

#include "GTK_RoadJobGeneralDialog.h"
#include "GTK_RoadJobModel.h"

namespace GTK
{
namespace
{
// The page shown when an edited road job's screen was left last, for the next one.
short& RememberedPage()
{
    static short s_nPage = 0;
    return s_nPage;
}
} // namespace

RoadJobTabbedDialogC::RoadJobTabbedDialogC(short nMode, const RoadJobPageTextsS& oTexts)
    : m_poGeneralPage(new RoadJobGeneralDialogC(nMode, oTexts)), m_nMode(nMode), m_oTexts(oTexts)
{
    AddPage(m_poGeneralPage, StringC(m_oTexts.lPageModule, m_oTexts.ulPage));
}

void RoadJobTabbedDialogC::SetModel(RoadJobModelC* poModel)
{
    m_poModel = poModel;
    m_poGeneralPage->SetModel(poModel);
}

void RoadJobTabbedDialogC::StorePage() { m_poGeneralPage->OnDialogDeactivated(); }

bool RoadJobTabbedDialogC::Validate(long& lFocusId, short& nPage)
{
    if (m_poGeneralPage->CheckInput(lFocusId) != RoadJobGeneralDialogC::CHECK_Accepted)
    {
        nPage = 0;
        return false;
    }
    nPage = GetActivePageIndex();
    return true;
}

void RoadJobTabbedDialogC::OnDialogActivated()
{
    if (m_nMode == RoadJobGeneralDialogC::MODE_Edit && m_poModel != nullptr)
    {
        SetTitle(StringC(m_oTexts.lEditTitleModule, m_oTexts.ulEditTitle) + StringC(L": ") +
                 m_poModel->GetDbDatabaseInfo()->GetJobName());
    }
    const short nPage = m_nMode == RoadJobGeneralDialogC::MODE_New ? 0 : RememberedPage();
    SetActivePage(nPage < GetPageCount() ? nPage : 0);
    GUI::TabbedDialogC::OnDialogActivated();
}

void RoadJobTabbedDialogC::OnDialogDeactivated()
{
    StorePage();
    RememberedPage() = GetActivePageIndex();
    GUI::TabbedDialogC::OnDialogDeactivated();
}
} // namespace GTK
