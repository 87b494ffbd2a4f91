#pragma once
// The job of the point-group tests: three points A, B and C, and a sets model on a
// configuration that keeps groups in their order.
#include "../../Platform/ABLTPS/TpsTestSupport.h"
#include "ODM/DbPointS.h"
#include "SOA_ConfigModel.h"
#include "SOA_PointListModel.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

#include <string>
#include <vector>

class PointGroupFixture : public TpsJobFixture
{
protected:
    void SetUp() override
    {
        TpsJobFixture::SetUp();
        UTL::ClearAssertionReports();
        m_poConfig = new SOA::ConfigModelC();
        m_poConfig->m_bSortByAngle = false;
        m_poModel = new SOA::SetsModelC(m_poConfig);
        m_poModel->AddRef();
        for (const wchar_t* pszId : {L"A", L"B", L"C"})
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC(pszId);
            oPoint.m_dEast = 10.0 * static_cast<double>(m_vecPoints.size() + 1);
            oPoint.m_dNorth = 5.0;
            oPoint.m_dHeight = 1.0;
            oPoint.m_nDimension = 3;
            m_vecPoints.push_back(m_oJob.StorePoint(oPoint));
        }
    }
    void TearDown() override
    {
        m_poModel->Release();
        TpsJobFixture::TearDown();
    }
    // A group of the job points, named, the second point with settings of its own.
    void Fill(SOA::PointsListsModelC& oList, const wchar_t* pszName, size_t nPoints = 3)
    {
        oList.GetListInfo().strName = StringC(pszName);
        oList.GetPoints().clear();
        const wchar_t* apszIds[] = {L"A", L"B", L"C"};
        for (size_t n = 0; n < nPoints; ++n)
        {
            SOA::PointInfoC oPoint;
            oPoint.strPointId = StringC(apszIds[n]);
            oPoint.refPoint = m_vecPoints[n];
            oPoint.bAutoSurvey = n != 0;
            if (n == 1)
            {
                oPoint.bHasTargetHeight = true;
                oPoint.dTargetHeight = 1.75;
                oPoint.bHasEDMKind = true;
                oPoint.eEDMKind = 3;
                oPoint.bHasTargetFromDb = true;
                oPoint.bTargetFromDb = false;
            }
            oList.GetPoints().push_back(oPoint);
        }
    }
    std::vector<std::string> Ids(SOA::PointsListsModelC& oList)
    {
        std::vector<std::string> vIds;
        for (const SOA::PointInfoC& oPoint : oList.GetPoints())
        {
            vIds.push_back(oPoint.strPointId.ToUtf8());
        }
        return vIds;
    }
    std::vector<ODM::DbObjectC> Lists() const { return m_oJob.FindApplications(10200); }

    SOA::ConfigModelC* m_poConfig = nullptr;
    SOA::SetsModelC* m_poModel = nullptr;
    std::vector<ODM::DbObjectC> m_vecPoints;
};

