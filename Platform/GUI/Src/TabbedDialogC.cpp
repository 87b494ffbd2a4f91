/*
 * Keeps an ordered list of pages and shows one of them at a time, passing the dialog's own
 * activation, update and storing on to them. A page is either owned by its list entry and attached
 * to this dialog's controller, or it comes with a page controller and the entry holds bare
 * pointers. Moves to another page go through SetActivePage, which also informs the tabbed
 * controller. The bFilled mark tells which pages have got their values, and StoreCtrls relies on
 * it.
 */
#include "GUI/TabbedDialogC.h"

#include <algorithm>

#include "GUI/StandardDialogC.h"
#include "GUI/TabbedControllerC.h"

namespace GUI
{
TabbedDialogC::~TabbedDialogC() = default;

void TabbedDialogC::AttachPage(BaseDialogC& oPage)
{
    oPage.Attach(GetController(), oPage.GetDialogNumber());
}

bool TabbedDialogC::AddPage(BaseDialogC* poPage, const StringC& strTitle)
{
    if (poPage == nullptr)
    {
        return false;
    }
    // The entry owns the page through its first member; the plain pointer beside it is what the
    // other methods read, whichever kind of page it is.
    m_vPages.push_back({std::unique_ptr<BaseDialogC>(poPage), poPage, strTitle});
    AttachPage(*poPage);
    poPage->OnDialogCreated();
    // The first page of a dialog already on the screen is shown at once. In an inactive dialog the
    // choice waits for OnDialogActivated.
    if (m_nActivePage == NO_PAGE && IsActive())
    {
        SetActivePage(0);
    }
    return true;
}

bool TabbedDialogC::InsertPage(short nIndex, BaseDialogC* poPage, const StringC& strTitle)
{
    if (poPage == nullptr || nIndex < 0 || nIndex > GetPageCount())
    {
        return false;
    }
    m_vPages.insert(m_vPages.begin() + nIndex, {std::unique_ptr<BaseDialogC>(poPage), poPage, strTitle});
    // The active index has to stay on the same page: with page 1 active, an insertion at 0 or 1
    // moves that page to 2, while one at 2 leaves it alone.
    if (m_nActivePage != NO_PAGE && nIndex <= m_nActivePage)
    {
        ++m_nActivePage;
    }
    AttachPage(*poPage);
    poPage->OnDialogCreated();
    if (m_nActivePage == NO_PAGE && IsActive())
    {
        SetActivePage(0);
    }
    return true;
}

bool TabbedDialogC::AddControllerPage(BaseDialogC* poPage, ControllerC* poController, const StringC& strTitle)
{
    if (poPage == nullptr || poController == nullptr)
    {
        return false;
    }
    // The owning pointer stays null, so erasing this entry does not delete the page.
    m_vPages.push_back({nullptr, poPage, strTitle, poController});
    if (m_nActivePage == NO_PAGE && IsActive())
    {
        SetActivePage(0);
    }
    return true;
}

ControllerC* TabbedDialogC::GetPageController(short nIndex) const
{
    return nIndex >= 0 && nIndex < GetPageCount() ? m_vPages[nIndex].poController : nullptr;
}

BaseDialogC* TabbedDialogC::GetPage(short nIndex) const
{
    return nIndex >= 0 && nIndex < GetPageCount() ? m_vPages[nIndex].poPage : nullptr;
}

StringC TabbedDialogC::GetPageTitle(short nIndex) const
{
    return nIndex >= 0 && nIndex < GetPageCount() ? m_vPages[nIndex].strTitle : StringC();
}

bool TabbedDialogC::SetPageTitle(short nIndex, const StringC& strTitle)
{
    if (GetPage(nIndex) == nullptr)
    {
        return false;
    }
    m_vPages[static_cast<size_t>(nIndex)].strTitle = strTitle;
    return true;
}

BaseDialogC* TabbedDialogC::FindPage(long lDialogNumber) const
{
    for (const PageS& oPage : m_vPages)
    {
        if (oPage.poPage->GetDialogNumber() == lDialogNumber)
        {
            return oPage.poPage;
        }
    }
    return nullptr;
}

BaseCtrlC* TabbedDialogC::FindCtrl(long lId) const
{
    for (const PageS& oPage : m_vPages)
    {
        const auto* poStandard = dynamic_cast<const StandardDialogC*>(oPage.poPage);
        if (BaseCtrlC* poCtrl = poStandard == nullptr ? nullptr : poStandard->GetCtrl(lId))
        {
            return poCtrl;
        }
    }
    return nullptr;
}

bool TabbedDialogC::SetActivePage(short nIndex)
{
    BaseDialogC* poPage = GetPage(nIndex);
    if (poPage == nullptr)
    {
        return false;
    }
    const short nPrevious = m_nActivePage;
    // CanLeavePage is asked before anything changes, so a refusal leaves the old page active.
    // Choosing the page already shown does not ask.
    if (nPrevious != NO_PAGE && nPrevious != nIndex && !CanLeavePage(nIndex))
    {
        return false;
    }
    if (BaseDialogC* poLeft = GetActivePage(); poLeft != nullptr && poLeft != poPage)
    {
        poLeft->Deactivate();
    }
    m_nActivePage = nIndex;
    // In an inactive dialog the index is merely noted, and OnDialogActivated activates the page
    // later.
    if (IsActive())
    {
        m_vPages[static_cast<size_t>(nIndex)].bFilled = true;
        poPage->Activate();
    }
    auto* poController = dynamic_cast<TabbedControllerC*>(GetController());
    if (poController != nullptr)
    {
        poController->ShowPageController(nIndex);
    }
    if (poController != nullptr && nPrevious != nIndex)
    {
        poController->OnActivePageChanged(nIndex, nPrevious);
        // The very first page is announced through OnActivePageChanged but is no change of pages,
        // so TE_PageChanged is left out.
        if (nPrevious != NO_PAGE)
        {
            poController->OnTabbedEvent(nIndex, TabbedControllerC::TE_PageChanged);
        }
    }
    OnPageChanged(nIndex);
    return true;
}

BaseDialogC* TabbedDialogC::GetDialogForId(long lPageId, short& nIndex) const
{
    for (size_t n = 0; n < m_vPages.size(); ++n)
    {
        if (m_vPages[n].poPage->GetPageId() == lPageId)
        {
            nIndex = static_cast<short>(n);
            return m_vPages[n].poPage;
        }
    }
    nIndex = NO_PAGE;
    return nullptr;
}

bool TabbedDialogC::ContainsPage(const BaseDialogC* poPage) const
{
    return poPage != nullptr && std::any_of(m_vPages.begin(), m_vPages.end(),
                                            [poPage](const PageS& oPage) { return oPage.poPage == poPage; });
}

bool TabbedDialogC::RemovePage(short nIndex)
{
    if (GetPage(nIndex) == nullptr)
    {
        return false;
    }
    const bool bShown = nIndex == m_nActivePage;
    if (bShown)
    {
        m_vPages[static_cast<size_t>(nIndex)].poPage->Deactivate();
    }
    m_vPages.erase(m_vPages.begin() + nIndex);
    if (bShown)
    {
        // With no page active, SetActivePage neither asks CanLeavePage nor deactivates a page that
        // is already gone.
        m_nActivePage = NO_PAGE;
        if (GetPageCount() > 0)
        {
            // The page that moves into the gap is shown, or the last one: removing page 2 of three
            // leaves two pages, and min(2, 1) shows page 1.
            SetActivePage(std::min<short>(nIndex, static_cast<short>(GetPageCount() - 1)));
        }
    }
    else if (nIndex < m_nActivePage)
    {
        --m_nActivePage;
    }
    return true;
}

BaseDialogC* TabbedDialogC::GetShownDialog(BaseDialogC* poDialog)
{
    auto* poTabbed = dynamic_cast<TabbedDialogC*>(poDialog);
    BaseDialogC* poPage = poTabbed == nullptr ? nullptr : poTabbed->GetActivePage();
    // A dialog that is not tabbed, or has no active page, is returned itself; null stays null.
    return poPage != nullptr ? poPage : poDialog;
}

void TabbedDialogC::OnDialogCreated()
{
    // Pages added before the dialog had its controller get it now.
    for (PageS& oPage : m_vPages)
    {
        if (oPage.poController == nullptr)
        {
            AttachPage(*oPage.poPage);
        }
    }
}

void TabbedDialogC::OnDialogActivated()
{
    if (m_nActivePage == NO_PAGE)
    {
        SetActivePage(0);
    }
    else if (BaseDialogC* poPage = GetActivePage())
    {
        m_vPages[static_cast<size_t>(m_nActivePage)].bFilled = true;
        poPage->Activate();
    }
}

void TabbedDialogC::OnDialogDeactivated()
{
    if (BaseDialogC* poPage = GetActivePage())
    {
        // The page gets the exit code before it is deactivated, so that it can tell there how the
        // dialog was left.
        poPage->m_lExitCode = GetExitCode();
        poPage->Deactivate();
    }
}

void TabbedDialogC::UpdateCtrls()
{
    if (BaseDialogC* poPage = GetActivePage())
    {
        m_vPages[static_cast<size_t>(m_nActivePage)].bFilled = true;
        poPage->UpdateCtrls();
    }
    if (auto* poController = dynamic_cast<TabbedControllerC*>(GetController()))
    {
        poController->OnTabbedEvent(0, TabbedControllerC::TE_Refresh);
    }
}

void TabbedDialogC::StoreCtrls()
{
    for (PageS& oPage : m_vPages)
    {
        // A page that was not shown yet still lacks its values. Storing it unfilled would write
        // its blank controls over the stored values, so it is filled first.
        if (!oPage.bFilled)
        {
            oPage.poPage->UpdateCtrls();
            oPage.bFilled = true;
        }
        oPage.poPage->StoreCtrls();
    }
}
} // namespace GUI
