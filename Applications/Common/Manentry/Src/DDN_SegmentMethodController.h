#pragma once
#include "GUI/GControllerC.h"

namespace GUI
{
class ApplicationC;
}

namespace DDN
{
class DMDataNewModelC;

// The kind of a polyline's next segment: a straight by one of the line methods or an arc
// by one of the arc methods, the choice made last selected. Leaving it while a line is
// being built ends that line, after a question.
class SegmentMethodControllerC : public GUI::GControllerC
{
public:
    static constexpr long DLG_Method = 1;

    SegmentMethodControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel);

    void OnF1Pressed() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override {}
    bool OnControllerEvent(bool bCloseRequest) override;

private:
    DMDataNewModelC* GetDataNewModel() const;
};
} // namespace DDN
