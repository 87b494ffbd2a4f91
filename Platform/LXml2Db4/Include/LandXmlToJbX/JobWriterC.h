#pragma once
#include "LandXmlToJbX/LandXmlDesignC.h"

#include <functional>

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
    // The surfaces as terrain models; models of the same names are replaced.
    void WriteSurfaces(const LandXmlDesignC& oDesign, const ElementDoneT& fnDone);
    // Sets the sub-kind of the job header.
    void SetJobSubKind(short nSubKind);

private:
    void RemoveRoadDesign();
    void RemoveFeature(const std::string& strName, long lType);
    ODM::DbObjectC WriteLineFeature(const LandXmlDesignC::AlignmentS& oAlignment, long lType);
    void WriteElements(const ODM::DbObjectC& oOwner, const LandXmlDesignC::AlignmentS& oAlignment);

    ODM::DbDatabaseC& m_oDatabase;
};
} // namespace LandXmlToJbX
