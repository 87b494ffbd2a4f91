/*
 * Keeps two texts under fixed item ids and serves reads, writes and resets by id. FindName maps an
 * id to its member for both directions, and ResetItem holds the default names, which the
 * constructor sets through ResetAll.
 */
#include "CVN_CheckData.h"

namespace CVN
{
namespace
{
constexpr int MVI_StringlineBack = 325;
constexpr int MVI_StringlineAhead = 326;
} // namespace

CheckDataC::CheckDataC() { ResetAll(); }

StringC* CheckDataC::FindName(int nId)
{
    switch (nId)
    {
    case MVI_StringlineBack: return &m_strBack;
    case MVI_StringlineAhead: return &m_strAhead;
    default: return nullptr;
    }
}

bool CheckDataC::GetStr(int nId, StringC& strValue) const
{
    // The cast lets the non-const lookup serve the const read; FindName itself changes nothing.
    return Read(const_cast<CheckDataC*>(this)->FindName(nId), strValue);
}

bool CheckDataC::SetStr(int nId, const StringC& strValue) { return Write(FindName(nId), strValue); }

bool CheckDataC::ResetItem(int nId)
{
    switch (nId)
    {
    case MVI_StringlineBack: m_strBack = StringC(L"StringLine1"); return true;
    case MVI_StringlineAhead: m_strAhead = StringC(L"StringLine2"); return true;
    default: return false;
    }
}

void CheckDataC::ResetAll()
{
    ResetItem(MVI_StringlineBack);
    ResetItem(MVI_StringlineAhead);
}
} // namespace CVN
