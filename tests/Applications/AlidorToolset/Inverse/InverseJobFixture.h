/*
 * Builds a job in a temporary directory of its own, on the local memory device, and makes it the
 * current measurement job before each test. Store turns a JobPointS into a database point and
 * returns the reference that the code under test takes. No message box waits for a user: a
 * callback notes the number in m_vecMessages and answers from m_vecAnswers. The current job, the
 * callback and the forced failures live outside the fixture, so TearDown has to undo them before
 * its members go.
 */
#pragma once
// The measurement job of the inverse in a data root of its own, its points stored as
// other programs store them (plan, height only, latitude and longitude, height kinds), and
// the message boxes answered from a queue.
#include "ABL/AppSystemInfoC.h"
#include "CVT/ConverterC.h"
#include "GUI/AppManagerC.h"
#include "GUI/InfoMessage.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbUndefined.h"
#include "SensorData/PositionC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace AlidorTest
{
// How a point is kept: its dimension (1 height only, 2 plan, 3 both), coordinates and
// height kind (0 unknown, 1 ellipsoidal, 2 orthometric).
struct JobPointS
{
    const wchar_t* pszId;
    short nDimension;
    double dEast;
    double dNorth;
    double dHeight;
    // The two defaults let a test write {L"A", 3, 0.0, 0.0, 1.0} and get an orthometric grid
    // point.
    short nHeightKind = SensorData::PositionC::HK_Orthometric;
    short nCoordKind = SensorData::PositionC::CK_Grid;
};

class InverseJobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the finished name over the X characters, so this must be a modifiable
        // array and not a pointer to a literal.
        char szTemplate[] = "/tmp/cvecog-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"Inverse"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, m_poDb.get(),
                                                ODM::JobInfoC(L"Inverse", ODM::DEV_LocalMemory), ODM::DEV_LocalMemory);
        // The callback captures this, which is why TearDown replaces it with an empty one.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecMessages.push_back(oBox.GetMessageNumber());
            // Enter is the answer once the queue is empty, so a test queues keys just for the
            // boxes where another one matters.
            GUI::KeyC oKey = GUI::KeyC::Plain(GUI::KeyC::KEY_Enter);
            if (!m_vecAnswers.empty())
            {
                oKey = m_vecAnswers.front();
                m_vecAnswers.erase(m_vecAnswers.begin());
            }
            return std::optional<GUI::KeyC>(oKey);
        });
        GUI::ClearInfoMessage();
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        CVT::ConverterC::SetFailureCode(0);
        ODM::DbFaultC::Clear();
        GUI::AppManagerC::Instance().SetModalAnswer({});
        // SetJob was given the bare pointer of m_poDb, so it is withdrawn before reset destroys
        // the database.
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, nullptr, ODM::JobInfoC(), 0);
        m_poDb.reset();
        std::filesystem::remove_all(m_strRoot);
    }
    ODM::DbObjectC Store(const JobPointS& oPoint)
    {
        ODM::DbPointS oStored;
        oStored.m_strId = oPoint.pszId;
        oStored.m_nDimension = oPoint.nDimension;
        oStored.m_dEast = oPoint.dEast;
        oStored.m_dNorth = oPoint.dNorth;
        oStored.m_dHeight = oPoint.dHeight;
        oStored.m_nHeightKind = oPoint.nHeightKind;
        oStored.m_nCoordSystemKind = oPoint.nCoordKind;
        return m_poDb->StorePoint(oStored);
    }
    void Remove(const ODM::DbObjectC& oPoint) { m_poDb->ModifyPointFlags(oPoint, ODM::PF_Removed, 0); }

    std::string m_strRoot;
    // Declared before m_poDb, which holds a pointer to it: members are destroyed in reverse order,
    // so the connection outlives the database.
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDb;
    std::vector<long> m_vecMessages;
    std::vector<GUI::KeyC> m_vecAnswers;
};
} // namespace AlidorTest
