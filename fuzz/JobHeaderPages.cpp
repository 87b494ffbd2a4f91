// A job file's header read from its pages: any file is read or left to the engine, and a
// header read so is the one the engine reads.
#include "ProcessFolder.h"
#include "DbHeaderPagesC.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace
{
const std::filesystem::path& Folder() { return ProcessFolder("fuzz-job-header-"); }

// What the engine reads of the header; false where it reads none.
bool EngineReading(const std::string& strPath, ODM::JobInfoC& oInfo)
{
    sqlite3* poSql = nullptr;
    const std::string strUri = "file:" + strPath + "?mode=ro&immutable=1";
    bool bRead = false;
    sqlite3_stmt* poStmt = nullptr;
    if (sqlite3_open_v2(strUri.c_str(), &poSql, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(poSql, "SELECT creator, description, sub_kind, created, modified FROM job_header", -1,
                           &poStmt, nullptr) == SQLITE_OK &&
        sqlite3_step(poStmt) == SQLITE_ROW)
    {
        const auto Text = [poStmt](int nColumn) {
            const unsigned char* pszText = sqlite3_column_text(poStmt, nColumn);
            return StringC::FromUtf8(pszText ? std::string(reinterpret_cast<const char*>(pszText),
                                                           static_cast<std::size_t>(sqlite3_column_bytes(poStmt, nColumn)))
                                             : std::string());
        };
        oInfo.SetCreator(Text(0));
        oInfo.SetDescription(Text(1));
        oInfo.SetSubKind(static_cast<short>(sqlite3_column_int64(poStmt, 2)));
        oInfo.SetCreationTime(sqlite3_column_double(poStmt, 3));
        oInfo.SetModificationTime(sqlite3_column_double(poStmt, 4));
        bRead = true;
    }
    sqlite3_finalize(poStmt);
    sqlite3_close(poSql);
    return bRead;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strPath = (Folder() / "Fuzz.tdb").string();
    std::ofstream(strPath, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(pData), static_cast<std::streamsize>(nSize));
    ODM::JobInfoC oPages;
    ODM::JobInfoC oEngine;
    // A schema whose page structure is whole but whose text the engine cannot parse is read
    // here and not there; every header both read must be the same.
    if (ODM::DbHeaderPagesC::Read(strPath, oPages) && EngineReading(strPath, oEngine) &&
        (oPages.GetCreator() != oEngine.GetCreator() || oPages.GetDescription() != oEngine.GetDescription() ||
         oPages.GetSubKind() != oEngine.GetSubKind() ||
         oPages.GetCreationTime() != oEngine.GetCreationTime() ||
         oPages.GetModificationTime() != oEngine.GetModificationTime()))
    {
        __builtin_trap();
    }
    return 0;
}
