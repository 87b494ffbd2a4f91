#pragma once
#include "SAO_StakedResultsPageDialog.h"

#include "OBS/MemberCommandC.h"

namespace SAO
{
// The general page of a stored result: point id, staked chainage and offset, the heights
// with the cut or fill of the design against the measured height, and the point's two
// annotations, which the surveyor may correct.
class SaoStakedResultsGeneralDialogC : public SaoStakedResultsPageDialogC
{
public:
    static constexpr long LINE_MeasChainage = 2;
    static constexpr long LINE_MeasOffset = 3;
    static constexpr long LINE_Annotation0 = 20;
    static constexpr long LINE_Annotation1 = 21;
    static constexpr long CMD_VertOffsetCorrection = 100;
    static constexpr long CMD_NewDesignHeight = 101;

    SaoStakedResultsGeneralDialogC(GUI::ModelC* poModel, ABL::PointIdModelC* poPointIdModel);

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreEditValues() override;
    // Empty without the annotation lines.
    StringC GetAnnotationText(short nIndex) const;
    // The annotation as the job keeps it for the point of the shown record.
    StringC ReadPointAnnotation(short nIndex) const;
    OBS::SubjectC* GetAnnotation0ChangeSource() const;
    OBS::SubjectC* GetAnnotation1ChangeSource() const;

protected:
    long GetEditAnchorId() const override { return LINE_MeasHeight; }

private:
    void CreateAnnotationLines();
    void ShowDeltaHeight(const SaoModelC& oSaoModel);

    GUI::ComboLineCtrlC* m_pComboMeasChainage = nullptr;
    GUI::ComboLineCtrlC* m_pComboMeasOffset = nullptr;
    GUI::ComboLineCtrlC* m_pComboAnnotation0 = nullptr;
    GUI::ComboLineCtrlC* m_pComboAnnotation1 = nullptr;
};
} // namespace SAO
