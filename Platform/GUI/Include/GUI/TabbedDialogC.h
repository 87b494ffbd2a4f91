#pragma once
#include "GUI/DialogC.h"

#include <memory>
#include <vector>

namespace GUI
{
class BaseCtrlC;

// A dialog of pages, each with its tab title, one of which is shown. The pages belong to
// the tabbed dialog and to its controller: their function keys and lines are those of the
// screen while they are shown, and a page change is told to the controller when it is a
// tabbed controller (OnActivePageChanged). A page may also be the dialog of a page
// controller, which owns it.
class TabbedDialogC : public DialogC
{
public:
    static constexpr short NO_PAGE = -1;

    TabbedDialogC() = default;
    ~TabbedDialogC() override;

    // Appends a page; the tabbed dialog owns it. False for a null page.
    bool AddPage(BaseDialogC* poPage, const StringC& strTitle);
    // Inserts a page before the page at the index (appends at the page count); the page
    // shown stays shown. False for a null page or an index beyond the page count.
    bool InsertPage(short nIndex, BaseDialogC* poPage, const StringC& strTitle);
    // Appends the dialog of a page controller as a page; the controller keeps it. False
    // for a null dialog or controller.
    bool AddControllerPage(BaseDialogC* poPage, ControllerC* poController, const StringC& strTitle);
    // The page controller of a page; null for an owned page or an index without a page.
    ControllerC* GetPageController(short nIndex) const;
    short GetPageCount() const { return static_cast<short>(m_vPages.size()); }
    // Null / an empty title for an index that names no page.
    BaseDialogC* GetPage(short nIndex) const;
    StringC GetPageTitle(short nIndex) const;
    // A page's tab gets another title; false when no page has the index.
    bool SetPageTitle(short nIndex, const StringC& strTitle);
    // The first page with that dialog number, else null.
    BaseDialogC* FindPage(long lDialogNumber) const;
    // The page with that page id (BaseDialogC::SetPageId) and its tab index; null, and the
    // index NO_PAGE, when no page has it.
    BaseDialogC* GetDialogForId(long lPageId, short& nIndex) const;
    bool ContainsPage(const BaseDialogC* poPage) const;
    // The line with that id on any page, else null.
    BaseCtrlC* FindCtrl(long lId) const;

    short GetActivePageIndex() const { return m_nActivePage; }
    BaseDialogC* GetActivePage() const { return GetPage(m_nActivePage); }
    // Shows the page at the index: the page left is deactivated, the new one activated
    // while the dialog is, and the controller is told. False when no page has the index.
    bool SetActivePage(short nIndex);
    // Removes and deletes the page at the index; another page is shown when it was the
    // one shown. False when no page has the index.
    bool RemovePage(short nIndex);
    // The dialog is told of a page shown (after its controller).
    virtual void OnPageChanged(short nIndex) {}
    // Before the screen acts on it: a key the screen takes while the dialog is shown (the
    // key's kind, 1), and a value typed or chosen in one of its lines. True when heard.
    virtual bool OnInputEvent(long lKey, long lTaken) { return false; }
    virtual bool OnInputEvent2() { return false; }
    // Asked before another page is shown; false keeps the page shown.
    virtual bool CanLeavePage(short /*nIndex*/) { return true; }
    // While suspended the screen is not drawn again (several changes show as one).
    void SuspendRedraw(bool bSuspend) { m_bRedrawSuspended = bSuspend; }
    bool IsRedrawSuspended() const { return m_bRedrawSuspended; }
    // Pages inserted and removed between the two show as one change.
    void BeginPageUpdate() { SuspendRedraw(true); }
    void EndPageUpdate() { SuspendRedraw(false); }

    // The page a dialog shows: a tabbed dialog's active page, any other dialog itself.
    static BaseDialogC* GetShownDialog(BaseDialogC* poDialog);

    void OnDialogCreated() override;
    // Shows the active page, the first one when none was shown yet.
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void UpdateCtrls() override;
    // Every page takes over its values, in page order. A page not shown since the dialog was
    // made has lines that were never filled: it is filled from its model first, so that its
    // store gives the model back what it held instead of blank lines.
    void StoreCtrls() override;

private:
    struct PageS
    {
        // Null for a page controller's page, which poShown then names.
        std::unique_ptr<BaseDialogC> poOwned;
        BaseDialogC* poPage;
        StringC strTitle;
        ControllerC* poController = nullptr;
        bool bFilled = false;
    };
    void AttachPage(BaseDialogC& oPage);

    std::vector<PageS> m_vPages;
    short m_nActivePage = NO_PAGE;
    bool m_bRedrawSuspended = false;
};
} // namespace GUI
