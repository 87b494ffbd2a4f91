#pragma once
#include "REF_OptionalDouble.h"

#include "GMP/RefCountPtrC.h"
#include "GMP/TerrainModelC.h"

namespace ABL
{
class SurveyModelC;
}

namespace REF
{
class RefLineModelC;

// The reference-line part of the builds' survey models: the results of measuring to the
// line are items of the reference-line model, which every bound line shows; this part
// declares them and reads and writes them by name.
class SurveyModelC
{
public:
    explicit SurveyModelC(RefLineModelC* poRefLineModel);
    SurveyModelC(const SurveyModelC& oOther);
    SurveyModelC& operator=(const SurveyModelC& oOther);
    virtual ~SurveyModelC();

    // This object as the framework's survey model of the same build object; null
    // (reported) when it is none.
    ABL::SurveyModelC* GetSurveyModel();
    RefLineModelC* GetRefLineModel() const { return m_poRefLineModel; }
    GMP::RefCountPtrC<GMP::TerrainModelC> GetTerrainModel() const { return m_spTerrainModel; }
    // An empty reference unloads the DTM.
    void SetTerrainModel(const GMP::RefCountPtrC<GMP::TerrainModelC>& spTerrainModel) { m_spTerrainModel = spTerrainModel; }
    OptionalDoubleC GetOptionalItem(long lId) const;

    OptionalDoubleC GetDefinedHeight() const;
    // An undefined height empties the item.
    void SetDefinedHeight(const OptionalDoubleC& oHeight);
    OptionalDoubleC GetLineOffset() const;
    void SetLineOffset(const OptionalDoubleC& oValue);
    OptionalDoubleC GetDeltaDistAlongLine() const;
    void SetDeltaDistAlongLine(const OptionalDoubleC& oValue);
    OptionalDoubleC GetDistAlongLineToEnd() const;
    void SetDistAlongLineToEnd(const OptionalDoubleC& oValue);
    OptionalDoubleC GetDeltaHeight() const;
    // Measured minus line height, with its cut/fill text: above the line is cut ("C"),
    // below fill ("F"); an undefined value empties both.
    void SetDeltaHeight(const OptionalDoubleC& oValue);
    OptionalDoubleC GetDeltaHtStart() const { return m_oDeltaHtStart; }
    void SetDeltaHtStart(const OptionalDoubleC& oValue) { m_oDeltaHtStart = oValue; }
    OptionalDoubleC GetPerpDistToPoint() const;
    void SetPerpDistToPoint(const OptionalDoubleC& oValue);
    OptionalDoubleC GetPerpLineHeightDiff() const;
    void SetPerpLineHeightDiff(const OptionalDoubleC& oValue);
    OptionalDoubleC GetPerpDistToStart() const;
    void SetPerpDistToStart(const OptionalDoubleC& oValue);
    OptionalDoubleC GetDistToStartPoint() const;
    void SetDistToStartPoint(const OptionalDoubleC& oValue);
    OptionalDoubleC GetDistToEndPoint() const;
    void SetDistToEndPoint(const OptionalDoubleC& oValue);

private:
    OptionalDoubleC Get(long lId, const char* pszAssertion) const;
    void Set(long lId, const OptionalDoubleC& oValue, const char* pszAssertion);

    RefLineModelC* m_poRefLineModel;
    GMP::RefCountPtrC<GMP::TerrainModelC> m_spTerrainModel;
    OptionalDoubleC m_oDeltaHtStart;
};
} // namespace REF
