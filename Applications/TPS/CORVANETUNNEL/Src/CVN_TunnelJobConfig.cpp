#include "CVN_TunnelJobConfig.h"

#include "CVN_TunnelConfig.h"
#include "CV_JobComboLine.h"
#include "GUI/ComboBoxDynCtrlC.h"

#include <new>

namespace CVN
{
namespace
{
constexpr unsigned short TOK_TunnelJob = 759;
} // namespace

GUI::ComboLineCtrlC* TunnelJobConfig::CreateJobComboLine()
{
    auto* poLine = new (std::nothrow) CV::JobComboLineC(CVN_DbAppl, TOK_TunnelJob);
    // Unlike the rail's, the tunnel's box is switched on in its stake-out and check alike.
    if (poLine != nullptr && poLine->GetComboBoxInputCtrl() != nullptr)
    {
        poLine->GetComboBoxInputCtrl()->SetSwitch(true);
    }
    return poLine;
}
} // namespace CVN
