#pragma once
#include "Common/StringC.h"
#include "GUI/ModelC.h"

namespace ABL
{
// The id of the point a survey stores next and the annotation it carries. Any model that
// proposes point ids (a survey, a line or point editor) is one, so that the id lines and
// the id generator work on each alike.
class PointIdModelC : public GUI::ModelC
{
public:
    ~PointIdModelC() override = default;

    virtual StringC GetPointId() const { return m_strPointId; }
    virtual void SetPointId(const StringC& strPointId) { m_strPointId = strPointId; }
    virtual StringC GetPointAnnotation() const { return m_strAnnotation; }
    virtual void SetPointAnnotation(const StringC& strAnnotation) { m_strAnnotation = strAnnotation; }

    // Ids come from one of two sequences, the running one (mode 0) and the surveyor's
    // individual one (mode 1); the id generator switches between them and keeps the id
    // the other sequence stands at.
    short GetIdMode() const { return m_nIdMode; }
    void SetIdMode(short nIdMode) { m_nIdMode = nIdMode; }
    StringC GetOtherModeId() const { return m_strOtherModeId; }
    void SetOtherModeId(const StringC& strId) { m_strOtherModeId = strId; }

private:
    StringC m_strPointId;
    StringC m_strAnnotation;
    short m_nIdMode = 0;
    StringC m_strOtherModeId;
};
} // namespace ABL
