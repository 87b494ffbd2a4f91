#pragma once
#include "THP_ConfigModel.h"
#include "THP_Model.h"
#include "ThpJobFixture.h"

#include "ABL/SurveyModelC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/SubjectC.h"

// Counts the stored points the survey model announces.
class StoredCounterC : public OBS::CommandC
{
public:
    void Execute(long lEventId, long) override { m_nCount += lEventId == ABL::SurveyModelC::EVT_PointStored ? 1 : 0; }
    int m_nCount = 0;
};

// A hidden point model over a configuration of its own, with the three empty elements the
// application starts with.
class ThpModelFixture : public ThpJobFixture
{
protected:
    struct XyzS
    {
        double n;
        double e;
        double h;
    };

    void SetUp() override
    {
        ThpJobFixture::SetUp();
        m_poConfig = new THP::ConfigModelC();
        m_poModel = new THP::THPModelC(m_poConfig);
        m_oHolder.SetModel(m_poModel);
        for (int i = 0; i < 3; ++i)
        {
            m_poModel->AppendPointsVec();
        }
    }
    void TearDown() override
    {
        m_oHolder.SetModel(nullptr);
        ThpJobFixture::TearDown();
    }

    void SetRod(short nRefl, double dL, double d12, double d13 = 0.0, double dTol = 0.02)
    {
        m_poConfig->m_nNoOfRefl = nRefl;
        m_poConfig->m_dRodLength = dL;
        m_poConfig->m_dDistR1R2 = d12;
        m_poConfig->m_dDistR1R3 = d13;
        m_poConfig->m_dMeasToler = dTol;
    }
    // Element i of the vector holds the point (north, east, elevation).
    void SetReflector(unsigned short nIdx, const XyzS& o, const wchar_t* pszId = L"")
    {
        m_poModel->SetPointsVecIdx(nIdx);
        m_poModel->SetCoordNorth(o.n);
        m_poModel->SetCoordEast(o.e);
        m_poModel->SetCoordElev(o.h);
        m_poModel->SetPointVecID(StringC(pszId));
        m_poModel->SetPointMeasured(true);
    }
    // A point along a rod from its tip: bearing clockwise from north and tilt from the
    // vertical, radians.
    static XyzS OnRod(const XyzS& oTip, double dBearing, double dTilt, double dFromTip)
    {
        return {oTip.n + dFromTip * std::sin(dTilt) * std::cos(dBearing),
                oTip.e + dFromTip * std::sin(dTilt) * std::sin(dBearing), oTip.h + dFromTip * std::cos(dTilt)};
    }

    THP::ConfigModelC* m_poConfig = nullptr;
    THP::THPModelC* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHolder;
};
