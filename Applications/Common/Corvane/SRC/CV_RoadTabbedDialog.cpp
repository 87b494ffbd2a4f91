/*
 * Runs the tabbed page container: F6 is defined on the container and on each page that is shown,
 * with the container as receiver, so the key pages on from anywhere. Survey model events arrive
 * through the link's callback in OnDataChanged, which passes confirmed ones on to the observers of
 * m_oSubject.
 */
#include "CV_RoadTabbedDialog.h"

#include "ABL/SystemStateC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_K_PAGE = 5464;
} // namespace

RoadTabbedDialogC::RoadTabbedDialogC(ABL::SurveyModelC* poSurveyModel)
    : m_oSurveyModelLink(poSurveyModel, [this](long lCode, long lParameter) { return OnDataChanged(lCode, lParameter); })
{
    SetDialogNumber(DLG_RoadTabbed);
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSurveyModel");
    }
    DefinePageKey(*this);
}

void RoadTabbedDialogC::DefinePageKey(GUI::FunctionKeyI& oKeys)
{
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(0, TOK_K_PAGE);
    oKey.poReceiver = this;
    oKeys.SetFunctionKey(GUI::FKEY_F6, oKey);
}

void RoadTabbedDialogC::OnDialogCreated()
{
    GUI::TabbedDialogC::OnDialogCreated();
    // The key is defined again once the base class has created the dialog.
    DefinePageKey(*this);
}

void RoadTabbedDialogC::OnDialogActivated()
{
    GUI::TabbedDialogC::OnDialogActivated();
    m_oSurveyModelLink.Activate();
}

void RoadTabbedDialogC::OnPageChanged(short nIndex)
{
    GUI::BaseDialogC* poPage = GetPage(nIndex);
    if (poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    DefinePageKey(*poPage);
}

long RoadTabbedDialogC::OnDataChanged(long lCode, long lParameter)
{
    if (!m_oSurveyModelLink.IsOwnEvent(lCode, lParameter))
    {
        return 1;
    }
    if (ABL::SystemStateC::Instance()->IsUpdateBlocked() || lParameter == 0)
    {
        return 1;
    }
    // Without confirmation bResult decides alone: true gives 1, false gives 0 with no
    // notification.
    bool bResult = true;
    if (m_oSurveyModelLink.Confirm(lCode, bResult))
    {
        m_oSubject.Notify(0, 0);
        return 0;
    }
    return bResult ? 1 : 0;
}

void RoadTabbedDialogC::OnF6Pressed()
{
    const short nActive = GetActivePageIndex();
    // With three pages, 0 leads to 1, 1 to 2, and 2 back to 0.
    SetActivePage(nActive + 1 >= GetPageCount() ? 0 : static_cast<short>(nActive + 1));
}
} // namespace CV
