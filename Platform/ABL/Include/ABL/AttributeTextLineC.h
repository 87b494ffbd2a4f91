#pragma once
#include "ABL/SurveyModelLineC.h"

#include <vector>

namespace ABL
{
// The framework's line 147, the attribute text of the next point: a free text, offered
// again from the texts entered before in this run (the newest first).
class AttributeTextLineC : public SurveyModelLineC
{
public:
    static constexpr unsigned long LABEL_TOK = 6164;
    static constexpr unsigned short LINE_ID = 147;
    static constexpr size_t USED_TEXTS = 10;

    AttributeTextLineC();
    void Refresh() override;
    // The texts entered before, the newest first.
    static const std::vector<StringC>& GetUsedTexts();

protected:
    void OnEntered() override;
};
} // namespace ABL
