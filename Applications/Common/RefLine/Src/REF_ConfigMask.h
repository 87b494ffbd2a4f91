#pragma once
#include <cstdint>

namespace REF
{
// One display mask of the reference-line application: a switch, a short name and sixteen
// lines of display-mask item ids (0 = empty line), kept in an archive of its own, keyed by
// the text module and the mask number, with built-in defaults for each measuring system.
class ConfigMaskC
{
public:
    static constexpr unsigned long LINE_COUNT = 16;
    static constexpr unsigned long NAME_LENGTH = 6;
    // The archive numbers of the total-station and of the GNSS mask.
    static constexpr unsigned long MASK_TPS = 10;
    static constexpr unsigned long MASK_GNSS = 11;

    ConfigMaskC(long lTextModule, unsigned long ulMaskNumber, bool bLoad);
    ConfigMaskC(const ConfigMaskC& oOther) = default;
    ConfigMaskC& operator=(const ConfigMaskC& oOther) = default;
    virtual ~ConfigMaskC() = default;

    // The stored mask, or the defaults of the active measuring system when none is stored.
    bool Load();
    bool Save() const;
    // False (and nothing changed) when no measuring system is active.
    bool SetDefaults();

    // The mask number of the active measuring system's defaults.
    static unsigned long GetActiveMaskNumber();

    long GetTextModule() const { return m_lTextModule; }
    unsigned long GetMaskNumber() const { return m_ulMaskNumber; }
    bool GetSwitch() const { return m_bSwitch; }
    void SetSwitch(bool bSwitch) { m_bSwitch = bSwitch; }
    const wchar_t* GetName() const { return m_szName; }
    // Keeps at most the first six characters.
    void SetName(const wchar_t* pszName);
    // An index of 16 or more is reported; the getter then answers 0, the setter does nothing.
    unsigned short GetLine(unsigned long ulIndex) const;
    void SetLine(unsigned long ulIndex, unsigned short usItemId);

private:
    void Clear();
    void SetLines(const unsigned short* pusLines);

    long m_lTextModule;
    unsigned long m_ulMaskNumber;
    bool m_bSwitch = false;
    wchar_t m_szName[NAME_LENGTH + 1] = {};
    unsigned short m_ausLines[LINE_COUNT] = {};
    uint32_t m_ulSpare = 0;
};
} // namespace REF
