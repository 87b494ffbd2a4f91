#pragma once
#include "GTK_FileRowData.h"
#include "GTK_RowDataListIterator.h"

namespace GTK
{
// The files of one folder on one memory device, sorted by name, filtered by a name pattern
// and an extension; read at construction and whenever asked to re-read.
class GtkFileListIteratorC : public RowDataListIteratorC
{
public:
    GtkFileListIteratorC(unsigned long ulDevice, const StringC& strFolder, const StringC& strExtension,
                         const StringC& strNameFilter, bool bShowExtensions);
    ~GtkFileListIteratorC() override;

    // The row whose name equals the key; nearest: the smallest name not below it, else the
    // first row.
    bool SearchName(const StringC& strKey, bool bNearest) override;
    const StringC& GetElementStr() const override;
    ListIteratorC* Clone() const override { return nullptr; }
    bool DeleteSelected() override;
    // With bReload the rows are built anew from the folder; the current file stays current
    // when it is still listed.
    void Refresh(bool bReload) override;
    void DeleteAllRows() override;
    virtual GtkFileRowDataC* GetRowDataAt(unsigned short nIndex) const;
    virtual GtkFileRowDataC* GetRowData() const;
    // Inserted in name order, behind rows of an equal name.
    virtual bool AddRowData(GtkFileRowDataC* poRow);

    void SetFolder(const StringC& strFolder, bool bReread);
    void SetExtension(const StringC& strExtension, bool bReread);
    void SetNameFilter(const StringC& strNameFilter, bool bReread);
    void SetMemoryDevice(unsigned long ulDevice, bool bReread);
    StringC GetFolder() const { return m_strFolder; }
    StringC GetFolderPath() const { return m_strFolderPath; }
    unsigned long GetMemoryDevice() const { return m_ulDevice; }
    // The device's folder and the list's folder below it, made when missing.
    void BuildFolderPath();
    // The folder of a device with the host's separator at its end; empty for no device.
    static StringC GetDeviceRoot(unsigned long ulDevice);

private:
    static StringC CleanFilter(const StringC& strFilter);

    StringC m_strFolder;
    StringC m_strExtension;
    StringC m_strNameFilter;
    StringC m_strEmptyName;
    bool m_bShowExtensions;
    StringC m_strFolderPath;
    unsigned long m_ulDevice;
};
} // namespace GTK
