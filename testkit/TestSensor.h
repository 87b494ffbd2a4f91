#pragma once
// The test sensor of the stake-out framework, as a sensor's plug-in fills the framework's
// slots: its stake-out controller with the tabbed dialog, its stake page showing the
// differences, its difference check, and its store in the order the plug-ins keep.
#include "ABL/AppSystemInfoC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/PointStoreC.h"
#include "GUI/AppC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/MapSymbols.h"
#include "STO_ConfigModel.h"
#include "STO_DiffCheckController.h"
#include "STO_DiffCheckDialog.h"
#include "STO_StakePageDialog.h"
#include "STO_StakeoutController.h"
#include "STO_StakeoutDialog.h"
#include "STO_StakeoutModel.h"
#include "StakeoutTestSupport.h"

namespace StakeoutTest
{
// The stake page with the differences to the design point: north, east and cut or fill.
class TestSensorPageC : public STO::StakePageDialogC
{
public:
    static constexpr long LINE_PointId = 1;
    static constexpr long LINE_North = 10;
    static constexpr long LINE_East = 11;
    static constexpr long LINE_Height = 12;
    static constexpr unsigned long TOK_StakePoint = 13;

    TestSensorPageC(STO::StakeoutControllerC* poController, STO::StakeoutModelC* poModel, ODM::DbDatabaseC* poDesignJob)
        : StakePageDialogC(0, poController, poModel)
    {
        auto* poPointCtrl = new ABL::DataManagementPointCtrlC(poDesignJob, LINE_PointId);
        poPointCtrl->SetLabel(StringC(STO::StakeoutControllerC::TEXT_MODULE, TOK_StakePoint));
        SetPointCtrl(poPointCtrl);
        AddCtrl(poPointCtrl);
        AddDelta(LINE_North, L"dN");
        AddDelta(LINE_East, L"dE");
        AddDelta(LINE_Height, L"dH");
    }
    void OnPageTimer(long, long) override { ++m_nTicks; }
    void UpdateCtrls() override
    {
        if (STO::StakeoutModelC* poModel = GetStakeoutModel())
        {
            ShowDelta(LINE_North, poModel->GetDeltaNorth());
            ShowDelta(LINE_East, poModel->GetDeltaEast());
            ShowDelta(LINE_Height, poModel->GetDeltaHeight());
        }
        StakePageDialogC::UpdateCtrls();
    }
    // The value a difference line shows; empty when it has none.
    std::optional<double> Shown(long lLine) const
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lLine));
        GUI::ComboLineNumberInputC* poInput = poLine->GetDistanceInputCtrl();
        return poInput->IsEmpty() ? std::nullopt : std::optional<double>(poInput->GetValue());
    }
    int m_nTicks = 0;

private:
    void AddDelta(long lId, const wchar_t* pszLabel)
    {
        auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, lId);
        poLine->SetLabel(StringC(pszLabel));
        AddCtrl(poLine);
    }
    void ShowDelta(long lId, const STO::DeltaValueC& oDelta)
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId));
        GUI::ComboLineNumberInputC* poInput = poLine->GetDistanceInputCtrl();
        if (!oDelta.IsValid() || !poInput->SetValue(oDelta.GetValue()))
        {
            poInput->SetEmpty();
        }
    }
};

class TestSensorDialogC : public STO::StakeoutDialogC
{
public:
    using StakeoutDialogC::StakeoutDialogC;
    void OnDialogNotification(long lId, long) override { m_vlNotifications.push_back(lId); }
    STO::StakePageDialogC* CreateStakePage() override
    {
        return new TestSensorPageC(GetStakeoutController(), GetStakeoutModel(),
                                   ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob));
    }
    void SetupPages() override {}
    std::vector<long> m_vlNotifications;
};

// The difference check's page: the test sensor has no values of its own to add.
class TestSensorDiffCheckDialogC : public STO::DiffCheckDialogC
{
public:
    using DiffCheckDialogC::DiffCheckDialogC;
    GUI::ComboLineCtrlC* CreateSensorLineA() override { return nullptr; }
    GUI::ComboLineCtrlC* CreateSensorLineB() override { return nullptr; }
};

// The test sensor's stake-out controller. Its differences run from the current position
// to the design point; F3 stores the current position under the survey model's point id.
class TestSensorControllerC : public STO::StakeoutControllerC
{
public:
    // The framework's lines after a store.
    static constexpr unsigned long TOK_PointStored = 7109;
    static constexpr unsigned long TOK_NothingStored = 7108;

    explicit TestSensorControllerC(TestStakeoutModelC* poModel) : m_poSensorModel(poModel), m_oPointStore(poModel, poModel)
    {
        SetModel(poModel);
        m_poDialog = new TestSensorDialogC(this, poModel);
        AddDialog(DLG_STAKEOUT, m_poDialog, true);
    }

    ABL::MapDialogC* GetMapDialog() override { return m_poDialog->GetMapPage(); }
    unsigned int GetTargetBitmapIndex() override { return GUI::MB_Prism; }
    TestSensorDialogC* GetStakeoutDialog() const { return m_poDialog; }
    TestSensorPageC* GetPage() const { return dynamic_cast<TestSensorPageC*>(GetStakePage()); }

