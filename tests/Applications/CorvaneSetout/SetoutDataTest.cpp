// The set-out value items: which data object answers which id in which kind, the reset
// values, the derived items and the routing of the set-out models.
#include "RoadTestSupport.h"

#include "CV_CrownModel.h"
#include "CV_DtmModel.h"
#include "CV_LayerModel.h"
#include "CV_PointInfo.h"
#include "CV_SetoutErrorData.h"
#include "CV_SetoutLayerData.h"
#include "CV_SlopeModel.h"

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <set>

using namespace RoadTest;

namespace
{
// The value kinds: d double, c chainage, l long, b bool, s string, p point, n line,
// i intersections.
struct ClassIdsS
{
    const char* pszClass;
    // Pairs of an item id and the letter of the kind in which it is held.
    std::vector<std::pair<int, char>> vecIds;
};

// Both ends are included: Range(22, 25, 'd') gives the four ids 22 to 25. With nFrom above nTo the
// list is empty.
std::vector<std::pair<int, char>> Range(int nFrom, int nTo, char cKind)
{
    std::vector<std::pair<int, char>> vecIds;
    for (int n = nFrom; n <= nTo; ++n)
    {
        vecIds.emplace_back(n, cKind);
    }
    return vecIds;
}

// Appends the parts in the order given and keeps duplicates, so single ids and ranges can be mixed
// in one table entry.
std::vector<std::pair<int, char>> Join(std::initializer_list<std::vector<std::pair<int, char>>> lstParts)
{
    std::vector<std::pair<int, char>> vecIds;
    for (const auto& vecPart : lstParts)
    {
        vecIds.insert(vecIds.end(), vecPart.begin(), vecPart.end());
    }
    return vecIds;
}

// The ids every data class holds in its own kind (derived names included).
const std::map<std::string, std::vector<std::pair<int, char>>>& ClassIds()
{
    // Built once on the first call and shared by reference. Gaps count as much as entries: 88 is
    // in no class, so the tests expect every model to refuse it. Ids 204 and 205 stand in crown,
    // layer and xslope alike, each time as strings, so a model may hold them more than once.
    static const std::map<std::string, std::vector<std::pair<int, char>>> s_mapIds = {
        {"bullseye", Join({Range(1, 11, 'd'), {{12, 's'}, {13, 'd'}}})},
        {"dtm", Join({{{21, 's'}}, Range(22, 25, 'd')})},
        {"2nddtm", Join({{{27, 's'}}, Range(28, 31, 'd'), {{33, 'l'}}})},
        {"mandtm", Join({{{34, 's'}}, Range(35, 38, 'd'), {{40, 'l'}}})},
        {"centreline", Join({{{45, 'c'}, {47, 'c'}, {48, 'c'}, {49, 'c'}}, Range(50, 62, 'd'), {{63, 'l'}},
                             {{64, 'p'}, {65, 'p'}, {66, 'n'}}, Range(67, 71, 'd'), {{72, 'p'}, {188, 's'}, {250, 'd'}}})},
        {"coordinate", Join({Range(80, 83, 'd'), {{84, 'b'}}, Range(85, 87, 'd'), Range(89, 90, 'd'), {{91, 'b'}},
                             Range(92, 94, 'd'), {{95, 'p'}}, Range(96, 98, 'd'), {{99, 'p'}}})},
        {"crown", Join({{{111, 's'}, {112, 's'}}, Range(113, 124, 'd'), {{204, 's'}, {205, 's'}}})},
        {"layer", {{130, 's'}, {132, 'd'}, {133, 'd'}, {204, 's'}, {205, 's'}}},
        {"slope", Join({{{138, 's'}, {139, 's'}}, Range(140, 157, 'd'), {{158, 'b'}, {159, 'l'}, {160, 'l'}, {161, 'b'}},
                        {{162, 'd'}, {163, 'b'}, {164, 'd'}, {165, 'b'}}, Range(166, 168, 'd'),
                        {{169, 'l'}, {170, 'b'}, {171, 'd'}, {172, 'b'}}})},
        {"stringline", Join({Range(177, 187, 'd'), {{190, 'd'}, {191, 'd'}}, Range(192, 195, 'b'),
                             {{196, 'i'}, {197, 'l'}}})},
        {"xslope", Join({{{204, 's'}, {205, 's'}, {206, 'd'}, {207, 's'}}, Range(208, 218, 'd'), {{219, 'b'}},
                         Range(220, 222, 'l'), {{223, 'd'}, {224, 'd'}}, Range(255, 258, 'd')})},
        {"error", Range(230, 232, 's')},
        {"box", Join({{{237, 'c'}}, Range(238, 244, 'd'), {{245, 'b'}}})},
        {"2ndline", {{265, 's'}, {266, 'c'}, {267, 'd'}, {268, 'd'}, {269, 'p'}, {270, 'd'}, {271, 'd'}, {272, 'b'}}},
    };
    return s_mapIds;
}

// A get of the id in a kind; true when a data object answered (no assertion).
bool Answers(const CV::SetoutModelC& oModel, int nId, char cKind)
{
    // Earlier reports are wiped first, otherwise an old assertion would look like a refusal of
    // this id. A caller that still needs them has to check before calling.
    UTL::ClearAssertionReports();
    switch (cKind)
    {
    case 'd': oModel.GetDouble(nId); break;
    case 'c': oModel.GetChainage(nId); break;
    case 'l': oModel.GetLong(nId); break;
    case 'b': oModel.GetBool(nId); break;
    case 's': oModel.GetStr(nId); break;
    case 'p': oModel.GetPoint(nId); break;
    case 'n': oModel.GetLine(nId); break;
    case 'i': oModel.GetIntersectResults(nId); break;
    // An unknown letter fails the test by itself. The function would otherwise return true,
    // because no get has run and no assertion was counted.
    default: ADD_FAILURE() << cKind;
    }
    // The value got is ignored. An undefined value is a proper answer too, so only the assertion
    // tells a refused id from an empty one.
    return UTL::GetAssertionCount() == 0;
}

struct ModelCaseS
{
    const char* pszName;
    // Hands out a new object by raw pointer, and the caller has to put it into a counted pointer
    // at once.
    std::function<CV::SetoutModelC*()> fnCreate;
    // Keys into ClassIds(). They are looked up with at(), so a misspelt name throws instead of
    // passing as a class without ids.
    std::vector<std::string> vecClasses;
};

// Each road model with the data classes it holds.
std::vector<ModelCaseS> ModelCases()
{
    // A data class added to or taken from a model must be changed here as well, otherwise the
    // sweep over all ids fails for each id that only this class holds.
    return {
        {"stringline", [] { return new CV::StringlineModelC(); },
         {"centreline", "coordinate", "stringline", "layer", "bullseye", "error", "2nddtm", "mandtm", "box", "2ndline"}},
        {"slope", [] { return new CV::SlopeModelC(); },
         {"centreline", "coordinate", "stringline", "xslope", "slope", "layer", "bullseye", "error", "2nddtm", "mandtm",
          "2ndline"}},
        {"xslope", [] { return new CV::XSlopeModelC(); },
         {"centreline", "coordinate", "stringline", "xslope", "layer", "bullseye", "error", "2nddtm", "mandtm", "2ndline"}},
        {"crown", [] { return new CV::CrownModelC(); },
         {"centreline", "coordinate", "stringline", "xslope", "crown", "layer", "bullseye", "error", "2nddtm", "mandtm",
          "2ndline"}},
        {"layer", [] { return new CV::LayerModelC(); },
         {"centreline", "coordinate", "stringline", "layer", "xslope", "slope", "bullseye", "error", "2nddtm", "mandtm",
          "2ndline"}},
        {"dtm", [] { return new CV::DtmModelC(); },
         {"dtm", "coordinate", "stringline", "bullseye", "error", "2nddtm", "mandtm", "2ndline"}},
        {"pointinfo", [] { return new CV::PointInfoC(); }, {"centreline", "coordinate", "stringline", "bullseye"}},
    };
}

// Runs with a road layer of five named lines, the task's lines set, and an active
// method of the test's choice.
class SetoutDataTest : public RoadFixture
{
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        m_spLayer = MakeLayer({MakeLine(1, -6.0, 100.0, 99.0), MakeLine(2, -3.0, 100.0, 99.5), MakeLine(3, 0.0, 100.0, 100.0),
                               MakeLine(4, 3.0, 100.0, 99.5), MakeLine(5, 6.0, 100.0, 99.0)},
                              3);
        // The collection takes a pointer to the base class, made from the raw one. Two counted
        // pointers can share the layer like this only because the count lives in the object
        // itself.
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
        ObjectWizard()->SetTaskName(StringC(L"Task A"));
    }

