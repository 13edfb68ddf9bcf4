#pragma once

#include <memory>

#include "engine/ui/Widgets.h"
#include "engine/ui/list/ListRow.h"
#include "game/career/messages/MessageBase.h"

// An item of the hub's feed. It holds the live message; its kind picks the row.
struct BasePersonalMessageModel {
    std::shared_ptr<IMessage> Message;
};

struct TextMessageModel : BasePersonalMessageModel {};
struct ContractPersonalMessageModel : BasePersonalMessageModel {};
struct InjuryMessageModel : BasePersonalMessageModel {};
struct HpNotEnoughMessageModel : BasePersonalMessageModel {};
struct LosAngeles4amMessageModel : BasePersonalMessageModel {};
struct MedicineMessageModel : BasePersonalMessageModel {};

// A row of the feed: a message's icon and text.
class BasePersonalMessageVH : public engine::ListRow {
public:
    explicit BasePersonalMessageVH(engine::SceneObject& root);

    virtual void UpdateViews(const BasePersonalMessageModel& item);

private:
    engine::Image& _icon = Child<engine::Image>("Icon");
    engine::Text& _desText = Child<engine::Text>("Text");
};

// A message that only tells.
class TextMessageVH : public BasePersonalMessageVH {
public:
    using Item = TextMessageModel;
    using BasePersonalMessageVH::BasePersonalMessageVH;
};

// A message that wants an answer: a button while it is open, and a mark once it has been dealt with.
class FunctionMessageVH : public BasePersonalMessageVH {
public:
    explicit FunctionMessageVH(engine::SceneObject& root);

    void UpdateViews(const BasePersonalMessageModel& item) override;

protected:
    virtual void OnClickHandel() = 0;

    std::shared_ptr<FunctionMessage> _message;

private:
    engine::Button& _btn = Child<engine::Button>("Button");
    engine::Text& _btnText = Child<engine::Text>("Button/Text");
    engine::Text& _stateText = Child<engine::Text>("Handled/Text");
    engine::Image& _handledImage = Child<engine::Image>("Handled");
};

// The row of one kind of message that wants an answer. The kinds differ only in where their button leads.
template <class Model>
class FunctionRow final : public FunctionMessageVH {
public:
    using Item = Model;
    using FunctionMessageVH::FunctionMessageVH;

private:
    void OnClickHandel() override;
};

using ContractPersonalMessageVH = FunctionRow<ContractPersonalMessageModel>;
using InjuryMessageVH = FunctionRow<InjuryMessageModel>;
using HpNotEnoughMessageVH = FunctionRow<HpNotEnoughMessageModel>;
using LosAngeles4amMessageVH = FunctionRow<LosAngeles4amMessageModel>;
using MedicineMessageVH = FunctionRow<MedicineMessageModel>;

template <>
void ContractPersonalMessageVH::OnClickHandel();
template <>
void InjuryMessageVH::OnClickHandel();
template <>
void HpNotEnoughMessageVH::OnClickHandel();
template <>
void LosAngeles4amMessageVH::OnClickHandel();
template <>
void MedicineMessageVH::OnClickHandel();
