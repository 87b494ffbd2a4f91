/*
 * Offers the instrument's reflector definitions in a combo box and carries the choice to and from
 * a measuring configuration. An item's id is its position in the definition list, and filling,
 * reading and writing all index that same list. An id therefore holds only while the list keeps
 * its order, and Refresh refills the box before the base class refreshes the line.
 */
#include "TBL/ReflectorLineC.h"

#include "ABL/ComboLineFactoryI.h"
#include "GUI/ComboBoxDynCtrlC.h"

namespace TBL
{
namespace
{
// The framework offers the line to every application from the library's load.
const ABL::ComboLineFactoryC<ReflectorLineC, ReflectorLineC::LINE_ID, ReflectorLineC::LABEL_TOK, 0,
                             ABL::AppSystemInfoC::FRAMEWORK_APPL>
    s_oFactory;
} // namespace

ReflectorLineC::ReflectorLineC() : MeasConfigLineC(LINE_ID, LABEL_TOK) { FillReflectors(); }

void ReflectorLineC::FillReflectors()
{
    GUI::ComboBoxDynCtrlC* poBox = GetComboBoxInputCtrl();
    poBox->RemoveAll();
    const std::vector<TPI::MeasConfigC::ReflectorS>& vDefs = TPI::MeasConfigC::GetReflectorDefs();
    for (size_t n = 0; n < vDefs.size(); ++n)
    {
        poBox->AddItem(vDefs[n].strName, static_cast<short>(n));
    }
}

void ReflectorLineC::Refresh()
{
    // The reflectors the instrument knows now: one defined since is offered too.
    FillReflectors();
    MeasConfigLineC::Refresh();
}

short ReflectorLineC::GetValue(const TPI::MeasConfigC& oConfig) const
{
    const std::vector<TPI::MeasConfigC::ReflectorS>& vDefs = TPI::MeasConfigC::GetReflectorDefs();
    for (size_t n = 0; n < vDefs.size(); ++n)
    {
        // Matched by name alone: where two definitions share a name, the first one's position is
        // the answer.
        if (vDefs[n].strName == oConfig.GetReflector().strName)
        {
            return static_cast<short>(n);
        }
    }
    return GUI::ComboBoxDynCtrlC::NO_ENTRY;
}

bool ReflectorLineC::SetValue(TPI::MeasConfigC& oConfig, short nId) const
{
    const std::vector<TPI::MeasConfigC::ReflectorS>& vDefs = TPI::MeasConfigC::GetReflectorDefs();
    // The range is checked before the list is indexed: with three definitions, only ids 0 to 2
    // reach SetReflector.
    return nId >= 0 && static_cast<size_t>(nId) < vDefs.size() && oConfig.SetReflector(vDefs[static_cast<size_t>(nId)]);
}
} // namespace TBL
