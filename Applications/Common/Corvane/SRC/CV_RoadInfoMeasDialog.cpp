/*
 * Builds the information page from the stored configuration and keeps it in step while it is
 * shown. Activation attaches the observer, runs BuildDisplay and then has the set-out model
 * announce all its items; deactivation detaches the observer again. BuildDisplay puts up the
 * second-line lines, then the configured ones, then the second-DTM lines. Later notifications
 * either rebuild the page or switch only that last group. The three groups share one range of line
 * ids, so the ids of a later group depend on what was added before it.
 */
#include "CV_RoadInfoMeasDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/LineSpace.h"
#include "Common/ConfigSetArchiveC.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_InfoPageConfig.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ModelC.h"
#include "UTL/Report.h"

#include <algorithm>

namespace CV
{
namespace
{
constexpr int LOG_LEVEL_WARNING = 6;
constexpr long APPL_Corvane = 10040;
constexpr long METHOD_CHECK_DTM = 507;
constexpr long ITEM_SECOND_LINE_FIRST = 265;
constexpr unsigned short SECOND_LINE_LINES = 4;
// The DTM items (21 to 25) and the offset of their second-DTM counterparts (27 to 31).
constexpr long ITEM_DTM_FIRST = MVI_NamDtm;
constexpr long ITEM_DTM_LAST = MVI_ActRatFlwDtm;
constexpr long SECOND_DTM_OFFSET = 6;

long HelpIdOf(long lApplType)
{
    switch (lApplType)
    {
    case 10040: return 503;
    case 10130: return 527;
    case 12050: return 517;
    default: return -1;
    }
}

// The lines of the check-DTM information page as stored, or its first default lines.
std::vector<long> CheckDtmLines()
{
    // The archive is used only if it is valid, carries the expected version and yields all
    // INFO_PAGE_LINES values. Reading stops at the first failure, and the partly filled list is
    // dropped for the defaults.
    ConfigSetArchiveC oArchive(APPL_Corvane, static_cast<unsigned long>(METHOD_CHECK_DTM));
    unsigned long ulVersion = 0;
    if (oArchive.IsValid() && oArchive.GetVersionNumber(&ulVersion) && ulVersion == CV_CNF_VERSION_NR)
    {
        std::vector<long> vlLines(INFO_PAGE_LINES, 0);
        if (std::all_of(vlLines.begin(), vlLines.end(), [&oArchive](long& lId) { return oArchive.ReadLong(lId); }))
        {
            return vlLines;
        }
    }
    return {MVI_ActVosPntDtm, MVI_ActHgtDtm, MVI_NamDtm};
}
} // namespace

RoadInfoMeasDialogC::RoadInfoMeasDialogC() : m_oPageObserver(this, &RoadInfoMeasDialogC::OnInfoPageNotify)
{
    SetDialogNumber(PAGE_ID);
    const ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("poConfig");
    }
    else if (const long lHelpId = HelpIdOf(poConfig->GetApplType()); lHelpId >= 0)
    {
        SetHelpId(lHelpId, 0);
    }
}

// The page link is a member: it leaves the configuration before the base goes.
RoadInfoMeasDialogC::~RoadInfoMeasDialogC() = default;

long RoadInfoMeasDialogC::GetCtrlLineId(long)
{
    return 0;
}

GUI::BaseCtrlC* RoadInfoMeasDialogC::CreateCtrl(long, unsigned short&)
{
    return nullptr;
}

void RoadInfoMeasDialogC::OnDialogActivated()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    // Paired with DetachAll in OnDialogDeactivated, so that a page which is not shown is not
    // rebuilt by notifications.
    if (InfoPageConfigC* poInfoPageConfig = poContainer->GetActiveInfoPageConfig())
    {
        poInfoPageConfig->GetSubject().Attach(&m_oPageObserver);
    }
    if (!BuildDisplay())
    {
        UTL_ASSERT_TEXT("BuildDisplay()");
    }
    BaseMeasDialogC::OnDialogActivated();
    if (SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel())
    {
        // The lines were just made anew, so the notifier is told that all items changed, which
        // lets the observers of the model bring their values up to date.
        poSetoutModel->GetNotifier().Notify(GUI::ModelC::ITEM_All, 0);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
}

void RoadInfoMeasDialogC::OnDialogDeactivated()
{
    m_oPageObserver.DetachAll();
    BaseMeasDialogC::OnDialogDeactivated();
}

void RoadInfoMeasDialogC::OnInfoPageNotify(long lId, long lValue)
{
    // A non-zero value adds the lines and zero removes them. The add does nothing when the lines
    // are shown already, so a repeated message makes no duplicates.
    if (lId == EVT_SecondDtmChanged)
    {
        if (lValue != 0 && !AddSecondDtm())
        {
            UTL_ASSERT_TEXT("AddSecondDtm()");
        }
        else if (lValue == 0 && !RemoveSecondDtm())
        {
            UTL_ASSERT_TEXT("RemoveSecondDtm()");
        }
    }
    else if (lId == EVT_InfoMaskStored && !BuildDisplay())
    {
        UTL_ASSERT_TEXT("BuildDisplay()");
    }
}

