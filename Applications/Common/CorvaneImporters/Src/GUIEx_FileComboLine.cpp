#include "GUIEx_FileComboLine.h"
#include "GUIEx_FileComboBoxDynCtrl.h"
#include "GUIEx_FileComboModel.h"
#include "GUIEx_FileListIterator.h"

#include "UTL/Report.h"

namespace GUIEx
{
FileComboLineC::FileComboLineC(long lId) : GUI::ComboLineCtrlC(IC_ComboBoxDyn, lId)
{
    auto* poModel = new FileComboModelC(0, 0);
    auto* poBox = new FileComboBoxDynCtrlC(poModel);
    if (!SetInputCtrl(poBox, IC_ComboBoxDyn))
    {
        UTL_ASSERT_TEXT("false");
        delete poBox;
        return;
    }
    UTL_VERIFY(SetCtrlState(CS_ReadWrite));
}

FileComboLineC::~FileComboLineC() = default;

FileComboBoxDynCtrlC* FileComboLineC::GetFileComboBox() const
{
    return dynamic_cast<FileComboBoxDynCtrlC*>(GetInputCtrl());
}

FileComboModelC* FileComboLineC::GetFileComboModel() const
{
    FileComboBoxDynCtrlC* poBox = GetFileComboBox();
    FileComboModelC* poModel = poBox == nullptr ? nullptr : poBox->GetFileComboModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("dynamic_cast<FileComboModelC*>(GetModel())");
    }
    return poModel;
}

void FileComboLineC::UpdateText()
{
    FileComboBoxDynCtrlC* poBox = GetFileComboBox();
    if (poBox == nullptr || poBox->GetListIterator() == nullptr)
    {
        return;
    }
    static_cast<FileListIteratorC*>(poBox->GetListIterator())->Refresh(false);
    poBox->Refresh();
}

StringC FileComboLineC::GetSelectedFilePath() const
{
    FileComboBoxDynCtrlC* poBox = GetFileComboBox();
    FileComboModelC* poModel = GetFileComboModel();
    if (poBox == nullptr || poModel == nullptr)
    {
        return StringC();
    }
    // The user may have stepped the box to another entry.
    poBox->SelectListRow();
    return poModel->GetSelectedFilePath();
}

int FileComboLineC::CheckInput() const
{
    const FileComboBoxDynCtrlC* poBox = GetFileComboBox();
    return poBox == nullptr ? 1 : poBox->CheckInput();
}
} // namespace GUIEx