    void SetLine(int nKind, std::uint32_t ulId)
    {
        // A failed ASSERT ends just this helper. The test goes on and then fails at the name it
        // expects.
        ASSERT_TRUE(ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(ulId, CV::ElementIdentityC::SD_RoadJob), nKind));
    }

    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
};

TEST_F(SetoutDataTest, EveryModelAnswersItsClassesIdsInTheirKindOnly)
{
    const std::string strKinds = "dclbspni";
    for (const ModelCaseS& oCase : ModelCases())
    {
        // A new model for each case, owned by the counted pointer for the length of one pass.
        GMP::RefCountPtrC<CV::SetoutModelC> spModel(oCase.fnCreate());
        std::map<int, char> mapHeld;
        for (const std::string& strClass : oCase.vecClasses)
        {
            for (const auto& [nId, cKind] : ClassIds().at(strClass))
            {
                // emplace keeps the first entry of an id. That loses nothing here, as ids repeated
                // between the classes have the same kind in each.
                mapHeld.emplace(nId, cKind);
            }
        }
        // 272 is the highest id in the table. All 272 ids are asked in all eight kinds, so an
        // answer in a wrong kind is found as well as a missing one.
        for (int nId = 1; nId <= 272; ++nId)
        {
            for (const char cKind : strKinds)
            {
                const auto it = mapHeld.find(nId);
                const bool bHeld = it != mapHeld.end() && it->second == cKind;
                // Every data object's base string get answers the task names; the held
                // names of lines depend on the task and are tested on their own.
                const bool bTaskName = cKind == 's' && std::set<int>{20, 110, 131, 137, 189, 203}.count(nId) != 0;
                // Leaves out only the held strings that are no task names. Id 204 is skipped for
                // the crown model, which holds it, but the dtm model does not hold it and must
                // refuse it. Id 110 has to answer in every model.
                if (cKind != 's' || bTaskName || !bHeld)
                {
                    EXPECT_EQ(bHeld || bTaskName, Answers(*spModel, nId, cKind))
                        << oCase.pszName << " id " << nId << " kind " << cKind;
                }
            }
        }
    }
}