bool RoadInfoMeasDialogC::BuildDisplay()
{
    // Tested before anything is removed: with another kind of model the page keeps its old lines.
    // This is the only failure that returns false; lines that cannot be made are reported or
    // passed over and the rest is still built.
    if (dynamic_cast<RoadModelC*>(GetModel()) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    RemoveAllCtrls();
    // RemoveAllCtrls has taken down the second-DTM lines as well, so their flag and ids are reset
    // with it. A flag left true would make AddSecondDtm return at once without adding anything.
    m_unLineCount = 0;
    m_bSecondDtmShown = false;
    m_vlSecondDtmIds.clear();
    const unsigned short unSecondLines = AddSecondLineCtrls();
    m_unLineCount = static_cast<unsigned short>(m_unLineCount + unSecondLines);
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    if (const InfoPageConfigC* poInfoPageConfig = poContainer->GetActiveInfoPageConfig())
    {
        const unsigned short unLast = poInfoPageConfig->GetLastUsedLineIndex();
        for (unsigned short unIndex = 0; unIndex <= unLast; ++unIndex)
        {
            long lItemId = 0;
            unsigned long ulApplId = 0;
            if (!poInfoPageConfig->GetInfoLineId(unIndex, lItemId, ulApplId))
            {
                UTL_ASSERT_TEXT("poInfoPageConfig->GetInfoLineId(unIndex, lComboLineId, ulApplId)");
                continue;
            }
            // A spacer is not counted in m_unLineCount but keeps its index: with four second-line
            // lines, a spacer at index 0 and a value at index 1, the value gets id 4 + 1 + 1 = 6.
            if (lItemId == ABL::SMC_TYP_LineSpaceFull)
            {
                if (InsertEmptyLine(ABL::LINE_SPACE_FULL) == nullptr)
                {
                    UTL_ASSERT_TEXT("0 != InsertEmptyLine(ABL::LINE_SPACE_FULL)");
                }
                continue;
            }
            if (lItemId == ABL::SMC_TYP_LineSpaceHalf)
            {
                if (InsertEmptyLine(ABL::LINE_SPACE_HALF) == nullptr)
                {
                    UTL_ASSERT_TEXT("0 != InsertEmptyLine(ABL::LINE_SPACE_HALF)");
                }
                continue;
            }
            GUI::BaseCtrlC* poCtrl = CreateInfoLineCtrl(lItemId);
            if (poCtrl == nullptr)
            {
                // The add-ons register the lines of their own items with the framework.
                poCtrl = ABL::AppSystemInfoC::Instance()->CreateComboLine(
                    static_cast<unsigned short>(lItemId), static_cast<unsigned short>(ulApplId), poContainer->GetActiveSetoutModel());
            }
            if (poCtrl == nullptr)
            {
                UTL_LOG(LOG_LEVEL_WARNING, "Create comboLine: Id: %d failed\n", static_cast<int>(lItemId));
                UTL_ASSERT_TEXT("false");
                continue;
            }
            // A line keeps the id of its place in the configuration, also after lines that
            // could not be made.
            if (AddCtrl(poCtrl, unSecondLines + unIndex + 1, 0))
            {
                ++m_unLineCount;
            }
            else
            {
                UTL_ASSERT_TEXT("false");
            }
        }
    }
    // This step needs the finished page, because the second-DTM ids are worked out from the ids
    // already there.
    const SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("poSetoutModel");
    }
    else if (poSetoutModel->GetUse2ndDtm() && !AddSecondDtm())
    {
        UTL_ASSERT_TEXT("AddSecondDtm()");
    }
    return true;
}

unsigned short RoadInfoMeasDialogC::AddSecondLineCtrls()
{
    const ConfigContainerC* poContainer = ConfigContainerC::Instance();
    const ObjectWizardModelC* poObjWizModel = poContainer->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("poObjWizModel");
        return 0;
    }
    unsigned short unCount = 0;
    // The check-DTM method gets no second-line lines even when the task projects onto a second
    // line. Otherwise items 265 to 268 are tried with ids 1 to 4, and the count grows only for
    // lines really added.
    if (poContainer->GetActiveSetoutMethodId() != METHOD_CHECK_DTM && poObjWizModel->GetProj2ndLine())
    {
        for (unsigned short un = 0; un < SECOND_LINE_LINES; ++un)
        {
            GUI::BaseCtrlC* poCtrl = CreateInfoLineCtrl(ITEM_SECOND_LINE_FIRST + un);
            if (poCtrl != nullptr && AddCtrl(poCtrl, un + 1, 0))
            {
                ++unCount;
            }
        }
    }
    return unCount;
}

bool RoadInfoMeasDialogC::AddSecondDtm()
{
    if (m_bSecondDtmShown)
    {
        return true;
    }
    // The second-DTM lines take the ids after the highest on the page, so that they never
    // meet an information line's id, whatever lines before could not be made.
    long lNextId = 1;
    for (size_t n = 0; n < GetCtrlCount(); ++n)
    {
        lNextId = std::max(lNextId, GetCtrlAt(n)->GetId() + 1);
    }
    for (const long lItemId : CheckDtmLines())
    {
        // The stored page may hold other items too, and only the DTM items have a counterpart: 21
        // becomes 27 and 25 becomes 31. The others are skipped without using up an id.
        if (lItemId < ITEM_DTM_FIRST || lItemId > ITEM_DTM_LAST)
        {
            continue;
        }
        if (AddCtrl(CreateInfoLineCtrl(lItemId + SECOND_DTM_OFFSET), lNextId, 0))
        {
            m_vlSecondDtmIds.push_back(lNextId);
        }
        // The id moves on even when a line could not be added; only the ids of added lines are
        // kept for RemoveSecondDtm.
        ++lNextId;
    }
    m_bSecondDtmShown = true;
    return true;
}

bool RoadInfoMeasDialogC::RemoveSecondDtm()
{
    for (const long lId : m_vlSecondDtmIds)
    {
        if (GetComboLineCtrl(lId) != nullptr && !RemoveCtrl(lId))
        {
            UTL_ASSERT_TEXT("RemoveCtrl(poCtrl)");
        }
    }
    m_vlSecondDtmIds.clear();
    m_bSecondDtmShown = false;
    return true;
}
} // namespace CV
