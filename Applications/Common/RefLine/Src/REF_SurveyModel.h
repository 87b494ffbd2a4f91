#pragma once
#include "REF_CutFill.h"
#include "REF_OptionalDouble.h"
#include "REF_RefLineModel.h"

#include "GMP/RefCountPtrC.h"
#include "GMP/TerrainModelC.h"
#include "UTL/Report.h"

namespace ABL
{
class SurveyModelC;
}

namespace REF
{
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
    void SetDefinedHeight(const OptionalDoubleC& oHeight)
    {
        Set(RefLineModelC::MI_DEFINED_HEIGHT, IsDefinedValue(oHeight) ? oHeight : OptionalDoubleC(),
            "SetItemVal(RefLineModelC::MI_DEFINED_HEIGHT, oDesignHt)");
    }
    OptionalDoubleC GetLineOffset() const;
    void SetLineOffset(const OptionalDoubleC& oValue)
    {
        Set(RefLineModelC::MI_LINE_OFFSET, oValue, "SetItemVal(RefLineModelC::MI_LINE_OFFSET, oDeltaOffset)");
    }
    OptionalDoubleC GetDeltaDistAlongLine() const;
    void SetDeltaDistAlongLine(const OptionalDoubleC& oValue)
    {
        Set(RefLineModelC::MI_DELTA_DIST_ALONG_LINE, oValue,
            "SetItemVal(RefLineModelC::MI_DELTA_DIST_ALONG_LINE, oDeltaDist)");
    }
    OptionalDoubleC GetDistAlongLineToEnd() const;
    void SetDistAlongLineToEnd(const OptionalDoubleC& oValue)
    {
        Set(RefLineModelC::MI_DIST_ALONG_LINE_TO_END, oValue,
            "SetItemVal(RefLineModelC::MI_DIST_ALONG_LINE_TO_END, oDistToEnd)");
    }
    OptionalDoubleC GetDeltaHeight() const;
    // Measured minus line height, with its cut/fill text: above the line is cut ("C"),
    // below fill ("F"); an undefined value empties both.
    void SetDeltaHeight(const OptionalDoubleC& oValue);
    OptionalDoubleC GetDeltaHtStart() const { return m_oDeltaHtStart; }
    void SetDeltaHtStart(const OptionalDoubleC& oValue) { m_oDeltaHtStart = oValue; }
    OptionalDoubleC GetPerpDistToPoint() const;
    void SetPerpDistToPoint(const OptionalDoubleC& oValue)
    {
        Set(RefLineModelC::MI_PERP_DIST_TO_POINT, oValue, "SetItemVal(RefLineModelC::MI_PERP_DIST_TO_POINT, oDeltaPerp)");
    }
    OptionalDoubleC GetPerpLineHeightDiff() const;
    void SetPerpLineHeightDiff(const OptionalDoubleC& oValue)
    {
        Set(RefLineModelC::MI_PERP_LINE_HEIGHT_DIFF, oValue,
            "SetItemVal(RefLineModelC::MI_PERP_LINE_HEIGHT_DIFF, oDeltaPerpHt)");
    }
    OptionalDoubleC GetPerpDistToStart() const;
    void SetPerpDistToStart(const OptionalDoubleC& oValue)
    {
        Set(RefLineModelC::MI_PERP_DIST_TO_START, oValue, "SetItemVal(RefLineModelC::MI_PERP_DIST_TO_START, oDeltaSpat)");
    }
    OptionalDoubleC GetDistToStartPoint() const;
    void SetDistToStartPoint(const OptionalDoubleC& oValue)
    {
        Set(RefLineModelC::MI_DIST_TO_START_POINT, oValue,
            "SetItemVal(RefLineModelC::MI_DIST_TO_START_POINT, oCheckDist1)");
    }
    OptionalDoubleC GetDistToEndPoint() const;
    void SetDistToEndPoint(const OptionalDoubleC& oValue)
    {
        Set(RefLineModelC::MI_DIST_TO_END_POINT, oValue, "SetItemVal(RefLineModelC::MI_DIST_TO_END_POINT, oCheckDist2)");
    }

private:
    OptionalDoubleC Get(long lId, const char* pszAssertion) const;
    // Inline, with the setters: the reduction of every position sets its results through them.
    void Set(long lId, const OptionalDoubleC& oValue, const char* pszAssertion)
    {
        if (m_poRefLineModel == nullptr || !m_poRefLineModel->SetItemValue(lId, oValue))
        {
            UTL_ASSERT_TEXT(pszAssertion);
        }
    }

    RefLineModelC* m_poRefLineModel;
    GMP::RefCountPtrC<GMP::TerrainModelC> m_spTerrainModel;
    OptionalDoubleC m_oDeltaHtStart;
};
} // namespace REF
