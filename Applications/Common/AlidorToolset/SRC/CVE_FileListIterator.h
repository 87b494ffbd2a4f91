#pragma once
#include "CVE_FileRowData.h"
#include "GTK_TypedRowDataListIterator.h"

namespace CVE
{
// The design files of one memory device, or their backups, in the design folder of that
// device, sorted by name; a file whose header cannot be read is left out.
class FileListIteratorC : public GTK::TypedRowDataListIteratorC<FileRowDataC>
{
public:
    enum ModeE : long
    {
        MODE_Designs = 1,
        MODE_Backups = 2
    };

    explicit FileListIteratorC(unsigned long ulDevice);
    ~FileListIteratorC() override;

    // Exact: the row of that name; nearest: the smallest name not below it, else the first.
    bool SearchName(const StringC& strKey, bool bNearest) override;
    const StringC& GetElementStr() const override;
    bool DeleteSelected() override;
    void Refresh(bool bReload) override;
    bool AddRowData(FileRowDataC* poRow);

    long GetMode() const { return m_lMode; }
    void SetMode(long lMode) { m_lMode = lMode; }
    unsigned long GetDevice() const { return m_ulDevice; }
    // The folder follows the device.
    void SetDevice(unsigned long ulDevice);
    StringC GetFolder() const { return m_strFolder; }
    long GetKind() const;
    bool IsForeign() const;

    // "Data\XML\" below the device's folder.
    static StringC DesignFolder(unsigned long ulDevice);

private:
    void BuildFolder();
    FileRowDataC* ReadRow(const StringC& strFileName, long lKind) const;

    StringC m_strFolder;
    unsigned long m_ulDevice;
    long m_lMode = MODE_Designs;
};
} // namespace CVE
