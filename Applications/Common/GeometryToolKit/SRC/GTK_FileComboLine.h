#pragma once
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ModelHandlerC.h"

namespace GTK
{
class GtkFileRowDataC;
class GtkFileComboBoxC;
class GtkFileModelC;

// A dialog line that offers the files of one folder on one memory device and opens the
// file chooser; it answers the chosen file by name or by path.
class GtkFileComboLineC : public GUI::ComboLineCtrlC, public GUI::ModelHandlerC
{
public:
    GtkFileComboLineC(unsigned long ulDevice, const StringC& strFolder, const StringC& strExtension,
                      const StringC& strNameFilter);
    ~GtkFileComboLineC() override;

    virtual StringC GetFolder() const;
    virtual StringC GetExtension() const;
    virtual StringC GetNameFilter() const;
    // Empty when no file is chosen.
    virtual StringC GetSelectedFilePath() const;
    virtual StringC GetSelectedFileName() const;
    virtual void SetPreselectedName(const StringC& strName);
    virtual GtkFileModelC* GetFileModel() const;
    // Blanks and tabs cut, every slash a backslash, and a backslash appended.
    virtual void SetFolder(const StringC& strFolder);
    virtual void SetExtension(const StringC& strExtension);
    virtual void SetNameFilter(const StringC& strNameFilter);

    void SetAllowDelete(bool bAllow);
    void SetShowExtensions(bool bShow);
    // A leading entry that chooses no file; its text is the selected name while chosen.
    void SetNoneEntry(bool bNoneEntry);
    static StringC GetNoneText();
    void SetTitle(const StringC& strTitle);
    void SetInfoText(const StringC& strText);
    void SetCopyExtensions(const StringC& strExtensions);
    // The chosen file's row of the open list; null without a list.
    GtkFileRowDataC* GetSelectedRowData() const;
    GtkFileComboBoxC* GetFileBox() const;
};
} // namespace GTK
