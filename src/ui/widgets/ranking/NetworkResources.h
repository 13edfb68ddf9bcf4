#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/Task.h"
#include "engine/ui/audio/Audio.h"
#include "engine/ui/drawing/Sprite.h"

// A picture as the bytes of its PNG file.
struct Texture2D {
    std::string Bytes;
    engine::Vec2 Size;
};

// The kinds of sound file that the game plays: only uncompressed ones.
enum class AudioType { Wav };

// Files by name, sent as one MessagePack map. They stay plain bytes: none is run, or takes the place of a resource.
using AssetBundle = std::map<std::string, std::string>;

// Downloads by http or https address, and keeps what it has got. A load gives null for a download that fails, is too
// large or does not decode, and the next one tries again.
class NetworkResources {
public:
    static constexpr std::size_t MaxDownloadSize = 8 << 20;
    static constexpr unsigned MaxPictureSide = 2048;

    static engine::Task<std::shared_ptr<const Texture2D>> LoadTexture2D(std::string uri);
    static engine::Task<engine::SpriteRef> LoadSprite(std::string uri);
    // The clip's file lasts for as long as the result is held.
    static engine::Task<std::shared_ptr<const engine::AudioClip>> LoadAudioClip(std::string uri, AudioType audioType);
    static engine::Task<std::shared_ptr<const AssetBundle>> LoadAssetBundle(std::string uri);

    static void Clear();
};
