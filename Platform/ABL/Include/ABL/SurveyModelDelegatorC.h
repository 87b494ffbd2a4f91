#pragma once
#include "ABL/SurveyModelC.h"

namespace ABL
{
// A survey model that can continue from another one: when the surveyor switches the
// measuring sensor, the new sensor's model reads and writes the point id and annotation of
// the model it continues from, so that the ids go on where they were, and what the
// application gave that model (its keys, options, code preset, records writer and
// stored-point subject) is this model's too. Measurements, positions and state stay the
// model's own: a total-station survey never reads receiver data. The model continued from
// is held with one reference.
class SurveyModelDelegatorC : public SurveyModelC
{
public:
    SurveyModelDelegatorC() = default;
    ~SurveyModelDelegatorC() override;
    SurveyModelDelegatorC(const SurveyModelDelegatorC&) = delete;
    SurveyModelDelegatorC& operator=(const SurveyModelDelegatorC&) = delete;

    // Makes this model continue from the other (null: from none, its own values again).
    // False, and nothing changed, when the other is this model or continues from it, as
    // the calls would then go round without end.
    bool ContinueFrom(SurveyModelC* poOther);
    // The model this one continues from; null for none.
    SurveyModelC* GetContinuedModel() const { return m_poContinued; }

    SurveyModelC& GetTaskModel() override;
    const SurveyModelC& GetTaskModel() const override;
    StringC GetPointId() const override;
    void SetPointId(const StringC& strPointId) override;
    StringC GetPointAnnotation() const override;
    void SetPointAnnotation(const StringC& strAnnotation) override;

private:
    bool ReachesThis(const SurveyModelC* poModel) const;

    SurveyModelC* m_poContinued = nullptr;
};
} // namespace ABL
