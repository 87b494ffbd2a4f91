// Point files: any file imports whole into a new job or is refused and leaves none.
#include "ProcessFolder.h"
#include "ABL/PointImportCommand.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbStorageC.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
const std::filesystem::path& Folder() { return ProcessFolder("fuzz-point-file-"); }

bool JobExists(const std::string& strData)
{
    ODM::DbStorageC::SetDataRoot(strData);
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    return oConnection.JobExists(StringC(L"Fuzz"));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strFile = (Folder() / "points.txt").string();
    const std::string strData = (Folder() / "data").string();
    std::filesystem::remove_all(strData);
    std::filesystem::create_directories(strData);
    std::ofstream(strFile, std::ios::binary).write(reinterpret_cast<const char*>(pData), static_cast<std::streamsize>(nSize));
    std::vector<std::string> vecArgs = {"fieldhost", "--import-points", strFile, "--job", "Fuzz", "--data", strData};
    std::vector<char*> vecArgv;
    for (std::string& str : vecArgs)
    {
        vecArgv.push_back(str.data());
    }
    const int nResult = ABL::RunPointImportCommand(static_cast<int>(vecArgv.size()), vecArgv.data());
    if ((nResult == 0) != JobExists(strData))
    {
        __builtin_trap(); // an import that succeeds makes its job, one that fails leaves none
    }
    return 0;
}
