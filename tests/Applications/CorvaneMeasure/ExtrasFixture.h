#pragma once
// The extras menu's surroundings: set-out methods of every id but 1 with the set-out
// model that holds every item the extras read and the extras menu of their kind, a road
// of three lines, and factories of the test's own.
#include "JobFixture.h"

#include "ABL/CommandFactoryContainerC.h"
#include "ABL/ControllerCommandC.h"
#include "ABL/FunctionCommandC.h"
#include "CV_ExtraMenuCommandFactory.h"
#include "CV_Crosssection.h"
#include "CV_ExtraMenuConfig.h"
#include "CV_Layer.h"
#include "CV_SlopeModel.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace ExtrasTest
{
// The extras menu each kind of method creates.
inline CV::MenuConfigC* CreateExtrasMenu(long lMethodId)
{
    switch (lMethodId)
    {
    case 1: case 7: return new CV::StakeStringlineExtraMenuConfigC();
    case 501: case 508: return new CV::CheckStringlineExtraMenuConfigC();
    case 2: case 4: case 8: return new CV::StakeSlopeExtraMenuConfigC();
    case 502: case 504: case 509: return new CV::CheckSlopeExtraMenuConfigC();
    case 3: return new CV::StakeXSlopeExtraMenuConfigC();
    case 503: return new CV::CheckXSlopeExtraMenuConfigC();
    case 5: return new CV::StakeCrownExtraMenuConfigC();
    case 505: return new CV::CheckCrownExtraMenuConfigC();
    case 6: return new CV::StakeLayerExtraMenuConfigC();
    case 506: return new CV::CheckLayerExtraMenuConfigC();
    default: return new CV::CheckDTMExtraMenuConfigC();
    }
}

class ExtrasMethodC : public CV::SetoutMethodI
{
public:
    explicit ExtrasMethodC(long lId)
    {
        SetInfoPageConfig(new CV::InfoPageConfigC(lId, 0));
        SetModel(new CV::SlopeModelC());
        SetExtrasMenuConfig(CreateExtrasMenu(lId));
    }
    long OnChainageChanged(bool) override { return 0; }
    // How the method places a defined point on the road (0: it could).
    long ComputeFromDefinedPoint() override { return m_lFromPointAnswer; }
    void ComputeActualValues() override {}
    void OnCommand(long lCommandId, long) override { m_vecCommands.push_back(lCommandId); }
    // A menu of the test's own; the method owns it.
    void UseMenu(std::initializer_list<long> alCommandIds)
    {
        auto* poMenu = new CV::MenuConfigC();
        for (const long lId : alCommandIds)
        {
            CV::MenuItemS oItem;
            oItem.m_lControllerId = lId;
            poMenu->AddItem(oItem);
        }
        SetExtrasMenuConfig(poMenu);
    }

    std::vector<long> m_vecCommands;
    long m_lFromPointAnswer = 0;
};

inline const std::vector<long>& AllMethodIds()
{
    static const std::vector<long> s_vecIds = {1, 2, 3, 4, 5, 6, 7, 8, 501, 502, 503, 504, 505, 506, 507, 508, 509};
    return s_vecIds;
}

// Adds the methods of every id but those the fixture already holds.
inline void AddExtrasMethods(CorvaneTest::FakeConfigC& oConfig, const std::vector<long>& vecTaken)
{
    for (const long lId : AllMethodIds())
    {
        if (std::find(vecTaken.begin(), vecTaken.end(), lId) == vecTaken.end())
        {
            oConfig.m_oMethods.AddSetoutMethod(new ExtrasMethodC(lId));
        }
    }
}

// Commands that count their runs and whose tester refuses the ids the test blocks.
struct ProbeStateS
{
    int nRuns = 0;
    std::set<long> setBlocked;
    std::vector<short> vecFlags;
};
inline ProbeStateS& ProbeState()
{
    static ProbeStateS s_oState;
    return s_oState;
}

class ProbeTesterC : public UTL::ExecuteTesterI
{
public:
    bool IsExecutable() override
    {
        ProbeState().vecFlags.push_back(GetFlag());
        return ProbeState().setBlocked.count(GetCommandId()) == 0;
    }
};

inline void RunProbe()
{
    ++ProbeState().nRuns;
}

// Takes the library's own factory of a command id out of the container while a factory
// of the test's own stands in for it, and puts it back afterwards.
template <long ID> class SetAsideFactoryC
{
protected:
    SetAsideFactoryC() : m_poLibraryFactory(ABL::CommandFactoryContainerC::Instance()->GetFactory(ID))
    {
        if (m_poLibraryFactory != nullptr)
        {
            ABL::CommandFactoryContainerC::Instance()->Unregister(ID);
        }
    }
    ~SetAsideFactoryC()
    {
        if (m_poLibraryFactory != nullptr)
        {
            ABL::CommandFactoryContainerC::Instance()->Register(ID, m_poLibraryFactory);
        }
    }
    SetAsideFactoryC(const SetAsideFactoryC&) = delete;
    SetAsideFactoryC& operator=(const SetAsideFactoryC&) = delete;

private:
    ABL::CommandFactoryI* m_poLibraryFactory;
};

// A factory of the test's own for a command id, offered everywhere or nowhere.
template <long ID, bool OFFERED = true>
class ProbeFactoryC : private SetAsideFactoryC<ID>,
                      public ABL::FunctionCommandFactoryC<&RunProbe, ID, 65535, 298, 10040, ProbeTesterC>
{
public:
    bool IsAvailable() override { return OFFERED; }
};

// A design cross section through the layer's lines of ids from the first on at the
// offsets and heights given, an edge between each two neighbours.
inline GMP::RefCountPtrC<CV::CrossSectionC> MakeSection(const CV::RoadLayerC& oLayer,
                                                        const std::vector<std::pair<double, double>>& vecNodes,
                                                        std::uint32_t ulFirstId = 1)
{
    GMP::RefCountPtrC<CV::CrossSectionC> spSection(new CV::CrossSectionC());
    GMP::RefCountPtrC<KRT::SectionNodeC> spPrevious;
    std::uint32_t ulId = ulFirstId - 1;
    for (const auto& [dOffset, dHeight] : vecNodes)
    {
        const GMP::RefCountPtrC<KRT::StringlineC> spLine =
            oLayer.GetStringline(CV::ElementIdentityC(++ulId, CV::ElementIdentityC::SD_RoadJob));
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode(new CV::CrossSectionNodeC(
            spLine.Get(), KRT::ValueC(dOffset), KRT::ValueC(dHeight), CV::CrossSectionNodeC::MARK_Normal));
        spSection->AddNode(spNode);
        if (spPrevious)
        {
            spSection->AddEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(
                new CV::CrossSectionEdgeC(spPrevious, spNode, CV::CrossSectionEdgeC::MARK_Normal, 0, GMP::UNDEFINED_DOUBLE)));
        }
        spPrevious = spNode;
    }
    return spSection;
}

class ExtrasFixture : public RoadTest::JobFixture
{
protected:
    std::vector<long> StepMethodIds() const override { return {1}; }
    void SetUp() override
    {
        JobFixture::SetUp();
        ProbeState() = ProbeStateS();
        AddExtrasMethods(*m_poConfig, StepMethodIds());
        m_spLayer = RoadTest::MakeLayer({RoadTest::MakeLine(1, -5.0, 100.0, 100.0), RoadTest::MakeLine(2, 0.0, 100.0, 100.0),
                                         RoadTest::MakeLine(3, 5.0, 100.0, 100.0)},
                                        2);
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
    }
    ExtrasMethodC* UseExtrasMethod(long lId)
    {
        EXPECT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(lId));
        return dynamic_cast<ExtrasMethodC*>(m_poConfig->m_oMethods.GetActiveSetoutMethod());
    }
    void UseNoMethod() { m_poConfig->m_oMethods.SetActiveSetoutMethod(0); }

    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
};
} // namespace ExtrasTest
