#pragma once
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace CV
{
// Which DTMs of the DTM job the task uses: the first and the second DTM for the heights
// and the one the map shows, each with its tick. The check of the DTM alone offers only
// the displayed one.
class DtmHeightsEntryDlgC : public GUI::StandardDialogC, public OBS::CommandC
{
public:
    static constexpr long DLG_DtmHeightsEntry = 13;
    enum CtrlIdE : long
    {
        CTRL_DtmJob = 1,
        CTRL_Dtm = 2,
        CTRL_Dtm2nd = 3,
        CTRL_DtmDisplay = 4,
        CTRL_UseDtm = 5,
        CTRL_Use2ndDtm = 6,
        CTRL_ShowDtm = 7
    };
    // What the info page is told when the second DTM's values come or go.
    static constexpr long EVT_SECOND_DTM = 5024;
    // What the set-out model announces when the displayed DTM changed.
    static constexpr long EVT_DISPLAY_DTM = 5025;

    DtmHeightsEntryDlgC();
    ~DtmHeightsEntryDlgC() override;

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    void Execute(long lEventId, long lArgument) override;

private:
    void OnCtrlEvent(long lEventId, long lCtrlId);
    void AddBoxAndLine(long lBoxId, unsigned long ulBoxTok, GUI::CheckBoxCtrlC*& poBox, GUI::ComboLineCtrlC*& poLine);
    void AddDtmNames();
    // False when storing must stop (a missing object, reported).
    bool StoreFirstDtm();
    bool StoreSecondDtm();

    GUI::ComboLineCtrlC* m_pDtmLayer = nullptr;
    GUI::ComboLineCtrlC* m_pDtm2ndLayer = nullptr;
    GUI::ComboLineCtrlC* m_pDtmDisplayLayer = nullptr;
    GUI::CheckBoxCtrlC* m_pUseDtm = nullptr;
    GUI::CheckBoxCtrlC* m_pUse2ndDtm = nullptr;
    GUI::CheckBoxCtrlC* m_pShowDtm = nullptr;
};
} // namespace CV
