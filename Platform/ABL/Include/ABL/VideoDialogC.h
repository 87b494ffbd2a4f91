#pragma once
#include "GUI/StandardDialogC.h"

namespace ABL
{
// The live image of the instrument's camera as a page. Only an instrument with the video
// facility has it; the simulated one has none unless a test says so. The shared video
// service shows the image live or still. The simulated camera sees nothing: the page says
// so on the information line each time it is shown, rather than stand blank.
class VideoDialogC : public GUI::StandardDialogC
{
public:
    VideoDialogC(long lApplType, long lArg1, long lArg2, long lArg3);

    void OnDialogActivated() override;

    void SetFacility(long lFacility) { m_lFacility = lFacility; }
    long GetFacility() const { return m_lFacility; }

    static bool IsVideoAvailable(long lFacility);
    static void SetVideoAvailable(bool bAvailable);
    // The shared video service.
    static void SetLive(bool bLive);
    static bool IsLive();

private:
    long m_lFacility = 0;
};
} // namespace ABL
