#pragma once
#include "Common/StringC.h"
#include "OBS/SubjectC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
class SurveyModelC;
class PointStoreC;
class PointIdModelC;

// The framework's point-id generator of a measurement: it gives the survey model the id
// the next stored point gets. The next id has the trailing number incremented with its
// width kept ("A009" -> "A010", "P99" -> "P100", "X" -> "X1") and is never one the
// measurement job holds; an id the surveyor typed is stored as it stands.
// Over an id model and a job it offers, in the id model, the id of the next new point
// (kinds 0, 1 and 4) or of the next new line feature (kind 5) of that job.
class IdGeneratorC
{
public:
    static constexpr long KIND_Point = 0;
    static constexpr long KIND_MeasuredPoint = 1;
    static constexpr long KIND_ComputedPoint = 4;
    static constexpr long KIND_Line = 5;
    static constexpr short IDMODE_Running = 0;
    static constexpr short IDMODE_Individual = 1;
    // The flags the generator announces (the event id): bit 4, what the keys show of the
    // ids changed (the sequence was switched), so an owner sets its keys again.
    static constexpr long NTF_Keys = 4;

    IdGeneratorC(SurveyModelC* poSurveyModel, const PointStoreC* poPointStore);
    IdGeneratorC(long lKind, PointIdModelC* poIdModel, ODM::DbDatabaseC* poJob);

    // The id model's id made one the job does not hold; an empty one becomes the id after
    // the job's newest point or line ("1" when it has none).
    void UpdateId();
    // After a store: the first id after the stored one that the job does not hold.
    void IncrementId();

    // The id after the job's newest point, "1" in an empty job.
    void Reset();
    // Makes the survey model's id one to store now: the id the surveyor or the application
    // gave is kept, also one the job holds (that point is measured again); an id proposed
    // here that the job has taken meanwhile, or an empty one, becomes the next free id.
    // False without a survey model or job.
    bool GenerateNextPointIdBeforeStore();
    // After a stored point the next id follows.
    void AfterStore();

    // The sequence the ids come from (IDMODE_*), that of the model it proposes ids in.
    short GetIdMode() const;
    // Goes over to the other sequence: the id shown becomes the one that sequence stands
    // at (the individual one starts where the running one stands), made one the job does
    // not hold, and the id left is kept for the way back. False without a model.
    bool SwitchIdMode();
    // The caption of the key that switches: it names the sequence the key goes over to.
    static StringC IdModeKeyCaption(short nIdMode);
    // Announces NTF_Keys after each switch of the sequence.
    OBS::SubjectC& GetSubject() { return m_oSubject; }

    // The free-standing form, made with (4, null, null): an id of its own that a caller sets
    // (CPI::modeRemainRunning: the ids run on from it; false for an empty id) and that each
    // GetNextPtID steps by Increment and hands out ("1" after none).
    bool SetCurrentPtID(const StringC& strId, short nMode);
    bool GetNextPtID(StringC& strId);

    static StringC Increment(const StringC& strId);
    // The id itself, or the first increment of it, that the job does not hold.
    static StringC NextFree(const StringC& strId, const ODM::DbDatabaseC& oJob);

private:
    // The survey model's next id as this generator proposes it.
    void Propose(const StringC& strId);
    bool IsLineKind() const { return m_lKind == KIND_Line; }
    StringC NewestId() const;
    StringC NextFreeOfKind(const StringC& strId) const;
    PointIdModelC* GetIdModel() const;
    ODM::DbDatabaseC* GetJob() const;

    SurveyModelC* m_poSurveyModel;
    const PointStoreC* m_poPointStore;
    long m_lKind = KIND_Point;
    PointIdModelC* m_poIdModel = nullptr;
    ODM::DbDatabaseC* m_poJob = nullptr;
    StringC m_strCurrentId;
    StringC m_strProposed;
    OBS::SubjectC m_oSubject;
};
} // namespace ABL
