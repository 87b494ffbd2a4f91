#pragma once
#include "AppJobFixture.h"

#include "GUI/ApplicationC.h"
#include "GUI/ControllerC.h"
#include "GUI/ScreenC.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbFaultC.h"
#include "SUV_Model.h"
#include "SUV_Points.h"

// Stands in for the result pages that open the stores: it tells how a store ended.
class ResultsStandInC : public GUI::ControllerC
{
public:
    explicit ResultsStandInC(std::vector<long>& vecExits) : m_vecExits(vecExits)
    {
        AddDialog(1, new GUI::StandardDialogC(), true);
    }
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        m_vecExits.push_back(lExitCode);
        GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    }

private:
    std::vector<long>& m_vecExits;
};

// The application's model with the surface "Pile" of the measuring job triangulated: a
// square base of 10 m with its top 6 m high in the middle, four triangles. Message boxes
// are answered with the fixture's answer; the screen is taken while each is open.
class TriangulatedModelFixture : public AppJobFixture
{
protected:
    static constexpr long CTL_Results = 7;
    static constexpr long CTL_Store = 3;

    void SetUp() override
    {
        AppJobFixture::SetUp();
        m_poModel = new SUV::SurVolModelC();
        m_oHandler.SetModel(m_poModel);
        ASSERT_TRUE(m_poModel->m_oSurfaceManager.AddSurface(StringC(L"Pile"), 1, StringC(L"1.0")));
        SUV::SurfaceC* poSurface = m_poModel->m_oSurfaceManager.GetCurrentSurface();
        const double aCorners[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        for (int n = 0; n < 4; ++n)
        {
            int nStatus = 0;
            poSurface->AddPoint(&nStatus, StorePoint((L"B" + std::to_wstring(n)).c_str(), aCorners[n][0], aCorners[n][1]),
                                SUV::SuvPointC::PK_Boundary, nullptr);
        }
        int nStatus = 0;
        poSurface->AddPoint(&nStatus, StorePoint(L"Top", 5, 5, 6), SUV::SuvPointC::PK_Surface, nullptr);
        int nCoincident = 0;
        int nRemoved = 0;
        ASSERT_TRUE(m_poModel->m_oTrigEngine.Triangulate(*poSurface, nCoincident, nRemoved));
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vBoxes.push_back({oBox.GetMessageKind(), oBox.GetMessageNumber(), oBox.GetText().ToUtf8()});
            m_vecBoxScreens.push_back(GUI::ScreenC::ToJson());
            return std::optional<GUI::KeyC>(m_oAnswer);
        });
        m_oAnswer = GUI::KeyC::Plain(GUI::KeyC::KEY_Enter);
    }

    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        m_oHandler.SetModel(nullptr);
        AppJobFixture::TearDown();
    }

    // A new application with the result pages and the store shown on them.
    template <class StoreT> StoreT* OpenStorePage()
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        m_vecExits.clear();
        auto* poApplication = new GUI::ApplicationC();
        auto* poResults = new ResultsStandInC(m_vecExits);
        EXPECT_TRUE(poApplication->AddController(CTL_Results, poResults, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 16002);
        auto* poStore = new StoreT(m_poModel);
        EXPECT_TRUE(poResults->AddController(CTL_Store, poStore, true));
        GUI::AppManagerC::Instance().DispatchEvents();
        return poStore;
    }

    static std::string Line(const GUI::ControllerC& oStore, long lId)
    {
        auto* poDialog = dynamic_cast<GUI::StandardDialogC*>(oStore.GetDialog(1));
        return poDialog->GetCtrl(lId)->GetShownText().ToUtf8();
    }

    SUV::SurVolModelC* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHandler;
    std::vector<long> m_vecExits;
    std::vector<std::string> m_vecBoxScreens;
};
