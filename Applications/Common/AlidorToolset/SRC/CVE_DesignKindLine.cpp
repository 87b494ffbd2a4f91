/*
 * Builds the combo line for the design kind; item ids are n + 1, so the first text gets 1 and the
 * second 2, the values the configuration's design kind is compared with.
 */
#include "CVE_DesignKindLine.h"

#include "GUI/ComboBoxDynCtrlC.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_DesignKind = 329;
constexpr unsigned long TOK_Kinds[2] = {213, 215};
} // namespace

GUI::ComboLineCtrlC* NewDesignKindLine(long lId)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBoxDyn, lId);
    auto* poBox = new GUI::ComboBoxDynCtrlC();
    for (short n = 0; n < 2; ++n)
    {
        poBox->AddItem(StringC(EDITOR_TEXTS, TOK_Kinds[n]), static_cast<short>(n + 1));
    }
    if (!poLine->SetInputCtrl(poBox, GUI::ComboLineCtrlC::IC_ComboBoxDyn))
    {
        // A box the line refused is freed here; the line is still labelled and returned.
        delete poBox;
    }
    poLine->SetLabel(EDITOR_TEXTS, TOK_DesignKind);
    return poLine;
}
} // namespace CVE
