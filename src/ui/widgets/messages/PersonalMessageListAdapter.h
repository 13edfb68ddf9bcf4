/*
 * Ties the feed's row types to their templates, so that the type of a message's model decides both
 * the class and the look of its row. CreateModel turns one message into such an item.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/list/ListAdapter.h"
#include "ui/widgets/messages/PersonalMessageRows.h"

// The hub's feed of personal messages, newest first. New ones slide in one after another.
class PersonalMessageListAdapter
    : public engine::ListAdapter<TextMessageVH, ContractPersonalMessageVH, InjuryMessageVH, HpNotEnoughMessageVH,
                                 LosAngeles4amMessageVH, MedicineMessageVH> {
public:
    // The names pair with the row types by position, so a type added to the base's list needs its
    // name at the same place here.
    PersonalMessageListAdapter()
        : ListAdapter("textTemplate", "contractTemplate", "injuryTemplate", "sharedTemplate", "sharedTemplate",
                      "sharedTemplate") {}

    void SetData(std::vector<std::shared_ptr<IMessage>> messages);
    void ClearData() { ResetItems({}); }

private:
    void WhenInitialized() override;

    void InitSize();
    static Item CreateModel(const std::shared_ptr<IMessage>& message);
    void PlayAnimator();

    engine::Bound<engine::SceneObject> emptyNote{this, "emptyNote"};

    std::vector<std::shared_ptr<IMessage>> _list;
};
