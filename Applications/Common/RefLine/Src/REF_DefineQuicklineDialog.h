#pragma once
#include "REF_RefLineModelHandler.h"

#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbObjectC.h"
#include "ODM/JobInfoC.h"

namespace ABL
{
class DataManagementPointCtrlC;
}
namespace GUI
{
class ComboLineCtrlC;
}
namespace ODM
{
class DbDatabaseC;
}

namespace REF
{
class RefLineModelC;

// The quickline's Line page: the start and end point of the data job, the distance
// between them and the height mode the quickline is used with.
class DefineQuicklineDialogC : public OBS::CommandC, public GUI::StandardDialogC, public RefLineModelHandlerC
{
public:
    enum CtrlE : long
    {
        CTL_StartPoint = 1,
        CTL_EndPoint = 2,
        CTL_Distance = 3,
        CTL_HeightMode = 5
    };
    static constexpr long DIALOG_NUMBER = 664;

    explicit DefineQuicklineDialogC(RefLineModelC* poModel);
    ~DefineQuicklineDialogC() override;
    DefineQuicklineDialogC(const DefineQuicklineDialogC&) = delete;
    DefineQuicklineDialogC& operator=(const DefineQuicklineDialogC&) = delete;

    void Execute(long lEventId, long lCtrlId) override;
    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    // F5: the data management of the points, run on the data job made the measurement job
    // for the while, so that a point it stores is one these lines offer.
    void OnF5Pressed() override;
    // After the data management: the measurement job before comes back and the lines offer
    // the data job's points as they are now.
    void RestoreMeasJob();
    bool IsMeasJobSwitched() const { return m_bMeasJobSwitched; }

    // The distance between the two points; empty while they make no line.
    void UpdateDistance();
    // The height mode chosen into the settings.
    void StoreHeightMode();
    ABL::DataManagementPointCtrlC* GetStartPointCtrl() const { return m_poStartPointCtrl; }
    ABL::DataManagementPointCtrlC* GetEndPointCtrl() const { return m_poEndPointCtrl; }
    GUI::ComboLineCtrlC* GetDistanceCtrl() const { return m_poDistanceCtrl; }
    GUI::ComboLineCtrlC* GetHeightCtrl() const { return m_poHeightCtrl; }

private:
    ABL::DataManagementPointCtrlC* m_poStartPointCtrl = nullptr;
    ABL::DataManagementPointCtrlC* m_poEndPointCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDistanceCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poHeightCtrl = nullptr;
    ODM::DbDatabaseC* m_poLastDatabase = nullptr;
    ODM::JobInfoC m_oOrigMeasJobDbInfo;
    unsigned long m_eOrigMeasJobDevice = 0;
    bool m_bMeasJobSwitched = false;
};
} // namespace REF
