/*
 * Loads, saves and edits one display mask. A stored mask is read into locals and taken over only
 * when complete; otherwise the built-in lines of the active measuring system take its place, and
 * with no system active the constructor leaves the mask cleared. The total station goes before
 * GNSS when both are active. Changes stay in memory until Save writes them.
 */
#include "REF_ConfigMask.h"

#include "ABL/SystemStateC.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/StringC.h"
#include "UTL/Report.h"

#include <algorithm>

namespace REF
{
namespace
{
constexpr unsigned long MASK_ARCHIVE_VERSION = 1;
constexpr unsigned long TXT_DEFAULT_MASK_NAME = 106;

// Nine items, then seven empty lines; an item id may stand in more than one line, as 1 does here.
constexpr unsigned short g_ausTpsLines[ConfigMaskC::LINE_COUNT] = {10, 50, 1, 12, 15, 21, 1, 13, 26, 0, 0, 0, 0, 0, 0, 0};
constexpr unsigned short g_ausGnssLines[ConfigMaskC::LINE_COUNT] = {10, 1, 12, 15, 21, 1, 13, 26, 71, 0, 0, 0, 0, 0, 0, 0};

bool IsActive(ABL::SystemStateC::MeasSensorE eSensor)
{
    return ABL::SystemStateC::Instance()->IsMeasSysActive(eSensor);
}
} // namespace

ConfigMaskC::ConfigMaskC(long lTextModule, unsigned long ulMaskNumber, bool bLoad)
    : m_lTextModule(lTextModule), m_ulMaskNumber(ulMaskNumber)
{
    // Load answers false only when there is neither a complete stored mask nor an active measuring
    // system.
    if (!bLoad || !Load())
    {
        Clear();
    }
}

unsigned long ConfigMaskC::GetActiveMaskNumber()
{
    // Answers the GNSS number also when no system is active, so there is a mask number in every
    // case.
    return IsActive(ABL::SystemStateC::SENSOR_TPS) ? MASK_TPS : MASK_GNSS;
}

bool ConfigMaskC::Load()
{
    ConfigSetArchiveC oArchive;
    if (!oArchive.Open(m_lTextModule, m_ulMaskNumber, ConfigSetArchiveC::MODE_Read))
    {
        return SetDefaults();
    }
    bool bSwitch = false;
    StringC strName;
    unsigned short ausLines[LINE_COUNT] = {};
    bool bRead = oArchive.ReadBool(bSwitch) && oArchive.ReadString(strName);
    for (unsigned long ulLine = 0; bRead && ulLine < LINE_COUNT; ++ulLine)
    {
        bRead = oArchive.ReadUShort(ausLines[ulLine]);
    }
    oArchive.Close();
    if (!bRead)
    {
        // A damaged record is not half taken over.
        return SetDefaults();
    }
    m_bSwitch = bSwitch;
    SetName(strName);
    SetLines(ausLines);
    return true;
}

bool ConfigMaskC::Save() const
{
    ConfigSetArchiveC oArchive;
    if (!oArchive.Open(m_lTextModule, m_ulMaskNumber, ConfigSetArchiveC::MODE_Write))
    {
        return false;
    }
    oArchive.SetVersionNumber(MASK_ARCHIVE_VERSION);
    // Load reads the fields in this same order: switch, name, then all lines.
    bool bWritten = oArchive.WriteBool(m_bSwitch) && oArchive.WriteString(StringC(m_szName));
    for (unsigned long ulLine = 0; bWritten && ulLine < LINE_COUNT; ++ulLine)
    {
        bWritten = oArchive.WriteUShort(m_ausLines[ulLine]);
    }
    // Store runs only after every write has succeeded; Close runs in either case.
    const bool bStored = bWritten && oArchive.Store();
    oArchive.Close();
    return bStored;
}

bool ConfigMaskC::SetDefaults()
{
    const unsigned short* pusLines = nullptr;
    if (IsActive(ABL::SystemStateC::SENSOR_TPS))
    {
        pusLines = g_ausTpsLines;
    }
    else if (IsActive(ABL::SystemStateC::SENSOR_GNSS))
    {
        pusLines = g_ausGnssLines;
    }
    if (pusLines == nullptr)
    {
        return false;
    }
    m_bSwitch = true;
    SetName(StringC(m_lTextModule, TXT_DEFAULT_MASK_NAME));
    SetLines(pusLines);
    return true;
}

void ConfigMaskC::SetName(const wchar_t* pszName)
{
    size_t nChar = 0;
    // At most six characters are copied, so the closing zero goes to index 6 at the furthest, the
    // last of the array's seven places. A null name gives an empty one, and STAKEOUT is kept as
    // STAKEO.
    for (; pszName != nullptr && nChar < NAME_LENGTH && pszName[nChar] != L'\0'; ++nChar)
    {
        m_szName[nChar] = pszName[nChar];
    }
    m_szName[nChar] = L'\0';
}

unsigned short ConfigMaskC::GetLine(unsigned long ulIndex) const
{
    if (ulIndex >= LINE_COUNT)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    return m_ausLines[ulIndex];
}

void ConfigMaskC::SetLine(unsigned long ulIndex, unsigned short usItemId)
{
    if (ulIndex >= LINE_COUNT)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_ausLines[ulIndex] = usItemId;
}

void ConfigMaskC::Clear()
{
    m_bSwitch = false;
    m_szName[0] = L'\0';
    std::fill(std::begin(m_ausLines), std::end(m_ausLines), 0);
}

void ConfigMaskC::SetLines(const unsigned short* pusLines)
{
    // pusLines must point to at least 16 values.
    std::copy(pusLines, pusLines + LINE_COUNT, m_ausLines);
}
} // namespace REF
