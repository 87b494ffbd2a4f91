#pragma once
// The plan of a new design opened in the editor and driven by its keys, with the design
// under edit and the messages shown at hand.
#include "EditorFilesFixture.h"

#include "Common/ConfigSetArchiveC.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorApplication.h"
#include "CVE_Menu.h"
#include "CVE_SegmentListIterator.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/TransitionCurveC.h"
#include "GTK_Reference3D.h"
#include "GUI/ControllerC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"

#include <cmath>

namespace AlidorTest
{
class PlanEditorTest : public EditorFilesTest
{
protected:
    using App = CVE::CVEditorApplicationC;
    static constexpr double PI = 3.14159265358979323846;

    void SetUp() override
    {
        EditorFilesTest::SetUp();
        m_strSettingsBefore = ConfigSetArchiveC::GetSettingsFolder();
        ConfigSetArchiveC::SetSettingsFolder((m_oRoot / Info::SETTINGS_FOLDER).string());
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        ConfigSetArchiveC::SetSettingsFolder(m_strSettingsBefore);
        EditorFilesTest::TearDown();
    }
    void Press(const GUI::KeyC& oKey)
    {
        GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    void Type(const std::wstring& strText) { Press(GUI::KeyC::Text(StringC(strText))); }
    void Type(double dValue) { Type(std::to_wstring(dValue)); }
    void Down(int nTimes = 1)
    {
        for (int i = 0; i < nTimes; ++i)
        {
            Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down));
        }
    }
    void F(unsigned short unIndex) { Press(GUI::KeyC::Function(unIndex)); }
    void Esc() { Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)); }
    // The answers of the next message boxes, in turn: the key index of a box's own keys;
    // yes is F6 and no F1 in a yes/no box.
    void Answer(const std::vector<unsigned short>& vecKeys)
    {
        for (unsigned short unKey : vecKeys)
        {
            m_vecAnswers.push_back(GUI::KeyC::Function(unKey));
        }
    }
    // A new design Plan1 on its menu; bConfirm keeps the end-point question of the stores.
    void NewDesign(bool bConfirm = false)
    {
        m_poApp = new App();
        GUI::AppManagerC::Instance().StartApplication(m_poApp, App::APP_ID);
        GUI::AppManagerC::Instance().DispatchEvents();
        Press(GUI::KeyC::Select(1));
        F(0);
        Type(L"Plan1");
        F(0);
        ASSERT_EQ(App::CTL_Menu, m_poApp->GetActiveControllerId());
        Model().GetConfigModel()->m_bConfirmEndPoint = bConfirm;
    }
    // Menu entry 1: the plan's list.
    void OpenPlanList()
    {
        Press(GUI::KeyC::Select(CVE::MenuC::ENTRY_Horizontal));
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    }
    // The start point set on the start row.
    void SetStart(double dEasting, double dNorthing, double dChainage)
    {
        List().SetSelectedId(0);
        F(2);
        Type(dEasting);
        Down();
        Type(dNorthing);
        Down();
        Type(dChainage);
        F(0);
    }
    void OpenPlan(double dEasting, double dNorthing, double dChainage)
    {
        NewDesign();
        OpenPlanList();
        SetStart(dEasting, dNorthing, dChainage);
    }
    // F2 and the kind and method chosen: the element editor is open.
    void NewElement(short nType, short nMethod)
    {
        F(1);
        Press(GUI::KeyC::Select(nType));
        Down();
        Press(GUI::KeyC::Select(nMethod));
        F(0);
    }
    // F3 on a row and the method chosen.
    void EditElement(unsigned short nRow, short nMethod)
    {
        List().SetSelectedId(nRow);
        F(2);
        Press(GUI::KeyC::Select(nMethod));
        F(0);
    }
    // A straight by azimuth (gon) and length from the end of the list's current row.
    void AddStraight(double dAzimuthGon, double dLength)
    {
        NewElement(8, 1);
        Type(dAzimuthGon);
        Down();
        Type(dLength);
        F(0);
    }
    // An arc by turn (1 right, 2 left), radius and length, tangent to the element before.
    void AddArc(short nTurn, double dRadius, double dLength)
    {
        NewElement(9, 4);
        Down();
        Press(GUI::KeyC::Select(nTurn));
        Down();
        Type(dRadius);
        Down();
        Type(dLength);
        F(0);
    }
    // A job of the local memory holding the point P1 there, made the measurement job that
    // F4 takes job points from.
    void OpenJobWithPoint(const wchar_t* pszJob, double dEasting, double dNorthing)
    {
        {
            ODM::DbConnectionC oConnection;
            oConnection.Open(Info::eLocalMemory);
            ODM::DbDatabaseC oJob(&oConnection);
            oJob.OpenJob(StringC(pszJob), ODM::DbDatabaseC::OM_OpenOrCreate);
            ODM::DbPointS oPoint;
            oPoint.m_strId = L"P1";
            oPoint.m_dEast = dEasting;
            oPoint.m_dNorth = dNorthing;
            oPoint.m_dHeight = 3.0;
            oJob.StorePoint(oPoint);
        }
        ASSERT_TRUE(Model().GetConfigModel()->m_oMeasJobHelper.Open(StringC(pszJob), Info::eLocalMemory));
    }
    // F4 asks for P1 of the job, which fails to read it.
    void TakeJobPointFromAFailingJob()
    {
        F(3);
        Type(L"P1");
        ODM::DbFaultC::FailAt("Begin");
        F(0);
        ODM::DbFaultC::Clear();
    }
    CVE::CVEditorModelC& Model() const { return *m_poApp->GetCVEModel(); }
    const GTK::GtkReference3DC& Plan() const { return *Model().m_pCenterLine; }
    CVE::SegmentListIteratorC& List() const { return *Model().m_poSegmentListIter; }
    long Active() const { return m_poApp->GetActiveControllerId(); }
    GUI::ControllerC* Editor() const
    {
        GUI::ControllerC* poAlignment = m_poApp->GetController(App::CTL_Alignment);
        GUI::ControllerC* poChild = poAlignment != nullptr ? poAlignment->GetActiveController() : nullptr;
        return poChild != nullptr && poChild->IsActive() ? poChild : nullptr;
    }
    static double Gon(double dGon) { return dGon * PI / 200.0; }

    App* m_poApp = nullptr;
    std::string m_strSettingsBefore;
};
} // namespace AlidorTest
