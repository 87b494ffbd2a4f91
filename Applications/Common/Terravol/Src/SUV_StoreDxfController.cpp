/*
 * Runs the page that writes the triangulation to a DXF file. F1 takes file name, device and folder
 * from the model, completes and checks the name, builds the path, asks before an existing file is
 * replaced and lets the engine write. A check that fails returns without closing, so the page
 * stays open for another attempt; a finished export closes it. MakeFileName and MakeFilePath only
 * put text together and touch no file.
 */
#include "SUV_StoreDxfController.h"

#include "ABL/DataPath.h"
#include "ABL/MessageBoxC.h"
#include "ABL/MessageC.h"
#include "IO/FileServices.h"
#include "IO/FileFindC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbStorageC.h"
#include "SUV_Model.h"
#include "SUV_StoreDtmController.h"
#include "SUV_StoreDxfDialog.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr unsigned long TOK_Continue = 5459;
const wchar_t* const EXTENSION = L".dxf";
// Must stay the number of characters in EXTENSION, dot included, because MakeFileName cuts the
// tail by it.
constexpr size_t EXTENSION_LENGTH = 4;
// The data path's own folder, which the page replaces by the one chosen.
constexpr size_t DATA_PATH_TAIL = 4;
const wchar_t* const DATA_FOLDER = L"Data";

constexpr long KIND_Failed = 0;
constexpr long KIND_Question = 2;
constexpr long KIND_Done = 3;
constexpr long MSG_Written = 6421;
constexpr long MSG_NotWritten = 6422;
constexpr long MSG_Exists = 6423;
constexpr unsigned long TOK_Exists = 123;
constexpr unsigned long TOK_Written = 124;
constexpr unsigned long TOK_NotWritten = 125;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;

void ShowNotWritten(const StringC& strFileName)
{
    ABL::MessageBoxC oBox(KIND_Failed, MSG_NotWritten, APPL_TYPE, TOK_NotWritten, GUI::MessageDialogC::BTN_Ok, -1);
    oBox.AddArgument(strFileName);
    oBox.Run();
}

} // namespace

StoreDxfControllerC::StoreDxfControllerC(SurVolModelC* poModel)
{
    if (!GUI::ControllerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ControllerC::SetModel(pModel)");
    }
    m_pDxfDlg = new StoreDxfDialogC(poModel);
    AddDialog(DXF_Dialog, m_pDxfDlg, true);
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, TOK_Continue), 0xFFFF, true, this});
    // A blank SHIFT F2 keeps the configuration away while the page is shown.
    SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(), 0xFFFF, true, this});
}

StoreDxfControllerC::~StoreDxfControllerC() = default;

SurVolModelC* StoreDxfControllerC::GetSurVolModel() const
{
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return poModel;
}

void StoreDxfControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    (void)lCtrlId;
    CloseOnQuit(*this, lExitCode);
}

void StoreDxfControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
}

StringC StoreDxfControllerC::MakeFileName(const StringC& strEntered)
{
    const size_t nLength = strEntered.Length();
    // A name shorter than the extension is compared whole, as the subtraction would wrap. "plan"
    // becomes "plan.dxf"; "plan.dxf" has 8 characters, its tail from position 4 matches, and it
    // stays as it is.
    const StringC strTail = nLength < EXTENSION_LENGTH ? strEntered : strEntered.Mid(nLength - EXTENSION_LENGTH);
    return strTail == StringC(EXTENSION) ? strEntered : strEntered + StringC(EXTENSION);
}

StringC StoreDxfControllerC::MakeFilePath(const SurVolModelC& oModel, const StringC& strFileName)
{
    const StringC strDataPath = ABL::GetDataPath(static_cast<unsigned long>(oModel.m_nDxfMemoryDevice));
    // Needs a data path longer than DATA_PATH_TAIL, which OnF1Pressed checks before it calls: a
    // path of 20 characters keeps its first 16.
    StringC strPath = strDataPath.Mid(0, strDataPath.Length() - DATA_PATH_TAIL);
    // Letter case does not matter in the chosen folder, but the path gets the spelling of
    // DATA_FOLDER. Any other folder name adds nothing, and the file goes directly under the
    // shortened path.
    if (oModel.m_strDxfFolder.CompareNoCase(StringC(DATA_FOLDER)) == 0)
    {
        strPath += StringC(DATA_FOLDER) + StringC(L"\\");
    }
    return strPath + strFileName;
}

void StoreDxfControllerC::OnF1Pressed()
{
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Only the surface's name is used here, in the closing message; StoreToDxf is given just the
    // path. Without a current surface F1 does nothing.
    const SurfaceC* poSurface = poModel->m_oSurfaceManager.GetCurrentSurface();
    if (poSurface == nullptr)
    {
        return;
    }
    // Has to come before the DXF settings are read from the model below.
    m_pDxfDlg->StoreCtrls();
    const StringC strFileName = MakeFileName(poModel->m_strDxfFileName);
    // The name may come from a surface named elsewhere: it must neither lead out of the
    // folder nor make a file the job rule refuses (a device name, a hidden or a temporary one).
    if (const std::string strFault = ODM::DbStorageC::GetFileNameFault(strFileName); !strFault.empty())
    {
        ABL::MessageC::ShowNameFault(strFault);
        return;
    }
    // A device without a data path has no folder to write into.
    if (ABL::GetDataPath(static_cast<unsigned long>(poModel->m_nDxfMemoryDevice)).Length() <= DATA_PATH_TAIL)
    {
        ShowNotWritten(strFileName);
        return;
    }
    // The backslash the path is built with becomes the host's separator here.
    const StringC strPath = StringC::FromUtf8(IO::ToNativePath(MakeFilePath(*poModel, strFileName)));
    if (IO::FileFindC::Exists(strPath))
    {
        ABL::MessageBoxC oAsk(KIND_Question, MSG_Exists, APPL_TYPE, TOK_Exists, BUTTONS_YesNo, -1);
        oAsk.AddArgument(strFileName);
        // Any answer other than Yes leaves the existing file alone and the page open.
        if (oAsk.Run() != ANSWER_Yes)
        {
            return;
        }
    }
    // F1 keeps its key here, unlike on the DTM page, so a failed export can be tried again.
    if (!poModel->m_oTrigEngine.StoreToDxf(strPath))
    {
        ShowNotWritten(strFileName);
        return;
    }
    ABL::MessageBoxC oDone(KIND_Done, MSG_Written, APPL_TYPE, TOK_Written, GUI::MessageDialogC::BTN_Ok, -1);
    // The surface's name goes in before the file name; the message text relies on that order.
    oDone.AddArgument(poSurface->GetName());
    oDone.AddArgument(strFileName);
    oDone.Run();
    Close(GUI::EC_KEY_CONT);
}
} // namespace SUV
