#pragma once
// Measuring and staking to the line without the instrument or the receiver: a job with a
// line, the line's model on a sensor build's settings and, for staking, that build's
// stake-out model, the point to stake defined on the line and the questions answered as a
// test asks.
#include "REF_RefLineModel.h"
#include "REF_ConfigModel.h"
#include "REF_LineComputations.h"
#include "REF_StakeoutModel.h"

#include "ABL/AppSystemInfoC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbFeatureC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace RefLineTest
{
// A corner of a stored line: a vertex, or the end of an arc of that radius through it
// (positive: turning left).
struct CornerS
{
    double dEast;
    double dNorth;
    double dHeight = GMP::UNDEFINED_DOUBLE;
    double dArcRadius = 0.0;
};

// A job of its own in a data folder of its own, the framework's data and measurement job,
// and the reference-line model on a sensor build's settings ConfigT, with the job's lines.
// The set-up of measuring to the line and of staking to it.
template <typename ConfigT>
class LineJobFixture : public ::testing::Test
{
protected:
    void SetUpJob(const wchar_t* pszJob)
    {
        char szTemplate[] = "/tmp/refline-job-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oRoot.string()));
        m_oConnection.Open(ABL::AppSystemInfoC::eLocalMemory);
        m_poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poJob->OpenJob(StringC(pszJob), ODM::DbDatabaseC::OM_OpenOrCreate);
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
        {
            ABL::AppSystemInfoC::Instance()->SetJob(lKind, m_poJob.get(), m_poJob->GetJobInfo(),
                                                   ABL::AppSystemInfoC::eLocalMemory);
        }
        m_poConfig = new ConfigT();
        m_poModel = new REF::RefLineModelC(m_poConfig);
        m_poModel->AddRef();
        ASSERT_TRUE(m_poModel->GetJobHelper()->Open(ABL::JobHelperC::JUT_DataJob));
    }
    void TearDownJob()
    {
        m_poModel->Release();
        ODM::DbFaultC::Clear();
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
        {
            ABL::AppSystemInfoC::Instance()->SetJob(lKind, nullptr, ODM::JobInfoC(), ABL::AppSystemInfoC::eLocalMemory);
        }
        m_poJob.reset();
        std::filesystem::remove_all(m_oRoot);
        UTL::ClearAssertionReports();
    }

    struct StoredLineS
    {
        unsigned long ulId;
        double dLength;
    };
    // A line of the job through the corners, named L1, L2 … in the order stored unless
    // given a name.
    StoredLineS StoreLine(const std::vector<CornerS>& vecCorners, const wchar_t* pszName = nullptr)
    {
        GMP::Polyline2DC oShape;
        double dLength = 0.0;
        for (size_t n = 0; n + 1 < vecCorners.size(); ++n)
        {
            const GMP::Point3DC oFrom(vecCorners[n].dEast, vecCorners[n].dNorth, vecCorners[n].dHeight);
            const GMP::Point3DC oTo(vecCorners[n + 1].dEast, vecCorners[n + 1].dNorth, vecCorners[n + 1].dHeight);
            if (vecCorners[n + 1].dArcRadius != 0.0)
            {
                GMP::CircularArcC oArc;
                EXPECT_EQ(0, oArc.Create(oFrom, oTo, std::fabs(vecCorners[n + 1].dArcRadius),
                                         vecCorners[n + 1].dArcRadius < 0.0));
                EXPECT_EQ(0, oShape.AddSegment(oArc));
                dLength += oArc.GetLength();
            }
            else
            {
                GMP::LineC oLine;
                EXPECT_EQ(0, oLine.Create(oFrom, oTo));
                EXPECT_EQ(0, oShape.AddSegment(oLine));
                dLength += oLine.GetLength();
            }
        }
        ++m_nLines;
        ODM::DbFeatureC oFeature;
        oFeature.SetShape(oShape);
        oFeature.SetName(pszName != nullptr ? StringC(pszName) : StringC::Format(L"L%d", m_nLines));
        oFeature.SetType(4);
        oFeature.SetLineType(1);
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const ODM::DbObjectC oStored = m_poJob->InsertFeature(oFeature);
        oTransaction.Commit();
        return {oStored.GetId(), dLength};
    }
    REF::OptionalDoubleC Item(long lId) const { return m_poModel->GetItemValue(lId); }
    static std::string Shown(const REF::OptionalDoubleC& oValue)
    {
        if (!oValue.m_bValid)
        {
            return "-";
        }
        char szText[32];
        std::snprintf(szText, sizeof(szText), "%.3f", oValue.m_dValue);
        return szText;
    }

    std::filesystem::path m_oRoot;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poJob;
    ConfigT* m_poConfig = nullptr;
    REF::RefLineModelC* m_poModel = nullptr;
    int m_nLines = 0;
};

// ConfigT: the build's settings; StakeT: its stake-out model, seen by the framework as its
// survey model SurveyT.
template <typename ConfigT, typename StakeT, typename SurveyT>
class StakeJobFixture : public LineJobFixture<ConfigT>
{
protected:
    using LineJobFixture<ConfigT>::m_poModel;

    void SetUp() override
    {
        this->SetUpJob(L"Stake");
        if (this->HasFatalFailure())
        {
            return;
        }
        m_poStake = new StakeT(m_poModel);
        Survey()->AddRef();
        m_poModel->DeclareMissingItems({REF_LINE_ITEM(MI_SEGMENT_START_DIST, VT_Real),
                                        REF_LINE_ITEM(MI_SEGMENT_LENGTH, VT_Real),
                                        REF_LINE_ITEM(MI_BASE_DIST_ALONG_LINE, VT_Real),
                                        REF_LINE_ITEM(MI_GRID_ALONG_BEGIN, VT_Real),
                                        REF_LINE_ITEM(MI_GRID_INCREMENT_ALONG, VT_Real),
                                        REF_LINE_ITEM(MI_GRID_INCREMENT_ACROSS, VT_Real),
                                        REF_LINE_ITEM(MI_GRID_NEXT_LINE_MODE, VT_Short),
                                        REF_LINE_ITEM(MI_GRID_POINTID_MODE, VT_Short)});
        UseLine({{1000.0, 2000.0}, {1040.0, 2000.0}, {1100.0, 2000.0}});
        m_poModel->SetItemVal(REF::RefLineModelC::MI_LINE_START_CHAINAGE, 500.0);
        m_poModel->SetItemVal(REF::RefLineModelC::MI_DEFINED_OFFSET, 0.0);
        m_poModel->SetItemVal(REF::RefLineModelC::MI_DEFINED_VERTICAL_OFFSET, 0.0);
        m_poModel->SetItemVal(REF::RefLineModelC::MI_SEGMENT_INDEX, 1L);
        m_poModel->SetTask(REF::ConfigModelC::TSK_STAKE_TO_LINE);
        Define(0.0);
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecQuestions.push_back(oBox.GetText().ToUtf8());
            return m_oAnswer;
        });
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        Survey()->Release();
        this->TearDownJob();
    }
    SurveyT* Survey() const { return m_poStake; }

    // Stores the line in the job and makes it the model's line, with its length and its
    // number of segments.
    void UseLine(const std::vector<CornerS>& vecCorners)
    {
        const auto oStored = this->StoreLine(vecCorners);
        m_poModel->SetItemVal(REF::RefLineModelC::MI_LINE_INDEX, static_cast<long>(oStored.ulId));
        m_poModel->SetItemVal(REF::RefLineModelC::MI_LINE_LENGTH, oStored.dLength);
        m_poModel->SetItemVal(REF::RefLineModelC::MI_NUMBER_OF_SEGMENTS, static_cast<long>(vecCorners.size() - 1));
    }
    void Define(double dDistance, double dOffset = 0.0)
    {
        m_poModel->SetDefinedDistance(dDistance, REF::DistanceToChainage(m_poModel, dDistance));
        m_poModel->SetItemVal(REF::RefLineModelC::MI_DEFINED_OFFSET, dOffset);
    }
    using LineJobFixture<ConfigT>::Shown;
    static std::string Shown(double dValue) { return Shown(REF::OptionalDoubleC{!GMP::IsUndefined(dValue), dValue}); }
    const SensorData::PositionC& Design() const { return m_poStake->GetDesignPos(); }
    // The key of the open box that gives the result.
    void AnswerWith(std::optional<GUI::KeyC> oKey) { m_oAnswer = oKey; }
    static unsigned short KeyOf(long lButton)
    {
        GUI::MessageDialogC oBox;
        oBox.SetButtons(GUI::MessageDialogC::BTN_Ok | GUI::MessageDialogC::BTN_No);
        for (const GUI::MessageDialogC::KeyS& oKey : oBox.GetKeys())
        {
            if (oKey.lResult == lButton)
            {
                return oKey.unIndex;
            }
        }
        return 99;
    }

    StakeT* m_poStake = nullptr;
    std::vector<std::string> m_vecQuestions;
    std::optional<GUI::KeyC> m_oAnswer;
};
} // namespace RefLineTest
