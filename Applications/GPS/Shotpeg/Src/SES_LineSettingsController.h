#pragma once
#include "GUI/ControllerC.h"

namespace GUI
{
class ProgressDialogC;
}

namespace SES
{
class LineSettingsDialogC;
class ShotpegModelC;

// The line settings before the stake-out: CONT takes the line's points and loads the
// zones the stake-out watches, under a progress window; a failed load keeps the screen.
class LineSettingsControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_LineSettings = 1;
    static constexpr long DLG_Progress = 2;

    explicit LineSettingsControllerC(ShotpegModelC* poModel);

    void OnControllerActivated() override;
    void OnF1Pressed() override;

    LineSettingsDialogC* GetLineSettingsDialog() const;

private:
    ShotpegModelC* GetShotpegModel() const;
    GUI::ProgressDialogC* m_poProgress;
};
} // namespace SES
