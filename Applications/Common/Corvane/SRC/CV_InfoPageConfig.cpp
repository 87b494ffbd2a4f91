/*
 * Manages which item appears on each line of an info page and keeps that choice in a configuration
 * archive. Items must be added to the mask first, because defaults and lines accept only ids found
 * there; LoadConfigData then starts from the defaults and replaces them with a complete stored
 * record. The editor's combo boxes are built from the same mask, with missing text tokens resolved
 * on first use. StoreInfoMask writes the lines back and notifies observers through the page's
 * subject.
 */
#include "CV_InfoPageConfig.h"
#include "CV_SetoutValueItems.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/LineSpace.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace CV
{
namespace
{
// Together with the page id this names the archive record. It must equal the default application
// of AddInfoMaskItem in the header, or items added with that default would no longer get their
// token looked up.
constexpr long APPL_Corvane = 10040;
// The framework's item whose token item 251 takes.
constexpr unsigned short FRAMEWORK_ITEM_3DCoordQuality = 154;
constexpr unsigned short TOK_LineSpaceHalf = 5617;
constexpr unsigned short TOK_LineSpaceFull = 5618;
// Common texts of the labels of lines 1-16 of the display-mask editor.
constexpr unsigned long LINE_LABEL_TOKS[INFO_PAGE_LINES] = {5593, 5594, 5595, 5596, 5601, 5600, 5599, 5597,
                                                            5598, 5602, 5605, 5606, 5607, 5604, 5603, 5608};

// The token the framework's item registry holds for an item; ITEM_TOK_UNKNOWN (reported)
// when it holds none.
unsigned short RegistryItemTok(unsigned short unItemId, unsigned short unApplId)
{
    const ABL::ValueItemEntryC* poEntry = ABL::AppSystemInfoC::Instance()->GetValueItem(unItemId, unApplId);
    if (poEntry == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return ITEM_TOK_UNKNOWN;
    }
    return poEntry->GetTextTok();
}

// Text tokens of the module's own items, built once on the first call. Different items may share a
// text: 45 and 46 both use 864.
const std::map<long, unsigned short>& ItemTokens()
{
    static const std::map<long, unsigned short> oTokens = {
        {20, 64},   {21, 278},  {22, 65},   {23, 158},  {24, 66},   {25, 67},   {27, 376},  {28, 377},
        {29, 378},  {30, 379},  {31, 380},  {45, 864},  {46, 864},  {49, 567},  {50, 566},  {53, 722},
        {54, 37},   {55, 854},  {56, 40},   {57, 38},   {58, 31},   {59, 12},   {60, 541},  {62, 284},
        {63, 39},   {67, 406},  {68, 407},  {69, 412},  {70, 411},  {80, 79},   {81, 80},   {82, 276},
        {89, 249},  {90, 250},  {92, 357},  {93, 358},  {94, 359},  {96, 28},   {97, 29},   {98, 30},
        {110, 155}, {111, 154}, {112, 165}, {113, 162}, {114, 167}, {115, 153}, {116, 156}, {117, 157},
        {118, 163}, {119, 171}, {120, 160}, {121, 125}, {122, 164}, {123, 161}, {124, 280}, {130, 279},
        {131, 69},  {132, 172}, {133, 70},  {137, 52},  {138, 159}, {139, 151}, {140, 53},  {141, 54},
        {142, 343}, {143, 55},  {144, 56},  {145, 152}, {146, 150}, {147, 57},  {149, 58},  {150, 59},
        {151, 60},  {152, 61},  {153, 62},  {154, 68},  {180, 723}, {181, 853}, {182, 174}, {183, 173},
        {184, 13},  {185, 14},  {188, 277}, {189, 149}, {191, 526}, {203, 41},  {204, 44},  {205, 47},
        {206, 50},  {207, 169}, {208, 170}, {209, 42},  {210, 168}, {211, 43},  {212, 45},  {213, 48},
        {214, 46},  {215, 49},  {216, 63},  {217, 991}, {218, 51},  {224, 897}};
    return oTokens;
}

// A run of version-3 ids, both ends included, and the amount added to reach the current id.
struct OldIdRunS
{
    long lFirst;
    long lLast;
    long lShift;
};

// The runs cover 1 to 203 without gaps, and the shift grows from run to run, so two old ids never
// land on the same current id.
constexpr OldIdRunS OLD_ID_RUNS[] = {
    {1, 13, 0},     {14, 34, 6},    {35, 62, 10},   {63, 85, 17},   {86, 100, 24},  {101, 104, 29},
    {105, 127, 32}, {128, 135, 37}, {136, 156, 41}, {157, 170, 46}, {171, 177, 47}, {178, 180, 52},
    {181, 189, 56}, {190, 191, 60}, {192, 195, 63}, {196, 203, 69}};
} // namespace

// The data block is owned by this object and freed in the destructor; copying is disabled in the
// header, so it is not freed twice.
InfoPageConfigC::InfoPageConfigC(long lId, unsigned short unNameTok) : m_poData(new InfoPageConfigDataC)
{
    m_poData->m_lId = lId;
    m_poData->m_unNameTok = unNameTok;
}

InfoPageConfigC::~InfoPageConfigC()
{
    delete m_poData;
    m_poData = nullptr;
}

// An item is identified by id and application together, so the same id may be added for two
// applications. A repeated pair is refused and the first entry keeps its token.
bool InfoPageConfigC::AddInfoMaskItem(long lId, unsigned long ulApplId, unsigned short unTok)
{
    auto& vItems = m_poData->m_vecInfoMaskItems;
    const bool bKnown = std::any_of(vItems.begin(), vItems.end(), [&](const InfoMaskItemC& o) {
        return o.m_lCombolineId == lId && o.m_ulApplId == ulApplId;
    });
    if (bKnown)
    {
        return false;
    }
    // Only this module's items are looked up now. Items of other applications may keep the unknown
    // token until CreateInfoLineComboLine resolves it.
    const bool bLookUp = ulApplId == APPL_Corvane && unTok == ITEM_TOK_UNKNOWN;
    vItems.push_back({lId, bLookUp ? GetItemTok(lId) : unTok, ulApplId});
    return true;
}

// Compares the id alone; a line stores no application, so an item of any application will do.
bool InfoPageConfigC::IsMaskItem(long lId) const
{
    const auto& vItems = m_poData->m_vecInfoMaskItems;
    return std::any_of(vItems.begin(), vItems.end(), [&](const InfoMaskItemC& o) { return o.m_lCombolineId == lId; });
}

// Serves both the current and the default lines. An id not yet in the mask is refused and the line
// keeps its old value, so items have to be added before lines are set.
bool InfoPageConfigC::SetLine(long* alLines, unsigned short unIndex, long lId)
{
    if (unIndex >= INFO_PAGE_LINES || !IsMaskItem(lId))
    {
        return false;
    }
    alLines[unIndex] = lId;
    return true;
}

bool InfoPageConfigC::SetDfltInfoLineId(unsigned short unIndex, long lId)
{
    return SetLine(m_poData->m_alDfltLineId, unIndex, lId);
}

bool InfoPageConfigC::SetInfoLineId(unsigned short unIndex, long lId)
{
    return SetLine(m_poData->m_alLineId, unIndex, lId);
}

bool InfoPageConfigC::GetInfoLineId(unsigned short unIndex, long& lId) const
{
    if (unIndex >= INFO_PAGE_LINES)
    {
        return false;
    }
    lId = m_poData->m_alLineId[unIndex];
    return true;
}

// When the line holds an id that the mask lacks, which a loaded record can cause, the result is
// false although lComboLineId has already been set; ulApplId is left untouched.
bool InfoPageConfigC::GetInfoLineId(unsigned short unIndex, long& lComboLineId, unsigned long& ulApplId) const
{
    if (!GetInfoLineId(unIndex, lComboLineId))
    {
        return false;
    }
    // Among items that share an id, the one added last decides the application.
    const auto& vItems = m_poData->m_vecInfoMaskItems;
    const auto it = std::find_if(vItems.rbegin(), vItems.rend(),
                                 [&](const InfoMaskItemC& o) { return o.m_lCombolineId == lComboLineId; });
    if (it == vItems.rend())
    {
        return false;
    }
    ulApplId = it->m_ulApplId;
    return true;
}

bool InfoPageConfigC::GetDfltInfoLineId(unsigned short unIndex, long& lDefault) const
{
    if (unIndex >= INFO_PAGE_LINES)
    {
        return false;
    }
    lDefault = m_poData->m_alDfltLineId[unIndex];
    return true;
}

unsigned short InfoPageConfigC::GetLastUsedLineIndex() const
{
    // Skips the spacer lines at the end of the page: items on indexes 0 to 4 and spacers after
    // them give 4. The loop stops before index 0, so 0 is returned both when only the first line
    // is used and when all are spacers.
    for (unsigned short unIndex = INFO_PAGE_LINES - 1; unIndex >= 1; --unIndex)
    {
        const long lId = m_poData->m_alLineId[unIndex];
        if (lId != ABL::SMC_TYP_LineSpaceFull && lId != ABL::SMC_TYP_LineSpaceHalf)
        {
            return unIndex;
        }
    }
    return 0;
}

long InfoPageConfigC::GetId() const
{
    return m_poData->m_lId;
}

unsigned short InfoPageConfigC::GetNameTok() const
{
    return m_poData->m_unNameTok;
}

OBS::SubjectC& InfoPageConfigC::GetSubject()
{
    return m_poData->m_oSubject;
}

size_t InfoPageConfigC::GetInfoMaskItemCount() const
{
    return m_poData->m_vecInfoMaskItems.size();
}

// The pointer refers into the item vector, so it must not be kept across a later AddInfoMaskItem,
// which may move the items.
const InfoMaskItemC* InfoPageConfigC::GetInfoMaskItem(size_t nIndex) const
{
    const auto& vItems = m_poData->m_vecInfoMaskItems;
    return nIndex < vItems.size() ? &vItems[nIndex] : nullptr;
}

// The two spacers of application 0 have texts of this module; any other item gets its token from
// the framework's registry.
unsigned short InfoPageConfigC::ResolveItemTok(const InfoMaskItemC& oItem)
{
    if (oItem.m_ulApplId == 0 && oItem.m_lCombolineId == ABL::SMC_TYP_LineSpaceHalf)
    {
        return TOK_LineSpaceHalf;
    }
    if (oItem.m_ulApplId == 0 && oItem.m_lCombolineId == ABL::SMC_TYP_LineSpaceFull)
    {
        return TOK_LineSpaceFull;
    }
    return RegistryItemTok(static_cast<unsigned short>(oItem.m_lCombolineId), static_cast<unsigned short>(oItem.m_ulApplId));
}

GUI::ComboLineCtrlC* InfoPageConfigC::CreateInfoLineComboLine(unsigned short unLine)
{
    auto* poComboLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox);
    if (unLine >= 1 && unLine <= INFO_PAGE_LINES)
    {
        poComboLine->SetLabel(0, LINE_LABEL_TOKS[unLine - 1]);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
    // Taken by reference so that a resolved token is kept in the mask.
    for (InfoMaskItemC& oItem : GetData()->m_vecInfoMaskItems)
    {
        // Resolved once: later lines use the stored token.
        if (oItem.m_unItemTok == ITEM_TOK_UNKNOWN)
        {
            oItem.m_unItemTok = ResolveItemTok(oItem);
        }
        if (-1 == poComboLine->GetComboBoxInputCtrl()->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, oItem.m_unItemTok),
                                                               static_cast<short>(oItem.m_lCombolineId)))
        {
            UTL_ASSERT_TEXT("-1 != poComboLine->GetComboBoxInputCtrl()->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, "
                            "GetData()->m_vecInfoMaskItems[unItem].m_unItemTok), "
                            "(short)GetData()->m_vecInfoMaskItems[unItem].m_lCombolineId)");
        }
    }
    return poComboLine;
}

