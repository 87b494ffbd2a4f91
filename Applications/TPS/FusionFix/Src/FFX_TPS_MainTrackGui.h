#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace FFX::TPS
{
class MainTrackModelC;

// The tracking screen: Hz, V and slope distance of the current measurement, the prism's
// easting, northing and height, and the operating range the machine system set.
class MainTrackDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long LINE_Hz = 1;
    static constexpr long LINE_V = 2;
    static constexpr long LINE_SlopeDist = 3;
    static constexpr long LINE_East = 4;
    static constexpr long LINE_North = 5;
    static constexpr long LINE_Height = 6;
    static constexpr long LINE_Range = 7;

    MainTrackDialogC(long lApplType, MainTrackModelC* poMainTrackModel);
    ~MainTrackDialogC() override = default;
    MainTrackDialogC(const MainTrackDialogC&) = delete;
    MainTrackDialogC& operator=(const MainTrackDialogC&) = delete;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    MainTrackModelC* GetMainTrackModel() const;

protected:
    virtual void CreateCtrls();

private:
    // A framework line bound to the tracking model; null (asserted) when it cannot be.
    GUI::ComboLineCtrlC* AddModelLine(unsigned short unLineKind, long lLineId, const char* pszMissing);

    long m_lApplType;
    GUI::ComboLineCtrlC* m_poRangeCtrl = nullptr;
};
} // namespace FFX::TPS
