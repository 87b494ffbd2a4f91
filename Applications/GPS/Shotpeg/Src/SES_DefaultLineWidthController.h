#pragma once
#include "GUI/ControllerC.h"

namespace SES
{
class DefaultLineWidthDialogC;
class ShotpegModelC;

// The line width asked for again while the seismic line is staked; CONT takes it.
class DefaultLineWidthControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_DefaultLineWidth = 0;

    explicit DefaultLineWidthControllerC(ShotpegModelC* poModel);

    void OnF1Pressed() override;

private:
    ShotpegModelC* m_poModel;
    DefaultLineWidthDialogC* m_poDefaultLineWidthDialog;
};
} // namespace SES
