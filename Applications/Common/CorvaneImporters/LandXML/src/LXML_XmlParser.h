#pragma once
#include "CNV_Converter.h"
#include "CNV_Elements.h"
#include "CNV_Parser.h"
#include "XML/ControllerC.h"
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace CNV
{
class JobPropertiesC;
class ProgressI;
} // namespace CNV

namespace LXML
{
class AlignmentDocObjectC;
class CrossSectSurfDocObjectC;
class LayerData;
class ModificationBagC;

// The LandXML reader: two passes over the file fill the importer's model (alignments with
// their plan and cross sections, then the stringline layers); Reset turns the user's
// choices into edits of the file, which the converter applies.
class XmlParserC : public CNV::ParserC, public XML::ControllerC
{
public:
    explicit XmlParserC(const char* pszPath);
    ~XmlParserC() override;

    void SetCollections(CNV::AlignmentVector* pAlgs, CNV::LayerVector* pLayers);
    // Malformed input ends with CNV::ErrorC naming file, line and element; the collections
    // are emptied then, so that nothing of the file is offered for import.
    void Parse(CNV::JobPropertiesC* pJobProp, CNV::ProgressI* pProgress) override;
    // Rewinds the walk of Next and turns the user's choices into edits of the file.
    void Reset() override;
    // Steps through the model read: the alignments, then the layers; false after the last.
    bool Next() override;
    virtual void AddAlignment(AlignmentDocObjectC& oAlignment);
    virtual void AddCrossSectSurf(CrossSectSurfDocObjectC& oSurface);
    virtual void AddStringlineLayer(const XML::RGCRefC<LayerData>& spLayer);
    virtual void AddDefaultLayer();

    // State the document objects read and write.
    CNV::JobPropertiesC* GetJobProp() const { return m_pJobProp; }
    double GetLinearUnitFactor() const { return m_dLinearUnitFactor; }
    void SetLinearUnitFactor(double dFactor) { m_dLinearUnitFactor = dFactor; }
    bool IsAborted() const { return m_bAbort; }
    void SetExtensionSeen() { m_bExtensionSeen = true; }
    bool LengthsRead() const { return m_bLengthsRead; }
    void SetLengthsRead() { m_bLengthsRead = true; }
    ModificationBagC* GetModificationBag() const { return m_pModificationBag.get(); }
    // Whether the file held cross sections, from which the reader built its layers.
    bool IsJobWithCrossSections() const { return m_bIsJobWithCrSecs; }

protected:
    // For readers of LandXML with more files of their own (Terramodel).
    CNV::AlignmentVector* Alignments() const { return m_pAlgs; }
    CNV::LayerVector* Layers() const { return m_pLayers; }
    CNV::ProgressI* GetProgressOfParse() const { return m_pProgress; }
    void SetJobWithCrossSections() { m_bIsJobWithCrSecs = true; }
    ModificationBagC& MakeModificationBag();
    // Empties the collections: nothing of a file that failed is offered for import.
    void Discard();

private:
    struct NameOrderS
    {
        bool operator()(const CNV::AlignmentRef& a, const CNV::AlignmentRef& b) const
        {
            return a->GetName() < b->GetName();
        }
    };

    void Read(const std::vector<std::pair<const wchar_t*, XML::CreatorT>>& vecCreators);
    void ProgressStep();
    // The alignment a layer names; null, logged and named as left out, where the file holds none.
    CNV::AlignmentRef LayerLine(const StringC& strLayer, const StringC& strLine);
    void BuildLayerEdits();
    void BuildCrossSectionEdits();
    void JoinByPosition(CNV::CrossSections& oSections);
    void JoinLayerByPosition(CNV::CrLayer& oLayer, const std::vector<CNV::CrSectionRef>& vecSections);
    void BuildAlignmentEdits();

    CNV::JobPropertiesC* m_pJobProp = nullptr;
    CNV::ProgressI* m_pProgress = nullptr;
    double m_dLinearUnitFactor = 1.0;
    CNV::AlignmentVector* m_pAlgs = nullptr;
    CNV::LayerVector* m_pLayers = nullptr;
    bool m_bAbort = false;
    bool m_bIsJobWithCrSecs = false;
    bool m_bExtensionSeen = false;
    bool m_bLengthsRead = false;
    std::unique_ptr<ModificationBagC> m_pModificationBag;
    std::map<CNV::AlignmentRef, StringC, NameOrderS> m_mapXmlName;
    // The sections whose surface carries a vertex-name feature.
    std::set<const CNV::CrSection*> m_setNamedSections;
    // The element Next delivers next: alignments first, then layers.
    size_t m_nNextElement = 0;

    friend class CrossSectSurfDocObjectC;
};

// Writes the edited copy of the file that was read; begun without a file, keeps it in memory.
class XmlConverterC : public CNV::ConverterC
{
public:
    void Begin(const char* pszPath, CNV::JobPropertiesC* pJobProp) override;
    void Convert(CNV::ParserC* pParser, CNV::ProgressI* pProgress) override;
    void Abort() override;

private:
    // The written file read as the job import reads it; a fault removes it and is thrown
    // naming the read file, and its line where the fault lies before the first change (at
    // byte llUnchanged of the read file).
    void CheckImport(const std::string& strSource, int64_t llUnchanged, const std::string& strText);
    // strText: the copy written in memory.
    std::string SourceLine(const std::string& strSource, int64_t llUnchanged, int nLine, const std::string& strElement,
                           const std::string& strText) const;

    std::string m_strPath;
    bool m_bInMemory = false;
};
} // namespace LXML
