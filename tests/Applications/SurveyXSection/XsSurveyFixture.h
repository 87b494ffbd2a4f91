/*
 * Drives the survey application against a simulated instrument and a clock that moves when told,
 * so a measurement finishes at a known moment. WriteTemplates fills the job, Start puts the
 * application on it, and the key helpers press and then dispatch events, so their effects are in
 * place when they return. Results are read on two sides: the screen through Page(), Line() and
 * Key(), and the stored job through RawPoints and RawFreeCodes with a separate read-only SQLite
 * connection. The screen readers need a running survey, since they go through Survey(), which is
 * null without one.
 */
#pragma once
#include "XsJobFixture.h"

#include "ABL/ControllerFactoryContainerC.h"
#include "ABL/PointStoreC.h"
#include "GUI/ClockC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "SXS_SurveyDialog.h"
#include "SXS_SurveyPage.h"
#include "SXS_TPS_SurveyAppl.h"
#include "SXS_TPS_SurveyController.h"
#include "SXS_TPS_TpsSxsSurveyModel.h"
#include "SXS_Template.h"
#include "TBL/StationSetupC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SimulatedInstrumentC.h"

// The cross-section survey started on the job XsMeas: the instrument set up on ST1 at
// (1000, 2000, 100), the virtual clock, and the keys pressed as the surveyor presses them.
class XsSurveyFixture : public XsJobFixture
{
protected:
    using TpsApplC = SXS::TPS::TpsSxsSurveyApplC;
    using TpsControllerC = SXS::TPS::TpsSurveyControllerC;

    void SetUp() override
    {
        // The base opens the job first; the instrument simulator and the core's records are shared
        // by the whole process, so they are emptied for each test.
        XsJobFixture::SetUp();
        GUI::ClockC::Instance().SetVirtual(true);
        TPI::SimulatedInstrumentC::Instance().Reset();
        TPI::OrlaCoreFacade::ClearRecords();
        TBL::StationSetupC::Apply(StringC(L"ST1"),
                                  SensorData::PositionC(1000, 2000, 100, 3, SensorData::PositionC::CK_Grid), 1.5F, 0.0);
        // The prism stands 10 east of the station at the same north and height.
        Prism(1010, 2000, 100);
    }
    void TearDown() override
    {
        // Applications end before the simulator is reset, so none is left running on it; the
        // base's second DeleteApplications then has nothing to do.
        GUI::AppManagerC::Instance().DeleteApplications();
        TPI::SimulatedInstrumentC::Instance().Reset();
        XsJobFixture::TearDown();
    }

    // A template of elements of (code type, code, recording).
    static SXS::TemplateC Walk(const wchar_t* pszName, const std::vector<SXS::TemplateElementC>& vecElements)
    {
        SXS::TemplateC oTemplate;
        oTemplate.m_strName = pszName;
        // As the editor stores it with the factory configuration.
        oTemplate.m_bShowAttribute = true;
        oTemplate.m_ucAttributeNum = 0;
        oTemplate.m_bAttributeSettingsSet = true;
        for (size_t n = 0; n < vecElements.size(); ++n)
        {
            SXS::TemplateElementC oElement = vecElements[n];
            // Numbers follow the position in the list from 1 and replace whatever number the
            // element carried.
            oElement.m_ucNumber = static_cast<unsigned char>(n + 1);
            oTemplate.m_vecElements.push_back(oElement);
        }
        return oTemplate;
    }
    // The element is taken by value and handed back, so calls can be wrapped round Element() and
    // the caller's copy stays as it was.
    static SXS::TemplateElementC WithAttribute(SXS::TemplateElementC oElement, const wchar_t* pszValue,
                                               unsigned char ucNum = 0)
    {
        oElement.m_oAttributeValue = ODM::DbVariantC(ODM::VT_WText, pszValue, -1);
        oElement.m_bShowAttribute = true;
        oElement.m_ucAttributeNum = ucNum;
        return oElement;
    }
    // EP with its attribute, the free code TOP after the point, KERB.
    static std::vector<SXS::TemplateC> RoadTemplates()
    {
        // The elements become 1 EP, 2 TOP and 3 KERB. TOP is not in the code list that SetUp
        // stores.
        return {Walk(L"ROAD", {WithAttribute(Element(3, L"EP"), L"asphalt"), Element(2, L"TOP", SXS::CRC_AfterMeas),
                               Element(4, L"KERB")})};
    }

