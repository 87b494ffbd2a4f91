/*
 * Turns the reports of a DXF read into window updates and hands the cancel key back; percentages
 * lose their fraction, so 99.9 shows as 99, and steps other than STEP_READ leave the text
 * unchanged.
 */
#include "DTM_ProgressDialog.h"
#include "DTM_DxfParser.h"
#include "DTM_ImporterConfigModel.h"

namespace DTM
{
namespace
{
constexpr unsigned long TOK_READING = 27;
} // namespace

void ProgressDialogC::SetProgress(float fPercent) { SetPosition(static_cast<unsigned short>(fPercent)); }

void ProgressDialogC::SetStatus(const int& nStep)
{
    if (nStep == DxfParserC::STEP_READ)
    {
        SetText(StringC(ImporterConfigModelC::APPL_TYPE, TOK_READING));
    }
}

bool ProgressDialogC::IsCancelled()
{
    if (!IsCancelKeyPressed())
    {
        return false;
    }
    Hide();
    return true;
}
} // namespace DTM