TEST_F(SetoutDataTest, ResetValuesAfterConstruction)
{
    // Nothing is set before the reads, so the values come from the construction alone.
    GMP::RefCountPtrC<CV::SetoutModelC> spModel(new CV::LayerModelC());
    const CV::SetoutModelC& oModel = *spModel;
    EXPECT_EQ(1000, oModel.GetLong(CV::MVI_ActTypCtl));
    EXPECT_FALSE(oModel.GetBool(CV::MVI_ApplyDefHgt));
    EXPECT_TRUE(oModel.GetBool(CV::MVI_DefSidRgt));
    const struct
    {
        int nId;
        double dValue;
    } aValid[] = {{CV::MVI_DefHosPntStk, 0.0}, {CV::MVI_DefVosPntStk, 0.0}, {CV::MVI_DefOffAngToCtl, std::numbers::pi / 2},
                  {CV::MVI_DefHos2ndLin, 0.0},  {CV::MVI_DefVos2ndLin, 0.0},  {CV::MVI_DefHngAbsOff, 0.0},
                  {CV::MVI_DefHngAbsHgt, 0.0},  {CV::MVI_DefHngRelHgt, 0.0}};
    for (const auto& oCase : aValid)
    {
        const KRT::ValueC oValue = oModel.GetDouble(oCase.nId);
        // The check for validity comes first, because an undefined value must not pass for a 0.0
        // that was really set.
        ASSERT_TRUE(oValue.IsValid()) << oCase.nId;
        EXPECT_DOUBLE_EQ(oCase.dValue, oValue.GetDbl()) << oCase.nId;
    }
    for (const int nId : {CV::MVI_ActSta, CV::MVI_DefSta})
    {
        EXPECT_FALSE(oModel.GetChainage(nId).IsValid()) << nId;
    }
    // Unlike the offsets above, the manual slope starts undefined, although the switch that
    // applies it is on from the start.
    EXPECT_FALSE(oModel.GetDouble(CV::MVI_DefRatSlpCut).IsValid());
    EXPECT_TRUE(oModel.GetBool(CV::MVI_ApplyDefOff));
    EXPECT_FALSE(oModel.GetBool(CV::MVI_ApplyDefOffAng));
    EXPECT_FALSE(oModel.GetBool(CV::MVI_ApplyDefOff2ndLine));
    EXPECT_EQ(1, oModel.GetLong(CV::MVI_SlpHngTyp));
    EXPECT_TRUE(oModel.GetBool(CV::MVI_ApplyDefRatSlpCut));
    EXPECT_TRUE(oModel.GetBool(CV::MVI_ApplyDefRatSlpFil));
    EXPECT_FALSE(oModel.GetBool(CV::MVI_ApplyDefHng));
    EXPECT_TRUE(oModel.GetPoint(CV::MVI_ActPnt).IsEmpty());
    // No assertion up to here means that the layer model holds all the ids read in this test. A
    // default returned for a refused id would otherwise pass unnoticed, such as a false from
    // GetBool.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(SetoutDataTest, ResetItemAgainstResetAll)
{
    GMP::RefCountPtrC<CV::SetoutModelC> spModel(new CV::SlopeModelC());
    CV::SetoutModelC& oModel = *spModel;
    // The defined offsets: undefined after their own reset, 0.0 after the full one.
    oModel.SetDouble(CV::MVI_DefHosPntStk, 1.25);
    EXPECT_TRUE(oModel.ResetItem(CV::MVI_DefHosPntStk));
    EXPECT_FALSE(oModel.GetDouble(CV::MVI_DefHosPntStk).IsValid());
    // The argument is the kind of a data object, not an item id. The full reset of that object
    // defines the offset again as 0.0, after the reset of the single item had left it undefined.
    oModel.ResetData(1);
    EXPECT_DOUBLE_EQ(0.0, oModel.GetDouble(CV::MVI_DefHosPntStk).GetDbl());
    // The task's manual slopes are never reset.
    oModel.SetDouble(CV::MVI_DefRatSlpCut, 0.7);
    // The refusal is the return value false. The full reset of the object afterwards does not
    // touch the 0.7 either.
    EXPECT_FALSE(oModel.ResetItem(CV::MVI_DefRatSlpCut));
    oModel.ResetData(8);
    EXPECT_DOUBLE_EQ(0.7, oModel.GetDouble(CV::MVI_DefRatSlpCut).GetDbl());
    // The DTM indexes keep their value through the full reset, not through their own.
    oModel.SetLong(CV::MVI_Idx2ndDtm, 3);
    oModel.SetStr(CV::MVI_Nam2ndDtm, StringC(L"Ground"));
    oModel.ResetData(6);
    // The name and the index belong together, yet the full reset clears only the name and leaves
    // the 3.
    EXPECT_EQ(3, oModel.GetLong(CV::MVI_Idx2ndDtm));
    EXPECT_TRUE(oModel.GetStr(CV::MVI_Nam2ndDtm).IsEmpty());
    EXPECT_TRUE(oModel.ResetItem(CV::MVI_Idx2ndDtm));
    EXPECT_EQ(0, oModel.GetLong(CV::MVI_Idx2ndDtm));
    // The coordinate data's full reset leaves the measured points.
    oModel.SetPoint(CV::MVI_ActPnt, GMP::Point3DC(1.0, 2.0, 3.0));
    oModel.SetDouble(CV::MVI_DefEst, 5.0);
    oModel.ResetData(3);
    // ActNor is read from the measured point, whose y is 2.0. The defined east of the same data
    // object is gone after the same reset.
    EXPECT_DOUBLE_EQ(2.0, oModel.GetDouble(CV::MVI_ActNor).GetDbl());
    EXPECT_FALSE(oModel.GetDouble(CV::MVI_DefEst).IsValid());
    // Unknown and unused ids are refused without a report.
    UTL::ClearAssertionReports();
    // Resetting an id nobody holds is no error, in contrast to a get, which raises an assertion
    // for it.
    EXPECT_FALSE(oModel.ResetItem(999));
    EXPECT_FALSE(oModel.ResetItem(88));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(SetoutDataTest, ResetOfStakeReferenceSwitchFollowsTheActiveMethod)
{
    const struct
    {
        long lMethod;
        bool bExpected;
    } aCases[] = {{6, false}, {506, false}, {1, true}, {503, true}};
    // Methods 6 and 506 reset the switch to off, 1 and 503 to on.
    for (const auto& oCase : aCases)
    {
        // A method that cannot be activated is added first, so that UseMethod finds it in the
        // configuration.
        if (!m_poConfig->m_oMethods.SetActiveSetoutMethod(oCase.lMethod))
        {
            m_poConfig->m_oMethods.AddSetoutMethod(new StepMethodC(oCase.lMethod));
        }
        UseMethod(oCase.lMethod);
        // The switch is set to the opposite of the expected value, so a reset that did nothing
        // would fail in every row.
        SetoutModel()->SetBool(CV::MVI_ApplyDefHosStkRef, !oCase.bExpected);
        SetoutModel()->ResetItem(CV::MVI_ApplyDefHosStkRef);
        EXPECT_EQ(oCase.bExpected, SetoutModel()->GetBool(CV::MVI_ApplyDefHosStkRef)) << oCase.lMethod;
    }
}

TEST_F(SetoutDataTest, DerivedItems)
{
    GMP::RefCountPtrC<CV::SetoutModelC> spModel(new CV::StringlineModelC());
    CV::SetoutModelC& oModel = *spModel;
    // The working corridor is the configuration's, whatever was set.
    {
        ConfigItemScopeC<double> oCorridor(RoadConfig(), CV::RoadConfigModelC::MI_dWorkingCorridor, 25.0);
        // The 3.0 is written but never read back: the get answers 25.0 from the configuration.
        oModel.SetDouble(CV::MVI_DefWidCor, 3.0);
        EXPECT_DOUBLE_EQ(25.0, oModel.GetDouble(CV::MVI_DefWidCor).GetDbl());
    }
    // 96 to 98 are the coordinates of the measured point.
    oModel.SetPoint(CV::MVI_ActPnt, GMP::Point3DC(10.0, 20.0, 30.0));
    EXPECT_DOUBLE_EQ(20.0, oModel.GetDouble(CV::MVI_ActNor).GetDbl());
    // Writing an undefined north changes just the y of the point. East and height stay, so a point
    // can be partly undefined.
    oModel.SetDouble(CV::MVI_ActNor, KRT::ValueC());
    const GMP::Point3DC oPoint = oModel.GetPoint(CV::MVI_ActPnt);
    EXPECT_TRUE(GMP::IsUndefined(oPoint.GetY()));
    EXPECT_DOUBLE_EQ(10.0, oPoint.GetX());
    EXPECT_DOUBLE_EQ(30.0, oPoint.GetZ());
    // Defined offsets behind their switches.
    oModel.SetDouble(CV::MVI_DefHosPntStk, 1.25);
    // The switch hides the offset without deleting it: the get gives 0.0 while it is off and the
    // stored 1.25 again once it is on.
    oModel.SetBool(CV::MVI_ApplyDefOff, false);
    EXPECT_DOUBLE_EQ(0.0, oModel.GetDouble(CV::MVI_DefHosPntStk).GetDbl());
    oModel.SetBool(CV::MVI_ApplyDefOff, true);
    EXPECT_DOUBLE_EQ(1.25, oModel.GetDouble(CV::MVI_DefHosPntStk).GetDbl());
    oModel.SetDouble(CV::MVI_DefVos2ndLin, 0.4);
    // The second line has its own switch, which is still off here although ApplyDefOff is on. The
    // 0.4 is stored all the same and appears when that switch is set.
    EXPECT_DOUBLE_EQ(0.0, oModel.GetDouble(CV::MVI_DefVos2ndLin).GetDbl());
    oModel.SetBool(CV::MVI_ApplyDefOff2ndLine, true);
    EXPECT_DOUBLE_EQ(0.4, oModel.GetDouble(CV::MVI_DefVos2ndLin).GetDbl());
    // The DTM indexes keep 16 bits.
    const struct
    {
        // Only the lower 16 bits survive: 70000 - 65536 = 4464, 65537 - 65536 = 1, and -1 becomes
        // 65535. A negative index therefore does not come back as negative.
        int nId;
        long lSet;
        long lGet;
    } aIndexes[] = {{CV::MVI_Idx2ndDtm, 70000, 4464}, {CV::MVI_IdxManDtm, 65537, 1}, {CV::MVI_IdxManDtm, -1, 65535}};
    for (const auto& oCase : aIndexes)
    {
        oModel.SetLong(oCase.nId, oCase.lSet);
        EXPECT_EQ(oCase.lGet, oModel.GetLong(oCase.nId)) << oCase.lSet;
    }
    // Task names and the middle line's name come from the object wizard model.
    EXPECT_EQ(StringC(L"Task A"), oModel.GetStr(CV::MVI_NamTskStl));
    EXPECT_EQ(StringC(L"Task A"), oModel.GetStr(CV::MVI_NamTskDtm));
    // The name is not stored in the model. It follows the selected line of the task at the moment
    // of the get.
    SetLine(CV::ObjectWizardModelC::LINE_Mid, 4);
    EXPECT_EQ(StringC(L"L4"), oModel.GetStr(CV::MVI_StlNamRef));
}

TEST_F(SetoutDataTest, NeverUndefinedHingeValues)
{
    GMP::RefCountPtrC<CV::SetoutModelC> spModel(new CV::SlopeModelC());
    // An undefined value is turned into a valid 0.0 for this item, whereas the north of the
    // measured point keeps it as undefined.
    spModel->SetDouble(CV::MVI_DefHngAbsHgt, KRT::ValueC());
    const KRT::ValueC oValue = spModel->GetDouble(CV::MVI_DefHngAbsHgt);
    ASSERT_TRUE(oValue.IsValid());
    EXPECT_DOUBLE_EQ(0.0, oValue.GetDbl());
}

TEST_F(SetoutDataTest, SideLineNamesByModelOrder)
{
    GMP::RefCountPtrC<CV::SetoutModelC> spCrown(new CV::CrownModelC());
    GMP::RefCountPtrC<CV::SetoutModelC> spLayer(new CV::LayerModelC());
    UTL::ClearAssertionReports();
    spCrown->GetStr(CV::MVI_NamStlLft);
    // The request is passed on until a data object has a line to name. When all refuse, there is
    // one report for the whole request, not one for each object.
    EXPECT_EQ(1u, UTL::GetAssertionCount()) << "no line of any kind: refused by all";
    SetLine(CV::ObjectWizardModelC::LINE_LftSlope, 1);
    // Each line set below takes over from the one before: slope, then crown, then cross slope. The
    // older lines stay selected, so the changing name shows the order in which the crown model
    // asks its data.
    EXPECT_EQ(StringC(L"L1"), spCrown->GetStr(CV::MVI_NamStlLft));
    SetLine(CV::ObjectWizardModelC::LINE_LftCrown, 2);
    EXPECT_EQ(StringC(L"L2"), spCrown->GetStr(CV::MVI_NamStlLft));
    SetLine(CV::ObjectWizardModelC::LINE_LftXSlope, 4);
    EXPECT_EQ(StringC(L"L4"), spCrown->GetStr(CV::MVI_NamStlLft));
    // The layer data comes first in the layer model.
    EXPECT_EQ(StringC(L"L1"), spLayer->GetStr(CV::MVI_NamStlLft));
    EXPECT_EQ(StringC(L"Layer"), spLayer->GetStr(CV::MVI_NamLay));
    SetLine(CV::ObjectWizardModelC::LINE_MidCrown, 3);
    EXPECT_EQ(StringC(L"L3"), spCrown->GetStr(CV::MVI_NamCrnStlMid));
}

TEST_F(SetoutDataTest, ReferenceSideAsAWord)
{
    GMP::RefCountPtrC<CV::SetoutModelC> spModel(new CV::XSlopeModelC());
    // The side follows the measured point while 195 is on, else the task's reference line.
    const struct
    {
        bool bFollowPoint;
        bool bPointRight;
        long lRefHinge;
        const wchar_t* pszSide;
    } aCases[] = {{true, false, 1, L"Left"}, {true, true, 0, L"Right"}, {false, false, 1, L"Right"}, {false, true, 0, L"Left"}};
    // In each row the two sources disagree: in the first the point is on the left while hinge 1
    // would give "Right". Reading the wrong source therefore fails in every row.
    for (const auto& oCase : aCases)
    {
        // The switches are set on SetoutModel(), but the word is read from spModel, a separate
        // object. The side is thus not taken from the values of the model that is asked.
        SetoutModel()->SetBool(CV::MVI_DefOffSidPnt, oCase.bFollowPoint);
        SetoutModel()->SetBool(CV::MVI_DefSidRgt, oCase.bPointRight);
        ObjectWizard()->SetRefHingeLine(oCase.lRefHinge);
        EXPECT_EQ(StringC(oCase.pszSide), spModel->GetStr(CV::MVI_ActRefXsl));
    }
}

// A data object that holds every double id and counts what it is asked.
class EveryDoubleDataC : public CV::SetoutDataI
{
public:
    // Only the double items are overridden. The other kinds use the bodies of SetoutDataI, which
    // refuse, and the routing test relies on that for its chainage and point.
    explicit EveryDoubleDataC(int nKind, double dValue) : m_nKind(nKind), m_dValue(dValue) {}
    int GetDataKind() const override { return m_nKind; }
    // Returns true for any id, so no data object added after this one is asked for a double.
    bool GetDouble(int, KRT::ValueC& oValue) const override
    {
        oValue = m_dValue;
        return true;
    }
    bool SetDouble(int, const KRT::ValueC& oValue) override
    {
        m_dValue = oValue.GetDbl();
        return true;
    }
    bool ResetItem(int) override { return true; }
    // The counter shows which object a ResetData call has reached.
    void ResetAll() override { ++m_nResets; }
    int m_nKind;
    double m_dValue;
    int m_nResets = 0;
};

TEST_F(SetoutDataTest, RoutingFirstObjectWinsAndUnknownIdsAnswerUndefined)
{
    GMP::RefCountPtrC<CV::SetoutModelC> spModel(new CV::PointInfoC(new CV::SetoutErrorDataC()));
    CV::SetoutModelC& oModel = *spModel;
    auto* poFirst = new EveryDoubleDataC(40, 1.0);
    auto* poSecond = new EveryDoubleDataC(40, 2.0);
    // The four data objects of the point info and the error data given to the constructor take the
    // places 0 to 4, so the first one added gets 5.
    EXPECT_EQ(5, oModel.AddSetoutData(poFirst));
    EXPECT_EQ(6, oModel.AddSetoutData(poSecond));
    // The centreline data comes first for its ids; the first fake for all others.
    oModel.SetDouble(CV::MVI_ActHosPntCtl, 4.0);
    EXPECT_DOUBLE_EQ(4.0, oModel.GetDouble(CV::MVI_ActHosPntCtl).GetDbl());
    oModel.SetDouble(500, 7.0);
    // The write stops at the first object that accepts it. The second has the same kind and would
    // accept id 500 too, but keeps its 2.0.
    EXPECT_DOUBLE_EQ(7.0, poFirst->m_dValue);
    EXPECT_DOUBLE_EQ(2.0, poSecond->m_dValue);
    oModel.ResetData(40);
    // ResetData also stops at the first object of the kind, so two objects of one kind in a model
    // are not both reset.
    EXPECT_EQ(1, poFirst->m_nResets);
    EXPECT_EQ(0, poSecond->m_nResets);
    // The extra object answers its own ids.
    oModel.SetStr(CV::MVI_ErrTxt2, StringC(L"L9"));
    EXPECT_EQ(StringC(L"L9"), oModel.GetStr(CV::MVI_ErrTxt2));
    // No one holds a chainage 500 or a point 300: reported, undefined.
    UTL::ClearAssertionReports();
    EXPECT_FALSE(oModel.GetChainage(500).IsValid());
    EXPECT_TRUE(oModel.GetPoint(300).IsEmpty());
    EXPECT_EQ(0, oModel.GetLong(300));
    EXPECT_TRUE(oModel.GetStr(300).IsEmpty());
    EXPECT_TRUE(oModel.GetIntersectResults(300).IsEmpty());
    // One report for each of the five gets above. The callers still receive a usable empty value:
    // undefined, an empty point, 0, an empty text and an empty result.
    EXPECT_EQ(5u, UTL::GetAssertionCount());
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
}

TEST_F(SetoutDataTest, TwentyFirstDataObjectIsRefused)
{
    GMP::RefCountPtrC<CV::SetoutModelC> spModel(new CV::PointInfoC());
    std::vector<EveryDoubleDataC*> vecAdded;
    // Starts at 4 because a plain point info already holds four data objects. The loop fills the
    // places up to MAX_SETOUT_DATA - 1, and each add returns its place.
    for (short n = 4; n < CV::SetoutModelC::MAX_SETOUT_DATA; ++n)
    {
        vecAdded.push_back(new EveryDoubleDataC(40, n));
        EXPECT_EQ(n, spModel->AddSetoutData(vecAdded.back()));
    }
    UTL::ClearAssertionReports();
    // Objects that were accepted are not deleted by the test. A refused one stays with the caller,
    // so the unique_ptr frees it.
    std::unique_ptr<EveryDoubleDataC> poRefused(new EveryDoubleDataC(41, 0.0));
    EXPECT_EQ(-1, spModel->AddSetoutData(poRefused.get()));
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
    // Kind 41 is used by the refused object alone. Had the model kept it in spite of the -1, its
    // counter would now be 1.
    spModel->ResetData(41);
    EXPECT_EQ(0, poRefused->m_nResets);
}

TEST_F(SetoutDataTest, FullResetClearsMeasuredPositionsAndKeepsDisplayIndex)
{
    GMP::RefCountPtrC<CV::SetoutModelC> spModel(new CV::StringlineModelC());
    CV::SetoutModelC& oModel = *spModel;
    // All the values are set to something other than their reset state first, so the checks below
    // can tell a reset from a value that was never touched.
    oModel.SetPoint(CV::MVI_ActPnt, GMP::Point3DC(1.0, 2.0, 3.0));
    oModel.SetPoint(CV::MVI_PrvPnt, GMP::Point3DC(1.0, 2.0, 3.0));
    oModel.SetUseDtm(true);
    oModel.SetUse2ndDtm(true);
    oModel.SetDisplayDtmIndex(4);
    oModel.GetCrossSections()->AddItem(GMP::RefCountPtrC<CV::CrossSectionC>(new CV::CrossSectionC()));
    // With 0 the reset covers the whole model, including the measured points, which the reset of
    // the coordinate data alone leaves in place.
    oModel.ResetData(0);
    EXPECT_TRUE(oModel.GetPoint(CV::MVI_ActPnt).IsEmpty());
    EXPECT_TRUE(oModel.GetPoint(CV::MVI_PrvPnt).IsEmpty());
    EXPECT_FALSE(oModel.GetDouble(CV::MVI_ActHgt).IsValid());
    EXPECT_FALSE(oModel.GetUseDtm());
    EXPECT_FALSE(oModel.GetUse2ndDtm());
    // The one value that stays: the display index is still 4, although both DTM switches are off
    // again.
    EXPECT_EQ(4, oModel.GetDisplayDtmIndex());
    EXPECT_TRUE(oModel.GetCrossSections()->IsEmpty());
}

TEST_F(SetoutDataTest, SelectedCrossSectionAndStringlineNode)
{
    CV::CrossSectionsT* poSections = SetoutModel()->GetCrossSections();
    GMP::RefCountPtrC<CV::CrossSectionC> spFirst(new CV::CrossSectionC());
    poSections->AddItem(spFirst);
    // Nothing was selected explicitly. With a single section in the list, that one is the selected
    // section.
    EXPECT_EQ(spFirst.Get(), SetoutModel()->GetSelectedCrossSection().Get());
    SetoutModel()->SetDouble(CV::MVI_DesHosStlCtl, 2.5);
    SetoutModel()->SetDouble(CV::MVI_ActHgtCtl, 100.0);
    SetoutModel()->AddStringlineCrossSectionNode();
    // The node needs an offset and a height. The height difference of the stringline is still
    // undefined, so the call adds nothing.
    EXPECT_EQ(0u, spFirst->GetAdditionalNodeCount()) << "no height of the stringline";
    SetoutModel()->SetDouble(CV::MVI_DesVosStlCtl, -0.3);
    SetoutModel()->AddStringlineCrossSectionNode();
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    ASSERT_TRUE(spFirst->GetAdditionalNode(0, spNode));
    EXPECT_DOUBLE_EQ(2.5, spNode->GetOffset().GetDbl());
    // The height of the node is the centreline height plus the height difference: 100.0 - 0.3 =
    // 99.7. Its offset of 2.5 is taken over as it is.
    EXPECT_DOUBLE_EQ(99.7, spNode->GetHeight().GetDbl());
    EXPECT_EQ(2, dynamic_cast<CV::CrossSectionNodeC&>(*spNode).GetMark());
}
} // namespace
