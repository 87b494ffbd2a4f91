#pragma once
#include "Common/StringC.h"
#include "GUI/TabbedControllerC.h"

namespace REF
{
class DefineLineLineDialogC;
class DefineLineMapDialogC;
class RefLineApplC;
class RefLineModelC;

// The step that chooses the task's reference line: the Line page lists the data job's
// lines and areas, the map page picks and reverses one. F1 hands the choice to the model,
// F2 keys in a new polyline that is chosen when the application comes back, F3 opens the
// shifts (not in segment tasks), SHIFT F2 the settings and SHIFT F3 the line's cut sheet.
class DefineLineTabControllerC : public GUI::TabbedControllerC
{
public:
    enum SubControllerE : long
    {
        CTL_Config = 1,
        CTL_Shifts = 2,
        CTL_CutSheet = 3
    };
    static constexpr long DLG_INPUT_TAB = 1;
    static constexpr long DLG_MAP_TAB = 2;
    static constexpr short PAGE_Line = 0;
    static constexpr short PAGE_Map = 1;
    // The key-in application's new polyline.
    static constexpr long CMD_NEW_POLYLINE = 12302;

    DefineLineTabControllerC(RefLineApplC* poApplication, RefLineModelC* poModel);
    ~DefineLineTabControllerC() override;
    DefineLineTabControllerC(const DefineLineTabControllerC&) = delete;
    DefineLineTabControllerC& operator=(const DefineLineTabControllerC&) = delete;

    void Setup() override;
    void OnControllerActivated() override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnShiftF2Pressed() override;
    void OnShiftF3Pressed() override;

    // The line the key-in application stored since F2 becomes the chosen one.
    void SelectNewKeyedInLine();
    DefineLineLineDialogC* GetLineDialog() const { return m_poLineDialog; }
    DefineLineMapDialogC* GetMapDialog() const { return m_poMapDialog; }
    double GetKeyInStartTime() const { return m_dKeyInStart; }

private:
    RefLineModelC* GetRefLineModel() const;
    // Lines another application has just stored become visible.
    void ReopenJob();
    StringC FindKeyedInLine() const;
    void RestoreCutSheetLine();

    RefLineApplC* m_poApplication;
    DefineLineLineDialogC* m_poLineDialog = nullptr;
    DefineLineMapDialogC* m_poMapDialog = nullptr;
    unsigned long m_ulOldLineId = 0;
    StringC m_oOldLineName;
    double m_dKeyInStart = 0.0;
};
} // namespace REF
