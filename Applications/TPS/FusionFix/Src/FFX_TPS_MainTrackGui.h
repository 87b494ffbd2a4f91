#pragma once
#include "FFX_TPS_MainTrackModel.h"
#include "STW_TrackDialog.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace FFX::TPS
{
// The tracking screen: Hz, V and slope distance of the current measurement, the prism's
// easting, northing and height, and the operating range the machine system set.
class MainTrackDialogC : public STW::TrackDialogC<MainTrackModelC>
{
public:
    static constexpr long LINE_Hz = 1;
    static constexpr long LINE_V = 2;
    static constexpr long LINE_SlopeDist = 3;
    static constexpr long LINE_East = 4;
    static constexpr long LINE_North = 5;
    static constexpr long LINE_Height = 6;
    static constexpr long LINE_Range = 7;

    using TrackDialogC::TrackDialogC;

    void OnDialogCreated() override;

protected:
    virtual void CreateCtrls();
    // The operating range.
    void UpdateOwnLines(const MainTrackModelC& oModel) override;

private:
    void AddModelLine(unsigned short unLineKind, long lLineId, const char* pszMissing);

    GUI::ComboLineCtrlC* m_poRangeCtrl = nullptr;
};
} // namespace FFX::TPS
