/*
 * Puts a file box into a dialog line and keeps its settings in a model that line and box share.
 * The setters only write to the model. Device, folder, extension, name filter and the showing of
 * extensions are handed over when the box makes its list, so they have to be set before its first
 * GetListIterator call. The selection getters read the model's selected list and assert while
 * there is none.
 */
#include "GTK_FileComboLine.h"

#include "GTK_FileComboBox.h"
#include "GTK_FileListIterator.h"
#include "GTK_FileModel.h"

#include "UTL/Report.h"

namespace GTK
{
GtkFileComboLineC::GtkFileComboLineC(unsigned long ulDevice, const StringC& strFolder, const StringC& strExtension,
                                     const StringC& strNameFilter)
    : GUI::ComboLineCtrlC(IC_ComboBoxDyn)
{
    auto* poModel = new GtkFileModelC;
    // The model must be in place before SetFolder, which reaches it through GetFileModel and uses
    // the result without a null test.
    SetModel(poModel);
    poModel->m_ulDevice = ulDevice;
    SetFolder(strFolder);
    poModel->m_strExtension = strExtension;
    poModel->m_strNameFilter = strNameFilter;
    if (!SetInputCtrl(new GtkFileComboBoxC(poModel), IC_ComboBoxDyn))
    {
        UTL_ASSERT_TEXT("SetInputCtrl");
    }
}

GtkFileComboLineC::~GtkFileComboLineC() = default;

GtkFileModelC* GtkFileComboLineC::GetFileModel() const
{
    auto* poModel = dynamic_cast<GtkFileModelC*>(GetModel());
    UTL_VERIFY(0 != poModel);
    return poModel;
}

GtkFileComboBoxC* GtkFileComboLineC::GetFileBox() const
{
    return dynamic_cast<GtkFileComboBoxC*>(GetInputCtrl());
}

StringC GtkFileComboLineC::GetFolder() const
{
    return GetFileModel()->m_strFolder;
}

StringC GtkFileComboLineC::GetExtension() const
{
    return GetFileModel()->m_strExtension;
}

StringC GtkFileComboLineC::GetNameFilter() const
{
    return GetFileModel()->m_strNameFilter;
}

// For example, " Data/Jobs " is stored as "Data\Jobs\", ready for a file name to be appended. A
// folder of blanks only stays empty and gets no backslash.
void GtkFileComboLineC::SetFolder(const StringC& strFolder)
{
    StringC strClean = strFolder;
    strClean.Trim(L" \t");
    if (!strClean.IsEmpty())
    {
        std::wstring strWide = strClean.Std();
        for (wchar_t& c : strWide)
        {
            c = c == L'/' ? L'\\' : c;
        }
        strClean = StringC(strWide + L"\\");
    }
    GetFileModel()->m_strFolder = strClean;
}

void GtkFileComboLineC::SetExtension(const StringC& strExtension)
{
    GetFileModel()->m_strExtension = strExtension;
}

void GtkFileComboLineC::SetNameFilter(const StringC& strNameFilter)
{
    GetFileModel()->m_strNameFilter = strNameFilter;
}

// Nothing is selected yet: the box looks the name up in InitSelection, where the none entry's text
// chooses that entry.
void GtkFileComboLineC::SetPreselectedName(const StringC& strName)
{
    GetFileModel()->m_strPreselectedName = strName;
}

StringC GtkFileComboLineC::GetSelectedFileName() const
{
    const GtkFileListIteratorC* poList = GetFileModel()->m_poSelectedList;
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return StringC();
    }
    // The text comes from the box as shown, so it can lack the extension; an empty list or a
    // missing box gives an empty name.
    return poList->IsEmpty() || GetFileBox() == nullptr ? StringC() : GetFileBox()->GetSelectedText();
}

StringC GtkFileComboLineC::GetSelectedFilePath() const
{
    const GtkFileListIteratorC* poList = GetFileModel()->m_poSelectedList;
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return StringC();
    }
    // The file's real name: a name shown without its extension, or a filter of "*", would
    // else give a path that names no file.
    const GtkFileRowDataC* poRow = poList->GetRowData();
    // The row comes from the list and not from the box, so the path follows a new choice in the
    // box only after CommitSelection has moved the list to it.
    return poRow == nullptr || GetSelectedFileName().IsEmpty() ? StringC()
                                                                : poList->GetFolderPath() + poRow->m_strFileName;
}

void GtkFileComboLineC::SetAllowDelete(bool bAllow)
{
    GetFileModel()->m_bAllowDelete = bAllow;
}

void GtkFileComboLineC::SetNoneEntry(bool bNoneEntry)
{
    // The box reads this at each Refresh, so unlike the folder settings it can still change after
    // the list was made; the entry appears or goes at the next refill.
    GetFileModel()->m_bNoneEntry = bNoneEntry;
}

StringC GtkFileComboLineC::GetNoneText()
{
    return GtkFileComboBoxC::GetNoneText();
}

void GtkFileComboLineC::SetShowExtensions(bool bShow)
{
    GetFileModel()->m_bShowExtensions = bShow;
}

void GtkFileComboLineC::SetTitle(const StringC& strTitle)
{
    GetFileModel()->m_strTitle = strTitle;
}

void GtkFileComboLineC::SetInfoText(const StringC& strText)
{
    GetFileModel()->m_strInfoText = strText;
}

GtkFileRowDataC* GtkFileComboLineC::GetSelectedRowData() const
{
    const GtkFileListIteratorC* poList = GetFileModel()->m_poSelectedList;
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return poList->GetRowData();
}

void GtkFileComboLineC::SetCopyExtensions(const StringC& strExtensions)
{
    GetFileModel()->m_strCopyExtensions = strExtensions;
}
} // namespace GTK
