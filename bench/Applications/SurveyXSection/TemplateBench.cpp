// Reading and writing 50 templates of 50 elements (about 15,000 fields in 51 attachments),
// as the surveyor waits for at the start and on choosing, beside raw SQLite reading and
// writing the same fields into the same tables.
#include <sqlite3.h>
#include <benchmark/benchmark.h>
#include <memory>
#include "../../Common/BenchJobC.h"
#include "ABL/AppSystemInfoC.h"
#include "ABL/CodeList.h"
#include "ODM/DbDatabaseC.h"
#include "SXS_ConfigModel.h"
#include "SXS_TemplateHelper.h"

namespace
{
// A measurement job with the code EP and 50 templates of 50 elements written into it.
class TemplateJobC
{
public:
    // ReadTemplates runs once before any template is added, and WriteTemplates runs last, so a
    // benchmark that builds this object starts with the full set in the job. The elements
    // alternate by index: e = 0 gets number 1, code type 3 and the code EP, e = 1 gets number 2,
    // code type 2 and TOP. Only EP is stored as a code in the job beforehand.
    TemplateJobC() : m_oBench("bench-sxs")
    {
        m_poDb = &m_oBench.OpenJob(L"Bench");
        ABL::CodeS oCode;
        oCode.strName = L"EP";
        ABL::StoreCode(m_poDb, oCode);
        m_poConfig = new SXS::SxsConfigModelC();
        m_oConfigHolder.SetModel(m_poConfig);
        m_poHelper = std::make_unique<SXS::TemplateHelperC>();
        m_poHelper->SetDatabase(m_poDb);
        m_poHelper->SetConfigModel(m_poConfig);
        m_poHelper->ReadTemplates(true);
        // Held by reference, because the templates appended below must land in the helper's own
        // collection and not in a copy of it.
        std::vector<SXS::TemplateC>& vecTemplates = m_poHelper->GetTemplateCollection()->m_vecTemplates;
        for (int t = 0; t < SXS::MAX_NUM_OF_TEMPLATES; ++t)
        {
            SXS::TemplateC oTemplate;
            oTemplate.m_strName = StringC::Format(L"T%02d", t);
            for (int e = 0; e < SXS::MAX_NUM_OF_ELEMENTS_IN_TEMPLATE; ++e)
            {
                SXS::TemplateElementC oElement;
                oElement.m_ucNumber = static_cast<unsigned char>(e + 1);
                oElement.m_eCodeType = e % 2 == 0 ? 3 : 2;
                oElement.m_eCodingRecCode = SXS::CRC_BeforeMeas;
                oElement.m_strCodeName = e % 2 == 0 ? L"EP" : L"TOP";
                oElement.m_oAttributeValue = ODM::DbVariantC(ODM::VT_WText, L"asphalt", -1);
                oTemplate.m_vecElements.push_back(oElement);
            }
            vecTemplates.push_back(oTemplate);
        }
        m_poHelper->WriteTemplates();
    }
    SXS::TemplateHelperC& Helper() { return *m_poHelper; }
    const std::string& Path() const { return m_poDb->GetJobPath(); }

private:
    // Declared first and therefore destroyed last, so the helper and the config holder are gone
    // before the bench whose job they were given. m_poDb comes from this member's OpenJob and is
    // not deleted here.
    BenchJobC m_oBench;
    ODM::DbDatabaseC* m_poDb = nullptr;
    SXS::SxsConfigModelC* m_poConfig = nullptr;
    GUI::ModelHandlerC m_oConfigHolder;
    std::unique_ptr<SXS::TemplateHelperC> m_poHelper;
};

void BM_ReadTemplates(benchmark::State& oState)
{
    // Built before the loop, so the filling of the job stays out of the measured time.
    TemplateJobC oJob;
    for (auto _ : oState)
    {
        benchmark::DoNotOptimize(oJob.Helper().ReadTemplates(true));
    }
}
BENCHMARK(BM_ReadTemplates)->Unit(benchmark::kMillisecond);

void BM_WriteTemplates(benchmark::State& oState)
{
    TemplateJobC oJob;
    for (auto _ : oState)
    {
        // Nothing changes between the passes, so each one stores the same 50 templates again.
        benchmark::DoNotOptimize(oJob.Helper().WriteTemplates());
    }
}
BENCHMARK(BM_WriteTemplates)->Unit(benchmark::kMillisecond);

// The same fields read and written straight through SQLite, in one statement each.
struct RawFieldS
{
    long long llRecord;
    std::string strKey;
    int nKind;
    std::string strValue;
};

// Goes from the attachments to their records (owner_kind 5) and on to the fields, giving one entry
// for each field. There is no filter on the attachment and no fixed row order. A NULL value turns
// into an empty string, so the write benchmark puts empty text back in its place.
std::vector<RawFieldS> ReadRaw(sqlite3* poSql)
{
    std::vector<RawFieldS> vecFields;
    sqlite3_stmt* poStmt = nullptr;
    sqlite3_prepare_v2(poSql,
                       "SELECT r.id, f.key, f.kind, f.value FROM attachments a JOIN records r ON r.owner_kind = 5 "
                       "AND r.owner_id = a.id JOIN fields f ON f.record_id = r.id",
                       -1, &poStmt, nullptr);
    while (sqlite3_step(poStmt) == SQLITE_ROW)
    {
        const unsigned char* pszValue = sqlite3_column_text(poStmt, 3);
        // The text pointers from SQLite hold only until the next step, so the strings are copied
        // into the vector here.
        vecFields.push_back({sqlite3_column_int64(poStmt, 0), reinterpret_cast<const char*>(sqlite3_column_text(poStmt, 1)),
                             sqlite3_column_int(poStmt, 2), pszValue ? reinterpret_cast<const char*>(pszValue) : ""});
    }
    sqlite3_finalize(poStmt);
    return vecFields;
}

void BM_RawSqliteRead(benchmark::State& oState)
{
    TemplateJobC oJob;
    sqlite3* poSql = nullptr;
    sqlite3_open(oJob.Path().c_str(), &poSql);
    for (auto _ : oState)
    {
        // Each pass prepares the statement again and copies all rows into strings, and both count
        // towards the time.
        benchmark::DoNotOptimize(ReadRaw(poSql).size());
    }
    sqlite3_close(poSql);
}
BENCHMARK(BM_RawSqliteRead)->Unit(benchmark::kMillisecond);

void BM_RawSqliteWrite(benchmark::State& oState)
{
    TemplateJobC oJob;
    sqlite3* poSql = nullptr;
    sqlite3_open(oJob.Path().c_str(), &poSql);
    // Read once ahead of the loop: the passes delete these rows and need their content to insert
    // them again, and the reading is not timed.
    const std::vector<RawFieldS> vecFields = ReadRaw(poSql);
    for (auto _ : oState)
    {
        sqlite3_exec(poSql, "BEGIN", nullptr, nullptr, nullptr);
        // Only the fields go; their records stay, so the record ids kept in vecFields are still
        // valid for the inserts.
        sqlite3_exec(poSql, "DELETE FROM fields WHERE record_id IN (SELECT id FROM records WHERE owner_kind = 5)",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* poStmt = nullptr;
        sqlite3_prepare_v2(poSql, "INSERT INTO fields(record_id, key, kind, unit, value) VALUES(?1, ?2, ?3, 0, ?4)", -1,
                           &poStmt, nullptr);
        for (const RawFieldS& oField : vecFields)
        {
            sqlite3_bind_int64(poStmt, 1, oField.llRecord);
            // SQLITE_STATIC makes SQLite use the string in place without copying it. That holds
            // because vecFields is const and outlives the statement.
            sqlite3_bind_text(poStmt, 2, oField.strKey.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(poStmt, 3, oField.nKind);
            sqlite3_bind_text(poStmt, 4, oField.strValue.c_str(), -1, SQLITE_STATIC);
            sqlite3_step(poStmt);
            // A statement that has been stepped must be reset before new values can be bound for
            // the next row.
            sqlite3_reset(poStmt);
        }
        sqlite3_finalize(poStmt);
        sqlite3_exec(poSql, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(poSql);
}
BENCHMARK(BM_RawSqliteWrite)->Unit(benchmark::kMillisecond);
} // namespace
