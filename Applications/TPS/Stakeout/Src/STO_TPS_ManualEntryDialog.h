#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

#include <optional>

namespace GUI
{
class ComboLineCtrlC;
}

namespace STO::TPS
{
class TpsStakeoutModelC;

// What the surveyor typed last for a point entered by hand; kept for the library's
// lifetime, so that the next manual entry offers it again.
struct ManualEntryValuesS
{
    std::optional<double> oDirection;
    std::optional<double> oDistance;
    std::optional<double> oHeight;
};

// The page of a point entered by hand: its id, the grid bearing and plan distance from the
// station, and its height, which may stay empty.
class ManualEntryDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum LineE : long
    {
        LINE_PointId = 150,
        LINE_Direction = 2,
        LINE_Distance = 3,
        LINE_Height = 4
    };

    ManualEntryDialogC(long lApplType, TpsStakeoutModelC* poModel);
    ~ManualEntryDialogC() override;

    void OnDialogCreated() override;
    // Each value line shows the value typed last, or nothing.
    void UpdateCtrls() override;
    // Remembers what each value line holds.
    void StoreCtrls() override;

    // The first missing entry (id, direction, distance) is named and takes the focus.
    bool Validate();
    // The values the lines hold.
    ManualEntryValuesS GetEntries() const;

    static ManualEntryValuesS& Remembered();

private:
    GUI::ComboLineCtrlC* ValueLine(long lId) const;
    static std::optional<double> ValueOf(const GUI::ComboLineCtrlC* poLine);
    static void Show(GUI::ComboLineCtrlC* poLine, const std::optional<double>& oValue);
    bool Refuse(long lLineId, unsigned long ulWhat);

    long m_lApplType;
};
} // namespace STO::TPS