    // Starts the application; the template list is its first screen.
    TpsApplC* Start(TpsApplC* poApplication = nullptr)
    {
        // A test may pass an application of its own, derived from TpsApplC. DeleteApplications
        // does not clear m_poAppl, so Survey() may be used only while the application lives.
        m_poAppl = poApplication != nullptr ? poApplication : new TpsApplC();
        GUI::AppManagerC::Instance().StartApplication(m_poAppl, 12100);
        GUI::AppManagerC::Instance().DispatchEvents();
        return m_poAppl;
    }
    // Starts it on the templates and continues from the list with F1 to the survey.
    TpsControllerC* StartSurvey(const std::vector<SXS::TemplateC>& vecTemplates = RoadTemplates())
    {
        // The templates have to be in the job before the application starts and lists them.
        WriteTemplates(vecTemplates);
        Start();
        F(0);
        return Survey();
    }
    TpsControllerC* Survey() const
    {
        // Null before Start, and when the application holds no survey controller of this type.
        return m_poAppl == nullptr ? nullptr
                                   : dynamic_cast<TpsControllerC*>(m_poAppl->GetController(TpsApplC::CTL_Survey));
    }
    SXS::SurveyPageDialogC* Page() const { return Survey()->GetSurveyPage(); }
    GUI::TabbedDialogC* Tabs() const
    {
        return dynamic_cast<GUI::TabbedDialogC*>(Survey()->GetDialog(SXS::SurveyControllerC::DLG_Survey));
    }

