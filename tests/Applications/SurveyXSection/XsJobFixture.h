/*
 * Gives each test a real job database in a throwaway folder and ties the process-wide singletons
 * (data root, settings folder, current job, modal answers) to it in SetUp; TearDown releases them
 * again. Templates go into the job through WriteTemplates and come back through StoredNames, each
 * with a template helper of its own, so what is compared has passed through the job. ReadRawFields
 * and ExecSql bypass the ODM layer and open the job file directly with SQLite. A test queues its
 * keys in m_vAnswers before a box appears and reads m_vBoxes afterwards.
 */
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "ABL/AppSystemInfoC.h"
#include "ABL/CodeList.h"
#include "ABL/ReportDbError.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"
#include "SXS_ConfigModel.h"
#include "SXS_TemplateHelper.h"
#include "UTL/Report.h"

// A measurement job "XsMeas" with a small code list, in a temporary data root of its own;
// message boxes are recorded and answered with the keys queued (F1 when none is left).
class XsJobFixture : public ::testing::Test
{
protected:
    struct BoxS
    {
        long lKind;
        long lNumber;
        std::string strTitle;
        std::string strText;
    };
    // The fields of the job's attachments as the job file holds them: attachment name,
    // field key, SQLite value kept as text.
    using RawFieldsT = std::map<std::string, std::map<std::string, std::string>>;

