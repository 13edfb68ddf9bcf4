#pragma once

#include <cstdint>
#include <string>

#include "game/career/messages/IMessage.h"

// What all messages share. A kind renders its text once, when it is built; the inbox drops one whose text is empty.
class MessageBase : public IMessage {
public:
    std::string GetContent() const final { return _message; }
    int GetMessageType() const final { return _type; }
    std::string GetTime() const final;
    std::int64_t GetCtime() const final { return _ctime; }
    std::int64_t GetRemoveTime() const override;
    MessageSaveData PackData() const override;
    void LoadData(const MessageSaveData& data) override;
    MessageAnimatorState GetAnimatorState() const final { return _animatorState; }
    void CompleteAnimator() final { _animatorState = MessageAnimatorState::Idle; }
    void SetAnimator() final { _animatorState = MessageAnimatorState::Show; }

protected:
    MessageBase(int type, std::string message);

    std::string _message;
    int _state = 0;

private:
    int _type;
    std::int64_t _ctime;
    MessageAnimatorState _animatorState = MessageAnimatorState::Idle;
};

// A message for the player himself. It wears the icon of its type and lasts a day.
class PersonalMessage : public MessageBase {
public:
    std::string GetIcon() const override;
    std::int64_t GetRemoveTime() const override;

protected:
    using MessageBase::MessageBase;

    // Empty for a club without a row.
    static std::string ClubIcon(int clubId);
};

// A personal message that only informs.
class TextMessage : public PersonalMessage {
public:
    int GetShowType() const override;
    int GetState() const override;
    std::string GetStateText() const override;

protected:
    explicit TextMessage(int type, std::string message = {});
};

// A personal message with a button.
class FunctionMessage : public PersonalMessage {
public:
    int GetShowType() const override;
    int GetState() const override { return _state; }
    std::string GetStateText() const override;
    void Handle();

protected:
    explicit FunctionMessage(int type, std::string message = {});
};

// A line of news from around the leagues.
class WorldMessage : public MessageBase {
public:
    explicit WorldMessage(std::string message = {});

    int GetShowType() const override;
    int GetState() const override;
    std::string GetStateText() const override;
    std::string GetIcon() const override { return {}; }
};
