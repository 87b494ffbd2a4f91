#pragma once
#include "CV_ElementIdentity.h"
#include "Common/StringC.h"
#include "KRT/ChainageC.h"
#include "KRT/ValueC.h"
#include "ODM/DbGenericResultAccessorC.h"

namespace CV
{
// The records of the table "RoadTask": one saved road task (names, lines, design shifts,
// slope staking and manual-slope settings). Getters answer the table's defaults for
// fields a record lacks. The table name is answered by GetStaticTableName, not by the
// GetTableName slot; the accessor is attached to task records themselves.
class DbRoadTaskAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit DbRoadTaskAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);
    DbRoadTaskAccessorC(const DbRoadTaskAccessorC&) = default;
    DbRoadTaskAccessorC& operator=(const DbRoadTaskAccessorC&) = default;

    static const char* GetStaticTableName();
    void InitDefaults() override;

    // Wide texts: the getter empties the text when the record has none.
    void GetTaskName(StringC& strName) const;
    void SetTaskName(const StringC& strName);
    void GetTaskDescrip1(StringC& strText) const;
    void SetTaskDescrip1(const StringC& strText);
    void GetTaskDescrip2(StringC& strText) const;
    void SetTaskDescrip2(const StringC& strText);
    void GetTaskCreator(StringC& strText) const;
    void SetTaskCreator(const StringC& strText);

    // Enumerations (8 bit); the shift types read 1 when absent, the others 0.
    unsigned char GetShiftHorz() const;
    void SetShiftHorz(unsigned char ucValue);
    unsigned char GetShiftVert() const;
    void SetShiftVert(unsigned char ucValue);
    unsigned char GetRefHingeLine() const;
    void SetRefHingeLine(unsigned char ucValue);
    unsigned char GetSlopeMethod() const;
    void SetSlopeMethod(unsigned char ucValue);
    unsigned char GetBeforeAfterHorz() const;
    void SetBeforeAfterHorz(unsigned char ucValue);
    unsigned char GetBeforeAfterVert() const;
    void SetBeforeAfterVert(unsigned char ucValue);
    unsigned char GetManSlpDir() const;
    void SetManSlpDir(unsigned char ucValue);
    unsigned char GetManSlpHngType() const;
    void SetManSlpHngType(unsigned char ucValue);

    // Booleans, false when absent.
    bool GetProj2ndLine() const;
    void SetProj2ndLine(bool bValue);
    bool GetExpandEndSlope() const;
    void SetExpandEndSlope(bool bValue);
    bool GetApplyAdvSlope() const;
    void SetApplyAdvSlope(bool bValue);
    bool GetApplyShiftHoriz() const;
    void SetApplyShiftHoriz(bool bValue);
    bool GetApplyShiftVert() const;
    void SetApplyShiftVert(bool bValue);
    bool GetManSlpHngApply() const;
    void SetManSlpHngApply(bool bValue);

    // Lengths, 0.0 when absent.
    double GetRailOvBattCut() const;
    void SetRailOvBattCut(double dValue);
    double GetRailOvGrndCut() const;
    void SetRailOvGrndCut(double dValue);
    double GetRailOvBattFill() const;
    void SetRailOvBattFill(double dValue);
    double GetRailOvGrndFill() const;
    void SetRailOvGrndFill(double dValue);
    double GetRefOffset() const;
    void SetRefOffset(double dValue);
    double GetTravellerHeight() const;
    void SetTravellerHeight(double dValue);
    double GetShiftBeginHorz() const;
    void SetShiftBeginHorz(double dValue);
    double GetShiftBeginVert() const;
    void SetShiftBeginVert(double dValue);
    double GetShiftEndHorz() const;
    void SetShiftEndHorz(double dValue);
    double GetShiftEndVert() const;
    void SetShiftEndVert(double dValue);

    // Unsigned 16-bit indices, 0 when absent.
    unsigned short GetSelectedLayer() const;
    void SetSelectedLayer(unsigned short unValue);
    unsigned short GetManSlpHngDtmLay() const;
    void SetManSlpHngDtmLay(unsigned short unValue);

    // The centreline of the shift chainages, 0 when absent.
    unsigned long GetShiftChainClId() const;
    void SetShiftChainClId(unsigned long ulUniqueId);

    // The nine task lines by selector 0 to 8 (the object wizard model's line order);
    // read back with source SD_RoadJob. A selector above 8 reports "false".
    ElementIdentityC GetLine(unsigned short unLine) const;
    void SetLine(unsigned long ulUniqueId, unsigned short unLine);

    // The four shift chainages (value and scope).
    void GetChainageBegHorz(KRT::ChainageC& oChainage) const;
    void SetChainageBegHorz(const KRT::ChainageC& oChainage);
    void GetChainageBegVert(KRT::ChainageC& oChainage) const;
    void SetChainageBegVert(const KRT::ChainageC& oChainage);
    void GetChainageEndHorz(KRT::ChainageC& oChainage) const;
    void SetChainageEndHorz(const KRT::ChainageC& oChainage);
    void GetChainageEndVert(KRT::ChainageC& oChainage) const;
    void SetChainageEndVert(const KRT::ChainageC& oChainage);

    // The defined plot chainage and the defined chainage (value, validity, scope).
    KRT::ChainageC GetDefPlotSta() const;
    void SetDefPlotSta(const KRT::ChainageC& oChainage);
    KRT::ChainageC GetDefSta() const;
    void SetDefSta(const KRT::ChainageC& oChainage);

    // Optional values: invalid when absent.
    KRT::ValueC GetDefStaInc() const;
    void SetDefStaInc(const KRT::ValueC& oValue);
    KRT::ValueC GetDefHosStkRef() const;
    void SetDefHosStkRef(const KRT::ValueC& oValue);
    KRT::ValueC GetDefVosStkRef() const;
    void SetDefVosStkRef(const KRT::ValueC& oValue);
    // Manual slopes as angles from the vertical; arctan(2) (1 vertical to 2 horizontal)
    // when absent.
    KRT::ValueC GetManSlpCutRatio() const;
    void SetManSlpCutRatio(const KRT::ValueC& oValue);
    KRT::ValueC GetManSlpFillRatio() const;
    void SetManSlpFillRatio(const KRT::ValueC& oValue);
    // Hinge values: a defined 0.0 when absent.
    KRT::ValueC GetManSlpHngOff() const;
    void SetManSlpHngOff(const KRT::ValueC& oValue);
    KRT::ValueC GetManSlpHngHgt() const;
    void SetManSlpHngHgt(const KRT::ValueC& oValue);
    KRT::ValueC GetManSlpHngHgtDif() const;
    void SetManSlpHngHgtDif(const KRT::ValueC& oValue);
};
} // namespace CV
