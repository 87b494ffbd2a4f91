/*
 * Drives a conversion: the parser is run from its start, and each selected element is sent to a
 * visitor method. The visits defined here only log and assert, so a derived converter overrides
 * those for the elements it can write and does its own counting.
 */
#include "CNV_Converter.h"
#include "CNV_Parser.h"
#include "CNV_Progress.h"
#include "UTL/Report.h"
#include "UTL_Log.h"

namespace CNV
{
void ConverterC::Unsupported(const ElementC& oElement)
{
    UTL::Log::Instance().Message(114, StringC::FromAscii(oElement.GetTypeName()).GetWStr());
    UTL_ASSERT_TEXT("false");
}

void ConverterC::VisitLayer(LayerElmC& oLayer)
{
    Unsupported(oLayer);
}

void ConverterC::VisitAlignment(AlignmentElmC& oAlignment)
{
    Unsupported(oAlignment);
}

void ConverterC::VisitOther(ElementC& oElement)
{
    Unsupported(oElement);
}

void ConverterC::Convert(ParserC* pParser, ProgressI* pProgress)
{
    m_nCount = 0;
    pProgress->SetProgress(0.0f);
    pParser->Reset();
    if (!pParser->Next())
    {
        return;
    }
    for (;;)
    {
        ElementC* pElement = pParser->GetCurrentElement();
        if (pElement != nullptr && pElement->IsSelected())
        {
            pElement->Accept(*this);
        }
        // Asked after every element, selected or not; Abort runs only on this path, with the
        // parser already reset.
        if (pProgress->IsCancelled())
        {
            pParser->Reset();
            Abort();
            return;
        }
        pProgress->SetProgress(pParser->GetPercent());
        if (!pParser->Next())
        {
            return;
        }
    }
}
} // namespace CNV
