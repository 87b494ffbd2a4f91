#pragma once
#include "ABL/SurveyModelLineC.h"

namespace ABL
{
// The framework's lines 100 and 101, annotations 0 and 1 of a stored point on the pages
// that show one: the page sets the text the point has and reads back what is typed.
template <unsigned short Index> class PointAnnotationLineC : public SurveyModelLineC
{
public:
    static constexpr unsigned short LINE_ID = 100 + Index;
    // "Annotation 1", "Annotation 2", common texts.
    static constexpr unsigned long LABEL_TOK = 10896 + Index;

    PointAnnotationLineC() : SurveyModelLineC(IC_String, LABEL_TOK) { SetId(LINE_ID); }
    // The text is the page's, not the survey's.
    void Refresh() override {}
};
} // namespace ABL
