#pragma once
#include "ABL/SurveyModelLineC.h"

namespace ABL
{
// The framework's line 149, the description of the next point's code of the job's code
// list; it shows nothing for a free code or none. It takes no input.
class CodeDescriptionLineC : public SurveyModelLineC
{
public:
    static constexpr unsigned long LABEL_TOK = 6162;
    static constexpr unsigned short LINE_ID = 149;

    CodeDescriptionLineC();
    void Refresh() override;
};
} // namespace ABL
