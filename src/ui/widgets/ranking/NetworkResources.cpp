/*
 * Fetches files over HTTP, checks and decodes them, and keeps the results in one buffer shared by
 * all kinds. Each public loader hands its decoder to Load, which looks in the buffer, awaits
 * Download, decodes and stores. Trouble on the way travels as an exception up to Load, which logs
 * it and returns null. Results are shared and immutable, so those still held outlive Clear.
 */
#include "ui/widgets/ranking/NetworkResources.h"

#include <any>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/TemporaryFolder.h"
#include "engine/ui/drawing/Png.h"
#include "framework/client/storage/SerializeManager.h"
#include "framework/core/tables/BinaryReader.h"

using namespace engine;

namespace {

template <class T>
using Ref = std::shared_ptr<const T>;

// One entry an address; asking for it as another kind is a miss.
std::map<std::string, std::any>& Buffer() {
    static std::map<std::string, std::any> buffer;
    return buffer;
}

Task<std::string> Download(std::string uri) {
    const CompletionSource<HttpResponse> arrival;
    Http::Send({.Url = std::move(uri), .MaxReplySize = NetworkResources::MaxDownloadSize},
               [arrival](HttpResponse response) { arrival.SetResult(std::move(response)); });
    HttpResponse response = co_await arrival.GetTask();
    if (!response.HasReply()) throw std::runtime_error(response.Error);
    // Integer division keeps the class of the status: 204 gives 2 and passes, 304 gives 3 and
    // throws.
    if (response.Status / 100 != 2) throw std::runtime_error(fmt::format("The status is {}", response.Status));
    co_return std::move(response.Body);
}

// `decode` throws for bytes of another kind.
template <class T>
Task<Ref<T>> Load(std::string uri, Ref<T> (*decode)(std::string bytes)) {
    // An empty address gives null at once, with no request and no warning.
    if (uri.empty()) co_return nullptr;
    if (const auto known = Buffer().find(uri); known != Buffer().end()) {
        // The pointer form of any_cast gives null for another type instead of throwing. The file
        // is then downloaded again, and its new form replaces the old entry.
        if (const auto* cached = std::any_cast<Ref<T>>(&known->second)) co_return *cached;
    }
    try {
        const Ref<T> loaded = decode(co_await Download(uri));
        // Stored only after decoding, so a failure leaves no entry behind. Calls for one address
        // that overlap each download it, and the last to finish stays.
        Buffer()[uri] = loaded;
        co_return loaded;
    } catch (const std::exception& error) {
        Log::Warning("A download has failed: {}", error.what());
        co_return nullptr;
    }
}

// Never SVG, which is a program for the renderer more than a picture.
SpriteRef DecodeSprite(std::string bytes) {
    if (!Png::Decodes(bytes, NetworkResources::MaxPictureSide)) throw std::runtime_error("It is no usable PNG picture");
    return Sprite::FromBytes("download", std::move(bytes));
}

Ref<Texture2D> DecodeTexture(std::string bytes) {
    // Goes through DecodeSprite so that textures meet the same checks, then copies the bytes and
    // the size out of the sprite.
    const SpriteRef picture = DecodeSprite(std::move(bytes));
    return std::make_shared<Texture2D>(Texture2D{picture->Bytes, picture->NativeSize});
}

// Walks the chunks up to the samples, which must be there in full and follow a format of plain integers.
void RequireWav(std::string_view bytes) {
    constexpr std::uint16_t PcmFormat = 1;
    constexpr const char* Refusal = "It is no uncompressed WAV file";
    Narvo::Core::BinaryReader file(bytes);
    const std::string header = file.ReadBytes(12);
    // The four bytes between the two marks hold the file's size, which is not compared with
    // anything.
    if (!header.starts_with("RIFF") || !header.ends_with("WAVE")) throw std::runtime_error(Refusal);

    // Chunks of other names are skipped. A "data" chunk met before a PCM "fmt " one is refused,
    // since isPcm is still false.
    for (bool isPcm = false;;) {
        const std::string name = file.ReadBytes(4);
        const std::string chunk = file.ReadBytes(file.Read<std::uint32_t>());
        if (name == "fmt ") isPcm = Narvo::Core::BinaryReader(chunk).Read<std::uint16_t>() == PcmFormat;
        if (name == "data" && !isPcm) throw std::runtime_error(Refusal);
        if (name == "data") return;
        // RIFF chunks start at even offsets: one of 5 bytes is followed by 1 byte of padding, one
        // of 4 by none.
        file.ReadBytes(chunk.size() % 2);  // padding
    }
}

Ref<AudioClip> DecodeWav(std::string bytes) {
    struct StoredClip {
        // Must stay above File, whose initialiser reads the folder's path.
        TemporaryFolder Folder;
        AudioClip File = Folder.Path() / "download.wav";
    };
    RequireWav(bytes);
    const auto stored = std::make_shared<StoredClip>();
    Files::Write(stored->File, bytes);
    // Points at the clip but shares ownership of the whole StoredClip, so the folder stays until
    // the last holder lets go, the buffer included.
    return {stored, &stored->File};
}

Ref<AssetBundle> DecodeBundle(std::string bytes) {
    const Json files = Narvo::MessagePackSerializer().Deserialize<Json>(bytes);
    // Only a map has names to file the contents under. An empty one gives an empty bundle, not a
    // failure.
    if (!files.is_object()) throw std::runtime_error("It is no bundle");
    const auto bundle = std::make_shared<AssetBundle>();
    for (const auto& file : files.items()) {
        const auto& content = file.value().get_binary();
        (*bundle)[file.key()].assign(content.begin(), content.end());
    }
    return bundle;
}

}  // namespace

Task<Ref<Texture2D>> NetworkResources::LoadTexture2D(std::string uri) {
    return Load(std::move(uri), DecodeTexture);
}

Task<SpriteRef> NetworkResources::LoadSprite(std::string uri) {
    return Load(std::move(uri), DecodeSprite);
}

Task<Ref<AudioClip>> NetworkResources::LoadAudioClip(std::string uri, AudioType) {
    return Load(std::move(uri), DecodeWav);
}

Task<Ref<AssetBundle>> NetworkResources::LoadAssetBundle(std::string uri) {
    return Load(std::move(uri), DecodeBundle);
}

void NetworkResources::Clear() {
    Buffer().clear();
}
