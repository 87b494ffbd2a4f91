#pragma once
#include "CNV_Elements.h"

namespace CNV
{
class JobPropertiesC;
class ParserC;
class ProgressI;

// Walks the elements a parser read and writes them somewhere.
class ConverterC : public ElementVisitorI
{
public:
    void VisitLayer(LayerElmC& oLayer) override;
    void VisitAlignment(AlignmentElmC& oAlignment) override;
    void VisitOther(ElementC& oElement) override;
    virtual ~ConverterC() = default;
    virtual void Begin(const char* /*pszPath*/, JobPropertiesC* /*pJobProp*/) {}
    virtual void Convert(ParserC* pParser, ProgressI* pProgress);
    virtual void Abort() {}

    int GetConvertedCount() const { return m_nCount; }
    void SetConvertedCount(const int& nCount) { m_nCount = nCount; }
    void IncrementConvertedCount() { ++m_nCount; }

private:
    void Unsupported(const ElementC& oElement);

    int m_nCount = 0;
};
} // namespace CNV
