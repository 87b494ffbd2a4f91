#pragma once
#include "CNV_Elements.h"
#include "CNV_File.h"
#include "CNV_Parser.h"
#include "GEN_StringlineReader.h"
#include <set>

namespace GEN
{
// GENIO design files: one layer named by the file's GENIO header, one alignment per string,
// named by its label. Malformed content ends with CNV::ErrorC naming file, line and string;
// the collections are emptied then, so that nothing of the file is offered for import.
class MxGenioParserC : public CNV::ParserC
{
public:
    MxGenioParserC() = default;
    ~MxGenioParserC() override;

    void SetFile(const char* pszPath);
    void SetCollections(CNV::AlignmentVector* pAlgs, CNV::LayerVector* pLayers);
    void Parse(CNV::JobPropertiesC* pJobProp, CNV::ProgressI* pProgress) override;
    void Reset() override;
    bool Next() override;

private:
    void ReadLines(CNV::JobPropertiesC& oJobProp, CNV::ProgressI* pProgress);
    void ReadFileHeader(const char* pszLine, CNV::JobPropertiesC& oJobProp);
    static void ReadAngleUnit(const char* pszLine, CNV::JobPropertiesC& oJobProp);
    // False when the string's header asks to skip it (a label beginning with "*").
    bool ReadString(const char* pszHeader, CNV::JobPropertiesC& oJobProp);
    bool ProgressStep(CNV::ProgressI* pProgress);
    void FinishLayers();

    CNV::FileC m_File;
    StringlineReaderC m_oReader;
    CNV::AlignmentVector* m_pAlgs = nullptr;
    // The names of m_pAlgs, so that a string's label is checked without going through them all.
    std::set<StringC> m_setNames;
    CNV::LayerVector* m_pLayers = nullptr;
    unsigned int m_nNextLayer = 0;
    unsigned int m_nNextAlignment = 0;
};
} // namespace GEN
