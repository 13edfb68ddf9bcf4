/*
 * Turns messages into typed row models for a list view and animates the rows that are new. SetData
 * only stores the messages until the view is initialized; WhenInitialized then passes the stored
 * list through it again.
 */
#include "ui/widgets/messages/PersonalMessageListAdapter.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/ui/animation/Animator.h"
#include "game/config/MessageConstants.h"
#include "ui/shell/AudioManager.h"

using namespace engine;

namespace {
// How long after the row above a new row enters, in lengths of its animation.
constexpr float Stagger = 0.4f;
}  // namespace

void PersonalMessageListAdapter::WhenInitialized() {
    InitSize();
    // The parameter is a copy, so SetData doesn't move _list onto itself.
    SetData(_list);
}

void PersonalMessageListAdapter::InitSize() {
    const float row = DefaultItemSize();
    // Rounds down to whole rows: a viewport of 250 with rows of 80 gives 240.
    GetRect().SetHeight(std::floor(View().Viewport().Height() / row) * row);
}

void PersonalMessageListAdapter::SetData(std::vector<std::shared_ptr<IMessage>> messages) {
    _list = std::move(messages);
    if (!IsInitialized()) return;
    std::vector<Item> items;
    items.reserve(_list.size());
    for (const auto& message : _list) items.push_back(CreateModel(message));
    ResetItems(std::move(items));
    emptyNote->SetActive(_list.empty());
    PlayAnimator();
}

PersonalMessageListAdapter::Item PersonalMessageListAdapter::CreateModel(const std::shared_ptr<IMessage>& message) {
    // The show type comes first, so a text message needs no case below, whatever its message type.
    if (message->GetShowType() == MessageShowType::TEXT) return TextMessageModel{{message}};
    switch (message->GetMessageType()) {
        case MessageType::CONTRACT: return ContractPersonalMessageModel{{message}};
        case MessageType::INJURED: return InjuryMessageModel{{message}};
        case MessageType::HP_NOT_ENOUGH: return HpNotEnoughMessageModel{{message}};
        case MessageType::LOS_ANGELES_4AM: return LosAngeles4amMessageModel{{message}};
        case MessageType::MEDICINE_MESSAGE: return MedicineMessageModel{{message}};
        default: throw std::invalid_argument(fmt::format("unvalid message type:{}", message->GetMessageType()));
    }
}

void PersonalMessageListAdapter::PlayAnimator() {
    bool anyNew = false;
    for (const auto& row : VisibleRows()) {
        // Models are made in the order of _list, so a row's index fits both.
        IMessage& message = *_list.at(static_cast<std::size_t>(row->ItemIndex()));
        auto& animator = row->OnRoot<Animator>();
        if (message.GetAnimatorState() == MessageAnimatorState::Show) {
            // A negative start delays the row: index 2 waits 0.8 animation lengths.
            animator.Play("Show", -Stagger * static_cast<float>(row->ItemIndex()));
            // Marks the message as shown, so that the entrance isn't meant to repeat for it.
            message.CompleteAnimator();
            anyNew = true;
        } else {
            animator.Play("Idle");
        }
    }
    // One sound for the whole batch, however many rows are new.
    if (anyNew) PlaySound(SoundId::BIG_NEWS);
}
