#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace THP
{
class THPModelC;

// The result page: the hidden point's id (editable, the stored point's id) and, read only,
// its direction, zenith angle, slope distance and height difference from the station and
// its coordinates, the plane ones in the display's coordinate order. Without a hidden
// point the values show "-----".
class HptResultPageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum LineE : long
    {
        LINE_PointId = 1,
        LINE_Hz = 2,
        LINE_V = 3,
        LINE_SlopeDist = 4,
        LINE_HtDiff = 5,
        LINE_First = 6,
        LINE_Second = 7,
        LINE_Elev = 8
    };
    static constexpr long DIALOG_NUMBER = 380;

    explicit HptResultPageDialogC(THPModelC* poThpModel);
    ~HptResultPageDialogC() override;

    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    // Lays the lines out in the display's coordinate order.
    void CreateLines();
    // The model's current element; empty values without a computed point.
    void RefreshValues();
    StringC GetPointId() const;
    // The point-id line shows the model's id as it stands now.
    void RefreshPointId();

private:
    THPModelC* GetThpModel() const;
    GUI::ComboLineCtrlC* AddValueLine(long lId, short nInputType, unsigned long ulToken);
    void SetValue(long lId, double dValue, bool bShown);
    void OnSettingsChanged(long lEventId, long lArgument);

    OBS::MemberCommandC<HptResultPageDialogC> m_oSettingsCommand;
};
} // namespace THP
