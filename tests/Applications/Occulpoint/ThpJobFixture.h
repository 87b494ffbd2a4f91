/*
 * Gives each test a job database in a fresh temporary directory and stands in for the user at
 * message boxes. SetUp points the data root and the settings folder there, opens the job,
 * registers it with the application and installs a handler that logs each box in m_vBoxes and
 * answers from m_vAnswers. Tests store points with StorePoint and check the result with RawFields,
 * which reads the file without the database classes. Handler, job and settings folder are
 * process-wide, so a derived fixture that overrides SetUp or TearDown has to call the one here as
 * well.
 */
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

// The measurement job "HpMeas" in a temporary data root of its own; message boxes are
// recorded and answered with the keys queued (F1 when none is left). The job file can be
// read straight with SQLite, as other programs read it.
class ThpJobFixture : public ::testing::Test
{
protected:
    struct BoxS
    {
        long lNumber;
        std::string strText;
    };
    // One field of a record as the job file holds it.
    struct RawFieldS
    {
        std::string strKey;
        int nKind;
        int nUnit;
        std::string strValue;
    };

    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char szTemplate[] = "/tmp/thp-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        std::filesystem::create_directories(m_strRoot + "/Settings");
        // Read before it is replaced, so that TearDown can put it back.
        m_strSettings = ConfigSetArchiveC::GetSettingsFolder();
        ConfigSetArchiveC::SetSettingsFolder(m_strRoot + "/Settings");
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"HpMeas"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, m_poDb.get(),
                                                ODM::JobInfoC(L"HpMeas", ODM::DEV_LocalMemory), ODM::DEV_LocalMemory);
        GUI::AppManagerC::Instance().ClearFatalError();
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            // Logged before the answer is chosen, so boxes answered by the default F1 are recorded
            // too.
            m_vBoxes.push_back({oBox.GetMessageNumber(), oBox.GetText().ToUtf8()});
            GUI::KeyC oKey = GUI::KeyC::Function(0);
            if (!m_vAnswers.empty())
            {
                oKey = m_vAnswers.front();
                m_vAnswers.erase(m_vAnswers.begin());
            }
            return std::optional<GUI::KeyC>(oKey);
        });
        UTL::ClearAssertionReports();
    }

    void TearDown() override
    {
        // The handler captures this fixture and must be gone before the fixture is.
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        ODM::DbFaultC::Clear();
        // Unregistered before m_poDb is reset, or the application would hold a pointer to a
        // deleted database.
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, nullptr, ODM::JobInfoC(), 0);
        m_poDb.reset();
        ConfigSetArchiveC::SetSettingsFolder(m_strSettings);
        std::filesystem::remove_all(m_strRoot);
    }

    // East comes before north here, the reverse of XyzS in ThpModelFixture.
    ODM::DbObjectC StorePoint(const wchar_t* pszId, double dEast, double dNorth, double dHeight, short nClass = 35)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = dHeight;
        oPoint.m_nDimension = 3;
        oPoint.m_nPointClass = nClass;
        return m_poDb->StorePoint(oPoint);
    }

    // The fields of the records of that table on the point, read from the job file.
    std::vector<RawFieldS> RawFields(unsigned long ulPointId, const char* pszTable) const
    {
        std::vector<RawFieldS> vFields;
        sqlite3* poFile = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_open_v2(m_poDb->GetJobPath().c_str(), &poFile, SQLITE_OPEN_READONLY, nullptr));
        sqlite3_stmt* poStatement = nullptr;
        // If the point has several records in the table, their fields come back as one list, equal
        // keys side by side.
        const char* pszSql = "SELECT f.key, f.kind, f.unit, CAST(f.value AS TEXT) FROM fields f JOIN records r "
                             "ON r.id = f.record_id WHERE r.owner_kind = 1 AND r.owner_id = ? AND r.table_name = ? "
                             "ORDER BY f.key";
        EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(poFile, pszSql, -1, &poStatement, nullptr));
        sqlite3_bind_int64(poStatement, 1, static_cast<sqlite3_int64>(ulPointId));
        sqlite3_bind_text(poStatement, 2, pszTable, -1, SQLITE_STATIC);
        while (sqlite3_step(poStatement) == SQLITE_ROW)
        {
            // A NULL value yields a null pointer, which std::string cannot take; it becomes an
            // empty string, the same as an empty text.
            const unsigned char* pszValue = sqlite3_column_text(poStatement, 3);
            vFields.push_back({reinterpret_cast<const char*>(sqlite3_column_text(poStatement, 0)),
                               sqlite3_column_int(poStatement, 1), sqlite3_column_int(poStatement, 2),
                               pszValue == nullptr ? std::string() : reinterpret_cast<const char*>(pszValue)});
        }
        // Finalized first, as sqlite3_close refuses a connection that still has open statements.
        sqlite3_finalize(poStatement);
        sqlite3_close(poFile);
        return vFields;
    }

    std::string m_strRoot;
    std::string m_strSettings;
    // Declared before m_poDb, which is built on its address, so it is destroyed after it.
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDb;
    std::vector<BoxS> m_vBoxes;
    std::vector<GUI::KeyC> m_vAnswers;
};
