#pragma once
#include "STO_ConfigPageDialog.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace REF
{
class ConfigModelC;

// What the reference-line settings pages share over the stake-out pages: the model they
// edit is the build's, reached as its reference-line and its stake-out settings, and their
// lines carry the texts of the reference-line module.
class ConfigPageDialogC : public STO::ConfigPageDialogC
{
public:
    static constexpr unsigned short INDENT = 28;

    // The attached model as the reference-line settings; null (reported) without one.
    ConfigModelC* GetConfigModel() const;
    // Its stake-out settings; null while the model has none.
    STO::ConfigModelC* GetStoConfigModel() const;

protected:
    ConfigPageDialogC(long lTextModule, ConfigModelC* poModel);

    GUI::CheckBoxCtrlC* NewCheckBox(long lId, unsigned long ulToken, unsigned short unIndent = 0) const;
    GUI::ComboLineCtrlC* NewChoiceLine(long lId, unsigned long ulToken, unsigned short unIndent = 0) const;
    GUI::ComboLineCtrlC* NewDistanceLine(long lId, unsigned long ulToken, double dMin, double dMax,
                                         unsigned short unIndent = 0) const;
    // 0 (yes) for a ticked box, 1 (no) for a cleared one.
    static short YesNo(const GUI::CheckBoxCtrlC* poBox);

    long m_lTextModule;
};
} // namespace REF
