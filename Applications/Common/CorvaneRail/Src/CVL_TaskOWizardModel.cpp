/*
 * Holds the rail choices of a task beside the road task's data and moves them to and from the task
 * record and the saved defaults. A rail read from a record goes through SelectRail, which also
 * makes that rail's stringline the main line of the task, so the rail layer has to be selected
 * beforehand. The record methods need a TaskAccessorC, as CreateTaskAccessor makes it, and do
 * nothing but assert on any other accessor.
 */
#include "CVL_TaskOWizardModel.h"

#include "CVL_RailLayer.h"
#include "CVL_RailSetoutMethodContainer.h"
#include "CVL_TaskAccessor.h"
#include "CV_ConfigContainer.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/UndefinedValue.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
constexpr unsigned long TOK_RAIL_TASK_TYPE = 666;
constexpr int RAIL_Left = 0;
constexpr int RAIL_Centreline = 1;
constexpr int RAIL_Right = 2;
constexpr int RAIL_None = -1;
} // namespace

TaskObjectWizardModelC::TaskObjectWizardModelC() : m_poRail(new RailTaskDataS()) {}

TaskObjectWizardModelC::~TaskObjectWizardModelC()
{
    // The model owns the rail values; since copying is deleted, no second model can free them
    // again.
    delete m_poRail;
}

void TaskObjectWizardModelC::Reset(int nMode)
{
    CV::ObjectWizardModelC::Reset(nMode);
    if (nMode != 2)
    {
        *m_poRail = RailTaskDataS();
    }
}

void TaskObjectWizardModelC::StoreTaskExtra(CV::DbRoadTaskAccessorC* poAccessor)
{
    auto* poTask = dynamic_cast<TaskAccessorC*>(poAccessor);
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("pTaskAccessor");
        return;
    }
    poTask->SetSelectedRail(m_poRail->m_nSelectedRail);
    poTask->SetRuleSensorPosition(m_poRail->m_nRuleSensorPosition);
    poTask->SetChainageIncrement(m_poRail->m_nChainDirection);
    poTask->SetRailDirector(m_poRail->m_nRailDirector);
}

void TaskObjectWizardModelC::LoadTaskExtra(CV::DbRoadTaskAccessorC* poAccessor)
{
    const auto* poTask = dynamic_cast<const TaskAccessorC*>(poAccessor);
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("pTaskAccessor");
        return;
    }
    SelectRail(poTask->GetSelectedRail());
    // The record holds a single rail, so the user's rail starts out equal to the selected one.
    m_poRail->m_nUserSelectedRail = poTask->GetSelectedRail();
    m_poRail->m_nRuleSensorPosition = poTask->GetRuleSensorPosition();
    m_poRail->m_nChainDirection = poTask->GetChainDirection();
    m_poRail->m_nRailDirector = poTask->GetRailDirector();
}

void TaskObjectWizardModelC::StoreSetoutExtra(CV::DbRoadTaskAccessorC* poAccessor)
{
    auto* poTask = dynamic_cast<TaskAccessorC*>(poAccessor);
    const long lMethodId = CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    // A rule method passes this test and then writes nothing; the assert is for a wrong accessor
    // or a method that is neither kind.
    if (poTask == nullptr || (!RailSetoutMethodContainerC::IsTrackMethod(lMethodId) && !RailSetoutMethodContainerC::IsRuleMethod(lMethodId)))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (RailSetoutMethodContainerC::IsTrackMethod(lMethodId))
    {
        poTask->SetSelectedRail(m_poRail->m_nSelectedRail);
    }
}

void TaskObjectWizardModelC::ReadTaskSelection(CV::DbRoadTaskAccessorC* poAccessor)
{
    const auto* poTask = dynamic_cast<const TaskAccessorC*>(poAccessor);
    const long lMethodId = CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    if (poTask == nullptr || (!RailSetoutMethodContainerC::IsTrackMethod(lMethodId) && !RailSetoutMethodContainerC::IsRuleMethod(lMethodId)))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (RailSetoutMethodContainerC::IsTrackMethod(lMethodId))
    {
        // Only the selected rail and the main line change here. The user's rail is left alone, so
        // the choice made on the define page can still be selected again.
        SelectRail(poTask->GetSelectedRail());
    }
}

