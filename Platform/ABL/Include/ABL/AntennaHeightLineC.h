#pragma once
#include "ABL/SurveyModelLineC.h"

namespace ABL
{
// The framework's line 240, the antenna height of the satellite sensor. On a GNSS survey
// model it shows the height measured to the antenna as the receiver's set-up holds it and
// takes a new one (a height the set-up refuses is not taken and the line shows the height
// in force again); on another survey model it stays empty and read-only.
class AntennaHeightLineC : public SurveyModelLineC
{
public:
    // Its label, a common text.
    static constexpr unsigned long LABEL_TOK = 10893;
    static constexpr unsigned short LINE_ID = 240;

    AntennaHeightLineC();
    void Refresh() override;

protected:
    void OnEntered() override;

private:
    bool IsGnss() const;
};
} // namespace ABL
