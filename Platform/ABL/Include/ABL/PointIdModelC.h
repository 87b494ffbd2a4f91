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

private:
    StringC m_strPointId;
    StringC m_strAnnotation;
};
} // namespace ABL
