#pragma once
#include "LandXmlToJbX/LandXmlDesignC.h"

#include <functional>
#include <string>

namespace ODM
{
class DbDatabaseC;
class DbObjectC;
} // namespace ODM

namespace LandXmlToJbX
{
// Writes a read design into an open job in the layout of KRT/RoadJobLayout.h. The caller
// holds the transaction; every write throws ODM::DbErrorC on failure.
class JobWriterC
{
public:
    using ElementDoneT = std::function<void()>;

    explicit JobWriterC(ODM::DbDatabaseC& oDatabase) : m_oDatabase(oDatabase) {}

    // True when the job holds the stringlines of a road design.
    bool HasRoadDesign() const;
    // The stringlines and layers of a road job; an existing design is replaced.
    // fnDone runs after each stringline.
    void WriteRoadDesign(const LandXmlDesignC& oDesign, const ElementDoneT& fnDone);
    // The alignments as line features of a data job; lines of the same names are replaced.
    void WriteLines(const LandXmlDesignC& oDesign, const ElementDoneT& fnDone);
    // The surfaces as terrain models; models of the same names are replaced. With a
    // collection, only the surfaces of the group of that name.
    void WriteSurfaces(const LandXmlDesignC& oDesign, const ElementDoneT& fnDone,
                       const std::string* pstrCollection = nullptr);
    // The points as job points, a destroyed one as a removed point; a point whose id the job
    // holds already is stored beside it, so that nothing the job had is lost, or left out
    // when SetSkipHeldPoints says so.
    void WritePoints(const LandXmlDesignC& oDesign, const ElementDoneT& fnDone,
                     const std::string* pstrCollection = nullptr);
    void SetSkipHeldPoints(bool bSkip) { m_bSkipHeldPoints = bSkip; }
    // How many of the design's points have an id the job holds (a point it has not removed).
    long CountHeldPoints(const LandXmlDesignC& oDesign) const;
    // The plan features as lines of their exact elements, a closed one as an area; lines
    // of the same names are replaced.
    void WritePlanFeatures(const LandXmlDesignC& oDesign, const ElementDoneT& fnDone,
                           const std::string* pstrCollection = nullptr);
    // Sets the sub-kind of the job header.
    void SetJobSubKind(short nSubKind);

private:
    void RemoveRoadDesign();
    void RemoveFeature(const std::string& strName, long lType);
    ODM::DbObjectC WriteLineFeature(const LandXmlDesignC::AlignmentS& oAlignment, long lType);
    void WriteElements(const ODM::DbObjectC& oOwner, const LandXmlDesignC::AlignmentS& oAlignment);
    void WritePlanFeature(const LandXmlDesignC::PlanFeatureS& oPlanFeature);

    ODM::DbDatabaseC& m_oDatabase;
    bool m_bSkipHeldPoints = false;
};
} // namespace LandXmlToJbX
