/*
 * Gives tests a triangulation engine and one surface to feed it, on top of the job fixture. Set-up
 * swaps the base fixture's bare surface object for a surface made through the manager. Positions
 * are stored as job points first and then added to that surface, and a triangulation run leaves
 * its two counts in fields for the test to compare. Message boxes go to a callback that logs
 * number and text and answers with Enter.
 */
#pragma once
#include <array>
#include <optional>
#include <vector>
#include "ABL/PointListIteratorC.h"
#include "GUI/AppManagerC.h"
#include "GUI/MessageDialogC.h"
#include "SUV_SurfaceManager.h"
#include "SUV_TriangulationEngine.h"
#include "SurfaceJobFixture.h"

// A surface "Pile" of the measuring job filled from positions, the engine, and the message
// boxes the engine shows (answered at once).
class SurfaceEngineFixture : public SurfaceJobFixture
{
protected:
    using PositionT = std::array<double, 3>;

    void SetUp() override
    {
        SurfaceJobFixture::SetUp();
        m_poDb->DeleteApplication(m_oSurface);
        ASSERT_TRUE(m_oManager.AddSurface(L"Pile", 3, SUV::TriangulationEngineC::GetEngineVersion()));
        m_poSurface = m_oManager.GetCurrentSurface();
        // The callback keeps this fixture's address, so TearDown has to take it out again before
        // the object dies.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecMessages.push_back(oBox.GetMessageNumber());
            m_vecMessageTexts.push_back(oBox.GetText());
            return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
        UTL::ClearAssertionReports();
    }

    void TearDown() override
    {
        GUI::AppManagerC::Instance().SetModalAnswer({});
        GUI::AppManagerC::Instance().ClearFatalError();
        SurfaceJobFixture::TearDown();
    }

    ODM::DbObjectC Store3D(const PositionT& aPosition)
    {
        ODM::DbPointS oPoint;
        // The counter runs on across AddSurfacePoints and AddBoundary, so no two positions of a
        // test get the same id.
        oPoint.m_strId = StringC::Format(L"P%d", ++m_nPoints);
        oPoint.m_dEast = aPosition[0];
        oPoint.m_dNorth = aPosition[1];
        oPoint.m_dHeight = aPosition[2];
        return m_poDb->StorePoint(oPoint);
    }

    void AddSurfacePoints(const std::vector<PositionT>& vecPositions)
    {
        std::vector<ODM::DbObjectC> vecPoints;
        for (const PositionT& aPosition : vecPositions)
        {
            vecPoints.push_back(Store3D(aPosition));
        }
        ABL::PointListIteratorC oList(vecPoints);
        std::vector<SUV::SurfaceC::RefusedPointS> vecRefused;
        m_poSurface->AddPointsFromList(oList, &vecRefused);
        // A refused point fails the test here instead of showing up later as an odd triangle
        // count.
        ASSERT_TRUE(vecRefused.empty());
    }

    void AddBoundary(const std::vector<PositionT>& vecPositions)
    {
        for (const PositionT& aPosition : vecPositions)
        {
            int nStatus = -1;
            ASSERT_NE(nullptr, m_poSurface->AddPoint(&nStatus, Store3D(aPosition), SUV::SuvPointC::PK_Boundary, nullptr));
        }
    }

    bool Triangulate()
    {
        // Starting at -1 makes a count the engine never wrote stand out from a real 0.
        int nCoincident = -1;
        int nRemoved = -1;
        const bool bDone = m_oEngine.Triangulate(*m_poSurface, nCoincident, nRemoved);
        m_nCoincident = nCoincident;
        m_nRemoved = nRemoved;
        return bDone;
    }

    SUV::SurfaceManagerC m_oManager;
    SUV::SurfaceC* m_poSurface = nullptr;
    SUV::TriangulationEngineC m_oEngine;
    std::vector<long> m_vecMessages;
    std::vector<StringC> m_vecMessageTexts;
    int m_nCoincident = 0;
    int m_nRemoved = 0;
    int m_nPoints = 0;
};
