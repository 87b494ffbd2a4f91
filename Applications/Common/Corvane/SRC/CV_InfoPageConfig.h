#pragma once
#include "OBS/SubjectC.h"

#include <vector>

namespace GUI
{
class ComboLineCtrlC;
}

namespace CV
{
// Version of the road module's configuration-set records.
constexpr unsigned long CV_CNF_VERSION_NR = 4;
constexpr unsigned short INFO_PAGE_LINES = 16;
constexpr unsigned short ITEM_TOK_UNKNOWN = 0xFFFF;
// Announced on the configuration's subject when its line choice was stored.
constexpr long EVT_InfoMaskStored = 5013;
// Announced by the DTM heights entry when a second DTM is taken into use (1) or not (0).
constexpr long EVT_SecondDtmChanged = 5024;

// One item that may be put on a line of an info page.
struct InfoMaskItemC
{
    long m_lCombolineId = 0;
    unsigned short m_unItemTok = ITEM_TOK_UNKNOWN;
    unsigned long m_ulApplId = 0;
};

struct InfoPageConfigDataC
{
    long m_lId = 0;
    unsigned short m_unNameTok = 0;
    long m_alLineId[INFO_PAGE_LINES] = {};
    long m_alDfltLineId[INFO_PAGE_LINES] = {};
    std::vector<InfoMaskItemC> m_vecInfoMaskItems;
    OBS::SubjectC m_oSubject;
};

// The layout of one set-out method's info page: the items a line may show, the item of
// each of the 16 lines, their defaults, and the archive that keeps the choice.
class InfoPageConfigC
{
public:
    InfoPageConfigC(long lId, unsigned short unNameTok);
    InfoPageConfigC(const InfoPageConfigC&) = delete;
    InfoPageConfigC& operator=(const InfoPageConfigC&) = delete;
    virtual ~InfoPageConfigC();

    bool AddInfoMaskItem(long lId, unsigned long ulApplId = 10040, unsigned short unTok = ITEM_TOK_UNKNOWN);
    bool SetDfltInfoLineId(unsigned short unIndex, long lId);
    bool SetInfoLineId(unsigned short unIndex, long lId);
    bool GetInfoLineId(unsigned short unIndex, long& lId) const;
    bool GetInfoLineId(unsigned short unIndex, long& lComboLineId, unsigned long& ulApplId) const;
    bool GetDfltInfoLineId(unsigned short unIndex, long& lDefault) const;
    unsigned short GetLastUsedLineIndex() const;
    long GetId() const;
    unsigned short GetNameTok() const;
    OBS::SubjectC& GetSubject();
    size_t GetInfoMaskItemCount() const;
    const InfoMaskItemC* GetInfoMaskItem(size_t nIndex) const;

    // The selection line of a line (1-16) of the display-mask editor: one combo-box entry
    // per mask item. The caller owns it.
    GUI::ComboLineCtrlC* CreateInfoLineComboLine(unsigned short unLine);

    bool StoreInfoMask();
    void LoadConfigData();

    static unsigned short GetItemTok(long lId);

protected:
    InfoPageConfigDataC* GetData() const { return m_poData; }

private:
    bool IsMaskItem(long lId) const;
    bool SetLine(long* alLines, unsigned short unIndex, long lId);
    static unsigned short ResolveItemTok(const InfoMaskItemC& oItem);

    InfoPageConfigDataC* m_poData;
};

// Maps an item id of a version-3 info-page archive to the current id.
long ConvertOldLineId(long lId);
} // namespace CV
