/*
 * Declares the converter's design model: layers hold reference-counted alignments, and each
 * alignment carries its plan, station records and cross sections. Both derive from ElementC, which
 * gives them a name, a selection flag and a source position, and lets a visitor handle them
 * without casts. A layer keeps its alignments in several lists that may share the same objects,
 * beside separate references for centreline and rails. Selection belongs to the element itself,
 * while being active is decided by the layer's lists, so the two are independent of each other.
 */
#pragma once
#include "CNV_CrossSection.h"
#include "Common/StringC.h"
#include "GMP/Polyline3DC.h"
#include "GMP/RefCountPtrC.h"
#include <string>
#include <vector>

namespace CNV
{
class LayerElmC;
class AlignmentElmC;
class ProgressI;

// Accept of each element calls the method for its own type, so code that walks the model needs no
// type test. The destructor is protected and not virtual: a visitor cannot be deleted through this
// interface.
class ElementVisitorI
{
public:
    virtual void VisitLayer(LayerElmC& oLayer) = 0;
    virtual void VisitAlignment(AlignmentElmC& oAlignment) = 0;
    // The word class in the parameter also declares ElementC, which is defined only further down.
    // Layers and alignments do not come here, as their Accept calls the methods above.
    virtual void VisitOther(class ElementC& oElement) = 0;

protected:
    ~ElementVisitorI() = default;
};

// What the converter model holds: a name and whether the user keeps it.
class ElementC
{
public:
    ElementC() = default;
    explicit ElementC(const StringC& strName) : m_strName(strName) {}
    virtual ~ElementC() = default;
    virtual const char* GetTypeName() const = 0;
    virtual void Accept(ElementVisitorI& oVisitor) = 0;
    virtual void SetName(const StringC& strName) { m_strName = strName; }
    virtual const StringC& GetName() const { return m_strName; }
    virtual void SetSelected(const bool& bSelected) { m_bSelected = bSelected; }
    virtual const bool& IsSelected() const { return m_bSelected; }
    // Where the element stands in the file a reader read it from (line 0: not known), so
    // that a fault the converter finds in it later names the line the user can look up.
    void SetSource(const std::string& strPath, unsigned long ulLine)
    {
        // The path is copied, so the reader's string need not outlive the element.
        m_strSourcePath = strPath;
        m_ulSourceLine = ulLine;
    }
    const std::string& GetSourcePath() const { return m_strSourcePath; }
    unsigned long GetSourceLine() const { return m_ulSourceLine; }

protected:
    // Copying is protected so that an element cannot be sliced through its base; a derived class
    // can still offer it, as LayerElmC does.
    ElementC(const ElementC&) = default;
    ElementC& operator=(const ElementC&) = default;

private:
    StringC m_strName;
    // Elements start out selected, so CountSelected includes each one until it is deselected.
    bool m_bSelected = true;
    std::string m_strSourcePath;
    unsigned long m_ulSourceLine = 0;
};

// Where a path of the plan starts in chainage.
struct StationC
{
    // -1 stands for no path; GetStation returns a record in this state when it finds none.
    int pathIndex = -1;
    double startChainage = GMP::UNDEFINED_DOUBLE;
    double endChainage = GMP::UNDEFINED_DOUBLE;
};

// One line of the design: its plan (paths), profile, station records and cross sections.
class AlignmentElmC : public ElementC, public GMP::Polyline3DC
{
public:
    AlignmentElmC() = default;
    explicit AlignmentElmC(const StringC& strName) : ElementC(strName) {}
    const char* GetTypeName() const override { return "Alignment"; }
    void Accept(ElementVisitorI& oVisitor) override { oVisitor.VisitAlignment(*this); }
    // Clears the plan and the station records.
    void SetEmpty() override;

    std::vector<StationC>& StationCollection() { return m_vecStations; }
    const std::vector<StationC>& StationCollection() const { return m_vecStations; }
    // Records are not checked for duplicates. GetStation returns the first one with a path index,
    // so a second record for the same path has no effect there.
    void AddStation(const StationC& oStation) { m_vecStations.push_back(oStation); }
    StationC GetStation(int nPathIndex) const;
    ::CNV::CrossSections* CrossSections() { return &m_oCrossSections; }
    // The progress object is used without a check and must not be null. Cancelling leaves the
    // profile empty.
    void CreateProfileFromCrossSections(const CrLayer& oLayer, ProgressI* pProgress);
    static bool IsNullHeight(double dHeight);

private:
    std::vector<StationC> m_vecStations;
    ::CNV::CrossSections m_oCrossSections;
};

using AlignmentRef = GMP::RefCountPtrC<AlignmentElmC>;
using AlignmentVector = std::vector<AlignmentRef>;

// The lines of one road or rail surface.
class LayerElmC : public ElementC
{
public:
    LayerElmC() = default;
    explicit LayerElmC(const StringC& strName) : ElementC(strName) {}
    // Layers are stored by value in LayerVector and so must be copyable. A copy has lists of its
    // own but shares the alignments: changing an alignment through one copy shows in the other.
    LayerElmC(const LayerElmC&) = default;
    LayerElmC& operator=(const LayerElmC&) = default;
    const char* GetTypeName() const override { return "Layer"; }
    void Accept(ElementVisitorI& oVisitor) override { oVisitor.VisitLayer(*this); }

