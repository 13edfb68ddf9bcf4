/*
 * Declares the interface through which inbox messages are shown, saved, loaded and animated,
 * whatever their kind. SetAnimator requests the entrance and CompleteAnimator ends it.
 */
#pragma once

#include <cstdint>
#include <string>

// Only declared here, so code that calls PackData or LoadData must include the full record as
// well.
struct MessageSaveData;

// Whether the hub's feed has yet to play a message's entrance.
enum class MessageAnimatorState { Idle = 0, Show = 1 };

// A message of the inbox.
class IMessage {
public:
    // Lets a message of any kind be destroyed through an IMessage pointer.
    virtual ~IMessage() = default;

    virtual std::string GetContent() const = 0;
    virtual int GetMessageType() const = 0;
    virtual int GetShowType() const = 0;
    virtual int GetState() const = 0;
    virtual std::string GetStateText() const = 0;
    virtual std::string GetTime() const = 0;
    virtual std::string GetIcon() const = 0;
    virtual std::int64_t GetCtime() const = 0;
    virtual std::int64_t GetRemoveTime() const = 0;
    virtual MessageSaveData PackData() const = 0;
    virtual void LoadData(const MessageSaveData& data) = 0;
    virtual MessageAnimatorState GetAnimatorState() const = 0;
    virtual void CompleteAnimator() = 0;
    virtual void SetAnimator() = 0;
};
