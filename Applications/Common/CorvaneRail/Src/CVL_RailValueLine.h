#pragma once

namespace CVL
{
// A rail value line that is one of the road's lines bound to a rail item under its label:
// the framework's combo-line registry makes it by the item id, so it takes no arguments.
template <class BaseT, unsigned long LabelTok, long ItemId>
class RailValueLineC : public BaseT
{
public:
    static constexpr unsigned long LABEL_TOK = LabelTok;
    static constexpr long ITEM_ID = ItemId;

    RailValueLineC() : BaseT(LabelTok, ItemId) {}
};
} // namespace CVL
