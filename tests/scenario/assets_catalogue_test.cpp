// The whole catalogue loaded from the built game's pictures and sounds, in a sealed game
// folder: every picture and frame is there at its size, every sound has its samples, the
// checkpoints come in order and the loading ends on the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/loading/loader.h"
#include "base/folder_visit.h"
#include "catalogue/catalogue.h"
#include "folder_link.h"
#include "game_folder.h"
#include "world.h"

namespace quenlit::test {
namespace {

namespace fs = std::filesystem;

// The reward picture that the build embeds in the program.
const fs::path kRewardPng = QUENLIT_REWARD_PNG;

// Builds a game folder with the full monster table, lends it the built game's Images and wav
// folders and runs the whole loading once, so each test below only inspects what LoadAll left in
// world_ and the checkpoints it reported.
class AssetsCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each monster kind with its own two pictures, as the shipped table names them.
    for (int kind = 1; kind <= 44; ++kind) {
      // Kind k gets pictures 2000+2k-1 and 2000+2k: kind 1 takes Image 2001.png and Image
      // 2002.png, and kind 44 takes Image 2087.png and Image 2088.png.
      folder_.SetMonster(kind, "Name=m" + std::to_string(kind) + "\nImage1=Image " +
                                   std::to_string(2000 + 2 * kind - 1) + ".png\nImage2=Image " +
                                   std::to_string(2000 + 2 * kind) + ".png\nHP=10\n");
    }
    // The monster sections are set before Write, which writes and seals the files.
    folder_.Write();
    LinkFolder(kGameDir / "Images", fs::path(folder_.Path()) / "Images");
    LinkFolder(kGameDir / "wav", fs::path(folder_.Path()) / "wav");
    std::ifstream reward(kRewardPng, std::ios::binary);
    // The bytes are held in a fixture member, so the data pointer given to resources stays valid
    // for the whole test.
    rewardBytes_.assign(std::istreambuf_iterator<char>(reward), std::istreambuf_iterator<char>());
    world_.game.assets.resources = {rewardBytes_.data(), rewardBytes_.size()};
    // Each checkpoint the loader reports is recorded in order, and the first test compares the
    // whole list.
    world_.game.loading.onCheckpoint = [this](int value) { checkpoints_.push_back(value); };
    world_.game.screen = GameScreen::Loading;
    // With both registries emptied, whatever the tests find there was put in by LoadAll.
    world_.game.assets.images.clear();
    world_.game.assets.sequences.clear();
    // LoadAll runs while this visit of the temporary folder lasts, so the game's relative paths
    // such as Images/ are looked up there; a failed entry stops SetUp and reports the reason.
    const FolderVisit inside(folder_.Path());
    ASSERT_TRUE(inside.Entered()) << inside.Reason();
    loaded_ = LoadAll(world_.game);
  }

  GameFolder folder_;
  World world_;
  std::vector<uint8_t> rewardBytes_;
  std::vector<int> checkpoints_;
  bool loaded_ = false;
};

TEST_F(AssetsCatalogue, LoadsEverythingInOrderAndEndsOnTheMap) {
  ASSERT_TRUE(loaded_);
  EXPECT_EQ(world_.game.screen, GameScreen::Map);
  // The exact 43 values, rising to 100, so a checkpoint that is added, dropped or moved breaks the
  // test.
  EXPECT_EQ(checkpoints_,
            (std::vector<int>{3,  5,  7,  9,  11, 12, 15, 17, 18, 20, 22, 24, 25, 26, 28,
                              31, 33, 35, 38, 40, 41, 43, 45, 46, 51, 54, 56, 57, 60, 63,
                              67, 69, 71, 73, 75, 77, 79, 81, 90, 93, 95, 98, 100}));
  // No message reached the shell, so nothing was reported as missing or damaged.
  EXPECT_TRUE(world_.shell.messages.empty());
}

