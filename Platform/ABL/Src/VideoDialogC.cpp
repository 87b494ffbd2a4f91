#include "ABL/VideoDialogC.h"

#include "GUI/InfoMessage.h"

namespace ABL
{
namespace
{
bool s_bAvailable = false;
bool s_bLive = true;
constexpr unsigned long TOK_NoPicture = 10921;
} // namespace

// The page's text module and layout arguments are the camera's own; the stand-in shows
// no image.
VideoDialogC::VideoDialogC(long, long, long, long) {}

void VideoDialogC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
    GUI::ShowInfoMessage(0, TOK_NoPicture);
}

bool VideoDialogC::IsVideoAvailable(long)
{
    return s_bAvailable;
}

void VideoDialogC::SetVideoAvailable(bool bAvailable)
{
    s_bAvailable = bAvailable;
}

void VideoDialogC::SetLive(bool bLive)
{
    s_bLive = bLive;
}

bool VideoDialogC::IsLive()
{
    return s_bLive;
}
} // namespace ABL
