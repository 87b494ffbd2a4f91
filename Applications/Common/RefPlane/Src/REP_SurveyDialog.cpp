/*
 * Builds the tabbed measuring dialog, remembers the page shown last and passes on quick codes. The
 * constructor adds the pages in the order reference, display mask, video, map; the mask and the
 * video page depend on the configuration and the sensor. Activation restores the archived page and
 * switches the quick-code handler on; deactivation switches it off and archives the current page.
 * Valid codes leave through the data event, to which the survey controller attaches.
 */
#include "REP_SurveyDialog.h"

#include "ABL/DisplayMaskDialogC.h"
#include "ABL/DisplayMaskName.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/SurveyModelC.h"
#include "ABL/SystemStateC.h"
#include "ABL/VideoDialogC.h"
#include "Common/ConfigSetArchiveC.h"
#include "ODM/DbApplicationC.h"
#include "REP_ConfigModel.h"
#include "REP_ReferenceDialog.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long TOK_Title = 71;
constexpr unsigned long TOK_ReferenceTab = 72;
constexpr unsigned long TOK_MapTab = 4058;
constexpr unsigned long TOK_VideoTab = 9201;
constexpr long VIDEO_FACILITY = 514;
constexpr long REFERENCE_NUMBER = 364;
constexpr unsigned short DISPLAY_MASK_COUNT = 4;
} // namespace

SurveyDialogC::SurveyDialogC(RefPlaneModelC* poModel, ABL::SurveyModelC* poSurveyModel, ABL::MapDialogC* poMapDlg)
    : m_oQuickCodeObserver(this, &SurveyDialogC::OnQuickCode)
{
    // Null arguments are reported but do not stop the construction; CreatePages leaves out the
    // pages that need them.
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSurveyModel");
    }
    if (poMapDlg == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDlg");
    }
    m_oQuickCodeHandler.GetSubject().Attach(&m_oQuickCodeObserver);
    CreatePages(poModel, poSurveyModel, poMapDlg);
}

SurveyDialogC::~SurveyDialogC()
{
    m_oQuickCodeObserver.DetachAll();
}

void SurveyDialogC::CreatePages(RefPlaneModelC* poModel, ABL::SurveyModelC* poSurveyModel, ABL::MapDialogC* poMapDlg)
{
    // The reference page, and the mask and video pages after it, are added only with both models
    // present; the map page needs just its own dialog.
    if (poModel != nullptr && poSurveyModel != nullptr)
    {
        auto* poReference = new ReferenceDialogC(poModel, poSurveyModel);
        poReference->SetPageId(PAGE_Reference);
        poReference->SetDialogNumber(REFERENCE_NUMBER);
        AddPage(poReference, StringC(MODULE, TOK_ReferenceTab));
        StringC strTitle;
        // strTitle is filled by the call and becomes the tab's caption, so it is meaningful only
        // when a page comes back.
        if (GUI::BaseDialogC* poMask = CreateDspMaskPage(poSurveyModel, strTitle))
        {
            poMask->SetPageId(PAGE_DisplayMask);
            poMask->SetDialogNumber(-1);
            AddPage(poMask, strTitle);
        }
        // Only the total station has a camera.
        if (ABL::SystemStateC::Instance()->IsMeasSysActive(ABL::SystemStateC::SENSOR_TPS) &&
            ABL::VideoDialogC::IsVideoAvailable(VIDEO_FACILITY))
        {
            auto* poVideo = new ABL::VideoDialogC(MODULE, 3, 1, 0);
            poVideo->SetFacility(VIDEO_FACILITY);
            poVideo->SetPageId(PAGE_Video);
            AddPage(poVideo, StringC(MODULE, TOK_VideoTab));
        }
    }
    if (poMapDlg != nullptr)
    {
        poMapDlg->SetPageId(PAGE_Map);
        AddPage(poMapDlg, StringC(0, TOK_MapTab));
    }
}

// Finds the mask by name: the names of masks 0 to 3 are compared with the configuration set's
// name. If the name at index 2 matches, mask 2 is shown and strTitle keeps that name for the tab.
// No configuration, an empty set name or no match gives null and no mask page.
GUI::BaseDialogC* SurveyDialogC::CreateDspMaskPage(ABL::SurveyModelC* poSurveyModel, StringC& strTitle) const
{
    const ConfigModelC* poConfig = ConfigModelC::GetLastUsedConfigModel();
    if (poConfig == nullptr || poConfig->GetConfigSetName().IsEmpty())
    {
        return nullptr;
    }
    for (unsigned short usIndex = 0; usIndex < DISPLAY_MASK_COUNT; ++usIndex)
    {
        ABL::GetDisplayMaskName(usIndex, 0, strTitle, ConfigModelC::APPL_TYPE);
        if (!strTitle.IsEmpty() && strTitle == poConfig->GetConfigSetName())
        {
            return new ABL::DisplayMaskDialogC(static_cast<short>(usIndex), poSurveyModel);
        }
    }
    // Clears the last name looked up, which would otherwise reach the caller as a title without a
    // page.
    strTitle.Empty();
    return nullptr;
}

void SurveyDialogC::OnDialogCreated()
{
    SetTitle(StringC(MODULE, TOK_Title));
    GUI::TabbedDialogC::OnDialogCreated();
}

void SurveyDialogC::OnDialogActivated()
{
    ConfigSetArchiveC oArchive(MODULE, PAGE_ARCHIVE);
    unsigned long ulVersion = 0;
    unsigned long ulPageId = 0;
    // The page id is read only after the archive has opened and its version matches. At a first
    // start, or with another layout, the dialog keeps its current page.
    if (oArchive.IsOpen() && oArchive.GetVersionNumber(&ulVersion) && ulVersion == PAGE_ARCHIVE_VERSION &&
        oArchive.ReadULong(ulPageId))
    {
        ShowPage(static_cast<long>(ulPageId));
    }
    m_oQuickCodeHandler.Activate(true);
    GUI::TabbedDialogC::OnDialogActivated();
}

void SurveyDialogC::OnDialogDeactivated()
{
    m_oQuickCodeHandler.Activate(false);
    // Without an active page nothing is written, and the id archived earlier stays.
    if (const GUI::BaseDialogC* poPage = GetActivePage())
    {
        ConfigSetArchiveC oArchive(MODULE, PAGE_ARCHIVE, ConfigSetArchiveC::MODE_Write);
        // Version and page id are written in the order OnDialogActivated reads them; a change of
        // layout needs a new version number.
        oArchive.SetVersionNumber(PAGE_ARCHIVE_VERSION);
        oArchive.WriteULong(static_cast<unsigned long>(poPage->GetPageId()));
        // A store the medium refuses shows its cause in the settings' error box.
        oArchive.Store();
    }
    GUI::TabbedDialogC::OnDialogDeactivated();
}

// An id with no page is ignored. That happens when the video page was archived and the dialog is
// later built without it: the current page then stays.
void SurveyDialogC::ShowPage(long lPageId)
{
    short nIndex = 0;
    if (GetDialogForId(lPageId, nIndex) != nullptr)
    {
        SetActivePage(nIndex);
    }
}

void SurveyDialogC::ShowReferencePage()
{
    ShowPage(PAGE_Reference);
}

void SurveyDialogC::OnQuickCode(long lEventId, long lArgument)
{
    // Other events of the handler stop here, so the controller's observer hears of valid codes
    // only.
    if (lEventId == ABL::QuickCodeHandlerC::EVT_ValidCode)
    {
        m_oDataEvent.Notify(lEventId, lArgument);
    }
}
} // namespace REP
