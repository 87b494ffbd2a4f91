/*
 * Checks the naming of cross section vertices, their split into left, centre and right, the
 * joining of neighbouring sections and the order of stations. Small sections are built in memory
 * and compared with results written out by hand. Bigger ones are drawn from seeded random
 * generators and compared with slower, plainer reckonings kept here, so a faster way of working
 * must give the same names and joins. Naming changes vertices in place, which is why the comparing
 * tests build every section twice or copy the names first. Assertion reports are gathered in a
 * store shared by the whole program, so a test clears it before counting.
 */
#include "CNV_CrSectionIterator.h"
#include "CNV_CrVertexLinker.h"
#include "CNV_CrossSection.h"
#include "TestSupport.h"
#include "UTL/Report.h"
#include <algorithm>
#include <cmath>
#include <random>

namespace
{
using CNV::CrSection;
using CNV::CrSectionRef;
using CNV::CrVertex;
using CNV::CrVertexRef;

// One vertex written as a literal. The name is a bare pointer that is not owned, so it has to
// point to text that outlives the point, as string literals do.
struct PointS
{
    const wchar_t* pszName;
    double dOffset;
    double dHeight;
};

// Adds the vertices in the order listed, without sorting, so a test decides by its list which
// index each vertex gets.
CrSectionRef Section(double dChainage, std::initializer_list<PointS> lstPoints)
{
    CrSectionRef spSection(new CrSection(dChainage));
    for (const PointS& oPoint : lstPoints)
    {
        spSection->AddVertex(CrVertexRef(new CrVertex(StringC(oPoint.pszName), oPoint.dOffset, oPoint.dHeight)));
    }
    return spSection;
}

// Names in vertex order, as standard strings. Comparing two such lists is exact, so a change in
// letter case counts as a difference here although the naming itself treats EP and ep as
// namesakes.
std::vector<std::wstring> Names(const CrSection& oSection)
{
    std::vector<std::wstring> vecNames;
    for (const CrVertexRef& spVertex : oSection.Vertices())
    {
        vecNames.push_back(spVertex->GetName().Std());
    }
    return vecNames;
}

TEST(CrossSectionTest, CentreIndexAndHeightFollowTheSides)
{
    struct CaseS
    {
        std::vector<PointS> vecPoints;
        int nCentre;
        double dHeight;
    };
    // Where no vertex lies on the line, the height is interpolated at offset 0 between the
    // neighbours, and the index is that of the right one: from (-2, 10) to (3, 20) it is 10 + 10 *
    // 2 / 5 = 14. A vertex at 0.00009 is near enough to be the centre itself, so its own height 7
    // is taken and nothing is interpolated.
    const std::vector<CaseS> vecCases = {
        {{{L"", -3, 1}, {L"", -1, 2}}, 1, 2},            // all left: the rightmost
        {{{L"", 1, 5}, {L"", 3, 6}}, 0, 5},              // all right: the first
        {{{L"", -2, 10}, {L"", 3, 20}}, 1, 14},
        {{{L"", -2, 10}, {L"", 2, 20}}, 1, 15},
        {{{L"", -1, 10}, {L"", 0.00009, 7}, {L"", 2, 20}}, 1, 7},
        {{{L"", 7, 3}}, 0, 3},
    };
    for (const CaseS& oCase : vecCases)
    {
        // Built by hand because Section() takes an initializer_list and the case holds a vector.
        CrSectionRef spSection(new CrSection(0.0));
        for (const PointS& oPoint : oCase.vecPoints)
        {
            spSection->AddVertex(CrVertexRef(new CrVertex(StringC(), oPoint.dOffset, oPoint.dHeight)));
        }
        EXPECT_EQ(spSection->FindCentreIndex(), oCase.nCentre);
        EXPECT_DOUBLE_EQ(spSection->GetCentreHeight(), oCase.dHeight);
    }
    // An empty section has no centre, and -1 says so; SidesAsBefore and PairwiseUniqueNames both
    // rely on that value.
    EXPECT_EQ(CrSection(0.0).FindCentreIndex(), -1);
    CNV::CrVertexIterator itr;
    Section(0, {{L"", -1, 0}, {L"", 0.0001, 0}})->GetCentreVertices(itr);
    EXPECT_EQ(itr.Count(), 0u); // 0.0001 is right already
}

TEST(CrossSectionTest, VerticesAreNamedBySideAndMadeUnique)
{
    // Numbers run outwards from the centre and are used up by unnamed vertices only: -1 becomes
    // L1, EP at -3 is passed over, and -5 becomes L2 rather than L3. The text handed in follows
    // the colon.
    CrSectionRef spSection = Section(0, {{L"", -5, 0}, {L"EP", -3, 0}, {L"", -1, 0}, {L"", 0, 0}, {L"", 2, 0}});
    spSection->NameUnnamedVertices(StringC(L"2"));
    EXPECT_EQ(Names(*spSection), (std::vector<std::wstring>{L"L2:2", L"EP", L"L1:2", L"C1:2", L"R1:2"}));

    // Namesakes are found regardless of case, and both are renamed after the spelling of the one
    // visited first, so "ep" turns into "EP!rB". The result counts the namesakes found for a
    // vertex, not that vertex itself: two twins give 1, the triplets below give 2.
    CrSectionRef spTwins = Section(0, {{L"EP", -5, 0}, {L"CL", 0, 0}, {L"ep", 5, 0}});
    EXPECT_EQ(spTwins->MakeVertexNamesUnique(StringC(L"1")), 1);
    EXPECT_EQ(Names(*spTwins), (std::vector<std::wstring>{L"EP!lA", L"CL", L"EP!rB"}));

    // Letters follow the visiting order, not the offsets. The centre index is 2 here, the vertex
    // at 1, so that one gets A, and the walk to the left gives B to -1 and C to -2.
    CrSectionRef spTriplets = Section(0, {{L"X", -2, 0}, {L"X", -1, 0}, {L"X", 1, 0}});
    EXPECT_EQ(spTriplets->MakeVertexNamesUnique(StringC(L"1")), 2);
    EXPECT_EQ(Names(*spTriplets), (std::vector<std::wstring>{L"X!lC", L"X!lB", L"X!rA"}));

    // Only the first 13 characters of a long name are kept ahead of the side and letter, which is
    // why both names end after M.
    CrSectionRef spLong = Section(0, {{L"ABCDEFGHIJKLMNOPQRST", -2, 0}, {L"ABCDEFGHIJKLMNOPQRST", -1, 0}, {L"CL", 0, 0}});
    spLong->MakeVertexNamesUnique(StringC(L"1"));
    EXPECT_EQ(Names(*spLong), (std::vector<std::wstring>{L"ABCDEFGHIJKLM!lB", L"ABCDEFGHIJKLM!lA", L"CL"}));

    // The vertex at the centre index lies on the line a hair left of it: the right ones are
    // counted from the line as beside a centre vertex at 0, so that they join their own.
    UTL::ClearAssertionReports();
    for (const double dCentre : {-0.00005, 0.0, 0.00005})
    {
        CrSectionRef spOdd = Section(0, {{L"", -3, 0}, {L"", dCentre, 0}, {L"", 2, 0}, {L"", 4, 0}});
        spOdd->NameUnnamedVertices(StringC(L"1"));
        spOdd->MakeVertexNamesUnique(StringC(L"1"));
        EXPECT_EQ(Names(*spOdd), (std::vector<std::wstring>{L"L1:1", L"C1:1", L"R1:1", L"R2:1"})) << dCentre;
    }
    EXPECT_EQ(UTL::GetAssertionReports().size(), 0u);
}

// The sides as they were found before they were taken as ranges of indices: the centre
// index, then the left side from the first vertex at or below it that lies left, the centre
// vertices from it on, the right side past them unless the vertex at the index lies left.
struct SidesS
{
    std::vector<size_t> vecLeft, vecCentre, vecRight;
};

// Reference for the three side getters. Only the vertices where a side starts are tested for their
// offset; from there on the lists run by index, so in an unsorted section a side may hold vertices
// whose offsets lie elsewhere.
SidesS SidesAsBefore(const CrSection& oSection)
{
    constexpr double CENTRE = 0.0001;
    const std::vector<CrVertexRef>& vecVertices = oSection.Vertices();
    // The bound is strict: 0.00005 and -0.00005 are on the centre, 0.0001 and -0.0001 are not.
    const auto OnCentre = [&](size_t i) { return std::fabs(vecVertices[i]->GetOffset()) < CENTRE; };
    SidesS oSides;
    const int c = oSection.FindCentreIndex();
    for (int i = c; i >= 0; --i)
    {
        if (!(vecVertices[static_cast<size_t>(i)]->GetOffset() > 0.0) && !OnCentre(static_cast<size_t>(i)))
        {
            // Listed from the centre outwards, since the numbers L1, L2 and so on are given in
            // this order.
            for (int k = i; k >= 0; --k)
            {
                oSides.vecLeft.push_back(static_cast<size_t>(k));
            }
            break;
        }
    }
    // Without a centre index the start is put past the end, so the centre list stays empty and
    // nothing is read at -1.
    size_t i = c < 0 ? vecVertices.size() : static_cast<size_t>(c);
    for (; i < vecVertices.size() && OnCentre(i); ++i)
    {
        oSides.vecCentre.push_back(i);
    }
    // When every vertex lies left, the one at c is neither on the centre nor right of it, and i
    // still stands at c. Without this condition that left vertex would be listed as a right one
    // too. A vertex at -0.00005 passes by the first half, and the right side then starts behind
    // it.
    if (c >= 0 && (OnCentre(static_cast<size_t>(c)) || !(vecVertices[static_cast<size_t>(c)]->GetOffset() < 0.0)))
    {
        for (; i < vecVertices.size(); ++i)
        {
            oSides.vecRight.push_back(i);
        }
    }
    return oSides;
}

// Takes the getter as a member pointer so that one helper serves all three sides. The vertices are
// looked up by their references, because names may be empty or repeated at this point and could
// not tell them apart.
std::vector<size_t> IndicesOf(const CrSection& oSection, void (CrSection::*Get)(CNV::CrVertexIterator&) const)
{
    CNV::CrVertexIterator itr;
    (oSection.*Get)(itr);
    std::vector<size_t> vecIndices;
    // Advance has to come before the first Current, as the iterator starts ahead of its first
    // vertex.
    while (itr.Advance())
    {
        const auto& vecVertices = oSection.Vertices();
        vecIndices.push_back(static_cast<size_t>(std::find(vecVertices.begin(), vecVertices.end(), itr.Current()) - vecVertices.begin()));
    }
    return vecIndices;
}

// Sections of every shape (unsorted, one side only, centre vertices a hair left or right,
// some vertices named): the sides and the names given are those of the lists walked before.
TEST(CrossSectionTest, SidesAndNumberedNamesAreThoseOfTheSideLists)
{
    // The fixed seed makes a failing case come back on the next run. The generator's numbers are
    // laid down by the C++ standard, but how a distribution maps them is left to the library, so
    // another library may draw other cases.
    std::mt19937 oRandom(3);
    // Values on both sides of the 0.0001 bound, and exactly on it, so that a changed comparison
    // shows.
    const double adOffsets[] = {-7.5, -2.0, -0.0001, -0.00005, 0.0, 0.00005, 0.0001, 1.5, 9.0};
    std::uniform_int_distribution<size_t> oOffset(0, std::size(adOffsets) - 1);
    for (int nCase = 0; nCase < 400; ++nCase)
    {
        CrSectionRef spSection(new CrSection(0.0));
        // Between 0 and 11 vertices, so empty sections occur as well.
        const int nCount = static_cast<int>(oRandom() % 12);
        const bool bSorted = nCase % 2 == 0;
        std::vector<double> vecOffsets;
        for (int n = 0; n < nCount; ++n)
        {
            // Every fifth case is mirrored, before any sorting, so mirrored sections come both
            // sorted (case 0) and unsorted (case 5).
            vecOffsets.push_back(adOffsets[oOffset(oRandom)] * (nCase % 5 == 0 ? -1.0 : 1.0));
        }
        if (bSorted)
        {
            std::sort(vecOffsets.begin(), vecOffsets.end());
        }
        for (const double dOffset : vecOffsets)
        {
            spSection->AddVertex(CrVertexRef(new CrVertex(StringC(oRandom() % 4 == 0 ? L"EP" : L""), dOffset, 0.0)));
        }
        SCOPED_TRACE(nCase);
        const SidesS oBefore = SidesAsBefore(*spSection);
        EXPECT_EQ(IndicesOf(*spSection, &CrSection::GetLeftVertices), oBefore.vecLeft);
        EXPECT_EQ(IndicesOf(*spSection, &CrSection::GetCentreVertices), oBefore.vecCentre);
        EXPECT_EQ(IndicesOf(*spSection, &CrSection::GetRightVertices), oBefore.vecRight);
        // Copied before NameUnnamedVertices runs, as that fills in the empty names this list needs
        // to recognise the unnamed vertices.
        std::vector<std::wstring> vecExpected = Names(*spSection);
        for (const auto& [pszSide, vecSide] : {std::pair<const wchar_t*, const std::vector<size_t>*>{L"C", &oBefore.vecCentre},
                                               {L"L", &oBefore.vecLeft}, {L"R", &oBefore.vecRight}})
        {
            // Each side counts from 1 again, and a vertex with a name takes no number: left
            // indices 3, 2, 1 with 2 named "EP" give L1:7 to 3 and L2:7 to 1. A vertex in none of
            // the three lists is expected to stay unnamed.
            int nNumber = 1;
            for (const size_t i : *vecSide)
            {
                if (vecExpected[i].empty())
                {
                    vecExpected[i] = pszSide + std::to_wstring(nNumber++) + L":7";
                }
            }
        }
        spSection->NameUnnamedVertices(StringC(L"7"));
        EXPECT_EQ(Names(*spSection), vecExpected);
    }
}

// Names made unique by comparing every pair of names, as sections were named before they
// were looked up by their folded names: the names of a section must stay as they were.
int PairwiseUniqueNames(const CrSection& oSection)
{
    constexpr double CENTRE = 0.0001;
    const std::vector<CrVertexRef>& vecVertices = oSection.Vertices();
    const int c = oSection.FindCentreIndex();
    const int nLast = static_cast<int>(vecVertices.size()) - 1;
    // Order in which vertices look for namesakes: from the centre index down to 0, then upwards
    // from the one after it. It decides who gets letter A and whose spelling becomes the base.
    std::vector<int> vecVisit;
    for (int k = c; k >= 0; --k)
    {
        vecVisit.push_back(k);
    }
    for (int k = c + 1; k <= nLast && c >= 0; ++k)
    {
        vecVisit.push_back(k);
    }
    int nCount = 0;
    for (const int k : vecVisit)
    {
        CrVertex& oVertex = *vecVertices[static_cast<size_t>(k)];
        // Held as a copy, since the vertex is renamed at its first namesake while the remaining
        // ones must still be compared with the old name.
        const StringC strName = oVertex.GetName();
        std::vector<std::pair<int, bool>> vecCandidates;
        // Each pair is looked at once. With c = 2 and five vertices, 2 is compared with 1, 0, 3,
        // 4, then 1 with 0, 3, 4, then 0 with 3, 4, and 3 with 4. A vertex above the centre only
        // looks further up, because those below have already met it.
        for (int i = k - 1; i >= 0 && k <= c; --i)
        {
            vecCandidates.emplace_back(i, false);
        }
        for (int i = std::max(k, c) + 1; i <= nLast; ++i)
        {
            vecCandidates.emplace_back(i, true);
        }
        // Not limited to Z: the letter simply goes on to the next character codes, which the
        // section of 3000 vertices called EP or ep needs.
        wchar_t cLetter = L'A';
        StringC strBase;
        for (const auto& [i, bUpward] : vecCandidates)
        {
            CrVertex& oOther = *vecVertices[static_cast<size_t>(i)];
            // The other's name is read afresh, so a vertex renamed earlier is met under its new
            // name. That is how a given "X!lB" can clash with one that was made and be renamed in
            // turn.
            if (oOther.GetName().CompareNoCase(strName) != 0)
            {
                continue;
            }
            ++nCount;
            // An empty base means no namesake has been met yet. The visited vertex is renamed
            // once, at the first, and this needs names that are not empty, as all those in the
            // pool are.
            if (strBase.IsEmpty())
            {
                strBase = strName.Mid(0, 13);
                const double d = oVertex.GetOffset();
                const wchar_t* pszSide = d < 0.0 ? L"!l" : (d < CENTRE ? L"!c" : L"!r");
                oVertex.SetName(StringC::Format(L"%ls%ls%lc", strBase.GetWStr(), pszSide, cLetter));
            }
            ++cLetter;
            const double d = oOther.GetOffset();
            // The bounds are not quite those used for the visited vertex: at exactly 0.0001 that
            // one gets "!r", while a candidate gets "!c". A candidate from above the centre is
            // never marked "!l", whatever its offset.
            const wchar_t* pszSide = bUpward ? (d > CENTRE ? L"!r" : L"!c") : (d < 0.0 ? L"!l" : L"!c");
            oOther.SetName(StringC::Format(L"%ls%ls%lc", strBase.GetWStr(), pszSide, cLetter));
        }
    }
    return nCount;
}

TEST(CrossSectionTest, UniqueNamesOfManyVerticesAreThoseOfComparingEveryPair)
{
    std::mt19937 oRandom(7);
    // Holds spellings differing in case only, also with umlauts, names that agree in their first
    // 13 characters, and names that look like made-unique ones. A case draws from the first nPool
    // entries, so 2 means just EP and ep.
    const std::vector<std::wstring> vecPool{L"EP",   L"ep",   L"Ep",   L"CL",  L"TOE",  L"toe", L"X!lB", L"x", L"X",
                                            L"X!rA", L"ÄRGER", L"ärger", L"ABCDEFGHIJKLMN1", L"abcdefghijklmn2",
                                            L"ABCDEFGHIJKLM", L"abcdefghijklm!lA"};
    struct CaseS
    {
        int nLeft, nCentre, nRight;
        size_t nPool;
        // Every n-th vertex a name of its own, the others from the pool: names unique in
        // their section among namesakes, some of them ("X!lB") the names namesakes are given.
        int nOwnEvery = 0;
    };
    // Both sides, several centre vertices, one side only, and many names of a few kinds.
    const CaseS aCases[] = {{3, 1, 3, 3},       {6, 3, 6, 6},       {10, 0, 0, 16},         {0, 1, 12, 16},
                            {0, 0, 9, 10},      {40, 2, 40, 16},    {1500, 1, 1500, 16},    {1500, 0, 1500, 2},
                            {10, 1, 10, 16, 2}, {30, 0, 30, 16, 3}, {200, 1, 200, 16, 4}};
    for (const CaseS& oCase : aCases)
    {
        // Two sections with vertices of their own, because both ways of naming rename in place.
        CrSectionRef spNew(new CrSection(0.0));
        CrSectionRef spOld(new CrSection(0.0));
        std::uniform_int_distribution<size_t> oPick(0, oCase.nPool - 1);
        const int nCount = oCase.nLeft + oCase.nCentre + oCase.nRight;
        for (int n = 0; n < nCount; ++n)
        {
            // Left vertices end at -1, centre ones share 0 and right ones use n itself, so offsets
            // never fall. With neither left nor centre vertices the first right one has n = 0 and
            // thus lies on the line.
            const double dOffset = n < oCase.nLeft ? n - oCase.nLeft : (n < oCase.nLeft + oCase.nCentre ? 0.0 : n);
            // With nOwnEvery 4, vertices 0, 4, 8 draw from the pool and the others are called P1,
            // P2, P3, P5 and so on; with 0 all of them draw.
            const bool bOwn = oCase.nOwnEvery > 0 && n % oCase.nOwnEvery != 0;
            const StringC strName(bOwn ? (L"P" + std::to_wstring(n)).c_str() : vecPool[oPick(oRandom)].c_str());
            spNew->AddVertex(CrVertexRef(new CrVertex(strName, dOffset, 0.0)));
            spOld->AddVertex(CrVertexRef(new CrVertex(strName, dOffset, 0.0)));
        }
        const std::vector<std::wstring> vecGiven = Names(*spNew);
        SCOPED_TRACE(std::to_string(nCount) + " of " + std::to_string(oCase.nPool));
        EXPECT_EQ(spNew->MakeVertexNamesUnique(StringC(L"1")), PairwiseUniqueNames(*spOld));
        EXPECT_EQ(Names(*spNew), Names(*spOld));
        // Makes sure that something was renamed, as two sections left untouched would agree as
        // well.
        EXPECT_NE(Names(*spNew), vecGiven);
    }
    // Names that differ, if only beyond the part kept of a long name, stay as they are.
    CrSectionRef spDistinct = Section(0, {{L"EP", -2, 0}, {L"EPL", -1, 0}, {L"ABCDEFGHIJKLMN1", 0, 0},
                                          {L"ABCDEFGHIJKLMN2", 1, 0}, {L"ÉP", 2, 0}});
    // ABCDEFGHIJKLMN1 and ABCDEFGHIJKLMN2 share the 13 characters that would be kept, but whole
    // names are compared and the cut comes only after a match. An accent also makes a different
    // name: ÉP is no namesake of EP.
    const std::vector<std::wstring> vecDistinct = Names(*spDistinct);
    EXPECT_EQ(spDistinct->MakeVertexNamesUnique(StringC(L"1")), 0);
    EXPECT_EQ(Names(*spDistinct), vecDistinct);
}

// A layer names its sections as naming each in turn does, also where sections repeat the
// names of the one before, in the same places or elsewhere: unnamed points, namesakes, names
// that are made-unique ones.
TEST(CrossSectionTest, ALayerNamesItsSectionsAsNamingEachInTurnDoes)
{
    std::mt19937 oRandom(3);
    const std::vector<std::wstring> vecPool{L"", L"", L"EP", L"ep", L"CL", L"EP!lA", L"EP!rB", L"L1:4", L"X"};
    CNV::CrLayerRef spLayer(new CNV::CrLayer(StringC(L"Top")));
    std::vector<CrSectionRef> vecEach;
    std::vector<std::wstring> vecNames;
    for (int s = 0; s < 300; ++s)
    {
        // New names in about a third of the sections; the others repeat the list before them,
        // which is the case where a layer could reuse earlier results.
        if (s == 0 || oRandom() % 3 == 0)
        {
            vecNames.resize(oRandom() % 8);
            for (std::wstring& strName : vecNames)
            {
                strName = vecPool[oRandom() % vecPool.size()];
            }
        }
        // Now and then the same names lie elsewhere: the centre moves, or a vertex comes onto it.
        const double aShifts[] = {0.0, 0.0, 0.0, 1.0, -1.0, 0.00005, -0.00005, -0.5};
        const double dShift = aShifts[oRandom() % std::size(aShifts)];
        CrSectionRef spSection(new CrSection(s));
        CrSectionRef spEach(new CrSection(s));
        for (size_t n = 0; n < vecNames.size(); ++n)
        {
            // Five names lie at -2 to 2. A shift of 1 moves them to -1 to 3, so another index is
            // the centre; 0.00005 leaves the middle one on the centre; -0.5 leaves no vertex there
            // at all.
            const double dOffset = static_cast<double>(n) - static_cast<double>(vecNames.size() / 2) + dShift;
            spSection->AddVertex(CrVertexRef(new CrVertex(StringC(vecNames[n].c_str()), dOffset, 0.0)));
            spEach->AddVertex(CrVertexRef(new CrVertex(StringC(vecNames[n].c_str()), dOffset, 0.0)));
        }
        spLayer->AddSection(spSection);
        vecEach.push_back(spEach);
    }
    UTL::ClearAssertionReports();
    spLayer->NameVertices(StringC(L"4"));
    // Taken before the store is cleared again, so that the reports of the layer and those of the
    // single sections are counted apart and can be compared.
    const size_t nReports = UTL::GetAssertionReports().size();
    UTL::ClearAssertionReports();
    for (const CrSectionRef& spEach : vecEach)
    {
        // Unnamed vertices come first: the pool holds "L1:4", which a vertex numbered here may be
        // given too, and only the second call can then tell the two apart.
        spEach->NameUnnamedVertices(StringC(L"4"));
        spEach->MakeVertexNamesUnique(StringC(L"4"));
    }
    EXPECT_EQ(UTL::GetAssertionReports().size(), nReports);
    CNV::CrSectionIteratorT itr;
    spLayer->GetSections(itr);
    for (const CrSectionRef& spEach : vecEach)
    {
        // Asserted rather than expected, since Current is read next and there is nothing to
        // compare once the layer runs out of sections.
        ASSERT_TRUE(itr.Advance());
        EXPECT_EQ(Names(*itr.Current()), Names(*spEach)) << spEach->GetChainage();
    }
}

TEST(CrossSectionTest, LinkersJoinByNameThenEndsThenContinue)
{
    struct CaseS
    {
        // The lists do not own their points. The arrays behind them live as long as aCases because
        // they are written inside its initialiser; a case filled from a function's result would be
        // left pointing at nothing.
        std::initializer_list<PointS> lstPrevious;
        std::initializer_list<PointS> lstNext;
        const wchar_t* pszInterpolate;
        const wchar_t* pszLink;
        const wchar_t* pszContinue;
    };
    // First case: unnamed vertices are named by the build and then join by those names. Second: EP
    // finds neither a namesake nor a left vertex in the next section, so it is marked to continue,
    // and the new EP2 leaves no text. Third: A and B join by name, then the left ends A and C are
    // linked, while D, which is no end, stays unjoined.
    const CaseS aCases[] = {
        {{{L"", -2, 0}, {L"", 0, 0}, {L"", 2, 0}}, {{L"", -2, 0}, {L"", 0, 0}, {L"", 2, 0}},
         L"L1:1,L1:1,C1:1,C1:1,R1:1,R1:1", L"", L""},
        {{{L"EP", -5, 0}, {L"CL", 0, 0}}, {{L"CL", 0, 0}, {L"EP2", 6, 0}}, L"CL,CL", L"", L"EP"},
        {{{L"A", -5, 0}, {L"B", 5, 0}}, {{L"C", -6, 0}, {L"D", -5, 0}, {L"A", -1, 0}, {L"B", 5, 0}}, L"A,A,B,B",
         L"A,C", L""},
    };
    for (const CaseS& oCase : aCases)
    {
        CNV::CrossSections oSections;
        oSections.AddSection(Section(0, oCase.lstPrevious), StringC(L"Top"));
        // Joins are kept by the later section of a pair, so this is the one whose connections are
        // read.
        CrSectionRef spNext = oSections.AddSection(Section(10, oCase.lstNext), StringC(L"Top"));
        TestSupport::RecordingProgressC oProgress;
        oSections.BuildConnections(&oProgress);
        EXPECT_EQ(spNext->GetConnections().GetInterpolateText().Std(), oCase.pszInterpolate);
        EXPECT_EQ(spNext->GetConnections().GetLinkText().Std(), oCase.pszLink);
        EXPECT_EQ(spNext->GetConnections().GetContinueText().Std(), oCase.pszContinue);
        EXPECT_TRUE(oSections.HasConnections());
        // A second build adds nothing.
        const StringC strBefore = spNext->GetConnections().GetLinkText();
        oSections.BuildConnections(&oProgress);
        EXPECT_EQ(spNext->GetConnections().GetLinkText(), strBefore);
    }
}

// Links a layer of 200 sections and compares each section's joins with those found by looking up
// its names one by one in the section before. The argument is how many sections in ten repeat the
// previous names: 0 draws new ones each time, 8 repeats them in about four of five.
void LinkAndCompareWithLookingUp(int nRepeatIn10)
{
    std::mt19937 oRandom(11);
    const std::vector<std::wstring> vecPool{L"EP", L"ep", L"CL", L"cl", L"TOE", L"Toe", L"L1:1", L"l1:1", L"ÄRGER",
                                            L"ärger", L"X", L"Y", L""};
    std::uniform_int_distribution<size_t> oPick(0, vecPool.size() - 1);
    std::uniform_int_distribution<int> oCount(0, 25);
    CNV::CrLayerRef spLayer(new CNV::CrLayer(StringC(L"Top")));
    std::vector<std::wstring> vecNames;
    for (int s = 0; s < 200; ++s)
    {
        // The names of the section before, or new ones; a name list drawn from the whole pool
        // may hold namesakes.
        if (nRepeatIn10 == 0 || s == 0 || static_cast<int>(oRandom() % 10) >= nRepeatIn10)
        {
            vecNames.clear();
            const int nCount = oCount(oRandom);
            // About half of the new lists are P0, P1, P2 and so on, which hold no namesakes; the
            // rest come from the pool and may. Without repeats all lists come from the pool.
            const bool bApart = nRepeatIn10 > 0 && oRandom() % 2 == 0;
            for (int n = 0; n < nCount; ++n)
            {
                vecNames.push_back(bApart ? L"P" + std::to_wstring(n) : vecPool[oPick(oRandom)]);
            }
        }
        CrSectionRef spSection(new CrSection(s));
        const int nCount = static_cast<int>(vecNames.size());
        for (int n = 0; n < nCount; ++n)
        {
            const StringC strName(vecNames[static_cast<size_t>(n)].c_str());
            spSection->AddVertex(CrVertexRef(new CrVertex(strName, n - nCount / 2, 0.0)));
        }
        spLayer->AddSection(spSection);
    }
    CNV::NameLinker oLinker;
    TestSupport::RecordingProgressC oProgress;
    oLinker.LinkLayer(spLayer, &oProgress);
    // Binding the lambda's result to a const reference keeps the vector alive until the end of the
    // function.
    const std::vector<CrSectionRef>& vecSections = [&] {
        std::vector<CrSectionRef> vec;
        CNV::CrSectionIteratorT itr;
        spLayer->GetSections(itr);
        while (itr.Advance())
        {
            vec.push_back(itr.Current());
        }
        return vec;
    }();
    size_t nJoined = 0;
    // Starts at 1, as the first section has none before it to join.
    for (size_t s = 1; s < vecSections.size(); ++s)
    {
        CNV::CrConnections oExpected;
        for (const CrVertexRef& spVertex : vecSections[s]->Vertices())
        {
            // The lookup gives the first vertex of that name, so several namesakes in this section
            // all join the same previous vertex.
            const CrVertexRef spMatch = vecSections[s - 1]->FindVertexByName(spVertex->GetName());
            if (spMatch)
            {
                oExpected.Add(spVertex, spMatch);
                ++nJoined;
            }
        }
        const CNV::CrConnections& oActual = vecSections[s]->GetConnections();
        SCOPED_TRACE(s);
        EXPECT_EQ(oActual.GetInterpolateText(), oExpected.GetInterpolateText());
        EXPECT_EQ(oActual.GetLinkText(), oExpected.GetLinkText());
        // Asked in the order of the vertices, with the place of the join found last first.
        size_t nHint = 0;
        for (const CrVertexRef& spVertex : vecSections[s]->Vertices())
        {
            const CrVertexRef spMatch = vecSections[s - 1]->FindVertexByName(spVertex->GetName());
            CNV::CrConnectionIterator itr;
            oActual.GetConnectionsTo(itr, spVertex);
            EXPECT_EQ(oActual.HasConnectionTo(spVertex), itr.Count() > 0);
            EXPECT_EQ(oActual.HasConnectionTo(spVertex, nHint), itr.Count() > 0);
            // Without a match spMatch is null, and a null vertex has to count as not connected.
            EXPECT_EQ(oActual.IsConnected(spMatch, spVertex), static_cast<bool>(spMatch));
        }
    }
    // Guards against a run in which hardly any names match and the comparisons above hold for
    // empty texts.
    EXPECT_GT(nJoined, 500u);
}

// Sections of names drawn from a few, in either case and some twice: each next vertex is
// joined to the first previous vertex of its name, as looking every name up in turn joins it:
// sections of names of their own, and sections that mostly repeat the names of the one before
// in the same places, as designs do, with and without namesakes.
TEST(CrossSectionTest, TheNameLinkerJoinsAsLookingEachNameUpDoes)
{
    for (const int nRepeatIn10 : {0, 8})
    {
        SCOPED_TRACE(nRepeatIn10);
        LinkAndCompareWithLookingUp(nRepeatIn10);
    }
}
// A build names the unnamed vertices of the layers it reaches, so a name that is still empty in
// the second layer shows that the cancelled build stopped before it.
TEST(CrossSectionTest, ACancelledBuildLeavesLaterLayersAlone)
{
    CNV::CrossSections oSections;
    for (const wchar_t* pszLayer : {L"A", L"B"})
    {
        oSections.AddSection(Section(0, {{L"", -1, 0}}), StringC(pszLayer));
        oSections.AddSection(Section(10, {{L"", -1, 0}}), StringC(pszLayer));
    }
    TestSupport::RecordingProgressC oProgress(1);
    oSections.BuildConnections(&oProgress);
    CNV::CrLayerIterator itr;
    oSections.GetLayers(itr);
    // Called twice to stand on the second layer.
    itr.Advance();
    itr.Advance();
    CNV::CrSectionIteratorT itrSections;
    itr.Current()->GetSections(itrSections);
    itrSections.Advance();
    EXPECT_TRUE(itrSections.Current()->Vertices().front()->GetName().IsEmpty());
}

TEST(CrossSectionTest, AContinueMarkWithoutVertexIsPassedOverInTheText)
{
    CrSectionRef spSection = Section(0, {{L"EP", -1, 0}});
    // The null mark is added first, so the expected text "EP" also shows that it leaves no
    // separator in front.
    spSection->GetConnections().AddContinue(CrVertexRef());
    spSection->GetConnections().AddContinue(spSection->Vertices().front());
    EXPECT_EQ(spSection->GetConnections().GetContinueText().Std(), L"EP");
}

// Sections without vertices are enough, as stations depend on chainage and layer alone.
TEST(CrossSectionTest, StationsComeInChainageOrderLayersFromTheLast)
{
    CNV::CrossSections oSections;
    for (double d : {0.0, 20.0})
    {
        oSections.AddSection(Section(d, {}), StringC(L"A"));
    }
    for (double d : {0.0, 10.0, 20.0})
    {
        oSections.AddSection(Section(d, {}), StringC(L"B"));
    }
    // 100.00004 and 100.00009 lie close enough to form one station, and both layers report its
    // chainage as 100.00004, although the section of B was added at 100.00009.
    oSections.AddSection(Section(100.00004, {}), StringC(L"A"));
    oSections.AddSection(Section(100.00009, {}), StringC(L"B"));
    CNV::CrSectionIterator itr;
    oSections.GetStationIterator(itr);
    std::vector<std::pair<double, std::wstring>> vecSeen;
    while (itr.Advance())
    {
        vecSeen.emplace_back(itr.GetChainage(), itr.GetLayerName().Std());
    }
    // Within a station B comes before A because its layer was added later; at 10 only B has a
    // section, so A is passed over.
    const std::vector<std::pair<double, std::wstring>> vecExpected = {
        {0, L"B"}, {0, L"A"}, {10, L"B"}, {20, L"B"}, {20, L"A"}, {100.00004, L"B"}, {100.00004, L"A"}};
    EXPECT_EQ(vecSeen, vecExpected);
    CNV::CrossSections oEmpty;
    oEmpty.GetStationIterator(itr);
    EXPECT_FALSE(itr.Advance());
}
} // namespace
