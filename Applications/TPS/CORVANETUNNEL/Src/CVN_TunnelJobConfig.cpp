#include "CVN_TunnelJobConfig.h"

#include "CVN_TunnelConfig.h"
#include "CV_JobComboLine.h"

#include <new>

namespace CVN
{
namespace
{
constexpr unsigned short TOK_TunnelJob = 759;
} // namespace

GUI::ComboLineCtrlC* TunnelJobConfig::CreateJobComboLine()
{
    return new (std::nothrow) CV::JobComboLineC(CVN_DbAppl, TOK_TunnelJob);
}
} // namespace CVN
