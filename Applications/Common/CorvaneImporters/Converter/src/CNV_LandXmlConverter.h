#pragma once
#include "CNV_Converter.h"
#include "IO_XmlStreamWriter.h"
#include <memory>

namespace GMP
{
class SegmentC;
class Polyline2DC;
} // namespace GMP

namespace CNV
{
// Writes the converter model as LandXML 1.2. What LandXML cannot carry (vertex names and
// connections, stringline layers) goes into the extension block, written beside the file
// into "<output>_qrtmp" and appended to it at the end, inside the root.
class LandXmlConverterC : public ConverterC
{
public:
    LandXmlConverterC() = default;
    explicit LandXmlConverterC(IO::XmlStreamWriterC* pWriter) : m_pWriter(pWriter), m_bMyWriter(false) {}
    ~LandXmlConverterC() override;

    void VisitLayer(LayerElmC& oLayer) override;
    void VisitAlignment(AlignmentElmC& oAlignment) override;
    // The extension file is removed whatever happens; the output is removed when the
    // writing fails.
    void Begin(const char* pszPath, JobPropertiesC* pJobProp) override;
    void Convert(ParserC* pParser, ProgressI* pProgress) override;

    void WriteProfile(const GMP::Polyline2DC& oProfile, const wchar_t* pszName);
    static void WriteCrossSects(const ::CNV::CrossSections& oSections, IO::XmlStreamWriterC& oWriter);

private:
    void WriteHead(JobPropertiesC* pJobProp);
    void WriteUnits(int nLinearUnit);
    void WriteElement(const GMP::SegmentC& oSegment, double dStaStart);
    void WriteExtensionCrossSects(const ::CNV::CrossSections& oSections);
    void DiscardFiles();

    IO::XmlStreamWriterC* m_pWriter = nullptr;
    bool m_bMyWriter = true;
    std::unique_ptr<IO::XmlStreamWriterC> m_pWriterQrx;
    bool m_bIsFirstLayer = true;
};
} // namespace CNV
