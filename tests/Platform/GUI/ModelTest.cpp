// Item models and the model handler's reference.
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class RecorderC : public OBS::ObserverC
{
public:
    void OnNotify(OBS::SubjectC*, long lEventId, long) override { m_vlIds.push_back(lEventId); }
    std::vector<long> m_vlIds;
};

TEST(ModelTest, TypedItemsAnnounceTheirChangeById)
{
    GUI::ModelC oModel;
    ASSERT_TRUE(oModel.DeclareItem(1, GUI::ModelC::VT_Real));
    ASSERT_TRUE(oModel.DeclareItem(2, GUI::ModelC::VT_String));
    EXPECT_FALSE(oModel.DeclareItem(1, GUI::ModelC::VT_Long));
    RecorderC oRecorder;
    oModel.GetSubject().Attach(&oRecorder);

    double dValue = 7.0;
    EXPECT_TRUE(oModel.IsItemEmpty(1));
    EXPECT_FALSE(oModel.GetItemVal(1, dValue));
    EXPECT_FALSE(oModel.SetItemVal(1, 3L));
    EXPECT_FALSE(oModel.SetItemVal(9, 1.0));
    EXPECT_FALSE(oModel.IsModified());
    EXPECT_TRUE(oModel.SetItemVal(1, 2.5));
    EXPECT_TRUE(oModel.GetItemVal(1, dValue));
    EXPECT_EQ(2.5, dValue);
    long lWrongType = 0;
    EXPECT_FALSE(oModel.GetItemVal(1, lWrongType));
    EXPECT_TRUE(oModel.SetItemVal(2, StringC(L"Kerb")));
    StringC strValue;
    EXPECT_TRUE(oModel.GetItemVal(2, strValue));
    EXPECT_EQ(StringC(L"Kerb"), strValue);
    EXPECT_TRUE(oModel.SetItemEmpty(1));
    EXPECT_FALSE(oModel.GetItemVal(1, dValue));
    oModel.NotifyChange(GUI::ModelC::ITEM_All);

    EXPECT_EQ((std::vector<long>{1, 2, 1, GUI::ModelC::ITEM_All}), oRecorder.m_vlIds);
    EXPECT_TRUE(oModel.IsModified());
    oModel.GetSubject().Detach(&oRecorder);
}

// A text written over an item's text is the whole new text, in an item empty before or
// holding a longer one, and announced as a text set; an item of another type or none takes
// nothing.
TEST(ModelTest, ATextWrittenOverAnItemIsAnnouncedAndLeavesNothingOfTheOldOne)
{
    GUI::ModelC oModel;
    ASSERT_TRUE(oModel.DeclareItem(1, GUI::ModelC::VT_String));
    ASSERT_TRUE(oModel.DeclareItem(2, GUI::ModelC::VT_Real));
    RecorderC oRecorder;
    oModel.GetSubject().Attach(&oRecorder);
    const auto Write = [](const wchar_t* pszText) { return [pszText](StringC& strText) { strText.Assign(pszText); }; };
    StringC strValue;
    EXPECT_TRUE(oModel.WriteItemText(1, Write(L"F0.125")));
    EXPECT_TRUE(oModel.GetItemVal(1, strValue));
    EXPECT_EQ(StringC(L"F0.125"), strValue);
    EXPECT_TRUE(oModel.WriteItemText(1, Write(L"C3")));
    EXPECT_TRUE(oModel.GetItemVal(1, strValue));
    EXPECT_EQ(StringC(L"C3"), strValue);
    EXPECT_FALSE(oModel.WriteItemText(2, Write(L"C3")));
    EXPECT_FALSE(oModel.WriteItemText(9, Write(L"C3")));
    EXPECT_TRUE(oModel.IsItemEmpty(2));
    EXPECT_EQ((std::vector<long>{1, 1}), oRecorder.m_vlIds);
    oModel.GetSubject().Detach(&oRecorder);
}