    AlignmentVector AlignmentCollection;
    AlignmentVector AuxAlignmentCollection;
    AlignmentVector MasterlineCollection;
    // Holds what is switched off, so an alignment newly added to a list above is active at once
    // unless its name is excluded here.
    AlignmentVector ExcludedCollection;

    const AlignmentRef& GetCenterline() const { return m_spCenterline; }
    // Unlike the plain setters below, this one may also change the alignment and exclusion lists.
    void SetCenterline(const AlignmentRef& spAlignment);
    const AlignmentRef& GetChainageCenterline() const { return m_spChainageCenterline; }
    void SetChainageCenterline(const AlignmentRef& spAlignment) { m_spChainageCenterline = spAlignment; }
    const AlignmentRef& GetLeftRail() const { return m_spLeftRail; }
    void SetLeftRail(const AlignmentRef& spAlignment) { m_spLeftRail = spAlignment; }
    const AlignmentRef& GetRightRail() const { return m_spRightRail; }
    void SetRightRail(const AlignmentRef& spAlignment) { m_spRightRail = spAlignment; }
    bool IsRail() const { return (m_ulFlags & FLAG_RAIL) != 0; }
    void SetRail(const bool& bRail) { SetFlag(FLAG_RAIL, bRail); }
    bool IsCrossSectionLayer() const { return (m_ulFlags & FLAG_CROSS_SECTIONS) != 0; }
    void SetCrossSectionLayer(const bool& bCrossSections) { SetFlag(FLAG_CROSS_SECTIONS, bCrossSections); }
    bool IsSorted() const { return m_bSorted; }
    void SetSorted(const bool& bSorted) { m_bSorted = bSorted; }
    const StringC& GetImportName() const { return m_strImportName; }
    void SetImportName(const StringC& strName) { m_strImportName = strName; }

    void AddAlignment(const AlignmentRef& spAlignment) { AlignmentCollection.push_back(spAlignment); }
    // The alignment is not added to AlignmentCollection as well: a line that is only a masterline
    // is not active.
    void AddMasterline(const AlignmentRef& spAlignment) { MasterlineCollection.push_back(spAlignment); }
    bool IsMasterline(const AlignmentRef& spAlignment) const;
    AlignmentRef GetLongestMasterline() const;
    bool IsAlignmentActive(const AlignmentRef& spAlignment) const;
    void SetAlignmentActive(const AlignmentRef& spAlignment, bool bActive);
    void SetAllAlignmentsActive(bool bActive);
    unsigned int GetActiveCount() const;
    StringC GetActiveNames() const;
    StringC GetActiveAuxNames() const;

private:
    // Single bits of m_ulFlags, so a layer can carry both at once.
    static constexpr unsigned long FLAG_CROSS_SECTIONS = 4;
    static constexpr unsigned long FLAG_RAIL = 16;
    // Changes one bit and keeps the others: clearing FLAG_RAIL in 20 (16 + 4) leaves 4, still a
    // cross-section layer.
    void SetFlag(unsigned long ulFlag, bool bSet) { m_ulFlags = bSet ? (m_ulFlags | ulFlag) : (m_ulFlags & ~ulFlag); }

    unsigned long m_ulFlags = 0;
    AlignmentRef m_spCenterline;
    bool m_bSorted = false;
    AlignmentRef m_spChainageCenterline;
    // The rails count towards the active names and number only while FLAG_RAIL is set.
    AlignmentRef m_spLeftRail;
    AlignmentRef m_spRightRail;
    // When not empty, FindLayer matches this in place of the name.
    StringC m_strImportName;
};

using LayerVector = std::vector<LayerElmC>;

// The result points into the vector: adding or removing layers can invalidate it. Null when no
// layer matches.
LayerElmC* FindLayer(const StringC& strName, LayerVector& vecLayers);
AlignmentRef FindAlignment(const StringC& strName, const AlignmentVector& vecAlignments);
// -1 when no alignment has the name; the first match counts when several do.
int IndexOfAlignment(const StringC& strName, const AlignmentVector& vecAlignments);
AlignmentRef GetLongestAlignment(const AlignmentVector& vecAlignments);
int CountSelected(const AlignmentVector& vecAlignments);
} // namespace CNV
