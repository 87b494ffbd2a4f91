#pragma once
#include "ABL/SurveyModelLineC.h"

namespace ABL
{
// The framework's line 204, the free code of the next point: a text the surveyor types;
// its list offers the free codes typed before.
class FreeCodeLineC : public SurveyModelLineC
{
public:
    static constexpr unsigned long LABEL_TOK = 6160;
    static constexpr unsigned short LINE_ID = 204;

    FreeCodeLineC();
    void Refresh() override;
    // The free code as the line shows it.
    StringC GetCode() const;

protected:
    void OnEntered() override;
};
} // namespace ABL
