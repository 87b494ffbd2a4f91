#pragma once
#include "GUI/ComboLineCtrlC.h"

namespace ABL
{
// The framework's choice lines of a measuring mode, whose value the page that shows them
// sets and reads: 382 the target aiming (off, aim, lock), 383 the low-visibility aiming
// (off, on). A choice announces EVT_ChoiceChanged.
class MeasModeLineC : public GUI::ComboLineCtrlC
{
public:
    struct ChoiceS
    {
        short nValue;
        unsigned long ulTextTok;
    };
    MeasModeLineC(unsigned short unLineId, unsigned long ulLabelTok, std::initializer_list<ChoiceS> lChoices);
    // False for a value the line does not offer.
    bool SetMode(int nMode);
    // -1 without a choice.
    int GetMode() const;
};

class TargetAimingLineC : public MeasModeLineC
{
public:
    static constexpr unsigned short LINE_ID = 382;
    static constexpr unsigned long LABEL_TOK = 7490;
    TargetAimingLineC();
};
class LowVisibilityLineC : public MeasModeLineC
{
public:
    static constexpr unsigned short LINE_ID = 383;
    static constexpr unsigned long LABEL_TOK = 7494;
    LowVisibilityLineC();
};
} // namespace ABL
