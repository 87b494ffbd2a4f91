// PWK road files: an alignment file and a profile file (the input's parts apart by a form
// feed) are refused by the reader, or make a reference that is stored as a job line and
// loads again.
#include "ABL/AppSystemInfoC.h"
#include "ConverterImport.h"
#include "GTK_Model.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <filesystem>
#include <optional>
#include <unistd.h>

namespace
{
// A job of its own for every input, so that each stored line is the job's only one.
class JobC
{
public:
    JobC()
        : m_oFolder(std::filesystem::temp_directory_path() / ("fuzz-pwk-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_oFolder);
        std::filesystem::create_directories(m_oFolder);
        ODM::DbStorageC::SetDataRoot(m_oFolder.string());
        ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oFolder.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Fuzz"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Fuzz"));
    }
    ~JobC()
    {
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oFolder);
    }
    ODM::DbDatabaseC& Get() { return m_oJob; }

private:
    std::filesystem::path m_oFolder;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // Every message box is answered as the surveyor who confirms it.
    GUI::AppManagerC::Instance().SetModalAnswer(
        [](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)); });
    GUI::AppManagerC::Instance().ClearFatalError();
    const std::vector<std::string> vecParts = FuzzImport::Parts(pData, nSize, 2);
    GTK::GtkModelC oModel;
    oModel.m_bLinesArcsOnly = false;
    oModel.m_strAlignmentPath = StringC::FromUtf8(FuzzImport::WriteFile("ALN_FUZZ.PWK", vecParts[0]));
    if (vecParts.size() > 1)
    {
        oModel.m_strProfilePath = StringC::FromUtf8(FuzzImport::WriteFile("PRF_FUZZ.PWK", vecParts[1]));
    }
    if (!oModel.CreateReferenceFromPwkFiles())
    {
        return 0;
    }
    JobC oJob;
    const StringC strName = oModel.m_poReference->GetName();
    const ODM::DbObjectC oLine = oModel.StoreReferenceGeometry(&oJob.Get(), false, false);
    oModel.DeleteReferenceGeometry();
    oModel.SetDatabase(&oJob.Get());
    oModel.m_strLineName = strName;
    if (oLine.IsNull() || !oModel.CreateReferenceGeometry())
    {
        __builtin_trap(); // a reference read from the files, stored, cannot be loaded again
    }
    oModel.DeleteReferenceGeometry();
    return 0;
}
