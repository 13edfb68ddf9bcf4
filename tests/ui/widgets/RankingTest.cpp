/*
 * Fills ranking rows and downloads their pictures from a local test server, then feeds the same
 * downloader broken and mismatched data. The fixture takes a screenshot, serves it as the avatar
 * and keeps its bytes for the download test. AddRow waits for a row's picture before it returns,
 * so a test that wants a download in flight has to call LoadProfile itself.
 */
#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "support/AppTest.h"
#include "support/TestServer.h"
#include "ui/widgets/ranking/NetworkResources.h"
#include "ui/widgets/ranking/RankingListItem.h"

using namespace engine;

namespace {

class RankingTest : public AppTest {
protected:
    RankingTest() {
        EnterCareer();
        // The screenshot serves as a genuine picture file. It must be written before the next line
        // reads it, as value() throws on a missing result.
        Game->Shot(DataFolder() / "avatar.png");
        Picture = Files::Read(DataFolder() / "avatar.png").value();
        Server.Reply("/avatar", Picture);
        _list = Template::Parse(R"(<Column bg="ground" padding="24" gap="8"/>)").Instantiate(nullptr);
    }

    RankingListItem& AddRow(RankingListItemData data) {
        // The row becomes a child of the list, which is why a plain reference can be handed out.
        auto& row = Template::Load("Rows/RankingListItem").Instantiate<RankingListItem>(_list);
        row.SetData(std::move(data));
        FrameLoop::Await(row.LoadProfile());
        return row;
    }

    // The sprite's name tells the source: an asset path for built-in pictures, "download" for
    // fetched ones.
    static std::string AvatarOf(const RankingListItem& row) { return row.Child<Image>("profileImg").GetSprite()->Name; }

    TestServer Server;
    std::string Picture;

private:
    Handle<SceneObject> _list;
};

}  // namespace

TEST_F(RankingTest, RowsShowRankFlagAndAvatar) {
    const auto& first = AddRow({"1", 1, "Theo Marchetti", "412", "38", ".318", 1001, true});
    AddRow({"2", 2, "Ren Okabe", "398", "41", ".301", 4001, true});
    const auto& stateless = AddRow({"3", 3, "<b>Sam</b>", "371", "22", ".296", 77, true});
    // Rank 1000 is the last one written out. The next row, at 1001, shows "1000+", and rank 0
    // shows the not-in-list mark.
    const auto& fetched = AddRow({Server.Url("/avatar"), 1000, "Luis Ferreira", "120", "9", ".270", 1002, true});
    const auto& beyond = AddRow({Server.Url("/avatar"), 1001, "Max Dunmore", "118", "7", ".262", 1002, false});
    const auto& unranked = AddRow({Server.Url("/missing"), 0, "Eli Stroud", "4", "0", ".125"});
    Look("RankingListItem");

    EXPECT_EQ(first.Child<Image>("rankImg").GetSprite()->Name, "Sprites/RankIcon/1");
    EXPECT_FALSE(first.Child("rankTxt").IsActiveSelf());
    EXPECT_EQ(fetched.Child<Text>("rankTxt").GetText(), "1000");
    EXPECT_EQ(beyond.Child<Text>("rankTxt").GetText(), "1000+");
    EXPECT_TRUE(unranked.Child("notInList").IsActiveSelf());

    EXPECT_TRUE(first.Child("nationFlag").IsActiveSelf());
    EXPECT_FALSE(stateless.Child("nationFlag").IsActiveSelf());
    const auto valueX = [](const auto& row) { return row.template Child<Rect>("valueTxt1").WorldPosition().X; };
    // A missing flag picture keeps its space, so the values stay in line. The row whose last field
    // is false gives the space up, and its values move 50 to the left.
    EXPECT_EQ(valueX(stateless), valueX(first));
    EXPECT_EQ(valueX(beyond), valueX(first) - 50);

    EXPECT_EQ(AvatarOf(first), "Sprites/Portrait/1");
    EXPECT_EQ(AvatarOf(beyond), "download");
    EXPECT_EQ(AvatarOf(unranked), "Sprites/Normal/DefaultProfile");
    EXPECT_EQ(Logged("Load profile failed: " + Server.Url("/missing")), 1);
    // Two rows use the same avatar, yet it is requested once. The other request is the missing
    // picture.
    EXPECT_EQ(Server.Requests().size(), 2u);
}

TEST_F(RankingTest, ALateAvatarDoesNotLandOnTheNextPlayer) {
    auto& row = AddRow({"1"});
    row.SetData({Server.Url("/avatar")});
    // Not awaited yet, so the row gets its next player while this download is running. When it
    // completes, it must notice the change and leave the new portrait alone.
    const auto loading = row.LoadProfile();
    row.SetData({"2"});
    row.LoadProfile();
    FrameLoop::Await(loading);
    EXPECT_EQ(AvatarOf(row), "Sprites/Portrait/2");
}

TEST_F(RankingTest, OnlySoundDownloadsOfTheRightKindAreKept) {
    const auto sprite = [](const std::string& uri) { return FrameLoop::Await(NetworkResources::LoadSprite(uri)); };
    // The picture is genuine, but local files are refused whatever they hold.
    EXPECT_FALSE(sprite("file://" + (DataFolder() / "avatar.png").string()));
    // Half a picture, a different image format, a genuine picture padded beyond the size limit,
    // and nothing at all.
    for (const std::string& bytes :
         {Picture.substr(0, Picture.size() / 2), std::string(R"(<svg width="9" height="9"/>)"),
          Picture + std::string(NetworkResources::MaxDownloadSize, ' '), std::string()}) {
        Server.Reply("/file", bytes);
        EXPECT_FALSE(sprite(Server.Url("/file")));
    }
    // The same address now delivers the whole picture and must succeed, so the earlier failures
    // were not remembered.
    Server.Reply("/file", Picture);
    const auto kept = sprite(Server.Url("/file"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(FrameLoop::Await(NetworkResources::LoadTexture2D(Server.Url("/file")))->Size, kept->NativeSize);
    // Drops the picture kept for this address before the address goes on to serve sounds.
    NetworkResources::Clear();

    const auto clip = [&] {
        return FrameLoop::Await(NetworkResources::LoadAudioClip(Server.Url("/file"), AudioType::Wav));
    };
    const std::string sound = Files::Read(Audio::FindClip("Audio/Sound/season_start").value()).value();
    // The first 100 bytes are a sound cut short, which must be refused. The complete one is kept
    // byte for byte.
    Server.Reply("/file", sound.substr(0, 100));
    EXPECT_FALSE(clip());
    Server.Reply("/file", sound);
    EXPECT_TRUE(Files::Read(*Ptr<const AudioClip>(clip())) == sound);

    const auto bundle = [&] { return FrameLoop::Await(NetworkResources::LoadAssetBundle(Server.Url("/file"))); };
    // The server still delivers the sound here, which is no asset bundle.
    EXPECT_FALSE(bundle());
    Server.Reply("/file", "\x81\xA1n\xC4\2ok");
    EXPECT_EQ(Ptr<const AssetBundle>(bundle())->at("n"), "ok");
}