    static void Press(const GUI::KeyC& oKey)
    {
        GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    static void F(unsigned short unIndex) { Press(GUI::KeyC::Function(unIndex)); }
    // Shifted keys follow the six plain ones: ShiftF(1) presses index 7.
    static void ShiftF(unsigned short unIndex) { Press(GUI::KeyC::Function(static_cast<unsigned short>(unIndex + 6))); }
    static void Wait(int64_t llMs)
    {
        // The clock is moved first, so that the dispatch handles what fell due in that time.
        GUI::AppManagerC::Instance().AdvanceClock(llMs);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    static void Prism(double dEast, double dNorth, double dHeight)
    {
        TPI::SimulatedInstrumentC::Instance().SetPrism({dEast, dNorth, dHeight}, 1.8F);
    }
    static void SetEdmMode(int nMode)
    {
        TPI::MeasConfigC oConfig;
        oConfig.SetEDMMode(nMode);
        oConfig.Activate();
    }
    // F1: one distance, stored when it comes.
    static void MeasureAndStore()
    {
        F(0);
        // Waits 100 ms beyond the simulator's single distance time, so the distance has come and
        // been handled.
        Wait(TPI::SimulatedInstrumentC::SINGLE_DISTANCE_MS + 100);
    }

    // The shown text of a line of the survey page; "-" when the page has no such line.
    std::string Line(long lId) const
    {
        const GUI::BaseCtrlC* poCtrl = Page()->GetCtrl(lId);
        return poCtrl == nullptr ? "-" : poCtrl->GetShownText().ToUtf8();
    }
    // The ids of the page's lines in their order.
    std::vector<long> LineIds() const
    {
        std::vector<long> vecIds;
        for (size_t n = 0; n < Page()->GetCtrlCount(); ++n)
        {
            vecIds.push_back(Page()->GetCtrlAt(n)->GetId());
        }
        return vecIds;
    }
    // A key's caption as the screen offers it; "-" for none, "(off)" appended when disabled.
    std::string Key(unsigned short unIndex) const
    {
        GUI::FKeyDef oDef;
        // A caption "X" reads as "X" when enabled and "X(off)" when disabled; an empty caption
        // counts as no key.
        if (!Survey()->GetFunctionKey(unIndex, oDef) || oDef.strLable.IsEmpty())
        {
            return "-";
        }
        return oDef.strLable.ToUtf8() + (oDef.bEnabled ? "" : "(off)");
    }
    static std::string Info() { return GUI::GetInfoMessage().ToUtf8(); }

    // The job's points as another program reads them: id, code and the coding record.
    struct RawPointS
    {
        std::string strId;
        std::string strCode;
        double dCreated = 0.0;
        // Stays -1 for a point without a PointCoding record; strAttr00 is then empty, just as for
        // a stored empty value.
        long lCodeType = -1;
        std::string strAttr00;
    };
    // The condition is pasted into the SQL, where p is the points table. The coding is fetched by
    // subqueries, which give NULL when there is no record, so points without coding still appear;
    // an inner join would drop them.
    std::vector<RawPointS> RawPoints(const char* pszWhere = "p.point_class = 35") const
    {
        std::vector<RawPointS> vecPoints;
        sqlite3* poSql = nullptr;
        sqlite3_open_v2(m_poDb->GetJobPath().c_str(), &poSql, SQLITE_OPEN_READONLY, nullptr);
        const std::string strSql =
            std::string("SELECT p.name, p.code, p.created, "
                        "(SELECT f.value FROM records r JOIN fields f ON f.record_id = r.id WHERE r.owner_kind = 1 "
                        "AND r.owner_id = p.id AND r.table_name = 'PointCoding' AND f.key = 'CodeType'), "
                        "(SELECT f.value FROM records r JOIN fields f ON f.record_id = r.id WHERE r.owner_kind = 1 "
                        "AND r.owner_id = p.id AND r.table_name = 'PointCoding' AND f.key = 'Attr00') "
                        "FROM points p WHERE ") +
            pszWhere + " ORDER BY p.id";
        sqlite3_stmt* poStmt = nullptr;
        sqlite3_prepare_v2(poSql, strSql.c_str(), -1, &poStmt, nullptr);
        while (sqlite3_step(poStmt) == SQLITE_ROW)
        {
            RawPointS oPoint;
            oPoint.strId = reinterpret_cast<const char*>(sqlite3_column_text(poStmt, 0));
            oPoint.strCode = reinterpret_cast<const char*>(sqlite3_column_text(poStmt, 1));
            oPoint.dCreated = sqlite3_column_double(poStmt, 2);
            // sqlite3_column_int turns NULL into 0, so the type is checked to keep a missing code
            // type apart from a stored 0.
            oPoint.lCodeType = sqlite3_column_type(poStmt, 3) == SQLITE_NULL ? -1 : sqlite3_column_int(poStmt, 3);
            const unsigned char* pszAttr = sqlite3_column_text(poStmt, 4);
            oPoint.strAttr00 = pszAttr == nullptr ? "" : reinterpret_cast<const char*>(pszAttr);
            vecPoints.push_back(oPoint);
        }
        sqlite3_finalize(poStmt);
        sqlite3_close(poSql);
        return vecPoints;
    }
    // The free-code records: code and time stamp.
    std::vector<std::pair<std::string, double>> RawFreeCodes() const
    {
        std::vector<std::pair<std::string, double>> vecCodes;
        sqlite3* poSql = nullptr;
        sqlite3_open_v2(m_poDb->GetJobPath().c_str(), &poSql, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* poStmt = nullptr;
        // Ordered by record id and not by time stamp, so a test can compare the two.
        sqlite3_prepare_v2(poSql, "SELECT code, time_stamp FROM records WHERE table_name = 'FreeCode' ORDER BY id", -1,
                           &poStmt, nullptr);
        while (sqlite3_step(poStmt) == SQLITE_ROW)
        {
            vecCodes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(poStmt, 0)),
                                  sqlite3_column_double(poStmt, 1));
        }
        sqlite3_finalize(poStmt);
        sqlite3_close(poSql);
        return vecCodes;
    }

    TpsApplC* m_poAppl = nullptr;
};
