#pragma once
// Fakes and helpers shared by the road application's tests: a configuration whose
// answers a test chooses, set-out methods with a chosen id, and the running application.
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_InfoPageConfig.h"
#include "CV_JobConfig.h"
#include "CV_MenuConfig.h"
#include "CV_ModelManager.h"
#include "CV_PanelInfo.h"
#include "CV_RoadLoader.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_StringlineModel.h"
#include "GUI/AppManagerC.h"
#include "GUI/ControllerC.h"
#include "UTL/Report.h"

#include <string>
#include <vector>

namespace CorvaneTest
{
// A method with a chosen id that counts its resets.
class FakeMethodC : public CV::SetoutMethodI
{
public:
    explicit FakeMethodC(long lId)
    {
        SetInfoPageConfig(new CV::InfoPageConfigC(lId, 0));
        SetModel(new CV::StringlineModelC());
    }
    long OnChainageChanged(bool) override { return 0; }
    void ComputeActualValues() override {}
    void Reset() override
    {
        ++m_nResets;
        SetoutMethodI::Reset();
    }
    int m_nResets = 0;
};

// A job configuration whose database and no-job flag the test sets directly.
class FakeJobConfigC : public CV::JobConfigI
{
public:
    // The test's database is not the configuration's to close: it is lent, as a preselected
    // task lends the framework's, also to the close at the application's end.
    FakeJobConfigC() { GetData()->m_bBorrowed = true; }
    ~FakeJobConfigC() override { m_poDatabase = nullptr; }
    GUI::ComboLineCtrlC* CreateJobComboLine() override { return nullptr; }
    long GetJobSubKind() const override { return 1; }
    ODM::DbDatabaseC*& m_poDatabase = GetData()->m_poDatabase;
    bool& m_bNoJob = GetData()->m_bNoJob;
};

// A configuration of another application type whose answers the test sets.
class FakeConfigC : public CV::ConfigI
{
public:
    explicit FakeConfigC(long lApplType, bool bMethodSelection = true)
        : m_lApplType(lApplType), m_bMethodSelection(bMethodSelection)
    {
    }
    CV::RoadLoaderC* GetLoader() override { return &m_oLoader; }
    CV::JobConfigI* GetJobConfig() override { return &m_oJobConfig; }
    CV::MenuConfigC* GetStakeMenuConfig() override { return &m_oStakeMenu; }
    CV::MenuConfigC* GetCheckMenuConfig() override { return &m_oCheckMenu; }
    long GetApplType() const override { return m_lApplType; }
    CV::PanelInfoC* GetPanelInfo() override { return &m_oPanelInfo; }
    CV::PanelInfoViewEditC* GetPanelInfoViewEdit() override { return nullptr; }
    CV::SetoutMethodContainerC* GetSetoutMethodContainer() override { return &m_oMethods; }
    unsigned long GetModelId(bool bObjectWizard) const override
    {
        return bObjectWizard ? CV::MODEL_ObjectWizard : CV::MODEL_RoadConfig;
    }
    GUI::ControllerC* CreateMeasController() override { return nullptr; }
    GUI::ControllerC* CreateConfigurationController() override { return nullptr; }
    bool IsSetoutMethodAvailable(long) override { return true; }
    GUI::ControllerC* CreateDefineController() override { return new GUI::ControllerC(); }
    bool HasMethodSelection() override { return m_bMethodSelection; }

    // Registers methods with these ids (the container owns them).
    void AddMethods(const std::vector<long>& vlIds)
    {
        for (const long lId : vlIds)
        {
            m_oMethods.AddSetoutMethod(new FakeMethodC(lId));
        }
    }
    void AddMenuItem(CV::MenuConfigC& oMenu, long lMethodId)
    {
        CV::MenuItemS oItem;
        oItem.m_lControllerId = lMethodId;
        oMenu.AddItem(oItem);
    }

    long m_lApplType;
    bool m_bMethodSelection;
    FakeJobConfigC m_oJobConfig;
    CV::MenuConfigC m_oStakeMenu;
    CV::MenuConfigC m_oCheckMenu;
    CV::SetoutMethodContainerC m_oMethods;
    CV::PanelInfoC m_oPanelInfo;
    CV::RoadLoaderC m_oLoader;
};

// True when an assertion with this expression was reported since the last clear.
inline bool WasReported(const std::string& strExpression)
{
    for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
    {
        if (oReport.strExpression == strExpression)
        {
            return true;
        }
    }
    return false;
}
} // namespace CorvaneTest
