// Templates, layers and vertices as the template editors change them.
#include "CVE_XSectTable.h"
#include "UTL/Report.h"
#include <gtest/gtest.h>

namespace AlidorTest
{
namespace
{
// Builds a layer whose vertex at offset 0 lies at dHeight and whose others lie 0.1 lower.
// RenameVertices must come after the vertices are in; it also adds a centre-line vertex where the
// offsets bring none, so {-2, 2} leaves here as three vertices.
CVE::XSecLayerC Layer(const wchar_t* pszName, std::initializer_list<double> lstOffsets, double dHeight = 0.0)
{
    CVE::XSecLayerC oLayer;
    oLayer.m_strName = StringC(pszName);
    for (double dOffset : lstOffsets)
    {
        oLayer.m_vecXSectsVertices.emplace_back(dOffset, dOffset == 0.0 ? dHeight : dHeight - 0.1);
    }
    oLayer.RenameVertices();
    return oLayer;
}

// The tests compare these vectors with exact equality, which works because their offsets are whole
// or half numbers that doubles hold and add without rounding.
std::vector<double> Offsets(const CVE::XSecLayerC& oLayer)
{
    std::vector<double> vecOffsets;
    for (const CVE::XSecVertexC& oVertex : oLayer.m_vecXSectsVertices)
        vecOffsets.push_back(oVertex.m_dOffset);
    return vecOffsets;
}

std::vector<std::wstring> Names(const CVE::XSecLayerC& oLayer)
{
    std::vector<std::wstring> vecNames;
    for (const CVE::XSecVertexC& oVertex : oLayer.m_vecXSectsVertices)
        vecNames.push_back(oVertex.m_strName.Std());
    return vecNames;
}
} // namespace

TEST(CrossSectionTableTest, VerticesAreNamedByTheirPlaceAndTheLayer)
{
    EXPECT_EQ((std::vector<std::wstring>{L"L2:Layer 1", L"L1:Layer 1", L"CL:Layer 1", L"R1:Layer 1"}),
              Names(Layer(L"Layer 1", {-5, -3.5, 0, 3.5})));
    // Counted from the centre line outward on both sides.
    EXPECT_EQ((std::vector<std::wstring>{L"L1:Top", L"CL:Top", L"R1:Top", L"R2:Top", L"R3:Top"}),
              Names(Layer(L"Top", {-2, 0, 3.5, 4, 6})));
    // Of the layer name the first 12 characters remain, which makes 15 together with "CL:".
    EXPECT_EQ(L"CL:Subgrade lay", Names(Layer(L"Subgrade layer A", {-1, 0}))[1]);
    const CVE::XSecLayerC oNoCentre = Layer(L"T", {-2, 2});
    EXPECT_EQ((std::vector<double>{-2, 0, 2}), Offsets(oNoCentre));
    // The added vertex lies at 0.0, not at the -0.1 of its two neighbours.
    EXPECT_DOUBLE_EQ(0.0, oNoCentre.m_vecXSectsVertices[1].m_dHeight);
}

TEST(CrossSectionTableTest, VertexEditsMoveTheVerticesFurtherOutOrFailWhole)
{
    CVE::XSecLayerC oLayer = Layer(L"T", {-7, -5, -3.5, 0});
    // The deleted vertex at -5 was 1.5 out from -3.5, and the vertex beyond it closes in by that
    // much: -7 becomes -5.5.
    ASSERT_TRUE(oLayer.DeleteVertex(1, true));
    EXPECT_EQ((std::vector<double>{-5.5, -3.5, 0}), Offsets(oLayer));

    oLayer = Layer(L"T", {-5, -3.5, 0});
    // The new vertex lies 1.0 out from -3.5, so with true the vertex beyond it moves from -5 to
    // -6; with false, below, it stays. The result is the index of the new vertex.
    EXPECT_EQ(1, oLayer.InsertVertex(1, CVE::XSecVertexC(-4.5, 0.0), true));
    EXPECT_EQ((std::vector<double>{-6, -4.5, -3.5, 0}), Offsets(oLayer));
    oLayer = Layer(L"T", {-5, -3.5, 0});
    EXPECT_EQ(1, oLayer.InsertVertex(1, CVE::XSecVertexC(-4.5, 0.0), false));
    EXPECT_EQ((std::vector<double>{-5, -4.5, -3.5, 0}), Offsets(oLayer));

    oLayer = Layer(L"T", {0, 2, 3});
    const CVE::XSecLayerC oBefore = oLayer;
    // An offset of -1.0 would carry the vertex past its inner neighbour at 0. The copy proves that
    // the vertex at 3 was not shifted before the refusal.
    EXPECT_FALSE(oLayer.ModifyVertex(1, CVE::XSecVertexC(-1.0, 0.0), true));
    EXPECT_TRUE(oLayer.IsEqual(oBefore));

    oLayer = Layer(L"T", {-3, 0, 3});
    ASSERT_TRUE(oLayer.DeleteVertex(1, false));
    // The centre-line vertex may be deleted, but the layer is never left without one.
    EXPECT_EQ((std::vector<double>{-3, 0, 3}), Offsets(oLayer));
    EXPECT_DOUBLE_EQ(0.0, oLayer.m_vecXSectsVertices[1].m_dHeight);
}

TEST(CrossSectionTableTest, ReferenceHeightsLayersAndCompatibility)
{
    CVE::XSecTemplateC oTemplate;
    oTemplate.InsertLayer(Layer(L"Base", {-3, 0, 3}, -0.5));
    oTemplate.InsertLayer(Layer(L"Top", {-3, 0, 3}, 0.0));
    // Base went in first but lies at -0.5, so layers stand by height, the highest first, and not
    // by insertion.
    EXPECT_EQ(StringC(L"Top"), oTemplate.m_vecLayers[0].m_strName);
    oTemplate.SetRefHeight(1.0, true);
    // The outer vertex goes from -0.1 to -1.1, lowered by the reference height, while the
    // centre-line vertex stays at 0.0.
    EXPECT_DOUBLE_EQ(-1.1, oTemplate.m_vecLayers[0].m_vecXSectsVertices[0].m_dHeight);
    EXPECT_DOUBLE_EQ(0.0, oTemplate.m_vecLayers[0].m_vecXSectsVertices[1].m_dHeight);

    CVE::XSecTemplateC oOther;
    oOther.InsertLayer(Layer(L"Top", {-4, 0, 4}));
    oOther.InsertLayer(Layer(L"Kerb", {-4, -3, 0, 4}));
    EXPECT_TRUE(oTemplate.IsCompatible(oOther)); // only Top is shared, and it has the same shape
    oOther.m_vecLayers[0].m_strName = StringC(L"Base"); // Kerb, read later at the same height, stands first
    // Base is now shared too, with three vertices here and four there.
    EXPECT_FALSE(oTemplate.IsCompatible(oOther));
}

TEST(CrossSectionTableTest, TemplatesStandByNameAndAssignmentsByStation)
{
    CVE::XSectTableC oTable;
    for (const wchar_t* pszName : {L"b", L"A", L"a"})
    {
        CVE::XSecTemplateC oTemplate;
        oTemplate.m_strName = StringC(pszName);
        oTable.AddTemplate(oTemplate);
    }
    // Added as b, A, a, the templates stand as A, a, b; index 2 below therefore means b.
    EXPECT_EQ(StringC(L"A"), oTable.GetTemplates()[0]->m_strName);
    EXPECT_EQ(StringC(L"b"), oTable.GetTemplates()[2]->m_strName);
    CVE::XSecTemplateC* pA = oTable.FindTemplate(StringC(L"A"));
    CVE::XSecTemplateC* pB = oTable.FindTemplate(StringC(L"b"));
    oTable.AssignTemplate(100.0, pA);
    // A second assignment at station 100 takes the place of the first and returns its index.
    EXPECT_EQ(0, oTable.AssignTemplate(100.0, pB));
    EXPECT_EQ(pB, oTable.GetAssignments()[0].m_pTemplate);
    GTK::GtkGapRecordC oResult;
    oTable.CheckAssignments(false, oResult);
    EXPECT_FALSE(oResult.m_bFailed);
    CVE::XSecTemplateC oReplacement = *pB;
    oReplacement.InsertLayer(Layer(L"Layer 1", {-1, 0}));
    oTable.ReplaceTemplate(2, oReplacement);
    // Read through the assignment and not through pB, to show that the assignment follows to the
    // replacement.
    EXPECT_EQ(1U, oTable.GetAssignments()[0].m_pTemplate->m_vecLayers.size());
    oTable.CheckAssignments(false, oResult);
    EXPECT_TRUE(oResult.m_bFailed);
    EXPECT_EQ(1U, oResult.m_nIndex);
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
}
} // namespace AlidorTest
