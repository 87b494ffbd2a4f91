#pragma once
#include "GUI/ModelHandlerC.h"
#include "JobFixture.h"
#include "ODM/DbUndefined.h"
#include "REP_ConfigModel.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_RefPlaneModel.h"

#include <memory>

// The application model of the tests: the station point and position are what a test
// sets; there is no survey model.
class ProbeRefPlaneModelC : public REP::RefPlaneModelC
{
public:
    using REP::RefPlaneModelC::RefPlaneModelC;
    GUI::ModelC* GetSurveyModel() override { return nullptr; }
    bool IsTaskAvailable(long) const override { return true; }
    ODM::DbObjectC GetStationPoint() override { return m_oStationPoint; }
    SensorData::PositionC GetStationPosition() override { return m_oStationPosition; }
    bool IsPositionWithoutOffsets() override { return false; }

    ODM::DbObjectC m_oStationPoint;
    SensorData::PositionC m_oStationPosition;
};

// A job with the application model, a configuration (tolerance 0.05) and a definition
// model.
class ModelFixture : public JobFixture
{
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        auto* poConfig = new REP::ConfigModelC();
        m_oConfig.SetModel(poConfig);
        poConfig->SetPlaneDefTolerance(0.05);
        m_poApplication = std::make_unique<ProbeRefPlaneModelC>(m_poDb.get());
        m_poModel = NewModel();
    }
    void TearDown() override
    {
        m_oModel.SetModel(nullptr);
        m_poApplication.reset();
        JobFixture::TearDown();
    }

    REP::DefineReferencePlaneModelC* NewModel()
    {
        auto* poModel = new REP::DefineReferencePlaneModelC(m_poDb.get(), m_poApplication.get());
        m_oModel.SetModel(poModel);
        return poModel;
    }

    // Points stored in the job and added to the definition, in order.
    std::vector<ODM::DbObjectC> AddPoints(std::initializer_list<std::array<double, 3>> aoPositions)
    {
        std::vector<ODM::DbObjectC> vecPoints;
        for (const std::array<double, 3>& aPosition : aoPositions)
        {
            vecPoints.push_back(
                StorePoint(StringC::Format(L"P%d", ++m_nPoints).GetWStr(), aPosition[0], aPosition[1], aPosition[2]));
            m_poModel->AddPoint(vecPoints.back());
        }
        return vecPoints;
    }

    GUI::ModelHandlerC m_oConfig;
    GUI::ModelHandlerC m_oModel;
    std::unique_ptr<ProbeRefPlaneModelC> m_poApplication;
    REP::DefineReferencePlaneModelC* m_poModel = nullptr;
    int m_nPoints = 0;
};
