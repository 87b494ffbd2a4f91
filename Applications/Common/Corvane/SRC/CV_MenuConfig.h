#pragma once
#include <vector>

namespace CV
{
// One entry of a methods menu (or of an extras menu).
struct MenuItemS
{
    // Set-out method id of a methods menu, command id of an extras menu.
    long m_lControllerId = 0;
    unsigned short m_unTextTok = 0;
    unsigned short m_unText2Tok = 0;
    // Text module of both tokens.
    long m_lApplType = 0;
    unsigned long m_ulBitmapId = 0;
    // 0xFFFF: none.
    unsigned long m_ulBitmap2Id = 0xFFFF;
};

// A menu: entries appended in order, never removed.
class MenuConfigC
{
public:
    MenuConfigC() = default;
    virtual ~MenuConfigC() = default;

    unsigned short GetItemCount() const { return static_cast<unsigned short>(m_vItems.size()); }
    // Null when the index is not below the count.
    const MenuItemS* GetItem(unsigned short unIndex) const
    {
        return unIndex < m_vItems.size() ? &m_vItems[unIndex] : nullptr;
    }
    void AddItem(const MenuItemS& oItem) { m_vItems.push_back(oItem); }

private:
    std::vector<MenuItemS> m_vItems;
};

// Whether a set-out method fits the running application and the jobs in use.
bool IsSetoutMethodAvailable(long lMethodId);

// Whether the user has switched a set-out method on (the methods page); every method is
// on until a stored set says otherwise, ids that are no method answer false. The
// flags are loaded from their configuration set on first use.
bool IsSetoutMethodEnabled(long lMethodId);
// Switches a method on or off in memory; StoreMethodsCfgSetData keeps it.
void SetSetoutMethodEnabled(long lMethodId, bool bEnabled);
// Reads the flags from set (10040, 16); false (flags unchanged) while there is no
// readable set of version 4.
bool LoadMethodsCfgSetData();
bool StoreMethodsCfgSetData();
} // namespace CV
