/*
 * Answers the two questions put between profiles, whether to stop and whether room is left. Both
 * look at cheap state first, and turn to the message box or the device only when that state calls
 * for it.
 */
#include "CVN_DxfExportCommands.h"

#include "ABL/MessageBoxC.h"
#include "ABL/SystemStateC.h"
#include "CVN_DxfConverter.h"
#include "CVN_DxfExportModel.h"

namespace CVN
{
namespace
{
constexpr long KIND_Question = 1;
constexpr long MSG_Stop = 8009;
constexpr unsigned long TOK_Stop = 10658;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
} // namespace

bool IsConversionCanceledCommandC::Test() const
{
    if (!ABL::SystemStateC::Instance()->IsAbortRequested())
    {
        return false;
    }
    // The screen under the question shows again by itself when it closes.
    return ABL::MessageBoxC(KIND_Question, MSG_Stop, 0, TOK_Stop, BUTTONS_YesNo).Run() == ANSWER_Yes;
}

bool IsFreeSpaceCommandC::Test() const
{
    // Without a model there is no device to ask, so the answer is yes. At exactly 500 points the
    // device is still left alone.
    if (m_poModel == nullptr || m_poModel->GetDataInfo()->GetPointsSinceReset() <= POINTS_WITHOUT_CHECK)
    {
        return true;
    }
    return DxfConverterC::HasFreeSpace(DxfExportModelC::ToPlatformDevice(m_poModel->GetDevice()));
}
} // namespace CVN
