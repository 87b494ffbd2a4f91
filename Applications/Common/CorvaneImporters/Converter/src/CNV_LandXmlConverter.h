#pragma once
#include "CNV_Converter.h"
#include "IO_XmlStreamWriter.h"
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace GMP
{
class SegmentC;
class Polyline2DC;
} // namespace GMP

namespace CNV
{
// Writes the converter model as LandXML 1.2. What LandXML cannot carry (vertex names and
// connections, stringline layers) goes into the extension block, written beside the file
// into "<output>_qrtmp" and appended to it at the end, inside the root. Begun without a
// file, both are written in memory and the text is the converter's (GetText).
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
    // The written file read as the job import reads it; a fault removes it and is thrown
    // naming the line of the reader's file that the faulty line or layer came from.
    void CheckImport(const std::string& strPath) const;
    // The same of the text written in memory, which becomes the converter's text when sound.
    void CheckText(std::string strText);
    std::string SourceOfLine(std::istream& oWritten, int nLine) const;

    // Where each alignment and layer written came from, in the order written.
    struct SourceS
    {
        std::string strPath;
        unsigned long ulLine = 0;
        std::string strWhat;
    };
    std::vector<SourceS> m_vecAlignmentSources;
    std::vector<SourceS> m_vecLayerSources;

    IO::XmlStreamWriterC* m_pWriter = nullptr;
    bool m_bMyWriter = true;
    std::unique_ptr<IO::XmlStreamWriterC> m_pWriterQrx;
    bool m_bIsFirstLayer = true;
    bool m_bAlignmentsOpen = false; // the output's Alignments, opened by the first alignment written
};
} // namespace CNV
