// The script language of the driver, recordings and replays: reading lines, writing a session,
// and playing a script in a running game against the clock.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "app/session/script.h"
#include "app/session/script_player.h"
#include "app/session/scripted_session.h"
#include "app/session/session_recorder.h"
#include "base/key_codes.h"
#include "temp_folder.h"
#include "world.h"

namespace quenlit {
namespace {

using Kind = ScriptCommand::Kind;

// Each case gives a line, the kind it reads as, and the key and seconds it must carry; the fields
// left out must stay 0.
TEST(Script, ReadsEveryCommand) {
  struct Case {
    const char* line;
    Kind kind;
    uint32_t key = 0;
    double seconds = 0;
  };
  // Key names give codes (Enter 13, Left 37), a number is the code itself and a capital letter its
  // character; "until" without seconds takes 60.
  const Case cases[] = {
      {"", Kind::Nothing},
      {"# a comment", Kind::Nothing},
      {"key Enter", Kind::Key, 13},
      {"down Left", Kind::Down, 37},
      {"up 65", Kind::Up, 65},
      {"key Q", Kind::Key, 'Q'},
      {"wait 0.25", Kind::Wait, 0, 0.25},
      {"until Battle 3", Kind::Until, 0, 3},
      {"until Map", Kind::Until, 0, 60},
      {"wait 1000000", Kind::Wait, 0, 1e6},
      {"dump", Kind::Dump},
      {"shot a.png", Kind::Shot},
      {"seed 4294967295", Kind::Seed},
  };
  for (const Case& c : cases) {
    const auto command = ParseScriptLine(c.line);
    ASSERT_TRUE(command) << c.line;
    EXPECT_EQ(command->kind, c.kind) << c.line;
    EXPECT_EQ(command->key, c.key) << c.line;
    EXPECT_EQ(command->seconds, c.seconds) << c.line;
  }
  // The fields the table does not check are tried one at a time.
  EXPECT_EQ(ParseScriptLine("seed 42")->seed, 42u);
  EXPECT_EQ(ParseScriptLine("until Battle")->screen, GameScreen::Battle);
  EXPECT_EQ(ParseScriptLine("shot a.png")->file, "a.png");
}

TEST(Script, RefusesDamagedAndUnknownLines) {
  // Refused: unknown words, a missing or extra argument, a key that is no known name, capital or
  // number below 256, a wait that is negative, not a number or over 1000000 seconds (as is an
  // until's time), and a seed outside 32 bits.
  for (const char* line : {"jump",
                           "key",
                           "key Space",
                           "key a",
                           "key 256",
                           "key A B",
                           "wait",
                           "wait -1",
                           "wait x",
                           "wait 1e300",
                           "wait nan",
                           "until Map 1000001",
                           "until Nowhere",
                           "until Map soon",
                           "dump now",
                           "shot",
                           "shot a b",
                           "seed -1",
                           "seed 4294967296",
                           "seed x"}) {
    EXPECT_FALSE(ParseScriptLine(line)) << line;
  }
  // The error names the line by its number from 1 and quotes it.
  EXPECT_EQ(ScriptLineError(3, "jump"), "line 3: cannot understand \"jump\"");
  // A damaged line is quoted short and harmless.
  const struct {
    std::string line, shown;
  } quoted[] = {
      {"\x1b[2Jwipe\tout", "\\x1B[2Jwipe\\x09out"},
      {std::string(10'000'000, 'z'), std::string(80, 'z') + "..."},
      {std::string(79, 'a') + "塔", std::string(79, 'a') + "..."},  // not cut inside 塔
      {std::string(80, 'a'), std::string(80, 'a')},
  };
  for (const auto& q : quoted) EXPECT_EQ(ShownLine(q.line), q.shown) << q.shown;
}

TEST(Script, KeyNamesReadBackAsTheirKeys) {
  // Each code is named, then read back: named keys, letters and codes that have no name all come
  // back as the same code.
  for (uint32_t key : {13u, 37u, 38u, 39u, 40u, 119u, 65u, 90u, 8u, 255u}) {
    const std::string name = ScriptKeyName(key);
    const auto command = ParseScriptLine("key " + name);
    ASSERT_TRUE(command) << name;
    EXPECT_EQ(command->key, key) << name;
  }
  EXPECT_EQ(ScriptKeyName(13), "Enter");
  EXPECT_EQ(ScriptKeyName('D'), "D");
}

TEST(SessionRecorder, WritesTheSeedTheKeysAtTheirTimesAndTheEnd) {
  std::ostringstream out;
  SessionRecorder recorder(out);
  // A key before Start is dropped.
  recorder.Key(vk::kKeyDown, vk::kUp, 500);  // before the start: not part of the session
  // Start writes the seed and sets the time, in milliseconds, that the waits count from.
  recorder.Start(42, 1000);
  recorder.Key(vk::kKeyDown, vk::kUp, 1000);
  recorder.Key(vk::kKeyUp, vk::kUp, 1120);
  recorder.Key(vk::kKeyDown, 'D', 1120);
  recorder.Key(vk::kKeyUp, 'D', 4205);
  recorder.Finish("{\"screen\":\"Manual\"}", 5000);
  std::string text = out.str();
  // Past the comment at the top, the commands.
  text = text.substr(text.find("seed"));
  // Waits are the gaps between key times in seconds to three places: 1120 - 1000 gives 0.120, 4205
  // - 1120 gives 3.085, and the end at 5000 gives 0.795. A key at the same time as the one before,
  // or at the start, gets no wait.
  EXPECT_EQ(text,
            "seed 42\ndown Up\nwait 0.120\nup Up\ndown D\nwait 3.085\nup D\nwait 0.795\n"
            "# The session ended in this state; the dump below shows the replay's.\n"
            "# ended in: {\"screen\":\"Manual\"}\ndump\n");
  // Every line written, comments included, must read back, so a recording can be replayed as it
  // stands.
  for (std::istringstream lines(out.str()); std::getline(lines, text);)
    EXPECT_TRUE(ParseScriptLine(text)) << "the driver reads every line: " << text;
}

// Reads a player from script text; when it is empty, error says why.
std::optional<ScriptPlayer> PlayerOf(const std::string& script, std::string& error) {
  std::istringstream in(script);
  return ScriptPlayer::Read(in, error);
}

TEST(ScriptPlayer, PressesEachKeyWhenItsTimeHasCome) {
  test::World world;
  std::string error;
  // The blank line and the comment are counted as lines but play nothing.
  auto player = PlayerOf("seed 7\nwait 0.5\nkey Up\n\n# then the manual\nwait 1\nkey D\n", error);
  ASSERT_TRUE(player) << error;
  std::vector<ScriptCommand> done;
  const auto perform = [&](const ScriptCommand& c) {
    done.push_back(c);
    if (c.kind == Kind::Key) world.Press(c.key);
  };
  const Cell start = world.hero.Position();
  EXPECT_EQ(player->MsUntilDue(10000), 0u) << "due as soon as it starts";
  // Only the seed plays at 10000 ms; the player then stops at the wait.
  player->Play(world.game, 10000, perform);
  ASSERT_EQ(done.size(), 1u) << "the seed at once";
  EXPECT_EQ(done[0].seed, 7u);
  // The 0.5 s wait counts from 10000, so the key is due at 10500.
  EXPECT_EQ(player->MsUntilDue(10000), 500u) << "the main loop may sleep through the wait";
  player->Play(world.game, 10499, perform);
  EXPECT_EQ(world.hero.Position(), start);
  EXPECT_EQ(player->MsUntilDue(10499), 1u);
  // The key is pressed 20 ms late; the next 1 s wait counts from the script's 10500, so it is due
  // at 11500, 980 ms away.
  player->Play(world.game, 10520, perform);
  EXPECT_EQ(world.hero.Position().row, start.row - 1);
  EXPECT_EQ(player->MsUntilDue(10520), 980u) << "the next wait counts from the script's time";
  // A late turn does not push the next key later: it is due 1.5 s after the start.
  player->Play(world.game, 11499, perform);
  EXPECT_EQ(world.game.screen, GameScreen::Map);
  EXPECT_FALSE(player->Finished());
  player->Play(world.game, 11500, perform);
  EXPECT_EQ(world.game.screen, GameScreen::Manual);
  EXPECT_TRUE(player->Finished());
  // With nothing left to play, no time is due.
  EXPECT_FALSE(player->MsUntilDue(11500));
  EXPECT_EQ(player->Error(), "");
}

TEST(ScriptPlayer, UntilWaitsForTheScreenAndStopsWithTheReasonAfterItsTime) {
  test::World world;
  std::string error;
  // The first until allows Paused 2 s, the second allows Battle 1 s.
  auto player = PlayerOf("until Paused 2\nkey P\nuntil Battle 1\nkey Up\n", error);
  ASSERT_TRUE(player) << error;
  const auto perform = [&](const ScriptCommand& c) { world.Press(c.key); };
  player->Play(world.game, 0, perform);
  // Paused is set by hand, so at 300 ms the first until is met and P is pressed, which brings the
  // game back to Map.
  world.game.screen = GameScreen::Paused;
  player->Play(world.game, 300, perform);
  EXPECT_EQ(world.game.screen, GameScreen::Map) << "P pressed once Paused showed";
  // The second until's second counts from 300, so it gives up at 1300 and not at 1299.
  EXPECT_EQ(player->MsUntilDue(300), 1000u) << "the until's time, counted from the P";
  player->Play(world.game, 1299, perform);
  EXPECT_FALSE(player->Finished());
  player->Play(world.game, 1300, perform);
  EXPECT_TRUE(player->Finished());
  EXPECT_EQ(player->Error(), "line 3: until Battle: still Map after 1 s");
  // The hero has not moved: the key Up after the failed until never played.
  EXPECT_EQ(world.hero.Position(), (Cell{12, 7})) << "nothing after the failed until";
}

TEST(ScriptPlayer, ADamagedLineIsNamedBeforeAnythingPlays) {
  std::string error;
  EXPECT_FALSE(PlayerOf("key Up\nwait 1\n\nkey Jump\nkey Down\n", error));
  EXPECT_EQ(error, "line 4: cannot understand \"key Jump\"");
  // A CRLF ending is taken off: the quoted line carries no CR.
  EXPECT_FALSE(PlayerOf("key Up\r\nwait soon\r\n", error));
  EXPECT_EQ(error, "line 2: cannot understand \"wait soon\"");
}

// The program's side: a session that starts once the game has loaded, and hands the keys back
// to the player when a replay is over.
struct Session {
  test::World world;
  std::ostringstream out, errors;
  // Only keys down are kept here; every message still goes to the game and then to the session.
  std::vector<uint32_t> pressed;  // the keys down that reached the game
  ScriptedSession session{world.game,
                          [this](uint32_t message, uint32_t key) {
                            if (message == vk::kKeyDown) pressed.push_back(key);
                            world.game.HandleInput(message, key);
                            session.Pressed(message, key, now);
                          },
                          out, errors};
  uint64_t now = 0;
};

TEST(ScriptedSession, ARecordingStartsWithItsSeedOnceTheGameHasLoaded) {
  test::WorkingFolder folder;
  Session s;
  std::string error;
  ASSERT_TRUE(s.session.Record("session.sim", 42, error)) << error;
  // While the game is still loading, the player's keys are not taken for the recording.
  EXPECT_FALSE(s.session.TakesPlayersKeys()) << "keys during the loading are not recorded";
  s.session.Tick(false, 100);
  EXPECT_EQ(s.session.MsUntilDue(100), std::nullopt) << "nothing to replay";
  // Seeds 42 and 1 give different first rolls, so the game's next roll shows which seed it was
  // given.
  Random recorded, other;
  recorded.Seed(42);
  other.Seed(1);  // the world's own seed
  const int firstRoll = recorded.Next();
  ASSERT_NE(firstRoll, other.Next());
  // The first Tick with the game loaded starts the recording at 1000 ms and seeds the game with
  // 42.
  s.session.Tick(true, 1000);
  EXPECT_TRUE(s.session.TakesPlayersKeys());
  EXPECT_EQ(s.world.game.random.Next(), firstRoll) << "the game rolls from the seed written";
  s.world.game.HandleInput(vk::kKeyDown, vk::kUp);
  s.session.Pressed(vk::kKeyDown, vk::kUp, 1250);
  s.session.End(2000);
  std::ifstream in(folder.Path() / "session.sim");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The key at 1250 comes 0.250 s after the start, and End at 2000 adds 0.750.
  EXPECT_NE(text.find("seed 42\nwait 0.250\ndown Up\nwait 0.750\n# The session ended"),
            std::string::npos)
      << text;
  // The dumped state holds row 11, which the hero reached with the key Up.
  EXPECT_NE(text.find("\"row\":11,"), std::string::npos) << "the state it ended in: " << text;
  EXPECT_EQ(text.substr(text.size() - 5), "dump\n");
}

TEST(ScriptedSession, ARecordingThatCannotBeWrittenStopsAndSaysWhyOnce) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no device that is always full, as /dev/full is";
#endif
  Session s;
  std::string error;
  // /dev/full can be opened, so Record succeeds; the failure comes only when writes are made.
  ASSERT_TRUE(s.session.Record("/dev/full", 42, error)) << error;
  s.session.Tick(true, 1000);
  s.world.game.HandleInput(vk::kKeyDown, vk::kUp);
  s.session.Pressed(vk::kKeyDown, vk::kUp, 1250);
  s.session.End(2000);
  EXPECT_TRUE(s.session.RecordingFailed());
  // The key and End both write, yet the reason is given once.
  EXPECT_EQ(s.errors.str(),
            "quenlit: the recording /dev/full stopped, it cannot be written: No space left on "
            "device\n");
}

TEST(ScriptedSession, ASecondGameCannotRecordOverTheFirstOnesRecording) {
  test::WorkingFolder folder;
  Session first, second;
  std::string error;
  ASSERT_TRUE(first.session.Record("session.sim", 42, error)) << error;
  first.session.Tick(true, 1000);
  // While the first session holds the file, a second Record of the same name is refused.
  EXPECT_FALSE(second.session.Record("session.sim", 7, error));
  EXPECT_EQ(error, "cannot write the recording session.sim: in use by another Quenlit");
  first.session.End(2000);
  // The refused second Record leaves the first recording whole.
  EXPECT_FALSE(first.session.RecordingFailed());
  std::ifstream in(folder.Path() / "session.sim");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("seed 42\n"), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 5), "dump\n");
}