bool TaskObjectWizardModelC::LoadExtraDefaults()
{
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Rail, CFG_SET_RailTaskDefaults);
    unsigned long ulVersion = 0;
    // A set of another version is turned down before its values are read, because the order below
    // holds for this version only.
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != RAIL_TASK_DEFAULTS_VERSION)
    {
        return false;
    }
    double dChainage = 0.0;
    short anValues[3] = {0, 0, 0};
    // All four values are read into locals before any is taken over, so an archive that ends early
    // leaves the model unchanged. The order must match SaveExtraDefaults: chainage, direction,
    // sensor position, director.
    if (!oArchive.ReadDouble(dChainage) || !oArchive.ReadShort(anValues[0]) || !oArchive.ReadShort(anValues[1]) ||
        !oArchive.ReadShort(anValues[2]))
    {
        return false;
    }
    // The undefined double marks a chainage that was not set; it becomes an invalid value again
    // instead of a number that could be computed with.
    m_poRail->m_oChainageValue = GMP::IsEmptyValue(dChainage) ? KRT::ValueC() : KRT::ValueC(dChainage);
    m_poRail->m_nChainDirection = anValues[0];
    m_poRail->m_nRuleSensorPosition = anValues[1];
    m_poRail->m_nRailDirector = anValues[2];
    return true;
}

bool TaskObjectWizardModelC::SaveExtraDefaults()
{
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Rail, CFG_SET_RailTaskDefaults, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(RAIL_TASK_DEFAULTS_VERSION);
    const double dChainage =
        m_poRail->m_oChainageValue.IsValid() ? m_poRail->m_oChainageValue.GetDbl() : GMP::UNDEFINED_DOUBLE;
    // The chain stops at the first write that fails, and Store is then not reached. The selected
    // rail is not among the defaults, so loading them leaves it as it is.
    const bool bWritten = oArchive.WriteDouble(dChainage) &&
                          oArchive.WriteShort(static_cast<short>(m_poRail->m_nChainDirection)) &&
                          oArchive.WriteShort(static_cast<short>(m_poRail->m_nRuleSensorPosition)) &&
                          oArchive.WriteShort(static_cast<short>(m_poRail->m_nRailDirector));
    return bWritten && oArchive.Store();
}

std::string TaskObjectWizardModelC::GetTaskTypeShortName(long lMethodId)
{
    if (RailSetoutMethodContainerC::IsTrackMethod(lMethodId))
    {
        return "Trk";
    }
    if (lMethodId == 102 || lMethodId == 602)
    {
        return "Rul";
    }
    if (lMethodId == 603)
    {
        return "RailsPosit";
    }
    UTL_ASSERT_TEXT("false");
    return std::string();
}

CV::DbRoadTaskAccessorC* TaskObjectWizardModelC::CreateTaskAccessor()
{
    return new TaskAccessorC();
}

void TaskObjectWizardModelC::GetTaskTypeText(StringC& strTaskTypeStr)
{
    if (!strTaskTypeStr.LoadTxt(ODM::DbApplicationC::AT_Corvane, TOK_RAIL_TASK_TYPE))
    {
        UTL_ASSERT_TEXT("strTaskTypeStr.LoadTxt(ODM::DbApplicationC::AT_Corvane, TOK_RAIL_TASK_TYPE)");
    }
}

void TaskObjectWizardModelC::SelectRail(int nRail)
{
    // Set before the lookup, because GetSelectedRailLine chooses the line by this value.
    m_poRail->m_nSelectedRail = nRail;
    // Choosing no rail leaves the main line as it was, and keeps -1 away from the lookup, whose
    // default case asserts.
    if (nRail == RAIL_None)
    {
        return;
    }
    // When the layer has no such line, the rail number changes but the main line does not: after
    // SelectRail(2) without a right rail line, GetSelectedRail gives 2 and the earlier line stays.
    if (const GMP::RefCountPtrC<KRT::StringlineC> spLine = GetSelectedRailLine())
    {
        SetSelectedLine(CV::ElementIdentityC(spLine->GetUniqueId(), CV::ElementIdentityC::SD_RoadJob),
                        CV::ObjectWizardModelC::LINE_Mid);
    }
}

GMP::RefCountPtrC<KRT::StringlineC> TaskObjectWizardModelC::GetSelectedRailLine() const
{
    // This pointer holds the layer while the raw pointer from the cast is in use.
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    const auto* poRailLayer = dynamic_cast<const RailLayerC*>(spLayer.Get());
    if (poRailLayer == nullptr)
    {
        UTL_ASSERT_TEXT("pRailLayer");
        return GMP::RefCountPtrC<KRT::StringlineC>();
    }
    switch (m_poRail->m_nSelectedRail)
    {
    case RAIL_Left: return poRailLayer->GetStringlineById(poRailLayer->GetLeftRailId());
    case RAIL_Centreline:
    {
        GMP::RefCountPtrC<KRT::StringlineC> spTrack;
        poRailLayer->GetCentrelineStringline(spTrack);
        return spTrack;
    }
    case RAIL_Right: return poRailLayer->GetStringlineById(poRailLayer->GetRightRailId());
    default: UTL_ASSERT_TEXT("false"); return GMP::RefCountPtrC<KRT::StringlineC>();
    }
}
} // namespace CVL
