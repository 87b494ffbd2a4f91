#pragma once
#include "REF_GenDbAccessor.h"

#include "Common/StringC.h"
#include "ODM/DbObjectC.h"

namespace REF
{
class RefLineModelC;

namespace ACS
{
// The description of the reference line a measurement of the job was made against: the
// method, the line and its job, its shifts and start chainage, and for a single straight
// or arc (or the chosen segment) its points, length, direction and grade.
class DbApplSettingsAccessorC : public GenDbAccessorC
{
public:
    explicit DbApplSettingsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    // Every field, texts empty and numbers 0.
    void InitDefaults() override;

    double GetRefOffset() const;
    void SetRefOffset(double dValue);
    double GetRefHtOffset() const;
    void SetRefHtOffset(double dValue);
    double GetRefChainage() const;
    void SetRefChainage(double dValue);
    double GetLineStartEast() const;
    void SetLineStartEast(double dValue);
    double GetLineStartNorth() const;
    void SetLineStartNorth(double dValue);
    double GetLineStartOrtHt() const;
    void SetLineStartOrtHt(double dValue);
    double GetLineEndEast() const;
    void SetLineEndEast(double dValue);
    double GetLineEndNorth() const;
    void SetLineEndNorth(double dValue);
    double GetLineEndOrtHt() const;
    void SetLineEndOrtHt(double dValue);
    double GetLineLength() const;
    void SetLineLength(double dValue);
    double GetLineAzimuth() const;
    void SetLineAzimuth(double dValue);
    double GetLineGrade() const;
    void SetLineGrade(double dValue);
    double GetArcPt1East() const;
    void SetArcPt1East(double dValue);
    double GetArcPt1North() const;
    void SetArcPt1North(double dValue);
    double GetArcPt1OrtHt() const;
    void SetArcPt1OrtHt(double dValue);
    double GetArcPt2East() const;
    void SetArcPt2East(double dValue);
    double GetArcPt2North() const;
    void SetArcPt2North(double dValue);
    double GetArcPt2OrtHt() const;
    void SetArcPt2OrtHt(double dValue);
    double GetArcPt3East() const;
    void SetArcPt3East(double dValue);
    double GetArcPt3North() const;
    void SetArcPt3North(double dValue);
    double GetArcPt3OrtHt() const;
    void SetArcPt3OrtHt(double dValue);
    double GetArcRadius() const;
    void SetArcRadius(double dValue);
    double GetArcLength() const;
    void SetArcLength(double dValue);
    StringC GetRefLineID() const;
    void SetRefLineID(const StringC& strValue);
    StringC GetCtrlJobName() const;
    void SetCtrlJobName(const StringC& strValue);
    StringC GetLineStartPtID() const;
    void SetLineStartPtID(const StringC& strValue);
    StringC GetLineEndPtID() const;
    void SetLineEndPtID(const StringC& strValue);
    StringC GetArcPt1ID() const;
    void SetArcPt1ID(const StringC& strValue);
    StringC GetArcPt2ID() const;
    void SetArcPt2ID(const StringC& strValue);
    StringC GetArcPt3ID() const;
    void SetArcPt3ID(const StringC& strValue);
    std::string GetMethod() const;
    void SetMethod(const char* pszValue);
    std::string GetRefLineType() const;
    void SetRefLineType(const char* pszValue);
};
} // namespace ACS

// The settings record of the measurement's application object, from the model's line;
// false (nothing kept) without an application object, a model or a line, or for an
// unknown task; a job error is shown.
bool CreateDbApplSettings(const ODM::DbObjectC& oApplication, RefLineModelC* poModel);
} // namespace REF
