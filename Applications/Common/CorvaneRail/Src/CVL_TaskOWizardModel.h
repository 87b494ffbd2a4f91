#pragma once
#include "CV_ObjectWizardModel.h"
#include "KRT/ValueC.h"

namespace CVL
{
// The rail values of the selected task.
struct RailTaskDataS
{
    // 0 left rail, 1 track centreline, 2 right rail, -1 none.
    int m_nSelectedRail = 1;
    // The rail set on the define page, which the methods select again for a defined point.
    int m_nUserSelectedRail = 1;
    // The rail the gauge device's sensor sits on: 0 left, 1 right.
    int m_nRuleSensorPosition = 1;
    // Chainage direction relative to the device: 0 as designed, 1 reversed.
    int m_nChainDirection = 0;
    // The reference rail: 0 left, 1 right, 2 and 3 chosen from the cant, 4 the centreline.
    int m_nRailDirector = 3;
    KRT::ValueC m_oChainageValue = KRT::ValueC(0.0);
};

// The rail task model (model 23): the road task with the rail values, four of them kept
// in the task record, and the defaults a new task starts from in configuration set
// (12050, 5), version 0.
class TaskObjectWizardModelC : public CV::ObjectWizardModelC
{
public:
    static constexpr unsigned long CFG_SET_RailTaskDefaults = 5;
    static constexpr unsigned long RAIL_TASK_DEFAULTS_VERSION = 0;

    TaskObjectWizardModelC();
    ~TaskObjectWizardModelC() override;

    // Mode 2 keeps the rail values; every other mode starts them afresh.
    void Reset(int nMode) override;
    void StoreTaskExtra(CV::DbRoadTaskAccessorC* poAccessor) override;
    void LoadTaskExtra(CV::DbRoadTaskAccessorC* poAccessor) override;
    // The track methods keep their rail with the selection; the rule methods nothing.
    void StoreSetoutExtra(CV::DbRoadTaskAccessorC* poAccessor) override;
    bool LoadExtraDefaults() override;
    bool SaveExtraDefaults() override;
    std::string GetTaskTypeShortName(long lMethodId) override;
    CV::DbRoadTaskAccessorC* CreateTaskAccessor() override;
    void GetTaskTypeText(StringC& strTaskTypeStr) override;
    // The track methods select the rail their selection kept; the rule methods nothing.
    void ReadTaskSelection(CV::DbRoadTaskAccessorC* poAccessor) override;

    // The rail becomes the selected one, and its line the task's main line.
    void SelectRail(int nRail);
    // The stringline of the selected rail of the selected layer; null when there is none.
    GMP::RefCountPtrC<KRT::StringlineC> GetSelectedRailLine() const;

    int GetSelectedRail() const { return m_poRail->m_nSelectedRail; }
    void SetSelectedRail(int nRail) { SelectRail(nRail); }
    int GetUserSelectedRail() const { return m_poRail->m_nUserSelectedRail; }
    void SetUserSelectedRail(int nRail) { m_poRail->m_nUserSelectedRail = nRail; }
    int GetRuleSensorPosition() const { return m_poRail->m_nRuleSensorPosition; }
    void SetRuleSensorPosition(int nPosition) { m_poRail->m_nRuleSensorPosition = nPosition; }
    int GetChainageIncrement() const { return m_poRail->m_nChainDirection; }
    void SetChainageIncrement(int nDirection) { m_poRail->m_nChainDirection = nDirection; }
    int GetRailDirector() const { return m_poRail->m_nRailDirector; }
    void SetRailDirector(int nDirector) { m_poRail->m_nRailDirector = nDirector; }
    KRT::ValueC GetRuleChainage() const { return m_poRail->m_oChainageValue; }
    void SetRuleChainage(const KRT::ValueC& oChainage) { m_poRail->m_oChainageValue = oChainage; }

    TaskObjectWizardModelC(const TaskObjectWizardModelC&) = delete;
    TaskObjectWizardModelC& operator=(const TaskObjectWizardModelC&) = delete;

private:
    RailTaskDataS* m_poRail;
};
} // namespace CVL