bool InfoPageConfigC::StoreInfoMask()
{
    ConfigSetArchiveC oCfgSetArchive(APPL_Corvane, static_cast<unsigned long>(m_poData->m_lId),
                                     ConfigSetArchiveC::MODE_Write);
    // The version and then the 16 ids form the record; LoadConfigData relies on this content and
    // order.
    oCfgSetArchive.SetVersionNumber(CV_CNF_VERSION_NR);
    for (long lId : m_poData->m_alLineId)
    {
        oCfgSetArchive.WriteLong(lId);
    }
    if (!oCfgSetArchive.Store())
    {
        return false;
    }
    // Sent only after a successful store, so observers never react to a choice that was not saved.
    m_poData->m_oSubject.Notify(EVT_InfoMaskStored, m_poData->m_lId);
    return true;
}

void InfoPageConfigC::LoadConfigData()
{
    // The defaults go in first, so every early return below leaves a complete page. They must
    // therefore be set before this call.
    std::copy(std::begin(m_poData->m_alDfltLineId), std::end(m_poData->m_alDfltLineId),
              std::begin(m_poData->m_alLineId));
    ConfigSetArchiveC oCfgSetArchive(APPL_Corvane, static_cast<unsigned long>(m_poData->m_lId));
    unsigned long ulVersion = 0;
    if (!oCfgSetArchive.IsValid() || !oCfgSetArchive.GetVersionNumber(&ulVersion) ||
        (ulVersion != CV_CNF_VERSION_NR && ulVersion != 3))
    {
        return;
    }
    // Read into a buffer first: a record that breaks off after, say, ten ids must not leave a mix
    // of stored and default lines.
    long alStored[INFO_PAGE_LINES] = {};
    for (long& lId : alStored)
    {
        if (!oCfgSetArchive.ReadLong(lId))
        {
            return; // a short record is no choice: the defaults stay
        }
        // Version 3 numbered the items differently: a stored 36 lies in the run 35 to 62 and
        // becomes 46. Version 4 ids are used unchanged.
        lId = ulVersion == 3 ? ConvertOldLineId(lId) : lId;
    }
    // Taken as stored, also an id this page does not offer now (an add-on's item while the
    // add-on is not loaded): the surveyor's choice is not lost by a start without it.
    std::copy(std::begin(alStored), std::end(alStored), std::begin(m_poData->m_alLineId));
}

unsigned short InfoPageConfigC::GetItemTok(long lId)
{
    // This item is not in the table; its token comes from a framework item registered under
    // application 0.
    if (lId == MVI_3DCoordQuality)
    {
        return RegistryItemTok(FRAMEWORK_ITEM_3DCoordQuality, 0);
    }
    const auto it = ItemTokens().find(lId);
    if (it == ItemTokens().end())
    {
        UTL_ASSERT_TEXT("false");
        return ITEM_TOK_UNKNOWN;
    }
    return it->second;
}

// Old id 191 lies in the run 190 to 191 with shift 60 and becomes 251. Ids outside the runs, such
// as 0 or 204, come back unchanged. Converting an id that is already current would shift it again.
long ConvertOldLineId(long lId)
{
    for (const OldIdRunS& oRun : OLD_ID_RUNS)
    {
        if (lId >= oRun.lFirst && lId <= oRun.lLast)
        {
            return lId + oRun.lShift;
        }
    }
    return lId;
}
} // namespace CV
