#pragma once
#include "Common/StringC.h"
#include "GUI/TabbedControllerC.h"

namespace ODM
{
class DbDatabaseC;
}
namespace STO
{
class ManageReferenceNewEditModelC;
}

namespace REF
{
class DefineQuicklineDialogC;
class RefLineApplC;
class RefLineModelC;

// The quickline step: two points of the data job, on the Line page or tapped on the map;
// F1 stores the straight between them as the next free "QuickLn" line of the job and makes
// it the task's line; F3 the shifts with the rotation, SHIFT F2 the settings.
class DefineQuicklineControllerC : public GUI::TabbedControllerC
{
public:
    enum SubControllerE : long
    {
        CTL_Config = 1,
        CTL_Shifts = 2,
        CTL_DataManagement = 3
    };
    static constexpr long DLG_INPUT_TAB = 1;
    static constexpr short PAGE_Line = 0;
    static constexpr short PAGE_Map = 1;

    DefineQuicklineControllerC(RefLineApplC* poApplication, RefLineModelC* poModel);
    ~DefineQuicklineControllerC() override;
    DefineQuicklineControllerC(const DefineQuicklineControllerC&) = delete;
    DefineQuicklineControllerC& operator=(const DefineQuicklineControllerC&) = delete;

    void Setup() override;
    void OnControllerActivated() override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnShiftF2Pressed() override;

    // The first of QuickLn1, QuickLn2, ... that no object of the job holds, after the
    // lines the data management lets go; false when all up to 999999 are taken.
    static bool CreateQuicklineName(ODM::DbDatabaseC* poJob, StringC& strName);
    // 0 when the job holds no one-segment line of that name.
    static unsigned long GetQuicklineIndex(ODM::DbDatabaseC* poJob, const StringC& strName);
    // The framework's data management of the measurement job's points (F5 of the Line page).
    void OpenDataManagement();
    DefineQuicklineDialogC* GetInputDialog() const { return m_poInputDialog; }
    STO::ManageReferenceNewEditModelC* GetNewEditModel() const { return m_poNewEditModel; }

private:
    RefLineModelC* GetRefLineModel() const;
    void ReportNotMade(bool bPoints, bool bSamePoint);
    void WriteQuickline(RefLineModelC& oModel, unsigned long ulIndex, const StringC& strName, double dLength);

    RefLineApplC* m_poApplication;
    DefineQuicklineDialogC* m_poInputDialog = nullptr;
    STO::ManageReferenceNewEditModelC* m_poNewEditModel = nullptr;
};
} // namespace REF
