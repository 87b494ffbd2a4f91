#pragma once
#include "CNV_Elements.h"
#include <string>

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
    // The file to write; without one (null) the text stays in memory, GetText.
    virtual void Begin(const char* /*pszPath*/, JobPropertiesC* /*pJobProp*/) {}
    virtual void Convert(ParserC* pParser, ProgressI* pProgress);
    virtual void Abort() {}

    int GetConvertedCount() const { return m_nCount; }
    void SetConvertedCount(const int& nCount) { m_nCount = nCount; }
    void IncrementConvertedCount() { ++m_nCount; }
    // The LandXML text of a conversion begun without a file; empty after a failed one.
    const std::string& GetText() const { return m_strText; }

protected:
    void SetText(std::string strText) { m_strText = std::move(strText); }

private:
    void Unsupported(const ElementC& oElement);

    int m_nCount = 0;
    std::string m_strText;
};
} // namespace CNV
