#pragma once
#include "AppJobFixture.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "GUI/ControllerC.h"
#include "GUI/InfoMessage.h"
#include "GUI/ListMultiColCtrlC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbFaultC.h"
#include "SUV_Application.h"
#include "SUV_Model.h"

#include <string>
#include <vector>

// The application with stand-ins for the controllers it has none of yet.
class PagesApplicationC : public SUV::SurVolApplicationC
{
protected:
    GUI::ControllerC* CreateOwnController(long lId) override
    {
        GUI::ControllerC* poController = SUV::SurVolApplicationC::CreateOwnController(lId);
        return poController != nullptr ? poController : new GUI::ControllerC();
    }
};

// The running application on a job of numbered points ("1" to "4"; "4" has no height)
// and the surface "Pile", with one of the application's page controllers shown.
class PagesFixture : public AppJobFixture
{
protected:
    using App = SUV::SurVolApplicationC;

    void SetUp() override
    {
        AppJobFixture::SetUp();
        ASSERT_EQ(1, ABL::RunApplication(new PagesApplicationC(), new ABL::DefaultExecuteTesterC(), App::APP_ID, 0, 0));
        GUI::AppManagerC::Instance().DispatchEvents();
        for (int n = 1; n <= 3; ++n)
        {
            StorePoint(std::to_wstring(n).c_str(), 10.0 * n, 5.0 * n * n, 100.0 + n);
        }
        StoreFlatPoint(L"4", 40.0, 7.0);
        ASSERT_TRUE(Model().m_oSurfaceManager.AddSurface(StringC(L"Pile"), 1, StringC(L"0.8.9")));
        Model().m_oSurfaceManager.GetCurrentSurface()->CheckPoints();
    }

    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        AppJobFixture::TearDown();
    }

    void StoreFlatPoint(const wchar_t* pszId, double dEast, double dNorth)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_nDimension = 2;
        m_poDb->StorePoint(oPoint);
    }

    static GUI::ApplicationC* Running() { return GUI::AppManagerC::Instance().GetActiveApplication(); }
    static SUV::SurVolModelC& Model() { return *dynamic_cast<App*>(Running())->GetSurVolModel(); }
    static SUV::SurfaceC& Surface() { return *Model().m_oSurfaceManager.GetCurrentSurface(); }
    static long ActiveId() { return Running() == nullptr ? 0 : Running()->GetActiveControllerId(); }

    // Shows a controller of the application under its id, as the flow would.
    static void Show(long lId, GUI::ControllerC* poController)
    {
        ASSERT_TRUE(Running()->AddController(lId, poController, false));
        ASSERT_TRUE(Running()->SetActiveController(lId, true));
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    static GUI::ControllerC* Deepest() { return GUI::AppManagerC::GetDeepestController(Running()); }

    // The dialog the screen shows: a tabbed screen's page, or any other dialog.
    static GUI::StandardDialogC* Shown()
    {
        return dynamic_cast<GUI::StandardDialogC*>(
            GUI::TabbedDialogC::GetShownDialog(GUI::AppManagerC::GetScreenDialog(Deepest())));
    }

    static GUI::TabbedDialogC* Tabs()
    {
        return dynamic_cast<GUI::TabbedDialogC*>(GUI::AppManagerC::GetScreenDialog(Deepest()));
    }

    // The shown table's first column, row by row.
    static std::vector<std::string> Rows()
    {
        std::vector<std::string> vstrRows;
        const auto* poTable = dynamic_cast<const GUI::ListMultiColCtrlC*>(Shown()->GetFocusCtrl());
        if (poTable == nullptr)
        {
            return vstrRows;
        }
        for (const short nRow : poTable->GetRowIds())
        {
            vstrRows.push_back(poTable->GetCellText(0, nRow).ToUtf8());
        }
        return vstrRows;
    }

    // Picks the points with the picker the key opened and confirms.
    static void Pick(unsigned short unKey, std::initializer_list<long> lstPoints)
    {
        Press(GUI::KeyC::Function(unKey));
        for (const long lPoint : lstPoints)
        {
            Press(GUI::KeyC::Select(lPoint));
        }
        Press(GUI::KeyC::Function(0));
    }

    // Adds job points to the surface as surface points, without the pages.
    void AddSurfacePoints(std::initializer_list<const wchar_t*> lstIds)
    {
        for (const wchar_t* pszId : lstIds)
        {
            ODM::DbPointFilterS oFilter;
            oFilter.m_strId = pszId;
            int nStatus = 0;
            Surface().AddPoint(&nStatus, m_poDb->FindPoints(oFilter).front(), 1, nullptr);
        }
    }

    static std::string Info() { return GUI::GetInfoMessage().ToUtf8(); }

    std::vector<long> Numbers() const
    {
        std::vector<long> vlNumbers;
        for (const BoxS& oBox : m_vBoxes)
        {
            vlNumbers.push_back(oBox.lNumber);
        }
        return vlNumbers;
    }
};
