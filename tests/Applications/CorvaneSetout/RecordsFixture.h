// The fixture of the stored-point record tests: a measurement job with a first point in it,
// the injected database faults cleared after every test, and a fresh job record of the
// road application on demand.
#pragma once

#include "../CorvaneRoad/JobFixture.h"

#include "ODM/DbFaultC.h"

namespace RoadTest
{
class RecordsFixture : public JobFixture
{
protected:
    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        JobFixture::TearDown();
    }

    // Called by the set-up of a test once its methods and lines are in place.
    void OpenMeasurementJob(const wchar_t* pszFirstPoint = L"P1")
    {
        m_poJob = &CreateJob(L"Meas");
        m_oPoint = StorePoint(pszFirstPoint);
    }

    ODM::DbObjectC StorePoint(const std::wstring& strId)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = strId;
        return m_poJob->StorePoint(oPoint);
    }

    static CV::TaskDataC& TaskData() { return ObjectWizard()->GetData()->m_oTaskData; }

    ODM::DbGenericResultC PointRecord(const char* pszTable) const { return m_poJob->FindRecord(m_oPoint, pszTable); }

    ODM::DbObjectC NewJobRecord()
    {
        const ODM::DbObjectC oApplication =
            m_poJob->CreateApplication(ODM::DbApplicationC(L"ApplCorvane", 1, ODM::DbApplicationC::AT_Corvane));
        return m_poJob->CreateRecord(oApplication, "CVJob").GetHandle();
    }

    ODM::DbDatabaseC* m_poJob = nullptr;
    ODM::DbObjectC m_oPoint;
};
} // namespace RoadTest