    void UpdateBullsEye() override
    {
        STO::StakeoutModelC& oModel = *m_poSensorModel;
        const SensorData::PositionC oCurrent = m_poSensorModel->GetPositionRecord();
        SensorData::PositionC oDesign = oModel.GetDesignPos();
        const long lDtmUse = oModel.GetConfigModel()->GetDtmUse();
        if (lDtmUse == 1 && oCurrent.HasPlan())
        {
            // Staking to the terrain: the design point is the terrain under the position.
            oDesign = SensorData::PositionC(oCurrent.GetEast(), oCurrent.GetNorth(), 0.0, 3, oCurrent.GetCoordinateKind());
            if (!ApplyDtmHeight(oDesign, false))
            {
                oDesign = SensorData::PositionC();
            }
        }
        else if (lDtmUse == 2 && oDesign.HasPlan() && !ApplyDtmHeight(oDesign, false))
        {
            oDesign = SensorData::PositionC(oDesign.GetEast(), oDesign.GetNorth(), 0.0, 2, oDesign.GetCoordinateKind());
        }
        const bool bPlan = oCurrent.HasPlan() && oDesign.HasPlan() && lDtmUse != 1;
        const bool bHeight = oCurrent.HasPlan() && oCurrent.GetDimension() >= 3 && oDesign.GetDimension() != 2 &&
                             (oDesign.HasPlan() || oDesign.GetDimension() == 1);
        const auto Delta = [](bool bValid, double dValue) { return STO::DeltaValueC(bValid, bValid ? dValue : 0.0); };
        oModel.SetDeltaNorth(Delta(bPlan, oDesign.GetNorth() - oCurrent.GetNorth()));
        oModel.SetDeltaEast(Delta(bPlan, oDesign.GetEast() - oCurrent.GetEast()));
        oModel.SetDeltaA(Delta(bPlan, oDesign.GetNorth() - oCurrent.GetNorth()));
        oModel.SetDeltaB(Delta(bPlan, oDesign.GetEast() - oCurrent.GetEast()));
        oModel.SetDeltaHeight(Delta(bHeight, oDesign.GetHeight() - oCurrent.GetHeight()));
        double dAzimuth = 0.0;
        const bool bAzimuth = bPlan && ComputeAzimuth(oDesign, oCurrent, dAzimuth);
        oModel.SetDeltaC(Delta(bAzimuth, dAzimuth));
        oModel.SetAzimuth(Delta(bAzimuth, dAzimuth));
    }

    void OnControllerActivated() override
    {
        StakeoutControllerC::OnControllerActivated();
        MarkAsStaked();
        AttachPositionObserver();
        m_oPointStore.Activate(true);
    }
    void OnControllerDeactivated(long lExitCode) override
    {
        m_oPointStore.Activate(false);
        StakeoutControllerC::OnControllerDeactivated(lExitCode);
    }

    void OnF3Pressed() override { Store(); }

    // The plug-ins' store: the limits first, unless the difference check confirmed them;
    // then the point with its result in one transaction of the measurement job, the
    // design point's mark, the newest point and the next point to stake.
    bool Store()
    {
        if (!IsStorePending() && CheckLimits())
        {
            ShowDiffCheck();
            return false;
        }
        SetStorePending(false);
        const bool bDtmOnly = m_poSensorModel->GetConfigModel()->GetDtmUse() == 1;
        bool bStored = m_oPointStore.StorePoint([this](const ODM::DbObjectC& oPoint) {
            UpdateBullsEye();
            return StorePointResult(oPoint);
        });
        if (bStored && !bDtmOnly)
        {
            bStored = MarkDesignPointStaked();
        }
        if (bStored)
        {
            LoadLastStoredPoint(true);
            if (!bDtmOnly)
            {
                SelectNextPoint();
            }
        }
        SetAddingPrefixSuffixNecessary(bStored);
        // Last, so that the surveyor reads it once the next point has come up.
        GUI::AppC::ShowMessage(bStored ? StringC::InsertArguments(StringC(0, TOK_PointStored), {m_oPointStore.GetStoredPointId()})
                                       : StringC(0, TOK_NothingStored));
        return bStored;
    }

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        StakeoutControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        if (lCtrlId != CTL_DIFF_CHECK)
        {
            return;
        }
        if (lExitCode == STO::DiffCheckControllerC::EC_Store)
        {
            SetStorePending(true);
            Store();
        }
        else if (lExitCode == STO::DiffCheckControllerC::EC_Next)
        {
            if (m_poSensorModel->GetConfigModel()->GetDtmUse() == 1)
            {
                SetDtmStakeState(0);
            }
            else if (GetStakePage() != nullptr)
            {
                // The nearest unstaked point would be this one again: NEXT takes the list's next.
                GetStakePage()->SelectNextPoint();
                UpdateMapSelection();
            }
            ActivatePage(PAGE_Stake);
        }
    }

private:
    // The difference check is made for each point beyond a limit and goes when it closes.
    void ShowDiffCheck()
    {
        auto* poCheck = new STO::DiffCheckControllerC();
        poCheck->SetModel(m_poSensorModel);
        poCheck->AddDialog(STO::DiffCheckControllerC::DLG_Page, new TestSensorDiffCheckDialogC(m_poSensorModel), true);
        AddController(CTL_DIFF_CHECK, poCheck, true);
    }

    TestStakeoutModelC* m_poSensorModel;
    TestSensorDialogC* m_poDialog = nullptr;
    ABL::PointStoreC m_oPointStore;
};
} // namespace StakeoutTest