TEST(ScriptedSession, AReplayHoldsThePlayersKeysUntilItIsOver) {
  test::WorkingFolder folder;
  // The replay presses Up 0.5 s after it starts, then dumps the state.
  folder.Write("replay.sim", "seed 9\nwait 0.5\nkey Up\ndump\n");
  Session s;
  std::string error;
  ASSERT_TRUE(s.session.Replay("replay.sim", error)) << error;
  // The game has not loaded, so the replay does not start.
  s.session.Tick(false, 0);
  // Loaded at 1000 ms, the replay starts and holds the player's keys; Up is due at 1500.
  s.session.Tick(true, 1000);
  EXPECT_FALSE(s.session.TakesPlayersKeys());
  EXPECT_EQ(s.session.MsUntilDue(1000), 500u);
  s.session.Tick(true, 1499);
  EXPECT_TRUE(s.pressed.empty());
  s.session.Tick(true, 1500);
  EXPECT_EQ(s.pressed, std::vector<uint32_t>{vk::kUp});
  // The dump of the replay's state goes to the out stream.
  EXPECT_NE(s.out.str().find("\"row\":11,"), std::string::npos) << s.out.str();
  // Once the script is over, the keys go back to the player, and errors says so.
  EXPECT_TRUE(s.session.TakesPlayersKeys());
  EXPECT_EQ(s.errors.str(), "quenlit: the replay of replay.sim is over; the keys are yours\n");
}

}  // namespace
}  // namespace quenlit
