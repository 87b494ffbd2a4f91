#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace ABL
{
class DisplayMaskCtrlC;
}

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace CV
{
class InfoPageConfigC;
class RoadConfigModelC;

// The configuration page of the active set-out method's info page: which item each of the
// 16 lines shows, and whether the measuring pages add the framework's display mask (and
// which). Its lines are made the first time the page is shown and then kept; nothing
// reaches the layout or its archive before StoreCtrls.
class EditMaskDialogC : public OBS::CommandC, public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr unsigned short LINE_COUNT = 17;
    // Line ids: the check box is the item it edits; the others stay clear of item ids.
    static constexpr long CTRL_InfoPageName = 100;
    static constexpr long CTRL_Separator = 99;

    explicit EditMaskDialogC(RoadConfigModelC* poRoadConfigModel);

    // The check box's announcements.
    void Execute(long lEventId, long lArgument) override { OnCtrlEvent(lEventId, lArgument); }
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    void OnF4Pressed() override { ClearLines(); }
    void OnF5Pressed() override { SetDefaultLines(); }

    // Every info line shows the full spacer.
    void ClearLines();
    // Every info line shows the method's default item.
    void SetDefaultLines();
    // Shows the display-mask line while the box is ticked (event 12 of the box).
    void OnCtrlEvent(long lEvent, long lCtrlId);
    // The layout of the active set-out method of the model's configuration; null (reported)
    // when a link is missing.
    InfoPageConfigC* GetInfoPageConfig() const;

private:
    RoadConfigModelC* GetRoadConfigModel() const;
    void CreateMaskCtrls();
    void CreateInfoLines(InfoPageConfigC& oInfoPageConfig);

    GUI::CheckBoxCtrlC* m_pShowDspMaskCheckBox = nullptr;
    // The show switch as the page last took it over (or found it when it was made). The
    // screen writes the box into its item as soon as it is ticked, so the item alone cannot
    // tell StoreCtrls that the switch changed.
    bool m_bTakenShowDisplayMask = false;
    ABL::DisplayMaskCtrlC* m_poDisplayMaskCtrl = nullptr;
    GUI::ComboLineCtrlC* m_apCtrlLine[LINE_COUNT] = {};
};
} // namespace CV