TEST_F(AssetsCatalogue, EveryPictureHasABitmapOfAtLeastATile) {
  ASSERT_TRUE(loaded_);
  // Gathers every catalogue picture: the loading pictures, each group's pictures and the 88
  // monster beats named Monster<k>_1 and Monster<k>_2.
  std::vector<catalogue::ImageEntry> entries = catalogue::LoadingImages();
  for (const catalogue::ImageGroup& group : catalogue::ImageGroups())
    entries.insert(entries.end(), group.images.begin(), group.images.end());
  for (int kind = 1; kind <= 44; ++kind) {
    entries.push_back({"Monster" + std::to_string(kind) + "_1"});
    entries.push_back({"Monster" + std::to_string(kind) + "_2"});
  }
  for (const catalogue::ImageEntry& entry : entries) {
    // at() throws on a name absent from the registry, so a picture that was never registered also
    // fails the test.
    const auto& bitmap = world_.game.assets.images.at(entry.name).bitmap;
    ASSERT_NE(bitmap, nullptr) << entry.name;
    // Only the effect frames may be smaller than a tile; their sizes are checked below.
    if (entry.name != "blank" && entry.name.rfind("magic", 0) != 0) {
      EXPECT_GE(bitmap->Width(), 32) << entry.name;
      EXPECT_GE(bitmap->Height(), 32) << entry.name;
    }
  }
  EXPECT_GE(world_.game.assets.images.at("flag").bitmap->Width(), 756);
  EXPECT_GE(world_.game.assets.images.at("flag").bitmap->Height(), 191);
}

TEST_F(AssetsCatalogue, EveryFrameShowsABitmapOfAtLeastItsFrameSize) {
  ASSERT_TRUE(loaded_);
  for (const catalogue::SequenceEntry& entry : catalogue::Sequences()) {
    const CD2DGif& sequence = world_.game.assets.sequences.at(entry.name);
    // A sequence with copyOf shows another entry's frames, so its expected frames come from the
    // entry so named, or from its own list if no name matches.
    const auto& frames = entry.copyOf.empty() ? entry.frames : [&] {
      for (const catalogue::SequenceEntry& other : catalogue::Sequences())
        if (other.name == entry.copyOf) return other.frames;
      return entry.frames;
    }();
    ASSERT_EQ(sequence.frames.size(), frames.size()) << entry.name;
    for (size_t i = 0; i < frames.size(); ++i) {
      const GifFrame& frame = sequence.frames[i];
      ASSERT_NE(frame.bitmap, nullptr) << entry.name << " frame " << i;
      EXPECT_GE(frame.bitmap->Width(), frames[i].width) << entry.name << " frame " << i;
      EXPECT_GE(frame.bitmap->Height(), frames[i].height) << entry.name << " frame " << i;
    }
  }
  // The loading animation is checked separately: 13 frames, each at least 206 by 60.
  const CD2DGif& loading = world_.game.assets.sequences.at("loading");
  ASSERT_EQ(loading.frames.size(), 13u);
  for (const GifFrame& frame : loading.frames) {
    ASSERT_NE(frame.bitmap, nullptr);
    EXPECT_GE(frame.bitmap->Width(), 206);
    EXPECT_GE(frame.bitmap->Height(), 60);
  }
}

TEST_F(AssetsCatalogue, EverySoundLoadsWithItsSamples) {
  ASSERT_TRUE(loaded_);
  for (const catalogue::SoundEntry& entry : catalogue::Sounds()) {
    // Buffers are keyed by file, so entries that share a file share one buffer; a named entry must
    // also map its name to that file.
    const auto buffer = world_.sound.Buffers().find(entry.file);
    ASSERT_NE(buffer, world_.sound.Buffers().end()) << entry.file;
    EXPECT_FALSE(buffer->second.data.empty()) << entry.file;
    EXPECT_EQ(buffer->second.format.bitsPerSample, 16) << entry.file;
    if (!entry.name.empty()) {
      EXPECT_EQ(world_.sound.Names().at(entry.name), entry.file);
    }
  }
  EXPECT_EQ(world_.sound.Buffers().size(), 42u);  // the designed 41 and the locked door's knock
}

}  // namespace
}  // namespace quenlit::test
