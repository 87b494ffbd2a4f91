/*
 * Proposes ids for points and lines by counting up the trailing number and stepping past ids the
 * job already holds. Built with a survey model, it works around each stored point: Reset makes the
 * first proposal, GenerateNextPointIdBeforeStore checks it just before storing, and AfterStore
 * moves on. Built with an id model and a job, it fills that model through UpdateId and
 * IncrementId. SwitchIdMode works for both, as GetIdModel and GetJob choose the matching pair.
 */
#include "ABL/IdGeneratorC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/PointIdModelC.h"
#include "ABL/PointStoreC.h"
#include "ABL/SurveyModelC.h"
#include "CPI/IdModes.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"

#include <string>

namespace ABL
{
namespace
{
constexpr unsigned long TOK_IdIndividual = 5735;
constexpr unsigned long TOK_IdRunning = 5736;

// A job holds at most this many ids in a row; the search ends there.
constexpr unsigned long MAX_STEPS = 1000000;

ODM::DbDatabaseC* MeasJob()
{
    // Asked anew on each call instead of being kept, so the generator holds no pointer to a job
    // that has been changed.
    return AppSystemInfoC::Instance()->GetJobDatabase(AppSystemInfoC::JM_MeasJob);
}
} // namespace

IdGeneratorC::IdGeneratorC(SurveyModelC* poSurveyModel, const PointStoreC* poPointStore)
    : m_poSurveyModel(poSurveyModel), m_poPointStore(poPointStore)
{
}

IdGeneratorC::IdGeneratorC(long lKind, PointIdModelC* poIdModel, ODM::DbDatabaseC* poJob)
    : m_poSurveyModel(nullptr), m_poPointStore(nullptr), m_lKind(lKind), m_poIdModel(poIdModel), m_poJob(poJob)
{
}

bool IdGeneratorC::SetCurrentPtID(const StringC& strId, short nMode)
{
    if (strId.IsEmpty() || nMode != CPI::modeRemainRunning)
    {
        return false;
    }
    m_strCurrentId = strId;
    return true;
}

bool IdGeneratorC::GetNextPtID(StringC& strId)
{
    // Counts on m_strCurrentId alone and does not look into a job: after SetCurrentPtID with "A9"
    // this gives "A10", without a start value "1".
    m_strCurrentId = m_strCurrentId.IsEmpty() ? StringC(L"1") : Increment(m_strCurrentId);
    strId = m_strCurrentId;
    return true;
}

StringC IdGeneratorC::NewestId() const
{
    if (IsLineKind())
    {
        const std::vector<ODM::DbObjectC> vLines = m_poJob->FindFeatures(1);
        ODM::DbFeatureC oLine;
        // The last line in the list counts as the newest. With no line, or one that cannot be
        // loaded, counting starts at "1".
        return !vLines.empty() && m_poJob->LoadFeature(vLines.back(), oLine) ? Increment(oLine.GetName()) : StringC(L"1");
    }
    ODM::DbPointFilterS oFilter;
    oFilter.m_eSort = ODM::DbPointFilterS::SORT_NewestFirst;
    oFilter.m_ulMaxCount = 1;
    const std::vector<ODM::DbObjectC> vNewest = m_poJob->FindPoints(oFilter);
    ODM::DbPointS oPoint;
    return !vNewest.empty() && m_poJob->LoadPoint(vNewest.front(), oPoint) ? Increment(oPoint.m_strId) : StringC(L"1");
}

StringC IdGeneratorC::NextFreeOfKind(const StringC& strId) const
{
    if (!IsLineKind())
        return NextFree(strId, *m_poJob);
    // Lines are looked up among the features and points among the points, so a line and a point
    // may bear the same id.
    StringC strFree = strId;
    for (unsigned long ul = 0; ul < MAX_STEPS && !m_poJob->FindFeature(strFree, 1).IsNull(); ++ul)
        strFree = Increment(strFree);
    return strFree;
}

void IdGeneratorC::UpdateId()
{
    if (m_poIdModel == nullptr || m_poJob == nullptr)
        return;
    try
    {
        const StringC strId = m_poIdModel->GetPointId();
        // An id already in the model is kept if it is free; only an empty one is derived from the
        // newest entry.
        m_poIdModel->SetPointId(NextFreeOfKind(strId.IsEmpty() ? NewestId() : strId));
    }
    catch (const ODM::DbErrorC&)
    {
        // The id stays as it is: the store's own check refuses it should it be taken.
    }
}

void IdGeneratorC::IncrementId()
{
    if (m_poIdModel == nullptr || m_poJob == nullptr)
        return;
    // Worked out before the try block so that the handler can still use it: if the job cannot be
    // searched, the id moves on by one unchecked.
    const StringC strNext = Increment(m_poIdModel->GetPointId());
    try
    {
        m_poIdModel->SetPointId(NextFreeOfKind(strNext));
    }
    catch (const ODM::DbErrorC&)
    {
        m_poIdModel->SetPointId(strNext);
    }
}

PointIdModelC* IdGeneratorC::GetIdModel() const
{
    return m_poSurveyModel != nullptr ? static_cast<PointIdModelC*>(m_poSurveyModel) : m_poIdModel;
}

ODM::DbDatabaseC* IdGeneratorC::GetJob() const { return m_poSurveyModel != nullptr ? MeasJob() : m_poJob; }

short IdGeneratorC::GetIdMode() const
{
    const PointIdModelC* poIds = GetIdModel();
    return poIds != nullptr ? poIds->GetIdMode() : IDMODE_Running;
}

bool IdGeneratorC::SwitchIdMode()
{
    PointIdModelC* poIds = GetIdModel();
    if (poIds == nullptr)
    {
        return false;
    }
    // Both ids must be read before either is written. With "P7" in use and "100" as the other
    // mode's id, the switch leaves "P7" as the other id and proposes "100", or the next free id
    // after it. If the other mode has no id yet, it starts from the one in use.
    const StringC strLeft = poIds->GetPointId();
    const StringC strOther = poIds->GetOtherModeId();
    StringC strNext = strOther.IsEmpty() ? strLeft : strOther;
    if (ODM::DbDatabaseC* poJob = GetJob())
    {
        try
        {
            strNext = IsLineKind() ? NextFreeOfKind(strNext) : NextFree(strNext, *poJob);
        }
        catch (const ODM::DbErrorC&)
        {
            // The id stays as it is: the store's own check refuses it should it be taken.
        }
    }
    poIds->SetOtherModeId(strLeft);
    poIds->SetIdMode(poIds->GetIdMode() == IDMODE_Individual ? IDMODE_Running : IDMODE_Individual);
    poIds->SetPointId(strNext);
    // Sent last, so observers that read the model now find the new mode and id.
    m_oSubject.Notify(NTF_Keys);
    return true;
}

StringC IdGeneratorC::IdModeKeyCaption(short nIdMode)
{
    // The caption names the mode the key leads to, not the one in use.
    return StringC(0, nIdMode == IDMODE_Individual ? TOK_IdRunning : TOK_IdIndividual);
}

StringC IdGeneratorC::Increment(const StringC& strId)
{
    // Only the digits at the end count, and their width is kept: "A099" becomes "A100", "P9"
    // becomes "P10".
    std::wstring str = strId.Std();
    size_t nDigits = str.size();
    while (nDigits > 0 && str[nDigits - 1] >= L'0' && str[nDigits - 1] <= L'9')
    {
        --nDigits;
    }
    // No digit at the end: "12B" becomes "12B1", and an empty id becomes "1".
    if (nDigits == str.size())
    {
        return StringC(str + L"1");
    }
    // Carries ripple to the left; past the first digit the number grows by one digit.
    size_t n = str.size();
    while (n > nDigits)
    {
        --n;
        if (str[n] != L'9')
        {
            ++str[n];
            return StringC(str);
        }
        str[n] = L'0';
    }
    // Reached only when all trailing digits were 9 and are now 0: "P99" has become "P00", and the
    // inserted 1 makes it "P100".
    str.insert(nDigits, 1, L'1');
    return StringC(str);
}

StringC IdGeneratorC::NextFree(const StringC& strId, const ODM::DbDatabaseC& oJob)
{
    StringC strFree = strId.IsEmpty() ? StringC(L"1") : strId;
    // A free id comes back unchanged; with "5" and "6" taken, "5" gives "7". FindPoint can throw
    // DbErrorC, which the callers in this class handle.
    for (unsigned long ul = 0; ul < MAX_STEPS && !oJob.FindPoint(strFree).IsNull(); ++ul)
    {
        strFree = Increment(strFree);
    }
    return strFree;
}

void IdGeneratorC::Reset()
{
    ODM::DbDatabaseC* poJob = MeasJob();
    if (m_poSurveyModel == nullptr || poJob == nullptr)
    {
        return;
    }
    try
    {
        // The surveyor's own sequence goes on from where it stands, not after the newest point.
        if (m_poSurveyModel->GetIdMode() == IDMODE_Individual)
        {
            Propose(NextFree(m_poSurveyModel->GetPointId(), *poJob));
            return;
        }
        ODM::DbPointFilterS oFilter;
        oFilter.m_eSort = ODM::DbPointFilterS::SORT_NewestFirst;
        oFilter.m_ulMaxCount = 1;
        const std::vector<ODM::DbObjectC> vNewest = poJob->FindPoints(oFilter);
        ODM::DbPointS oPoint;
        const bool bHasNewest = !vNewest.empty() && poJob->LoadPoint(vNewest.front(), oPoint);
        // A newest point "P12" leads to "P13", or to the next free id after it; an empty job
        // starts at "1".
        Propose(NextFree(bHasNewest ? Increment(oPoint.m_strId) : StringC(L"1"), *poJob));
    }
    catch (const ODM::DbErrorC&)
    {
        // Not checked against the job, but noted as a proposal, so GenerateNextPointIdBeforeStore
        // checks it before it is stored.
        Propose(StringC(L"1"));
    }
}

bool IdGeneratorC::GenerateNextPointIdBeforeStore()
{
    ODM::DbDatabaseC* poJob = MeasJob();
    if (m_poSurveyModel == nullptr || poJob == nullptr)
    {
        return false;
    }
    const StringC strId = m_poSurveyModel->GetPointId();
    const bool bAveraging = m_poPointStore != nullptr && m_poPointStore->IsAveragingInUse();
    // The id the surveyor or the application gave is the id stored: one the job holds already
    // (typed again, a design point staked again, averaging) is measured again, never renamed.
    // Only an id proposed here that the job has taken meanwhile (a station set up on it)
    // steps on to the next free one.
    if (!strId.IsEmpty() && (bAveraging || !(strId == m_strProposed)))
    {
        // With "8" proposed and "5" typed, "5" stays although the job holds it.
        return true;
    }
    try
    {
        // Reached with an own proposal or an empty id. A proposal that is still free stays as it
        // is; an empty id starts the search at "1".
        Propose(NextFree(strId, *poJob));
    }
    catch (const ODM::DbErrorC&)
    {
        // Other than in Reset and AfterStore there is no fallback id here: the caller learns that
        // the check failed.
        return false;
    }
    return true;
}

void IdGeneratorC::Propose(const StringC& strId)
{
    // Must be set together with the model's id: comparing the two is how
    // GenerateNextPointIdBeforeStore tells an own proposal from an id given by others. Callers
    // have tested m_poSurveyModel.
    m_strProposed = strId;
    m_poSurveyModel->SetPointId(strId);
}

void IdGeneratorC::AfterStore()
{
    ODM::DbDatabaseC* poJob = MeasJob();
    // Averaging measures the same id again.
    const bool bAveraging = m_poPointStore != nullptr && m_poPointStore->IsAveragingInUse();
    if (m_poSurveyModel == nullptr || poJob == nullptr || bAveraging)
    {
        return;
    }
    try
    {
        // Counts on from the id in the model, typed or proposed: after "B7" comes "B8".
        Propose(NextFree(Increment(m_poSurveyModel->GetPointId()), *poJob));
    }
    catch (const ODM::DbErrorC&)
    {
        Propose(Increment(m_poSurveyModel->GetPointId()));
    }
}
} // namespace ABL
