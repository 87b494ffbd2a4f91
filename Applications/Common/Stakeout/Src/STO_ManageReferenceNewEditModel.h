#pragma once
#include "Common/StringC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Point3DC.h"
#include "GUI/ModelC.h"
#include "ODM/DbFeatureRefC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbObjectC.h"
#include "ODM/DbVariantC.h"
#include "SensorData/PositionC.h"

#include <memory>

namespace ODM
{
class DbDatabaseC;
class DbFeatureC;
} // namespace ODM

namespace STO
{
// What the pages of a reference line or arc being entered or edited share: which
// reference it is, the method and the points and values entered, the geometry computed
// from them and the feature that will be stored. Points are references to the job's
// points; only an arc's middle point is copied, as it was when the page stored it.
class ManageReferenceNewEditModelC : public GUI::ModelC
{
public:
    // Which point line had the focus when the input page stored its lines.
    enum ActivePointE : long
    {
        AP_None = 0,
        AP_Start = 1,
        AP_Second = 2,
        AP_End = 3
    };

    ManageReferenceNewEditModelC();
    ~ManageReferenceNewEditModelC() override;

    // The stored reference to edit: its feature is loaded now (none after a database
    // error, which is logged) as a copy whose record is held in memory, so that the pages
    // build on it and the job keeps the reference as it was until the edit is stored.
    void SetReferenceFeature(const ODM::DbFeatureRefC& oRefFeature);
    ODM::DbFeatureRefC GetReferenceFeature() const { return m_oRefFeature; }
    ODM::DbFeatureC* GetFeature() const { return m_poFeature.get(); }
    // The record as the job keeps it: the stored reference's own (whose point references
    // resolve in the job), or for a new reference the feature's.
    const ODM::DbGenericResultC& GetStoredRecord() const;
    // The model takes the object over; handing it the object it holds already keeps it.
    void SetFeature(ODM::DbFeatureC* poFeature);

    bool GetLineGeometry(GMP::LineC& oLine) const;
    void SetLineGeometry(const GMP::LineC& oLine) { m_oLine = oLine; }
    bool GetArcGeometry(GMP::CircularArcC& oArc) const;
    void SetArcGeometry(const GMP::CircularArcC& oArc) { m_oArc = oArc; }

    bool IsNew() const { return m_bNew; }
    void SetNew(bool bNew) { m_bNew = bNew; }
    const ODM::DbVariantC& GetFeatureAttribute() const { return m_oFeatureAttribute; }
    void SetFeatureAttribute(const ODM::DbVariantC& oValue) { m_oFeatureAttribute = oValue; }
    StringC& GetProposedId() { return m_strProposedId; }
    void SetProposedId(const StringC& strId) { m_strProposedId = strId; }
    bool IsPointLayerOff() const { return m_bPointLayerOff; }
    void SetPointLayerOff(bool bOff) { m_bPointLayerOff = bOff; }
    long IsArc() const { return m_lKind; }
    void SetArc(long lKind) { m_lKind = lKind; }
    long GetLineMethod() const { return m_lLineMethod; }
    void SetLineMethod(long lMethod) { m_lLineMethod = lMethod; }
    long GetArcMethod() const { return m_lArcMethod; }
    void SetArcMethod(long lMethod) { m_lArcMethod = lMethod; }
    ODM::DbObjectC GetStartPointRef() const { return m_oStart; }
    void SetStartPointRef(const ODM::DbObjectC& oPoint) { m_oStart = oPoint; }
    ODM::DbObjectC GetEndPointRef() const { return m_oEnd; }
    void SetEndPointRef(const ODM::DbObjectC& oPoint) { m_oEnd = oPoint; }
    double GetAzimuth() const { return m_dAzimuth; }
    void SetAzimuth(double dValue) { m_dAzimuth = dValue; }
    double GetHDistGrid() const { return m_dHDistGrid; }
    void SetHDistGrid(double dValue) { m_dHDistGrid = dValue; }
    double GetGrade() const { return m_dGrade; }
    void SetGrade(double dValue) { m_dGrade = dValue; }
    double GetDHeight() const { return m_dDHeight; }
    void SetDHeight(double dValue) { m_dDHeight = dValue; }
    ODM::DbObjectC GetSecondPointRef() const { return m_oSecond; }
    void SetSecondPointRef(const ODM::DbObjectC& oPoint) { m_oSecond = oPoint; }
    // The kinds of the middle point's coordinates, datum and height.
    SensorData::PositionC GetSecondPointDescriptor() const { return m_oSecondDescriptor; }
    void SetSecondPointDescriptor(const SensorData::PositionC& oDescriptor) { m_oSecondDescriptor = oDescriptor; }
    GMP::Point3DC GetSecondPointCoordinates() const { return m_oSecondCoordinates; }
    void SetSecondPointCoordinates(const GMP::Point3DC& oCoordinates) { m_oSecondCoordinates = oCoordinates; }
    double GetRadius() const { return m_dRadius; }
    void SetRadius(double dValue) { m_dRadius = dValue; }
    long GetActivePoint() const { return m_lActivePoint; }
    void SetActivePoint(long lPoint) { m_lActivePoint = lPoint; }
    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }
    void SetDatabase(ODM::DbDatabaseC* poDatabase) { m_poDatabase = poDatabase; }

private:
    ODM::DbFeatureRefC m_oRefFeature;
    std::unique_ptr<ODM::DbFeatureC> m_poFeature;
    ODM::DbGenericResultC m_oStoredRecord;
    ODM::DbDatabaseC* m_poDatabase = nullptr;
    GMP::LineC m_oLine;
    GMP::CircularArcC m_oArc;
    bool m_bNew = false;
    ODM::DbVariantC m_oFeatureAttribute;
    StringC m_strProposedId;
    bool m_bPointLayerOff = false;
    long m_lKind = 0;
    long m_lLineMethod = 0;
    long m_lArcMethod = 0;
    ODM::DbObjectC m_oStart;
    ODM::DbObjectC m_oEnd;
    double m_dAzimuth = 0.0;
    double m_dHDistGrid = 0.0;
    double m_dGrade = 0.0;
    double m_dDHeight = 0.0;
    ODM::DbObjectC m_oSecond;
    SensorData::PositionC m_oSecondDescriptor;
    GMP::Point3DC m_oSecondCoordinates;
    double m_dRadius = 0.0;
    long m_lActivePoint = AP_None;
};
} // namespace STO
