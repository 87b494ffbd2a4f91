#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
}
namespace ABL
{
class DisplayMaskCtrlC;
}

namespace THP
{
class ConfigModelC;
class ConfigControllerC;
class THPModelC;

// The configuration page: display mask, tolerance, what happens to the reflector points, the
// rod's reflectors and geometry. Distances not entered yet show empty.
class ConfigDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum LineE : long
    {
        LINE_DisplayMask = 1,
        LINE_Tolerance = 2,
        LINE_DelAuxPoints = 3,
        LINE_NoOfRefl = 4,
        LINE_AutoPosRefl3 = 5,
        LINE_RodLength = 6,
        LINE_DistR1R2 = 7,
        LINE_DistR1R3 = 8
    };
    static constexpr long DIALOG_NUMBER = 381;

    ConfigDialogC(THPModelC* poThpModel, ConfigControllerC* poController);
    ~ConfigDialogC() override;

    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void StoreCtrls() override;
    void RefreshCtrls();

    // What the lines hold now, before they are taken over.
    short GetNoOfReflShown() const;
    double GetDistanceShown(long lLine) const;
    // The selected mask names one (not "<None>").
    bool IsMaskSelected() const;
    void FocusLine(long lLine) { SetFocus(lLine); }

private:
    ConfigModelC* GetConfigModel() const;
    void CreateCtrls();
    GUI::ComboLineCtrlC* AddDistanceLine(long lId, unsigned long ulToken);
    GUI::ComboLineCtrlC* AddChoiceLine(long lId, unsigned long ulToken, unsigned long ulFirst, unsigned long ulSecond);
    void ShowDistance(GUI::ComboLineCtrlC* poLine, double dValue, bool bEmptyWhenZero);
    // Lines 5 and 8 follow the number of reflectors shown.
    void ShowReflectorLines(short nReflectors);
    void FocusRodDataWhenAsked();
    void OnNoOfReflChanged(long lEventId, long lArgument);
    void OnDisplayMaskChanged(long lEventId, long lArgument);

    ABL::DisplayMaskCtrlC* m_poDisplayMask = nullptr;
    GUI::ComboLineCtrlC* m_poTolerance = nullptr;
    GUI::ComboLineCtrlC* m_poDelAuxPoints = nullptr;
    GUI::ComboLineCtrlC* m_poNoOfRefl = nullptr;
    GUI::ComboLineCtrlC* m_poAutoPosRefl3 = nullptr;
    GUI::ComboLineCtrlC* m_poRodLength = nullptr;
    GUI::ComboLineCtrlC* m_poDistR1R2 = nullptr;
    GUI::ComboLineCtrlC* m_poDistR1R3 = nullptr;
    OBS::MemberCommandC<ConfigDialogC> m_oNoOfReflCommand;
    OBS::MemberCommandC<ConfigDialogC> m_oDisplayMaskCommand;
    THPModelC* m_poThpModel;
    ConfigControllerC* m_poController;
};
} // namespace THP