    void SetUp() override
    {
        // mkdtemp overwrites the six X in place, so this has to be a writable array, not a pointer
        // to a literal.
        char szTemplate[] = "/tmp/sxs-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        // The root is set before the connection opens, so that the job is created under the
        // temporary folder that TearDown deletes.
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        std::filesystem::create_directories(m_strRoot + "/Settings");
        ConfigSetArchiveC::SetSettingsFolder(m_strRoot + "/Settings");
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"XsMeas"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, m_poDb.get(),
                                                ODM::JobInfoC(L"XsMeas", ODM::DEV_LocalMemory), ODM::DEV_LocalMemory);
        // These types match the elements tests build: Element(3, L"EP") and Element(4, L"KERB")
        // name codes the job holds.
        StoreCode(L"EP", 3, {L"Width", L"Material"});
        StoreCode(L"KERB", 4, {});
        GUI::AppManagerC::Instance().ClearFatalError();
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vBoxes.push_back({oBox.GetMessageKind(), oBox.GetMessageNumber(), oBox.GetTitle().ToUtf8(),
                                oBox.GetText().ToUtf8()});
            GUI::KeyC oKey = GUI::KeyC::Function(0);
            if (!m_vAnswers.empty())
            {
                // Answers are used up from the front: with two keys queued, the third box gets F1,
                // which is index 0.
                oKey = m_vAnswers.front();
                m_vAnswers.erase(m_vAnswers.begin());
            }
            return std::optional<GUI::KeyC>(oKey);
        });
        m_poConfig = new SXS::SxsConfigModelC();
        m_poConfig->SetMethod(SXS::SMT_Alternating);
        m_poConfig->SetDirection(SXS::SDR_FirstToLast);
        m_oConfigHandler.SetModel(m_poConfig);
        // Cleared last, so that faults and assertions raised while setting up are not charged to
        // the test.
        ODM::DbFaultC::Clear();
        UTL::ClearAssertionReports();
    }

    // The order matters: applications end while the job is open and boxes can still be answered,
    // the handler goes before the fixture it captures, and the job pointer is withdrawn from
    // AppSystemInfoC before the database is destroyed. The folder is removed last.
    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, nullptr, ODM::JobInfoC(), 0);
        m_poDb.reset();
        std::filesystem::remove_all(m_strRoot);
    }

    void StoreCode(const wchar_t* pszName, long lType, const std::vector<const wchar_t*>& vecAttributes)
    {
        ABL::CodeS oCode;
        oCode.strName = pszName;
        oCode.strDescription = StringC(L"The code ") + StringC(pszName);
        oCode.lType = lType;
        for (const wchar_t* pszAttribute : vecAttributes)
        {
            oCode.vecAttributes.push_back({StringC(pszAttribute), ABL::CAT_Text});
        }
        ABL::StoreCode(m_poDb.get(), oCode);
    }

    static SXS::TemplateElementC Element(long lCodeType, const wchar_t* pszCode, long lRec = SXS::CRC_BeforeMeas)
    {
        SXS::TemplateElementC oElement;
        oElement.m_eCodeType = lCodeType;
        oElement.m_eCodingRecCode = lRec;
        oElement.m_strCodeName = pszCode;
        return oElement;
    }

    // All elements are EP; their numbers start at 1, so three elements get 1, 2 and 3. The number
    // is an unsigned char, so up to 255 elements keep distinct non-zero numbers.
    static SXS::TemplateC Template(const wchar_t* pszName, size_t nElements)
    {
        SXS::TemplateC oTemplate;
        oTemplate.m_strName = pszName;
        for (size_t n = 0; n < nElements; ++n)
        {
            SXS::TemplateElementC oElement = Element(3, L"EP");
            oElement.m_ucNumber = static_cast<unsigned char>(n + 1);
            oTemplate.m_vecElements.push_back(oElement);
        }
        return oTemplate;
    }

    // A helper on the job with its templates read.
    std::unique_ptr<SXS::TemplateHelperC> Helper()
    {
        auto poHelper = std::make_unique<SXS::TemplateHelperC>();
        poHelper->SetDatabase(m_poDb.get());
        poHelper->SetConfigModel(m_poConfig);
        // EXPECT rather than ASSERT, because a fatal gtest assertion needs a function that returns
        // void.
        EXPECT_EQ(SXS::Sxs_Ok, poHelper->ReadTemplates(true));
        return poHelper;
    }

    // Writes the templates into the job through a helper that read it first.
    void WriteTemplates(const std::vector<SXS::TemplateC>& vecTemplates)
    {
        auto poHelper = Helper();
        poHelper->GetTemplateCollection()->m_vecTemplates = vecTemplates;
        ASSERT_EQ(SXS::Sxs_Ok, poHelper->WriteTemplates());
    }

    // The names of the templates the job holds, then the one used last.
    std::vector<std::string> StoredNames() const
    {
        std::vector<std::string> vecNames;
        // A fresh helper reads from the job, so nothing a test's own helper holds in memory shows
        // up. The result has at least the "last=" entry, even without templates.
        auto poReader = std::make_unique<SXS::TemplateHelperC>();
        poReader->SetDatabase(m_poDb.get());
        poReader->ReadTemplates(true);
        for (const SXS::TemplateC& oTemplate : poReader->GetTemplateCollection()->m_vecTemplates)
        {
            vecNames.push_back(oTemplate.m_strName.ToUtf8());
        }
        vecNames.push_back("last=" + poReader->GetTemplateCollection()->GetTemplateNameLast().ToUtf8());
        return vecNames;
    }

    // Each value is kind and text joined by a colon: kind 3 with 12 gives "3:12", and NULL gives
    // "3:". If two records of an attachment share a key, the row read later wins.
    RawFieldsT ReadRawFields() const
    {
        RawFieldsT mapFields;
        sqlite3* poSql = nullptr;
        sqlite3_open_v2(m_poDb->GetJobPath().c_str(), &poSql, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* poStmt = nullptr;
        sqlite3_prepare_v2(poSql,
                           "SELECT a.name, f.key, f.kind, CAST(f.value AS TEXT) FROM attachments a "
                           "JOIN records r ON r.owner_kind = 5 AND r.owner_id = a.id "
                           "JOIN fields f ON f.record_id = r.id",
                           -1, &poStmt, nullptr);
        while (sqlite3_step(poStmt) == SQLITE_ROW)
        {
            const unsigned char* pszValue = sqlite3_column_text(poStmt, 3);
            mapFields[reinterpret_cast<const char*>(sqlite3_column_text(poStmt, 0))]
                     [reinterpret_cast<const char*>(sqlite3_column_text(poStmt, 1))] =
                std::to_string(sqlite3_column_int(poStmt, 2)) + ":" +
                (pszValue ? reinterpret_cast<const char*>(pszValue) : "");
        }
        // Both statements are finalized before the close, because sqlite3_close refuses a
        // connection that still has one open.
        sqlite3_finalize(poStmt);
        // Attachments without fields are listed too.
        sqlite3_prepare_v2(poSql, "SELECT name FROM attachments", -1, &poStmt, nullptr);
        while (sqlite3_step(poStmt) == SQLITE_ROW)
        {
            // operator[] adds an empty entry for a new name and leaves one filled above untouched.
            mapFields[reinterpret_cast<const char*>(sqlite3_column_text(poStmt, 0))];
        }
        sqlite3_finalize(poStmt);
        sqlite3_close(poSql);
        return mapFields;
    }

    // Runs SQL on the job file as another program would.
    void ExecSql(const std::string& strSql) const
    {
        sqlite3* poSql = nullptr;
        sqlite3_open(m_poDb->GetJobPath().c_str(), &poSql);
        char* pszError = nullptr;
        // sqlite3_exec takes several statements in one string; a failure shows SQLite's own
        // message and ends this helper, not the calling test.
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(poSql, strSql.c_str(), nullptr, nullptr, &pszError))
            << (pszError ? pszError : "");
        sqlite3_close(poSql);
    }

    static bool HasAssertion(const char* pszExpression)
    {
        for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
        {
            if (oReport.strExpression == pszExpression)
            {
                return true;
            }
        }
        return false;
    }

    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    // Declared after the connection it points to, so it is destroyed first.
    std::unique_ptr<ODM::DbDatabaseC> m_poDb;
    SXS::SxsConfigModelC* m_poConfig = nullptr;
    GUI::ModelHandlerC m_oConfigHandler;
    std::vector<BoxS> m_vBoxes;
    std::vector<GUI::KeyC> m_vAnswers;
};
