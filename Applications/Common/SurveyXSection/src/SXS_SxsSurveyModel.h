#pragma once
#include "GUI/ModelHandlerC.h"
#include "ODM/DbObjectC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace SXS
{
class SxsConfigModelC;
class TemplateHelperC;

// The cross-section part of the survey model: the configuration, the template helper, the
// distance to the point stored for the current element in the cross section before, the
// application record and the chosen code.
class SxsSurveyModelC
{
public:
    SxsSurveyModelC();
    virtual ~SxsSurveyModelC();
    SxsSurveyModelC(const SxsSurveyModelC&) = delete;
    SxsSurveyModelC& operator=(const SxsSurveyModelC&) = delete;

    void SetConfigModel(SxsConfigModelC* poConfigModel);
    SxsConfigModelC* GetConfigModel() const;
    TemplateHelperC* GetTemplateHelper();
    ODM::DbDatabaseC* GetDatabase() const;
    // False while no distance is known.
    bool GetDistToLast(double& dDist) const;
    void SetDistToLast(double dDist) { m_dDistToLast = dDist; }
    void ResetDistToLast();
    ODM::DbObjectC GetApplication() const { return m_oRefAppl; }
    void SetApplication(const ODM::DbObjectC& oRef) { m_oRefAppl = oRef; }
    ODM::DbObjectC GetCode() const { return m_oRefCode; }
    void SetCode(const ODM::DbObjectC& oRef) { m_oRefCode = oRef; }

private:
    GUI::ModelHandlerC m_oConfigModelHandler;
    TemplateHelperC* m_poTemplateHelper = nullptr;
    double m_dDistToLast;
    ODM::DbObjectC m_oRefAppl;
    ODM::DbObjectC m_oRefCode;
};
} // namespace SXS