// Small ids sit at their place, others are kept apart: an item of either kind is declared
// once, keeps its type and value, goes empty, and comes along with a copy of its model.
TEST(ModelTest, ItemsOfEveryIdKeepTheirValues)
{
    const long alIds[] = {0, 1023, 1024, 5100, -3};
    GUI::ModelC oModel;
    for (const long lId : alIds)
    {
        ASSERT_TRUE(oModel.DeclareItem(lId, GUI::ModelC::VT_String)) << lId;
        EXPECT_FALSE(oModel.DeclareItem(lId, GUI::ModelC::VT_Real)) << lId;
        EXPECT_TRUE(oModel.SetItemVal(lId, StringC(L"long enough not to fit in place")));
        EXPECT_TRUE(oModel.SetItemVal(lId, StringC(std::to_wstring(lId))));
        EXPECT_FALSE(oModel.SetItemVal(lId, 1.0));
    }
    EXPECT_FALSE(oModel.HasItem(2));
    EXPECT_FALSE(oModel.HasItem(1025));
    EXPECT_FALSE(oModel.SetItemEmpty(-4));
    EXPECT_TRUE(oModel.SetItemEmpty(1024));
    const GUI::ModelC oCopy(oModel);
    for (const GUI::ModelC* poModel : {static_cast<const GUI::ModelC*>(&oModel), &oCopy})
    {
        for (const long lId : alIds)
        {
            StringC strValue;
            const bool bRead = poModel->GetItemVal(lId, strValue);
            EXPECT_EQ(lId != 1024, bRead) << lId;
            EXPECT_EQ(lId == 1024, poModel->IsItemEmpty(lId)) << lId;
            EXPECT_EQ(bRead ? StringC(std::to_wstring(lId)) : StringC(), strValue) << lId;
        }
    }
}

// A flag read in one look-up: a value of its type is read, an empty item of any type keeps
// the value given, and an item that is not there or holds another type's value is refused.
TEST(ModelTest, AFlagThatMayBeEmptyIsReadOrKept)
{
    GUI::ModelC oModel;
    ASSERT_TRUE(oModel.DeclareItem(1, GUI::ModelC::VT_Boolean));
    ASSERT_TRUE(oModel.DeclareItem(2, GUI::ModelC::VT_Boolean));
    ASSERT_TRUE(oModel.DeclareItem(3, GUI::ModelC::VT_Long));
    ASSERT_TRUE(oModel.DeclareItem(4, GUI::ModelC::VT_Long));
    ASSERT_TRUE(oModel.DeclareItem(5000, GUI::ModelC::VT_Boolean));
    ASSERT_TRUE(oModel.SetItemVal(1, false));
    ASSERT_TRUE(oModel.SetItemVal(3, 1L));
    ASSERT_TRUE(oModel.SetItemVal(5000, false));
    struct CaseS
    {
        long lId;
        bool bRead;
        bool bValue;
    };
    for (const CaseS& oCase : {CaseS{1, true, false}, CaseS{2, true, true}, CaseS{3, false, true},
                               CaseS{4, true, true}, CaseS{5000, true, false}, CaseS{6, false, true}})
    {
        bool bValue = true;
        EXPECT_EQ(oCase.bRead, oModel.GetItemValOrKeep(oCase.lId, bValue)) << oCase.lId;
        EXPECT_EQ(oCase.bValue, bValue) << oCase.lId;
    }
}
class CountedModelC : public GUI::ModelC
{
public:
    explicit CountedModelC(bool* pbDeleted) : m_pbDeleted(pbDeleted) {}
    ~CountedModelC() override { *m_pbDeleted = true; }
    bool* m_pbDeleted;
};

TEST(ModelHandlerTest, HoldsOneReferencePerHandler)
{
    bool bDeleted = false;
    auto* poModel = new CountedModelC(&bDeleted);
    {
        GUI::ModelHandlerC oFirst;
        EXPECT_TRUE(oFirst.SetModel(poModel));
        EXPECT_EQ(1, poModel->GetRefCount());
        GUI::ModelHandlerC oCopy(oFirst);
        EXPECT_EQ(2, poModel->GetRefCount());
        // Assigned to itself, through another name, it keeps its one reference.
        const GUI::ModelHandlerC& oSame = oCopy;
        oCopy = oSame;
        EXPECT_EQ(2, poModel->GetRefCount());
        oCopy = GUI::ModelHandlerC();
        EXPECT_EQ(1, poModel->GetRefCount());
        EXPECT_TRUE(oFirst.SetModel(poModel));
        EXPECT_EQ(1, poModel->GetRefCount());
        EXPECT_FALSE(bDeleted);
    }
    EXPECT_TRUE(bDeleted);

    GUI::ModelHandlerC oEmpty;
    EXPECT_FALSE(oEmpty.SetModel(nullptr));
    EXPECT_EQ(nullptr, oEmpty.GetModel());
}
} // namespace
