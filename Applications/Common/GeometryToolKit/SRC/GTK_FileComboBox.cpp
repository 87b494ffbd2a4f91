/*
 * Fills a picker's box from a folder list and takes over the file chosen in the chooser.
 * GetListIterator has to run first: it creates the list, and InitSelection, GetListDialog and
 * GetMemoryDevice assert without it. Box and chooser meet in the model's m_poSelectedList, which
 * is read when the chooser closes and then pointed back at the box's own list. Entry ids are row
 * indices of that list, apart from NONE_ENTRY_ID.
 */
#include "GTK_FileComboBox.h"

#include "GTK_FileListIterator.h"
#include "GTK_FileManagementController.h"
#include "GTK_FileModel.h"

#include "ABL/AppSystemInfoC.h"
#include "GUI/TableDialogC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr unsigned long TOK_None = 5544;
} // namespace

GtkFileComboBoxC::GtkFileComboBoxC(GtkFileModelC* poModel)
{
    GUI::ControllerC::SetModel(poModel);
}

GtkFileComboBoxC::~GtkFileComboBoxC()
{
    GtkFileModelC* poModel = GetFileModel();
    // The model must forget this list before m_poIterator is destroyed with the box; a different
    // selected list is left alone.
    if (poModel != nullptr && poModel->m_poSelectedList == m_poIterator.get())
    {
        poModel->m_poSelectedList = nullptr;
    }
    DeleteControllers();
    m_poController = nullptr;
}

GtkFileModelC* GtkFileComboBoxC::GetFileModel() const
{
    auto* poModel = dynamic_cast<GtkFileModelC*>(GUI::ControllerC::GetModel());
    UTL_VERIFY(0 != poModel);
    return poModel;
}

GUI::ListIteratorC* GtkFileComboBoxC::GetListIterator()
{
    GtkFileModelC* poModel = GetFileModel();
    if (poModel == nullptr)
    {
        return nullptr;
    }
    if (!m_poIterator)
    {
        const ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
        // Devices are bits of a mask. With 0x5 available and 0x2 wanted, 0x5 & 0x2 is 0, so the
        // default device is written into the model; a default of 0x1 then passes the second test.
        // If the default is not available either, no list is made.
        if ((poInfo->GetAvailableDeviceMask() & poModel->m_ulDevice) == 0)
        {
            poModel->m_ulDevice = poInfo->GetDefaultDevice();
        }
        if ((poInfo->GetAvailableDeviceMask() & poModel->m_ulDevice) == 0)
        {
            UTL_ASSERT_TEXT("false");
            return nullptr;
        }
        m_poIterator = std::make_unique<GtkFileListIteratorC>(poModel->m_ulDevice, poModel->m_strFolder,
                                                              poModel->m_strExtension, poModel->m_strNameFilter,
                                                              poModel->m_bShowExtensions);
        poModel->m_poSelectedList = m_poIterator.get();
        // Refresh returns at once without m_poIterator, so the box can be filled only after the
        // list exists.
        Refresh();
    }
    return m_poIterator.get();
}

void GtkFileComboBoxC::Refresh()
{
    if (!m_poIterator)
    {
        return;
    }
    // The none choice is read before RemoveAll empties the box, because the list has no row that
    // could remember it.
    const bool bNone = IsNoneChosen();
    RemoveAll();
    const GtkFileModelC* poModel = GetFileModel();
    if (poModel != nullptr && poModel->m_bNoneEntry)
    {
        AddItem(GetNoneText(), NONE_ENTRY_ID);
    }
    for (unsigned short i = 0; i < m_poIterator->GetItemCount(); ++i)
    {
        // The id is the list row, not the position in the box: a none entry followed by two files
        // has the ids -2, 0 and 1.
        AddItem(m_poIterator->GetRowDataAt(i)->m_strName, static_cast<short>(i));
    }
    if (!bNone || !SetSelectedId(NONE_ENTRY_ID))
    {
        SetSelectedId(static_cast<short>(m_poIterator->GetSelectedId()));
    }
}

bool GtkFileComboBoxC::CommitSelection()
{
    // Negative ids, the none entry's among them, do not move the list, which then stays on its
    // previous row.
    if (m_poIterator && GetSelectedId() >= 0)
    {
        m_poIterator->SetSelectedId(static_cast<unsigned short>(GetSelectedId()));
    }
    return true;
}

StringC GtkFileComboBoxC::GetNoneText()
{
    return StringC(0, TOK_None);
}

bool GtkFileComboBoxC::IsNoneChosen() const
{
    return GetSelectedId() == NONE_ENTRY_ID;
}

void GtkFileComboBoxC::InitSelection()
{
    GtkFileModelC* poModel = GetFileModel();
    if (!m_poIterator || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!poModel->m_strPreselectedName.IsEmpty() && poModel->m_poSelectedList != nullptr)
    {
        poModel->m_poSelectedList->SearchName(poModel->m_strPreselectedName, false);
    }
    else
    {
        m_poIterator->GoToEnd(false);
    }
    // A name that is the none entry's chooses it again.
    if (poModel->m_bNoneEntry && poModel->m_strPreselectedName == GetNoneText())
    {
        SetSelectedId(NONE_ENTRY_ID);
    }
    else if (IsNoneChosen())
    {
        // Refresh restores a none choice it finds, so the choice is dropped here first; Refresh
        // then selects the list's current row.
        SetSelectedId(0);
    }
    Refresh();
}

GUI::TableDialogC* GtkFileComboBoxC::GetListDialog()
{
    if (!m_poIterator)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    // The chooser is created at the first opening and reused afterwards under the same id.
    if (m_poController == nullptr)
    {
        m_poController = new GtkFileManagementControllerC(GetFileModel(), false);
        AddController(CHOOSER_ID, m_poController, false);
    }
    SetActiveController(CHOOSER_ID, true);
    return dynamic_cast<GUI::TableDialogC*>(m_poController->GetActiveDialog());
}

void GtkFileComboBoxC::OnActiveControllerClosed(long, long lExitCode)
{
    GtkFileModelC* poModel = GetFileModel();
    if (poModel == nullptr || m_poController == nullptr || !m_poIterator || poModel->m_poSelectedList == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lExitCode == GUI::EC_KEY_CONT)
    {
        GtkFileListIteratorC* poChosen = poModel->m_poSelectedList;
        // The name is copied before the box's list changes device, since poChosen points at that
        // same list unless another was published meanwhile.
        const StringC strName = poChosen->GetElementStr();
        m_poIterator->SetMemoryDevice(poChosen->GetMemoryDevice(), true);
        if (poChosen->IsEmpty())
        {
            m_poIterator->GoToEnd(false);
        }
        else
        {
            m_poIterator->SearchName(strName, false);
        }
        Refresh();
    }
    // This happens for every exit code, so after a cancelled choice too the model refers to the
    // box's list again.
    poModel->m_poSelectedList = m_poIterator.get();
}

unsigned long GtkFileComboBoxC::GetMemoryDevice()
{
    if (!m_poIterator || GetFileModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return ABL::AppSystemInfoC::Instance()->GetDefaultDevice();
    }
    return m_poIterator->GetMemoryDevice();
}
} // namespace GTK
