#pragma once
#include "Common/StringC.h"
#include "GUI/ModelC.h"

namespace GUIEx
{
class FileListIteratorC;

// What a design-file picker keeps: the memory device and the folder kind it lists, the
// devices the user may switch to, the name pattern, the title of its table, whether the
// field may stay without a file, and the list once its box asked for it.
class FileComboModelC : public GUI::ModelC
{
public:
    // Every device but the system memory, which the picker never offers.
    static constexpr int ALL_DEVICES = 27;
    static constexpr int SYSTEM_MEMORY = 4;
    static constexpr int NO_FOLDER_KIND = 255;
    static constexpr int FOLDER_KINDS = 11;

    // An allowed set of 0 allows every device, a device of 0 is the default device.
    FileComboModelC(const int& nDevicesAvailable, const int& nDevice);
    ~FileComboModelC() override;

    FileListIteratorC* GetListIterator() const { return m_pFileListIterator; }
    // The model keeps the list its box made; the box deletes it.
    void SetListIterator(FileListIteratorC* poIterator) { m_pFileListIterator = poIterator; }
    const int& GetDevice() const { return m_eDevice; }
    // A device that is not there now becomes the local memory.
    void SetDevice(int nDevice);
    int GetDevicesAvailable() const { return m_eDevicesAvailables; }
    int GetFolderKind() const { return m_eFolderKind; }
    void SetFolderKind(int nKind) { m_eFolderKind = nKind; }
    const StringC& GetPattern() const { return m_strPattern; }
    // With a list, it is searched again at once.
    void SetPattern(const StringC& strPattern);
    const StringC& GetTitle() const { return m_strTitle; }
    void SetTitle(const StringC& strTitle) { m_strTitle = strTitle; }
    bool IsNoSelectionAllowed() const { return m_bNoSelectionAllowed; }
    void SetNoSelectionAllowed(bool bAllowed) { m_bNoSelectionAllowed = bAllowed; }

    // The chosen file's full path; empty without a list or a file.
    StringC GetSelectedFilePath() const;
    // The folder of the folder kind on the device; empty when the device or the kind has
    // none.
    StringC GetFolderPath() const;
    // The next device of the cycle local memory, system memory, PC card, SD card, USB that
    // is there and allowed, the current device last; 0 when none is.
    int GetNextDevice() const;
    // The list (when there is one) takes the next device's folder; it is searched by the
    // caller. False when there is no device to go to.
    bool SwitchToNextDevice();

    // The platform's kind of file of a folder kind; false (and 255) for any other index.
    static bool GetFileType(int nFolderKind, int& nFileType);
    static bool IsPresent(int nDevice);

private:
    FileListIteratorC* m_pFileListIterator = nullptr;
    int m_eDevice;
    int m_eFolderKind = 0;
    int m_eDevicesAvailables;
    StringC m_strPattern;
    StringC m_strTitle;
    bool m_bNoSelectionAllowed = false;
};
} // namespace GUIEx
