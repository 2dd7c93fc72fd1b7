// What the player meets when files are missing or damaged: the game goes on where it can, and
// every failure names its file and its cause on stderr, once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game_folder.h"

namespace quenlit::test {
namespace {

namespace fs = std::filesystem;

// Counts every occurrence, resuming one character past each match, so overlapping matches count
// too: "aa" in "aaa" counts 2.
size_t Count(const std::string& text, const std::string& line) {
  size_t count = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}

// A WAVE file with the format and a second of silence as its data.
std::string Wave(uint16_t channels, uint32_t rate, uint16_t bits) {
  std::string bytes = "RIFF....WAVEfmt ";
  // Appends value little-endian in size bytes, the byte order WAVE headers use for their numbers.
  const auto put = [&](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  // Bytes per sample frame: 2 channels at 24 bits give 2 * 24 / 8 = 6, and 9 channels at 16 bits
  // give 18.
  const uint32_t frame = channels * bits / 8u;
  put(16, 4);
  put(1, 2);
  put(channels, 2);
  put(rate, 4);
  // Byte rate, then block alignment: for 2 channels at 44100 and 24 bits, these are 264600 bytes a
  // second and 6 bytes a frame.
  put(rate * frame, 4);
  put(frame, 2);
  put(bits, 2);
  bytes += "data";
  // The data chunk holds 100 zeroed frames, which is 600 bytes in the 24-bit stereo case.
  put(frame * 100, 4);
  bytes.append(frame * 100, '\0');
  return bytes;
}

// Starts from the full built assets and spoils one file for each kind of failure: a removed
// picture, a picture that is plain text, a WAVE cut short after RIFF, and two sounds in formats
// the game refuses, 24-bit and nine-channel.
TEST(Failures, MissingOrDamagedPicturesAndSoundsAreNamedOnceAndTheGameGoesOn) {
  GameFolder folder;
  folder.Write();
  const fs::path root = folder.Path();
  fs::copy(kGameDir / "Images", root / "Images", fs::copy_options::recursive);
  fs::copy(kGameDir / "wav", root / "wav", fs::copy_options::recursive);
  fs::copy(kGameDir / "Fonts", root / "Fonts", fs::copy_options::recursive);
  fs::remove(root / "Images" / "Image 12.png");
  folder.WriteFile("Images/Image 70.png", "not a picture");
  folder.WriteFile("wav/Sound 564.wav", "RIFF");
  folder.WriteFile("wav/Sound 1350.wav", Wave(2, 44100, 24));
  folder.WriteFile("wav/Sound 1375.wav", Wave(9, 44100, 16));
  // The script presses Up and then dumps, so the game must play on past the broken files and still
  // show the map.
  const SimRun run = folder.Run("key Up\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(run.dumps.at(0)["screen"].text, "Map");
  for (const char* line : {"quenlit: Images/Image 12.png: missing; it is left out\n",
                           "quenlit: Images/Image 70.png: damaged (not a PNG picture); it is "
                           "left out\n",
                           "quenlit: wav/Sound 564.wav: damaged (not a WAVE sound); it stays "
                           "silent\n",
                           "quenlit: wav/Sound 1350.wav: in a format the game cannot play (2 "
                           "channels, 44100 samples a second, 24 bits, format 1); it stays "
                           "silent\n",
                           "quenlit: wav/Sound 1375.wav: in a format the game cannot play (9 "
                           "channels, 44100 samples a second, 16 bits, format 1); it stays "
                           "silent\n"}) {
    EXPECT_EQ(Count(run.stderrText, line), 1u) << line << run.stderrText;
  }
  // Exactly five prefixes, one for each expected line, so no other report was written.
  EXPECT_EQ(Count(run.stderrText, "quenlit: "), 5u) << run.stderrText;
}

TEST(Failures, AFolderWithoutFontsPicturesOrSoundsSaysSoOnce) {
  GameFolder folder;
  folder.Write();
  const SimRun run = folder.Run("dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  // Each of the three missing folders is reported once, in this order, and nothing else reaches
  // stderr.
  EXPECT_EQ(run.stderrText,
            "quenlit: Fonts/: missing; the system's fonts stand in\n"
            "quenlit: Images/: missing; no picture is shown\n"
            "quenlit: wav/: missing; the game is silent\n");
  // A font list that names an absent file counts as a font folder with no font file, and that
  // report must open stderr.
  folder.WriteFile("Fonts/fonts.txt", "宋体\tgone.ttf\n");
  EXPECT_EQ(folder.Run("dump\n").stderrText.find("quenlit: Fonts/: holds no font file; the "
                                                 "system's fonts stand in\n"),
            0u);
}

TEST(Failures, AWindowTooLargeForAPictureFailsTheShotWithItsCause) {
  GameFolder folder;
  // No picture this large can be made, so the run still dumps once, then the shot fails with exit
  // code 4 and names the size.
  folder.SetConfig("[Resolution14]\nWidth=99999999\nHeight=99999999\n");
  folder.Write();
  const SimRun run = folder.Run("dump\nshot big.png\n");
  EXPECT_EQ(run.exitCode, 4) << run.stderrText;
  EXPECT_EQ(run.dumps.size(), 1u) << "the game itself runs";
  EXPECT_NE(run.stderrText.find("shot big.png: no picture of 99999999 x 99999999 can be made"),
            std::string::npos)
      << run.stderrText;
}

// A sealed table can still hold numbers no game can be played with; loading stops before the
// game starts, naming the file and the section.
TEST(Failures, ImpossibleMonsterNumbersAreRefusedAtLoading) {
  // table is the whole monster table text; named is the cause that must follow the file name in
  // the report.
  struct Case {
    const char* table;
    const char* named;
  };
  const Case cases[] = {
      {"[Monster3]\nHP=35\nGold=-1000\n", "[Monster3] Gold=-1000 is below 0"},
      {"[Monster7]\nExp=-10\n", "[Monster7] Exp=-10 is below 0"},
      {"[Monster1]\nHP=-1\n", "[Monster1] HP=-1 is below 0"},
      {"[Monster2]\nCombo=-2\n", "[Monster2] Combo=-2 is below 0"},
      {"[Monster9]\nSwift=101\n", "[Monster9] Swift=101 is a chance above 100 percent"},
      {"[Monster44]\nCriticalRatio=150\n",
       "[Monster44] CriticalRatio=150 is a chance above 100 percent"},
      {"", "no monster section ([Monster1] to [Monster44]) at all"},
      {"; the kinds went missing\n[Monsters]\nHP=3\n",
       "no monster section ([Monster1] to [Monster44]) at all"},
  };
  for (const Case& c : cases) {
    GameFolder folder;
    folder.SetMonsterTable(c.table);
    folder.Write();
    const SimRun run = folder.Run("dump\n");
    // Each case stops the game before play: exit code 1, no dump, the cause named once and the
    // ERROR line once.
    EXPECT_EQ(run.exitCode, 1) << c.table;
    EXPECT_TRUE(run.dumps.empty()) << c.table;
    EXPECT_EQ(Count(run.stderrText, std::string("quenlit: data/monster.dat: ") + c.named + "\n"),
              1u)
        << run.stderrText;
    EXPECT_EQ(Count(run.stderrText, "ERROR: 游戏初始化失败\n"), 1u) << run.stderrText;
  }
  GameFolder critical;  // a critical strike may well do more than an ordinary one
  // Critical has no 100 ceiling, and 100 is accepted for each chance, so this table must load and
  // the run must end with exit code 0.
  critical.SetMonster(5, "HP=10\nCritical=200\nCriticalRatio=100\nSwift=100\nHemophagia=100");
  critical.Write();
  EXPECT_EQ(critical.Run("dump\n").exitCode, 0);
}

TEST(Failures, ADamagedConfigurationFallsBackOnTheDefaults) {
  GameFolder folder;
  // Damaged bytes in config.ini: a leading 0xFF 0xFE, a section header that is never closed, a
  // control character and 5000 nines.
  folder.SetConfig(std::string("\xff\xfe[Resolution14\nWidth=\x1a\x00zz\n[Video]\nFps=-") +
                   std::string(5000, '9') + "\n");
  folder.Write();
  // The half-second wait lets the game run on its fallback settings before the dump, which must
  // still show the map.
  const SimRun run = folder.Run("wait 0.5\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(run.dumps.at(0)["screen"].text, "Map");
}

}  // namespace
}  // namespace quenlit::test
