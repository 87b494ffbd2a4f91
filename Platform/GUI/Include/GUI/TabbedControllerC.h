#pragma once
#include "GUI/ControllerC.h"

namespace GUI
{
class TabbedDialogC;

// A controller whose screen is a set of tabbed pages: its tabbed dialog is its dialog
// DLG_TabbedDialog, active from the start. LEFT and RIGHT change the page. A page is a
// dialog of the tabbed dialog, or a page controller (AddPage) whose active dialog is the
// tab: while its tab is shown the page controller is the active sub-controller, so that
// its keys and its own sub-controllers are the screen's.
class TabbedControllerC : public ControllerC
{
public:
    static constexpr long DLG_TabbedDialog = 1;
    // Page controllers are sub-controllers under ids from here on, by page index.
    static constexpr long CTL_ID_FIRST_PAGE = 0x10000;
    // The codes of OnTabbedEvent: another page is shown (its index the argument); the
    // framework refreshed the screen (argument 0).
    static constexpr long TE_PageChanged = 1;
    static constexpr long TE_Refresh = 255;

    TabbedControllerC();

    TabbedDialogC* GetTabbedDialog() const;
    // A tabbed dialog of the controller's own kind takes the place of the first one
    // (the controller owns it); false for null.
    bool SetTabbedDialog(TabbedDialogC* poTabbedDialog);
    // The same, under the framework's name: the first tabbed dialog is deleted.
    bool ReplaceTabbedDialog(TabbedDialogC* poTabbedDialog) { return SetTabbedDialog(poTabbedDialog); }
    // What happened on the tabbed screen, by code (TE_*); the default does nothing.
    virtual void OnTabbedEvent(long lArgument, long lCode) {}
    // The tabbed dialog shows another page (the previous index is NO_PAGE for the first).
    // The default hands the new page on to OnPageSelected, so that an override of either
    // hook hears every page change once, however the page was changed.
    virtual void OnActivePageChanged(short nNewPage, short nPreviousPage);
    // The page shown now; the value is one a caller hands down with it (0 from the
    // framework). The default does nothing.
    virtual void OnPageSelected(short nPageIndex, long lValue = 0) {}
    // Shows the page of that index; false when there is none.
    bool SelectPage(short nPageIndex);

    // Appends the controller as a page with the title; it is marked as a page, and the
    // tabbed controller owns it (also when refused). False for null, or when the
    // controller has no active dialog to show.
    bool AddPage(ControllerC* poController, const StringC& strTitle);
    // The controller of the page at the index; null for a page without one.
    ControllerC* GetPageController(short nIndex) const;
    // A chooser's pages serve to pick something; the framework's option for it.
    void SetSelectionMode(bool bSelection) { m_bSelectionMode = bSelection; }
    bool IsSelectionMode() const { return m_bSelectionMode; }

private:
    friend class TabbedDialogC;
    // The page shown changed: its controller (if any) becomes the active sub-controller.
    void ShowPageController(short nIndex);

    bool m_bSelectionMode = false;
};
} // namespace GUI
