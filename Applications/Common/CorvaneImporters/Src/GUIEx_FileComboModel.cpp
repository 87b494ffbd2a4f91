/*
 * Holds the device and folder kind that a file list is shown for and turns the two into a folder
 * path through CPI::SensorC. A device is a bit value, tested against two masks: the devices this
 * model offers and the devices present in the system. A new pattern or a switch of device is
 * passed on to the attached list iterator, if there is one. The pattern reloads the list at once,
 * while after a switch the controller asks for the reload.
 */
#include "GUIEx_FileComboModel.h"
#include "GUIEx_FileListIterator.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/SensorC.h"
#include "UTL/Report.h"

#include <array>

namespace GUIEx
{
namespace
{
using Info = ABL::AppSystemInfoC;

// Indexed by folder kind, so the order is the mapping: kind 3 gives ftProgram. A kind added to
// FOLDER_KINDS without an entry here would compile and be filled with zero.
constexpr std::array<CPI::FileTypeE, FileComboModelC::FOLDER_KINDS> FILE_TYPES = {
    CPI::ftImporterWork, CPI::ftSystem,  CPI::ftPointRelatedDB, CPI::ftProgram, CPI::ftFormatFile, CPI::ftAddJobs,
    CPI::ftConvert,      CPI::ftIdex,    CPI::ftUserAscii,      CPI::ftCodeList, CPI::ftGsi};
// The order in which GetNextDevice steps. The system memory keeps a place as a starting point, but
// is never the result.
constexpr std::array<int, 5> DEVICE_CYCLE = {Info::eLocalMemory, FileComboModelC::SYSTEM_MEMORY, Info::ePCCard,
                                             Info::eSDCard, Info::eUSB};
} // namespace

FileComboModelC::FileComboModelC(const int& nDevicesAvailable, const int& nDevice)
    : m_eDevice(nDevice), m_eDevicesAvailables(nDevicesAvailable)
{
    if ((m_eDevicesAvailables & SYSTEM_MEMORY) != 0)
    {
        UTL_ASSERT_TEXT("!(devices & ABL::AppSystemInfoC::eSystemMemory)");
    }
    // Zero stands for no restriction.
    if (m_eDevicesAvailables == 0)
    {
        m_eDevicesAvailables = ALL_DEVICES;
    }
    if (m_eDevice == 0)
    {
        m_eDevice = static_cast<int>(Info::Instance()->GetDefaultDevice());
    }
}

FileComboModelC::~FileComboModelC() { m_pFileListIterator = nullptr; }

// All bits of the device must be in the mask: with mask 5, device 4 is present and 6 is not, as 5
// & 6 leaves 4. Zero would pass the comparison with any mask, so it is ruled out first.
bool FileComboModelC::IsPresent(int nDevice)
{
    return nDevice != 0 && (Info::Instance()->GetAvailableDeviceMask() & static_cast<unsigned long>(nDevice)) ==
                               static_cast<unsigned long>(nDevice);
}

void FileComboModelC::SetDevice(int nDevice)
{
    if ((m_eDevicesAvailables & nDevice) == 0)
    {
        UTL_ASSERT_TEXT("m_eDevicesAvailables & device");
    }
    // A device that is not present is replaced by the local memory, so the stored device can
    // differ from the one asked for.
    m_eDevice = IsPresent(nDevice) ? nDevice : static_cast<int>(Info::eLocalMemory);
}

void FileComboModelC::SetPattern(const StringC& strPattern)
{
    m_strPattern = strPattern;
    if (m_pFileListIterator != nullptr)
    {
        // The pattern goes in before the reload, which searches with the iterator's own copy.
        m_pFileListIterator->SetPattern(strPattern);
        m_pFileListIterator->Refresh(true);
    }
}

StringC FileComboModelC::GetSelectedFilePath() const
{
    if (m_pFileListIterator == nullptr)
    {
        UTL_ASSERT_TEXT("m_pFileListIterator");
        return StringC();
    }
    return m_pFileListIterator->GetFilePath();
}

// Writes nFileType on both paths; a kind out of range gives NO_FOLDER_KIND, which must not be used
// as a CPI type.
bool FileComboModelC::GetFileType(int nFolderKind, int& nFileType)
{
    if (nFolderKind < 0 || nFolderKind >= FOLDER_KINDS)
    {
        nFileType = NO_FOLDER_KIND;
        return false;
    }
    nFileType = FILE_TYPES[static_cast<size_t>(nFolderKind)];
    return true;
}

StringC FileComboModelC::GetFolderPath() const
{
    int nFileType = NO_FOLDER_KIND;
    StringC strPath;
    if (!GetFileType(m_eFolderKind, nFileType))
    {
        UTL_ASSERT_TEXT("false");
        return strPath;
    }
    CPI::SensorC::GetInstance()->GetPath(static_cast<unsigned long>(m_eDevice), static_cast<CPI::FileTypeE>(nFileType),
                                         strPath);
    return strPath;
}

int FileComboModelC::GetNextDevice() const
{
    size_t nCurrent = 0;
    while (nCurrent < DEVICE_CYCLE.size() && DEVICE_CYCLE[nCurrent] != m_eDevice)
    {
        ++nCurrent;
    }
    // Starts behind the current device and ends on it: from index 2 the order is 3, 4, 0, 1, 2, so
    // a sole usable device follows itself. A device outside the table leaves nCurrent at 5, and
    // the order is 1, 2, 3, 4, 0.
    for (size_t nStep = 1; nStep <= DEVICE_CYCLE.size(); ++nStep)
    {
        const int nCandidate = DEVICE_CYCLE[(nCurrent + nStep) % DEVICE_CYCLE.size()];
        if ((nCandidate & m_eDevicesAvailables) != 0 && nCandidate != SYSTEM_MEMORY && IsPresent(nCandidate))
        {
            return nCandidate;
        }
    }
    UTL_ASSERT_TEXT("false");
    return 0;
}

bool FileComboModelC::SwitchToNextDevice()
{
    if (m_eDevice == 0)
    {
        return false;
    }
    const int nNext = GetNextDevice();
    if (nNext == 0)
    {
        return false;
    }
    m_eDevice = nNext;
    if (m_pFileListIterator != nullptr)
    {
        // GetFolderPath reads m_eDevice, so the new device has to be stored before this.
        m_pFileListIterator->SetDirectory(GetFolderPath());
        m_pFileListIterator->SetOnNoneEntry(m_bNoSelectionAllowed);
    }
    return true;
}
} // namespace GUIEx
